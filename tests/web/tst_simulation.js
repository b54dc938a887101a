// The simulation at a delay of 1 ms keeps its pace in a visible tab: a click on
// "Simulation" with the mouse starts it (the button then reads "Stopp"),
// at least 990 steps a second follow over three seconds, and a second click
// stops it.
//   node tst_simulation.js PAGE
'use strict';

const T = require('./treiber');

const datei = T.seite(process.argv[2]);
const MESSDAUER_MS = 3000;
const MINDESTRATE = 990;

async function text(el) {
    return el.evaluate((e) => e.textContent.trim());
}

T.pruefeImBrowser('simulation', async (p, browser) => {
    const page = await T.neueSeite(browser);
    // The heaviest figure: each step draws it anew.
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 200, eckenzahl: 16, verkuerzung: '0,01', farbig: true}));
    await page.bringToFront();
    p.gleich(await page.evaluate(() => document.visibilityState), 'visible', 'Sichtbarkeit des Tabs');

    const verzoegerung = await T.steuerelement(page, 'Verzögerung', 'spinbutton');
    p.gleich(await verzoegerung.evaluate((e) => Number(e.getAttribute('aria-valuenow'))), 1, 'Verzögerung beim Start (ms)');

    const knopf = await T.steuerelement(page, 'Simulation', 'button');
    p.gleich(await text(knopf), 'Simulation', 'Aufschrift vor dem Klick');
    await T.klicke(page, knopf);
    p.pruefe((await T.stand(page)).simulation, 'ein Klick startet die Simulation');
    p.gleich(await text(knopf), 'Stopp', 'Aufschrift während der Simulation');

    // Measured by the page's own count, between two readings in the page.
    const rate = await page.evaluate(async (dauer) => {
        const a = window.torlinenStand().schritte;
        const t0 = performance.now();
        await new Promise((r) => setTimeout(r, dauer));
        const b = window.torlinenStand().schritte;
        return (b - a) * 1000 / (performance.now() - t0);
    }, MESSDAUER_MS);
    console.log(`Simulation bei 1 ms: ${rate.toFixed(0)} Schritte je Sekunde`);
    p.pruefe(rate >= MINDESTRATE, `${rate.toFixed(0)} Schritte je Sekunde, mindestens ${MINDESTRATE} erwartet`);

    await T.klicke(page, knopf);
    const s = await T.stand(page);
    p.pruefe(!s.simulation, 'ein zweiter Klick hält sie an');
    p.gleich(await text(knopf), 'Simulation', 'Aufschrift nach dem Anhalten');
    const danach = s.schritte;
    await new Promise((r) => setTimeout(r, 200));
    p.gleich((await T.stand(page)).schritte, danach, 'Schritte nach dem Anhalten');
});
