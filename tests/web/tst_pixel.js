// The page's canvas against the desktop program's PNG, pixel for pixel, at
// devicePixelRatio 1: a table of scenes that walks every corner count,
// shortening, polygon count, colour mode and drawing size of interest (black
// and white, which is for paper, leaving the screen as it is), and seeded
// random scenes (TORLINEN_SEED=<seed> repeats a run). At devicePixelRatios 2
// and 3 every pixel of the PNG is a whole block of the canvas.
// In the engine TORLINEN_BROWSER names; beside chromium, which meets every
// scene, firefox and webkit meet a quarter of the table, a few seeded scenes
// and one reached step by step, firefox one at devicePixelRatio 2 too
// (WebKit's WebDriver sets no devicePixelRatio).
//   node tst_pixel.js PAGE TORLINEN
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const T = require('./treiber');
const {unterschiede} = require('./png');

const datei = T.seite(process.argv[2]);
const programm = process.argv[3];

const ECKEN = [3, 4, 6, 16];
const VERKUERZUNG = ['0,01', '0,05', '0,5', '0,99', '1'];
const POLYGONE = [1, 60, 200];
const FARBEN = ['schwarz', 'rot', 'farbig'];
const GROESSEN = ['826x661', '400x400', '1237x1000', '61x61'];

// Every corner count with every shortening; the polygon count, the colours
// and the size turn with them at different paces, so that each meets each.
function tabelle() {
    const szenen = [];
    let i = 0;
    for (const eckenzahl of ECKEN)
        for (const verkuerzung of VERKUERZUNG) {
            szenen.push({eckenzahl, verkuerzung, polygonzahl: POLYGONE[i % 3],
                         farbe: FARBEN[Math.floor(i / 3) % 3], groesse: GROESSEN[i % 4]});
            ++i;
        }
    // The heaviest figure at the largest size, and the smallest size with it.
    szenen.push({eckenzahl: 16, verkuerzung: '0,01', polygonzahl: 200, farbe: 'farbig', groesse: '1237x1000'});
    szenen.push({eckenzahl: 16, verkuerzung: '0,01', polygonzahl: 200, farbe: 'rot', groesse: '61x61'});
    // Black and white is for paper and files: the screen keeps its colours.
    szenen.push({eckenzahl: 6, verkuerzung: '0,05', polygonzahl: 120, farbe: 'farbig', groesse: '826x661',
                 schwarzweiss: true});
    szenen.push({eckenzahl: 5, verkuerzung: '0,1', polygonzahl: 61, farbe: 'schwarz', groesse: '400x400',
                 schwarzweiss: true});
    return szenen;
}

