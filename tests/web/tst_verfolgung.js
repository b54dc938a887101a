// "Verfolgungskurve zeigen" on the page: the check box clicked with the mouse,
// the figure's menu entry and F4 draw the beetles' curves over the figure
// where the desktop's --verfolgung draws them (each changed pixel within two
// of one the desktop changed, and most of the desktop's line met), beside the
// arm; "#verfolgung" ticks the box, "#verfolgung=xyz" keeps what was shown and
// says why. In the engine TORLINEN_BROWSER names.
//   node tst_verfolgung.js PAGE PROGRAM
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const T = require('./treiber');

const datei = T.seite(process.argv[2]);
const programm = process.argv[3];

const SZENE = {polygonzahl: 200, eckenzahl: 4, verkuerzung: '0,01', groesse: '400x320'};
// The curves' blue-green, as the core declares it.
const FARBE = [0, 140, 140];

// The pixels `mit` changed against `ohne`, as a set of x + y · breite.
function geaendert(mit, ohne) {
    const liste = new Set();
    for (let i = 0; i < mit.breite * mit.hoehe; ++i)
        for (let c = 0; c < 3; ++c)
            if (mit.daten[4 * i + c] !== ohne.daten[4 * i + c]) { liste.add(i); break; }
    return liste;
}

// How many of `a`'s pixels have none of `b`'s within `weit`.
function fern(a, b, breite, weit) {
    let n = 0;
    for (const i of a) {
        const x = i % breite, y = Math.floor(i / breite);
        let nah = false;
        for (let dy = -weit; dy <= weit && !nah; ++dy)
            for (let dx = -weit; dx <= weit && !nah; ++dx)
                nah = b.has(x + dx + (y + dy) * breite);
        if (!nah) ++n;
    }
    return n;
}

function gefaerbt(bild) {
    let n = 0;
    for (let i = 0; i < bild.breite * bild.hoehe; ++i)
        if (FARBE.every((w, c) => Math.abs(bild.daten[4 * i + c] - w) <= 24)) ++n;
    return n;
}

async function gezeichnet(page, vorher) {
    await page.waitForFunction((n) => window.torlinenStand().zeichnungen > n, {timeout: 10000}, vorher);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

async function haken(page, id = 'verfolgung') {
    return page.evaluate((i) => document.getElementById(i).checked, id);
}

// The page's curves against the desktop's: `mit` and `ohne` the page's
// canvas, the desktop's PNGs likewise.
function pruefeKurven(p, was, mit, ohne, desktopMit, desktopOhne) {
    const seite = geaendert(mit, ohne);
    const desktop = geaendert(desktopMit, desktopOhne);
    p.pruefe(seite.size > 200, `${was}: ${seite.size} Pixel gezeichnet`);
    const weg = fern(seite, desktop, mit.breite, 2);
    p.pruefe(weg === 0, `${was}: ${weg} der ${seite.size} geänderten Pixel fern der Linie des Desktops`);
    const verfehlt = fern(desktop, seite, mit.breite, 2);
    p.pruefe(verfehlt <= desktop.size / 50,
             `${was}: ${verfehlt} der ${desktop.size} Pixel des Desktops ohne Linie der Seite daneben`);
    p.pruefe(gefaerbt(mit) > 200, `${was}: in ihrem Blaugrün`);
}

T.pruefeImBrowser('verfolgung', async (p, browser) => {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-verfolgung-'));
    try {
        const desktopOhne = T.desktopbild(programm, SZENE, ordner);
        const desktopMit = T.desktopbild(programm, {...SZENE, verfolgung: true}, ordner);
        const page = await T.neueSeite(browser);
        await T.oeffne(page, T.adresse(datei, SZENE));
        await page.bringToFront();
        const ohne = await T.leinwand(page);

        // The check box by its accessible name, clicked with the mouse.
        let vorher = (await T.stand(page)).zeichnungen;
        await T.klicke(page, await T.steuerelement(page, 'Verfolgungskurve zeigen', 'checkbox'));
        p.pruefe(await haken(page), 'Klick: „Verfolgungskurve zeigen“ angekreuzt');
        await gezeichnet(page, vorher);
        const mit = await T.leinwand(page);
        pruefeKurven(p, 'Klick', mit, ohne, desktopMit, desktopOhne);
        await page.waitForFunction(() => /(^#|&)verfolgung(&|$)/.test(location.hash), {timeout: 5000})
            .catch(() => p.pruefe(false, 'Klick: „verfolgung“ steht nicht in der Adresse'));

        // F4: off, and the figure is the one without.
        vorher = (await T.stand(page)).zeichnungen;
        await page.keyboard.press('F4');
        p.pruefe(!(await haken(page)), 'F4: nicht mehr angekreuzt');
        await gezeichnet(page, vorher);
        p.gleich(geaendert(await T.leinwand(page), ohne).size, 0, 'F4: die Figur wie vorher');

        // The figure's menu, opened with a right click: its entry says it is off
        // and turns the curves on.
        const figur = await page.$('#figur');
        const box = await figur.boundingBox();
        await page.mouse.click(box.x + 40, box.y + 40, {button: 'right'});
        const eintrag = '#kontextmenue [data-aktion="verfolgung"]';
        await page.waitForFunction(() => !document.getElementById('kontextmenue').hidden, {timeout: 5000});
        p.gleich(await page.evaluate((s) => document.querySelector(s).getAttribute('aria-checked'), eintrag), 'false',
                 'Menü: der Eintrag nicht angehakt');
        vorher = (await T.stand(page)).zeichnungen;
        await T.klicke(page, await page.$(eintrag));
        p.pruefe(await haken(page), 'Menü: angekreuzt');
        await gezeichnet(page, vorher);
        p.gleich(geaendert(await T.leinwand(page), mit).size, 0, 'Menü: die Figur wie nach dem Klick');

        // Beside the arm: both drawn.
        vorher = (await T.stand(page)).zeichnungen;
        await T.klicke(page, await T.steuerelement(page, 'Spirale zeigen', 'checkbox'));
        await gezeichnet(page, vorher);
        const beide = await T.leinwand(page);
        p.pruefe(gefaerbt(beide) > 200, 'mit der Spirale: die Kurven bleiben');
        p.pruefe(geaendert(beide, mit).size > 50, 'mit der Spirale: auch die Spirale ist da');

        // From the address.
        await T.oeffne(page, T.adresse(datei, {...SZENE, verfolgung: true}));
        p.pruefe(await haken(page), '#verfolgung: angekreuzt');
        pruefeKurven(p, '#verfolgung', await T.leinwand(page), ohne, desktopMit, desktopOhne);

        // A value where none belongs: the reader's note, nothing drawn.
        await T.oeffne(page, T.adresse(datei, {...SZENE, verfolgung: 'xyz'}));
        const m = await T.meldung(page);
        p.pruefe(m && m.sichtbar && m.text.includes('verfolgung=xyz (nimmt keinen Wert)') &&
                 m.text.includes('Verfolgungskurve zeigen aus'), `#verfolgung=xyz: die Meldung (${m && m.text})`);
        p.pruefe(!(await haken(page)), '#verfolgung=xyz: nicht angekreuzt');
        p.gleich(geaendert(await T.leinwand(page), ohne).size, 0, '#verfolgung=xyz: die Figur ohne Kurven');
    } finally {
        fs.rmSync(ordner, {recursive: true, force: true});
    }
});
