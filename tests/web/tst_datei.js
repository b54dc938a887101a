// The page is one file that works from file:// with the network cut off: it
// draws, and asks for nothing but itself, neither while loading nor while
// the user works with it (help, simulation, track bars).
//   node tst_datei.js PAGE
'use strict';

const fs = require('fs');
const T = require('./treiber');

const datei = T.seite(process.argv[2]);

T.pruefeImBrowser('datei', async (p, browser) => {
    const html = fs.readFileSync(datei, 'latin1');
    // Nothing the page would have to fetch beside it (inline data is fine).
    const verweise = [...html.matchAll(/<(?:script|link|img|iframe|source)\b[^>]*?\b(?:src|href)\s*=\s*["']?([^"'\s>]+)/gi)]
                         .map((m) => m[1]).filter((u) => !/^(data:|#)/.test(u));
    p.gleich(verweise, [], 'Verweise der Seite auf andere Dateien');

    const page = await T.neueSeite(browser);
    const url = T.adresse(datei, {polygonzahl: 60, eckenzahl: 5, farbig: true});
    await T.oeffne(page, url);
    const s = await T.stand(page);
    p.pruefe(s.zeichnungen >= 1, `die Seite hat gezeichnet (${s.zeichnungen} Zeichnungen)`);

    // Working with it: the help, the track bar, a short simulation.
    await page.bringToFront();
    await page.keyboard.press('F1');
    await page.keyboard.press('Escape');
    const balken = await T.steuerelement(page, 'Eckenzahl', 'slider');
    await balken.focus();
    await page.keyboard.press('ArrowRight');
    const knopf = await T.steuerelement(page, 'Simulation', 'button');
    await T.klicke(page, knopf);
    await page.waitForFunction(() => window.torlinenStand().schritte >= 20, {timeout: 10000})
        .catch(() => p.pruefe(false, 'die Simulation läuft nicht an'));
    await T.klicke(page, knopf);

    const fremd = page.anfragen.filter((u) => !u.startsWith('file:') && !/^(data|blob|about):/.test(u));
    p.gleich(fremd, [], 'Anfragen außerhalb der Datei');
    const dateien = page.anfragen.filter((u) => u.startsWith('file:')).map((u) => u.replace(/#.*/, ''));
    p.gleich(dateien, ['file://' + datei], 'gelesene Dateien');
    const ressourcen = await page.evaluate(() =>
        performance.getEntriesByType('resource').map((e) => e.name).filter((n) => !/^(data|blob):/.test(n)));
    p.gleich(ressourcen, [], 'nachgeladene Ressourcen');
    p.gleich(page.meldungen, [], 'Fehler auf der Konsole');
});