// A small generator of its own, so that a seed gives the same scenes everywhere.
function zufall(saat) {
    let s = saat >>> 0;
    return () => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = s;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function zufallsszenen(saat, anzahl) {
    const r = zufall(saat);
    const zwischen = (a, b) => a + Math.floor(r() * (b - a + 1));
    const szenen = [];
    for (let i = 0; i < anzahl; ++i) {
        const prozent = zwischen(1, 100);
        const verkuerzung = prozent === 100 ? '1' : '0,' + String(prozent).padStart(2, '0').replace(/0$/, '');
        szenen.push({eckenzahl: zwischen(3, 16), verkuerzung, polygonzahl: zwischen(1, 200),
                     farbe: FARBEN[zwischen(0, 2)], groesse: `${zwischen(61, 1300)}x${zwischen(61, 1000)}`});
    }
    return szenen;
}

function name(s) {
    return `n=${s.eckenzahl} f=${s.verkuerzung} k=${s.polygonzahl} ${s.farbe} ${s.groesse}` +
           (s.schwarzweiss ? ' schwarzweiss' : '') + (s.skalierung ? ` devicePixelRatio ${s.skalierung}` : '');
}

// A picture enlarged into f × f blocks.
function vergroessert(bild, f) {
    const breite = bild.breite * f;
    const hoehe = bild.hoehe * f;
    const daten = Buffer.alloc(breite * hoehe * 4);
    for (let y = 0; y < hoehe; ++y)
        for (let x = 0; x < breite; ++x)
            bild.daten.copy(daten, 4 * (y * breite + x), 4 * (Math.floor(y / f) * bild.breite + Math.floor(x / f)),
                            4 * (Math.floor(y / f) * bild.breite + Math.floor(x / f)) + 4);
    return {breite, hoehe, daten};
}

async function main() {
    const p = new T.Pruefung('pixel');
    if (!programm || !fs.existsSync(programm)) {
        console.error(`das Desktop-Programm fehlt: ${programm}`);
        process.exit(1);
    }
    const saat = process.env.TORLINEN_SEED ? Number(process.env.TORLINEN_SEED)
                                           : Math.floor(Math.random() * 2 ** 31);
    console.log(`Saat der Zufallsszenen: ${saat} (TORLINEN_SEED=${saat} wiederholt sie)`);
    const alle = T.BROWSER === 'chromium';
    const szenen = alle ? [...tabelle(), ...zufallsszenen(saat, 12)]
                        : [...tabelle().filter((s, i) => i % 4 === 0), ...zufallsszenen(saat, 4)];
    let tabelleGross = [
        {eckenzahl: 6, verkuerzung: '0,05', polygonzahl: 120, farbe: 'farbig', groesse: '400x300', skalierung: 2},
        {eckenzahl: 16, verkuerzung: '0,01', polygonzahl: 200, farbe: 'rot', groesse: '301x207', skalierung: 3},
    ];
    // Reached step by step, as a simulation gets there: the canvas takes only the
    // changed part of each picture; the arm shown and hidden again in between
    // must leave nothing behind, and a canvas the browser emptied ('verloren':
    // its context lost and restored) must get the whole picture back.
    let schrittweise = [
        {eckenzahl: 16, verkuerzung: '0,01', polygonzahl: 200, farbe: 'farbig', groesse: '826x661',
         tasten: ['ArrowLeft', 'ArrowLeft', 'PageDown', 'ArrowRight', 'arm', 'ArrowLeft', 'arm', 'ArrowRight',
                  'verloren', 'ArrowLeft']},
        {eckenzahl: 5, verkuerzung: '0,2', polygonzahl: 40, farbe: 'rot', groesse: '400x300', skalierung: 2,
         tasten: ['ArrowRight', 'arm', 'arm', 'PageUp', 'ArrowLeft', 'ArrowLeft']},
    ];
    if (!alle)
        schrittweise = schrittweise.filter((s) => !s.skalierung);
    if (T.BROWSER === 'webkit')
        tabelleGross = [];
    else if (!alle)
        tabelleGross = tabelleGross.slice(0, 1);

    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-pixel-'));
    const browser = await T.starteBrowser();
    const abweichend = [];
    try {
        const page = await T.neueSeite(browser, {breite: 1700, hoehe: 1300});
        const seiten = {1: page};
        for (const s of [...szenen, ...tabelleGross, ...schrittweise]) {
            const f = s.skalierung || 1;
            if (!seiten[f])
                seiten[f] = await T.neueSeite(browser, {breite: 1000, hoehe: 800, skalierung: f});
            const page = seiten[f];
            const einstellungen = {polygonzahl: s.polygonzahl, eckenzahl: s.eckenzahl,
                                   verkuerzung: s.verkuerzung, groesse: s.groesse};
            if (s.farbe !== 'schwarz')
                einstellungen[s.farbe] = true;
            if (s.schwarzweiss)
                einstellungen.schwarzweiss = true;
            try {
                await T.oeffne(page, T.adresse(datei, einstellungen));
            } catch (e) {
                p.pruefe(false, `${name(s)}: die Seite zeichnet nicht (${e.message.split('\n')[0]})`);
                abweichend.push(name(s));
                continue;
            }
            // Pictures come with the display's frames, which a hidden tab does not get.
            if (s.tasten)
                await page.bringToFront();
            for (const taste of s.tasten || []) {
                const vorher = (await T.stand(page)).zeichnungen;
                if (taste === 'arm') {
                    await page.click('#spirale');
                } else if (taste === 'verloren') {
                    await page.evaluate(() => {
                        const c = document.getElementById('figur');
                        c.getContext('2d').clearRect(0, 0, c.width, c.height);
                        c.dispatchEvent(new Event('contextrestored'));
                    });
                } else {
                    await page.focus('#balken0');
                    await page.keyboard.press(taste);
                }
                await page.waitForFunction((n) => window.torlinenStand().zeichnungen > n, {timeout: 10000}, vorher);
            }
            if (s.tasten)
                s.polygonzahl = (await T.stand(page)).polygonzahl;
            const soll = vergroessert(T.desktopbild(programm, s, ordner), f);
            const ist = await T.leinwand(page);
            if (!p.gleich([ist.breite, ist.hoehe], [soll.breite, soll.hoehe],
                          `${name(s)}: Größe der Leinwand`)) {
                abweichend.push(name(s));
                continue;
            }
            const u = unterschiede(ist, soll);
            if (!p.pruefe(u.anzahl === 0, `${name(s)}: ${u.anzahl} Pixel anders als das PNG des ` +
                                          `Desktop-Programms, zuerst ${u.liste.join('; ')}`))
                abweichend.push(name(s));
        }
    } finally {
        await browser.close();
        fs.rmSync(ordner, {recursive: true, force: true});
    }
    if (abweichend.length)
        console.error(`abweichende Szenen (${abweichend.length} von ${szenen.length + tabelleGross.length + schrittweise.length}):\n  ` +
                      abweichend.join('\n  '));
    p.ende();
}

main().catch((e) => {
    console.error(e.stack || String(e));
    process.exit(1);
});
