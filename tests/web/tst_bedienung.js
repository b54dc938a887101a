// The page as a user meets it, in the engine TORLINEN_BROWSER names: it
// loads without a message and reads nothing beyond its own file; its
// controls follow real keys (a track bar's arrows and Page Up, a check box's
// Space, the Simulation button's Enter), the value labels and the figure
// with them, each step's canvas and what the screen shows of it against the
// desktop's PNG pixel for pixel;
// its check boxes are drawn with a frame that stands out 3:1 from the panel,
// checked or not, in every engine;
// "Drucken …" puts the desktop's SVG figure into the print page, and after
// the print the canvas shows the figure again, although the print left it
// blank as WebKit's does; and nothing reaches the network.
//   node tst_bedienung.js PAGE TORLINEN
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const T = require('./treiber');
const {lesePng, unterschiede} = require('./png');

const datei = T.seite(process.argv[2]);
const programm = process.argv[3];

const START = {polygonzahl: 60, eckenzahl: 5, verkuerzung: '0,05', groesse: '400x400', farbe: 'schwarz'};

// One key on one control, and the lesson as it is afterwards: the value
// labels' texts (Polygonzahl, Eckenzahl, Verkürzung) and the colours.
const TASTEN = [
    {name: 'Polygonzahl, Pfeil rechts', fokus: '#balken0', taste: 'ArrowRight',
     soll: {polygonzahl: 61}, werte: ['61', '5', '0,05']},
    {name: 'Polygonzahl, Bild auf', fokus: '#balken0', taste: 'PageUp',
     soll: {polygonzahl: 66}, werte: ['66', '5', '0,05']},
    {name: 'Verkürzung, Bild auf', fokus: '#balken2', taste: 'PageUp',
     soll: {verkuerzung: '0,1'}, werte: ['66', '5', '0,1']},
    {name: 'Eckenzahl, Pfeil links', fokus: '#balken1', taste: 'ArrowLeft',
     soll: {eckenzahl: 4}, werte: ['66', '4', '0,1']},
    {name: 'Verkürzung, Pfeil runter', fokus: '#balken2', taste: 'ArrowDown',
     soll: {verkuerzung: '0,09'}, werte: ['66', '4', '0,09']},
    {name: 'rote Polygone, Leertaste', fokus: '#rot', taste: ' ', soll: {farbe: 'rot'}, werte: ['66', '4', '0,09']},
    {name: 'farbige Polygone, Leertaste', fokus: '#farbig', taste: ' ', soll: {farbe: 'farbig'},
     werte: ['66', '4', '0,09']},
    // Coloured wins while both are checked; red alone again after that.
    {name: 'farbige Polygone wieder aus', fokus: '#farbig', taste: ' ', soll: {farbe: 'rot'},
     werte: ['66', '4', '0,09']},
];

function werte(page) {
    return page.evaluate(() => [0, 1, 2].map((i) => document.getElementById('wert' + i).textContent.trim()));
}

// Two frames of the display: whatever a change made due is on the canvas then.
function zweiBilder(page) {
    return page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
}

// The canvas's pixels and what the screen shows of it, each against the
// desktop's PNG: a canvas can hold the figure while the screen shows white.
async function vergleiche(p, page, szene, ordner, text) {
    const soll = T.desktopbild(programm, szene, ordner);
    for (const [wo, ist] of [['Leinwand', await T.leinwand(page)], ['Bildschirm', await T.bildschirm(page)]]) {
        if (!p.gleich([ist.breite, ist.hoehe], [soll.breite, soll.hoehe], `${text}: Größe, ${wo}`))
            continue;
        const u = unterschiede(ist, soll);
        p.pruefe(u.anzahl === 0, `${text}: ${u.anzahl} Pixel der ${wo} anders als das PNG des Desktop-Programms, ` +
                                 `zuerst ${u.liste.join('; ')}`);
    }
}

function einstellungen(s) {
    const e = {polygonzahl: s.polygonzahl, eckenzahl: s.eckenzahl, verkuerzung: s.verkuerzung, groesse: s.groesse};
    if (s.farbe !== 'schwarz')
        e[s.farbe] = true;
    return e;
}

// The scene the page shows, in the desktop's terms.
async function szeneDerSeite(page) {
    const st = await T.stand(page);
    const w = await werte(page);
    return {polygonzahl: st.polygonzahl, eckenzahl: st.eckenzahl, verkuerzung: w[2], groesse: START.groesse,
            farbe: st.farbig ? 'farbig' : st.rot ? 'rot' : 'schwarz'};
}

