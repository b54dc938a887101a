// What a teacher does with the page in a lesson, with real mouse clicks:
// "Schritt vor" and "Schritt zurück" move the polygon count by the step
// width as one tick of the simulation, turn at the ends as the simulation does, name
// the simulation's direction, stop a running simulation; "Zurücksetzen" (the button
// and the figure's menu) brings back the lesson's start values, stops the
// simulation, turns the arm and black and white off and rewrites the address,
// keeping the size and what a lesson of discovery hides; #ohnewerte hides
// the value labels, #ohneantworten the help's answers, and a value given to
// either is refused with a note. Each figure against the desktop's PNG.
//   node tst_unterricht.js PAGE TORLINEN
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const T = require('./treiber');
const {unterschiede} = require('./png');

const datei = T.seite(process.argv[2]);
const programm = process.argv[3];
const GROESSE = '400x400';

function werte(page) {
    return page.evaluate(() => [0, 1, 2].map((i) => document.getElementById('wert' + i).textContent.trim()));
}

function zweiBilder(page) {
    return page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
}

async function klicke(page, selektor) {
    const e = await page.$(selektor);
    if (!e)
        throw new Error(`${selektor} fehlt`);
    await T.klicke(page, e);
    await zweiBilder(page);
}

// The canvas against the desktop's PNG of the same settings.
async function vergleiche(p, page, szene, ordner, text) {
    await zweiBilder(page);
    const soll = T.desktopbild(programm, {groesse: GROESSE, ...szene}, ordner);
    const ist = await T.leinwand(page);
    if (!p.gleich([ist.breite, ist.hoehe], [soll.breite, soll.hoehe], `${text}: Größe`))
        return;
    const u = unterschiede(ist, soll);
    p.pruefe(u.anzahl === 0, `${text}: ${u.anzahl} Pixel anders als das PNG des Desktop-Programms, ` +
                             `zuerst ${u.liste.join('; ')}`);
}

function richtung(page) {
    // A list, not an object: WebKit's driver hands an object's keys back in its own order.
    return page.evaluate(() => [document.getElementById('richtung').textContent.trim(),
                                document.getElementById('schrittvor').getAttribute('aria-label'),
                                document.getElementById('schrittzurueck').getAttribute('aria-label')]);
}

// From `start`, each click ("v": Schritt vor, "z": Schritt zurück) and the
// polygon count and direction after it.
const SCHRITTE = [
    {name: 'in der Mitte', start: 60, klicks: [['v', 61, 'aufwärts'], ['z', 60, 'aufwärts'], ['z', 59, 'aufwärts']]},
    {name: 'oben kehrt er um, zurück über die Wende', start: 199,
     klicks: [['v', 200, 'abwärts'], ['v', 199, 'abwärts'], ['z', 200, 'abwärts'], ['z', 199, 'aufwärts']]},
    {name: 'unten bei 1', start: 2, klicks: [['z', 1, 'aufwärts'], ['z', 2, 'abwärts'], ['v', 1, 'aufwärts']]},
];

async function schritte(p, page, ordner) {
    for (const f of SCHRITTE) {
        await T.oeffne(page, T.adresse(datei, {polygonzahl: f.start, eckenzahl: 5, verkuerzung: '0,05',
                                               groesse: GROESSE, farbig: true}));
        for (const [taste, soll, wohin] of f.klicks) {
            const text = `${f.name}, ${taste === 'v' ? 'Schritt vor' : 'Schritt zurück'} bis ${soll}`;
            await klicke(page, taste === 'v' ? '#schrittvor' : '#schrittzurueck');
            p.gleich((await T.stand(page)).polygonzahl, soll, `${text}: Polygonzahl`);
            p.gleich((await werte(page))[0], String(soll), `${text}: Anzeige`);
            const r = await richtung(page);
            p.gleich(r, [wohin, `Schritt vor (${wohin})`,
                         `Schritt zurück (${wohin === 'aufwärts' ? 'abwärts' : 'aufwärts'})`],
                     `${text}: die Richtung an den Knöpfen`);
        }
        const s = await T.stand(page);
        await vergleiche(p, page, {polygonzahl: s.polygonzahl, eckenzahl: 5, verkuerzung: '0,05', farbe: 'farbig'},
                         ordner, `${f.name}: die Figur`);
    }
    // By the step width, which the number field sets (two steps up: 3).
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 60, eckenzahl: 5, verkuerzung: '0,05', groesse: GROESSE}));
    await page.focus('#schrittweite');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    p.gleich((await T.stand(page)).schrittweite, 3, 'Schrittweite: zwei Pfeile auf');
    await klicke(page, '#schrittvor');
    p.gleich((await T.stand(page)).polygonzahl, 63, 'Schrittweite 3: Schritt vor');
    await vergleiche(p, page, {polygonzahl: 63, eckenzahl: 5, verkuerzung: '0,05'}, ordner, 'Schrittweite 3');
}