async function laden(p, page) {
    await T.oeffne(page, T.adresse(datei, einstellungen(START)));
    const m = await T.meldung(page);
    p.pruefe(m && !m.sichtbar, `Laden: keine Meldung zu sehen (${m && m.text})`);
    // What the page itself fetched, as every engine lists it; the tab's own
    // count where the driver offers one.
    const geladen = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
    const fremd = [...geladen, ...page.anfragen].filter((u) => !/^(file|data|blob):/.test(u));
    p.gleich(fremd, [], 'Laden: Anfragen außer der eigenen Datei');
    p.gleich(page.meldungen, [], 'Laden: Fehler in der Konsole');
    p.gleich(await werte(page), ['60', '5', '0,05'], 'Laden: Werte der Anzeigen');
}

function leuchtdichte([r, g, b]) {
    const k = (c) => { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
    return 0.2126 * k(r) + 0.7152 * k(g) + 0.0722 * k(b);
}

// A check box as the screen shows it: the darkest pixel of its frame's band
// against the panel just beside the box.
async function haken(p, page, wie) {
    // The frame itself, not a focus ring around it.
    await page.evaluate(() => document.activeElement && document.activeElement.blur());
    for (const id of ['rot', 'farbig']) {
        const box = await page.evaluate((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            const f = window.devicePixelRatio || 1;
            return {x: r.left * f, y: r.top * f, breite: r.width * f, hoehe: r.height * f, f};
        }, id);
        const bild = lesePng(Buffer.from(await page.screenshot({type: 'png'})));
        const px = (x, y) => {
            const i = 4 * (Math.floor(y) * bild.breite + Math.floor(x));
            return [bild.daten[i], bild.daten[i + 1], bild.daten[i + 2]];
        };
        let dunkel = 1;
        for (let y = box.y; y < box.y + box.hoehe; ++y)
            for (const x of [box.x, box.x + 1, box.x + box.breite - 1, box.x + box.breite - 2])
                dunkel = Math.min(dunkel, leuchtdichte(px(x, y)));
        const panel = leuchtdichte(px(box.x - 3 * box.f, box.y + box.hoehe / 2));
        const k = (panel + 0.05) / (dunkel + 0.05);
        p.pruefe(k >= 3, `${id} ${wie}: der Rahmen des Kästchens hebt sich nur ${k.toFixed(2)}:1 von der Seitenleiste ab`);
    }
}

async function tasten(p, page, ordner) {
    const szene = {...START};
    for (const t of TASTEN) {
        const vorher = (await T.stand(page)).zeichnungen;
        await page.focus(t.fokus);
        await page.keyboard.press(t.taste);
        try {
            await page.waitForFunction((n) => window.torlinenStand().zeichnungen > n, {timeout: 10000}, vorher);
        } catch (e) {
            p.pruefe(false, `${t.name}: die Figur wird nicht neu gezeichnet`);
            continue;
        }
        Object.assign(szene, t.soll);
        p.gleich(await werte(page), t.werte, `${t.name}: Werte der Anzeigen`);
        const ist = await szeneDerSeite(page);
        p.gleich(ist, szene, `${t.name}: Einstellungen der Seite`);
        await vergleiche(p, page, szene, ordner, t.name);
    }
}

// Enter starts the simulation, the figure and the label move; Enter stops it,
// and the figure is the desktop's at the count where it stopped.
async function simulation(p, page, ordner) {
    await page.focus('#simulation');
    const beginn = await T.stand(page);
    await page.keyboard.press('Enter');
    let bewegt = true;
    try {
        await page.waitForFunction((n) => window.torlinenStand().simulation &&
                                          window.torlinenStand().zeichnungen > n + 5,
                                   {timeout: 15000}, beginn.zeichnungen);
    } catch (e) {
        bewegt = false;
    }
    p.pruefe(bewegt, 'Simulation, Eingabetaste: die Figur bewegt sich nicht');
    p.gleich(await page.evaluate(() => document.getElementById('simulation').textContent.trim()), 'Stopp',
             'Simulation läuft: Aufschrift des Knopfs');
    const unterwegs = await T.stand(page);
    p.pruefe(unterwegs.polygonzahl !== beginn.polygonzahl,
             `Simulation läuft: die Polygonzahl bleibt ${beginn.polygonzahl}`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !window.torlinenStand().simulation, {timeout: 10000});
    await zweiBilder(page);
    p.gleich(await page.evaluate(() => document.getElementById('simulation').textContent.trim()), 'Simulation',
             'Simulation angehalten: Aufschrift des Knopfs');
    const szene = await szeneDerSeite(page);
    p.gleich((await werte(page))[0], String(szene.polygonzahl), 'Simulation angehalten: Anzeige der Polygonzahl');
    await vergleiche(p, page, szene, ordner, `Simulation angehalten bei ${szene.polygonzahl} Polygonen`);
}

// The stroke and path of every polygon of an SVG text, and its size.
function svgZuege(text) {
    const kopf = /<svg\b[^>]*\bwidth="([^"]*)"[^>]*\bheight="([^"]*)"[^>]*\bviewBox="([^"]*)"/.exec(text);
    const pfade = [...text.matchAll(/<path\b[^>]*\bstroke="([^"]*)"[^>]*\bd="([^"]*)"/g)].map((m) => [m[1], m[2]]);
    return {groesse: kopf ? kopf.slice(1) : null, pfade};
}

// Enter on "Drucken …": the print page gets the figure as the desktop's SVG;
// then the print itself, the engine's own where its driver prints (it
// fires beforeprint and afterprint), else those two events. A listener the
// test adds empties the canvas in beforeprint, as WebKit's print leaves it.
async function drucken(p, page, ordner) {
    await page.evaluate(() => {
        window.druckaufrufe = 0;
        window.print = () => ++window.druckaufrufe;
        window.druckereignisse = [];
        window.addEventListener('beforeprint', () => {
            window.druckereignisse.push('beforeprint');
            const c = document.getElementById('figur');
            c.getContext('2d').clearRect(0, 0, c.width, c.height);
        });
        window.addEventListener('afterprint', () => window.druckereignisse.push('afterprint'));
    });
    await page.focus('#drucken');
    await page.keyboard.press('Enter');
    p.gleich(await page.evaluate(() => window.druckaufrufe), 1, 'Drucken …, Eingabetaste: Aufrufe des Druckdialogs');
    const szene = await szeneDerSeite(page);
    const seiteSvg = await page.evaluate(() => {
        const svg = document.querySelector('#druckfigur svg');
        return svg ? new XMLSerializer().serializeToString(svg) : '';
    });
    const desktop = svgZuege(T.desktopbild(programm, szene, ordner, 'svg'));
    const gedruckt = svgZuege(seiteSvg);
    p.gleich(gedruckt.pfade.length, szene.polygonzahl, 'Druckseite: Pfade der SVG-Figur');
    p.gleich(gedruckt, desktop, 'Druckseite: die SVG-Figur gleicht der des Desktop-Programms');

    const vorher = (await T.stand(page)).zeichnungen;
    if (T.BROWSER === 'webkit') {
        // Its WebDriver has no print command, and under automation
        // window.print() prints nothing and fires nothing.
        await page.evaluate(() => {
            window.dispatchEvent(new Event('beforeprint'));
            window.dispatchEvent(new Event('afterprint'));
        });
    } else {
        const pdf = Buffer.from(await page.pdf({format: 'A4'}));
        p.pruefe(pdf.subarray(0, 5).toString() === '%PDF-', 'Druck: das Ergebnis ist ein PDF');
    }
    p.gleich(await page.evaluate(() => window.druckereignisse), ['beforeprint', 'afterprint'], 'Druck: Ereignisse');
    try {
        await page.waitForFunction((n) => window.torlinenStand().zeichnungen > n, {timeout: 10000}, vorher);
    } catch (e) {
        p.pruefe(false, 'nach dem Druck: die Figur wird nicht neu gezeichnet');
    }
    await zweiBilder(page);
    await vergleiche(p, page, szene, ordner, 'nach dem Druck');
}

// The engine's own way to the network is shut too, loopback included: a
// server of the test's own on 127.0.0.1 hears nothing when the tab goes there.
async function netz(p, page) {
    let anrufe = 0;
    const server = http.createServer((anfrage, antwort) => {
        ++anrufe;
        antwort.end('erreicht');
    });
    await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
    try {
        const ziel = `http://127.0.0.1:${server.address().port}/`;
        let text = null;
        try {
            await page.goto(ziel, {timeout: 15000});
            text = await page.evaluate(() => document.body ? document.body.textContent : '');
        } catch (e) {
            // The browser reports the refused connection as a failed navigation.
        }
        p.pruefe(anrufe === 0 && !(text || '').includes('erreicht'),
                 `Netz: ${ziel} erreicht (${anrufe} Anfragen beim Server des Tests)`);
    } finally {
        server.close();
    }
}

if (!programm || !fs.existsSync(programm)) {
    console.error(`das Desktop-Programm fehlt: ${programm}`);
    process.exit(1);
}

T.pruefeImBrowser(`bedienung (${T.BROWSER})`, async (p, browser) => {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-bedienung-'));
    try {
        const page = await T.neueSeite(browser, {breite: 1200, hoehe: 900});
        await page.bringToFront();
        await laden(p, page);
        await haken(p, page, 'aus');
        await tasten(p, page, ordner);
        await haken(p, page, 'nach den Tasten');
        await simulation(p, page, ordner);
        await drucken(p, page, ordner);
        await netz(p, page);
    } finally {
        fs.rmSync(ordner, {recursive: true, force: true});
    }
});