// Ctrl+Right and Ctrl+Left from a track bar: the steps, the bar's own value stays.
async function schrittTasten(p, page) {
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 60, eckenzahl: 5, groesse: GROESSE}));
    await page.focus('#balken1');
    for (const [taste, soll] of [['ArrowRight', 61], ['ArrowRight', 62], ['ArrowLeft', 61]]) {
        await page.keyboard.down('Control');
        await page.keyboard.press(taste);
        await page.keyboard.up('Control');
        await zweiBilder(page);
        const s = await T.stand(page);
        p.gleich([s.polygonzahl, s.eckenzahl], [soll, 5], `Strg+${taste} auf der Eckenzahl`);
    }
    await page.keyboard.press('ArrowRight');
    p.gleich((await T.stand(page)).eckenzahl, 6, 'Pfeil rechts ohne Strg: die Eckenzahl');
}

async function schrittHaeltAn(p, page) {
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 60, groesse: GROESSE}));
    await klicke(page, '#simulation');
    await page.waitForFunction(() => window.torlinenStand().polygonzahl > 62, {timeout: 15000});
    await klicke(page, '#schrittzurueck');
    const s = await T.stand(page);
    p.pruefe(!s.simulation, 'Schritt während der Simulation: sie läuft weiter');
    p.gleich(await page.evaluate(() => document.getElementById('simulation').textContent.trim()), 'Simulation',
             'Schritt während der Simulation: Aufschrift des Knopfs');
    await page.evaluate(() => new Promise((r) => setTimeout(r, 200)));
    p.gleich((await T.stand(page)).polygonzahl, s.polygonzahl, 'Schritt während der Simulation: sie steht');
}

// The menu a right click on the figure opens, and its entry clicked.
async function imMenue(page, aktion) {
    const figur = await page.$('#figur');
    const box = await figur.boundingBox();
    await page.mouse.click(box.x + 100, box.y + 100, {button: 'right'});
    await page.waitForFunction(() => !document.getElementById('kontextmenue').hidden, {timeout: 5000});
    await klicke(page, `#kontextmenue [data-aktion="${aktion}"]`);
}

async function zuruecksetzen(p, page, ordner) {
    const alles = {polygonzahl: 150, eckenzahl: 7, verkuerzung: '0,3', rot: true, farbig: true, schwarzweiss: true,
                   spirale: true, groesse: GROESSE, ohnewerte: true};
    for (const wie of ['Knopf', 'Menü']) {
        await T.oeffne(page, T.adresse(datei, alles));
        await klicke(page, '#schrittvor');
        await klicke(page, '#simulation');
        p.pruefe((await T.stand(page)).simulation, `Zurücksetzen (${wie}): die Simulation läuft vorher`);
        if (wie === 'Knopf')
            await klicke(page, '#zuruecksetzen');
        else
            await imMenue(page, 'zuruecksetzen');
        const s = await T.stand(page);
        p.gleich([s.polygonzahl, s.eckenzahl, s.verkuerzung, s.rot, s.farbig, s.schwarzweiss, s.spirale,
                  s.simulation],
                 [1, 4, 10, false, false, false, false, false],
                 `Zurücksetzen (${wie}): die Startwerte der Lektion`);
        p.gleich((await richtung(page))[0], 'aufwärts', `Zurücksetzen (${wie}): die Richtung`);
        let adresse = '';
        try {
            await page.waitForFunction((a) => location.hash === a, {timeout: 5000},
                                       '#polygonzahl=1&eckenzahl=4&verkuerzung=0,1&groesse=400x400&ohnewerte');
        } catch (e) {
            adresse = await page.evaluate(() => location.hash);
            p.pruefe(false, `Zurücksetzen (${wie}): die Adresse ist ${adresse}`);
        }
        p.gleich(await page.evaluate(() => [0, 1, 2].map((i) =>
            getComputedStyle(document.getElementById('wert' + i)).visibility)), ['hidden', 'hidden', 'hidden'],
                 `Zurücksetzen (${wie}): die Werte bleiben verborgen`);
        await vergleiche(p, page, {polygonzahl: 1, eckenzahl: 4, verkuerzung: '0,1'}, ordner,
                         `Zurücksetzen (${wie}): die Figur`);
        // And the page reloaded from that address shows the same.
        await T.oeffne(page, 'file://' + datei + await page.evaluate(() => location.hash));
        await vergleiche(p, page, {polygonzahl: 1, eckenzahl: 4, verkuerzung: '0,1'}, ordner,
                         `Zurücksetzen (${wie}): neu geladen`);
    }
}

async function entdecken(p, page) {
    // The labels hidden in their places: the bars stay where they were.
    await T.oeffne(page, T.adresse(datei, {groesse: GROESSE}));
    const lage = () => page.evaluate(() => [0, 1, 2].map((i) => {
        const r = document.getElementById('balken' + i).getBoundingClientRect();
        return [r.left, r.top, r.width];
    }));
    const vorher = await lage();
    await T.oeffne(page, T.adresse(datei, {groesse: GROESSE, ohnewerte: true}));
    p.gleich(await page.evaluate(() => [0, 1, 2].map((i) =>
        getComputedStyle(document.getElementById('wert' + i)).visibility)), ['hidden', 'hidden', 'hidden'],
             '#ohnewerte: die Werte verborgen');
    p.gleich(await lage(), vorher, '#ohnewerte: die Rollbalken an ihren Plätzen');
    // A value to a switch: the reader's note, and nothing hidden.
    await T.oeffne(page, T.adresse(datei, {groesse: GROESSE, ohnewerte: 'xyz'}));
    const m = await T.meldung(page);
    p.pruefe(m && m.sichtbar && m.text.includes('ohnewerte=xyz (nimmt keinen Wert)'),
             `#ohnewerte=xyz: die Meldung ist ${JSON.stringify(m)}`);
    p.gleich(await page.evaluate(() => getComputedStyle(document.getElementById('wert0')).visibility), 'visible',
             '#ohnewerte=xyz: die Werte zu sehen');
    // The help with and without its answers.
    for (const [ohne, soll] of [[false, true], [true, false]]) {
        await T.oeffne(page, T.adresse(datei, {groesse: GROESSE, ohneantworten: ohne}));
        await klicke(page, '#hilfeknopf');
        const h = await page.evaluate(() => ({
            aufgaben: document.querySelectorAll('#hilfeinhalt .aufgabe').length,
            antworten: document.querySelectorAll('#hilfeinhalt .aufgabe details').length,
        }));
        p.pruefe(h.aufgaben > 0, `Hilfe${ohne ? ' #ohneantworten' : ''}: keine Aufgaben`);
        p.gleich(h.antworten > 0, soll, `Hilfe${ohne ? ' #ohneantworten' : ''}: Antworten zu öffnen`);
    }
}

T.pruefeImBrowser('tst_unterricht', async (p, browser) => {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-unterricht-'));
    try {
        const page = await T.neueSeite(browser, {breite: 1001, hoehe: 800});
        await schritte(p, page, ordner);
        await schrittTasten(p, page);
        await schrittHaeltAn(p, page);
        await zuruecksetzen(p, page, ordner);
        await entdecken(p, page);
        p.gleich(page.meldungen || [], [], 'Fehler in der Konsole');
    } finally {
        fs.rmSync(ordner, {recursive: true, force: true});
    }
});
