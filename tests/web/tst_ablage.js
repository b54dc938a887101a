// The figure leaving the page: Ctrl+C puts the canvas's pixels on the
// clipboard as a PNG, Ctrl+S downloads a PNG that arrives whole with those
// pixels, and the print page is one page with the figure as SVG (a path per
// polygon) and its caption.
//   node tst_ablage.js PAGE
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const T = require('./treiber');
const {lesePng, unterschiede} = require('./png');

const datei = T.seite(process.argv[2]);

const SZENE = {polygonzahl: 120, eckenzahl: 6, verkuerzung: '0,05', farbig: true, groesse: '826x661'};
const UNTERSCHRIFT = 'Torlinen – 6 Ecken, Verkürzung 0,05, 120 Polygone';

async function taste(page, taste) {
    await page.keyboard.down('Control');
    await page.keyboard.press(taste);
    await page.keyboard.up('Control');
}

function vergleiche(p, was, bild, leinwand) {
    if (!p.gleich([bild.breite, bild.hoehe], [leinwand.breite, leinwand.hoehe], `${was}: Größe`))
        return;
    const u = unterschiede(bild, leinwand);
    p.pruefe(u.anzahl === 0, `${was}: ${u.anzahl} Pixel anders als die Leinwand, zuerst ${u.liste.join('; ')}`);
}

async function zwischenablage(p, browser, page, leinwand) {
    const sitzung = await browser.target().createCDPSession();
    await sitzung.send('Browser.grantPermissions', {
        permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
    });
    await page.bringToFront();
    await taste(page, 'KeyC');
    const gelesen = await page.evaluate(async () => {
        for (let versuch = 0; versuch < 50; ++versuch) {
            try {
                for (const item of await navigator.clipboard.read())
                    if (item.types.includes('image/png')) {
                        const b = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
                        let s = '';
                        for (let i = 0; i < b.length; i += 0x8000)
                            s += String.fromCharCode.apply(null, b.subarray(i, i + 0x8000));
                        return {png: btoa(s)};
                    }
            } catch (e) {
                if (versuch === 49)
                    return {fehler: String(e)};
            }
            // The page writes the clipboard asynchronously after the key.
            await new Promise((r) => setTimeout(r, 100));
        }
        return {fehler: 'kein Bild in der Zwischenablage'};
    });
    if (!p.pruefe(gelesen.png, `Strg+C: ${gelesen.fehler}`))
        return;
    vergleiche(p, 'Strg+C', lesePng(Buffer.from(gelesen.png, 'base64')), leinwand);
}

async function herunterladen(p, browser, page, leinwand) {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-download-'));
    try {
        const sitzung = await browser.target().createCDPSession();
        await sitzung.send('Browser.setDownloadBehavior',
                           {behavior: 'allowAndName', downloadPath: ordner, eventsEnabled: true});
        let name = null;
        const fertig = new Promise((erfuellt, abgelehnt) => {
            const frist = setTimeout(() => abgelehnt(new Error('kein Download binnen 20 s')), 20000);
            sitzung.on('Browser.downloadWillBegin', (e) => { name = e.suggestedFilename; });
            sitzung.on('Browser.downloadProgress', (e) => {
                if (e.state === 'completed' || e.state === 'canceled') {
                    clearTimeout(frist);
                    erfuellt(e);
                }
            });
        });
        await page.bringToFront();
        await taste(page, 'KeyS');
        let e;
        try {
            e = await fertig;
        } catch (fehler) {
            p.pruefe(false, `Strg+S: ${fehler.message}`);
            return;
        }
        if (!p.gleich(e.state, 'completed', 'Strg+S: Zustand des Downloads'))
            return;
        p.pruefe(/\.png$/i.test(name || ''), `Strg+S: der Name endet auf .png: ${name}`);
        const inhalt = fs.readFileSync(path.join(ordner, e.guid));
        p.gleich([inhalt.length, e.receivedBytes], [e.totalBytes, e.totalBytes], 'Strg+S: Bytes (Datei, empfangen) von allen');
        let bild;
        try {
            bild = lesePng(inhalt);
        } catch (fehler) {
            p.pruefe(false, `Strg+S: die Datei ist kein ganzes PNG: ${fehler.message}`);
            return;
        }
        vergleiche(p, 'Strg+S', bild, leinwand);
    } finally {
        fs.rmSync(ordner, {recursive: true, force: true});
    }
}

async function drucken(p, page) {
    await page.emulateMediaType('print');
    const druck = await page.evaluate(() => {
        const sichtbar = (e) => {
            const r = e.getBoundingClientRect();
            const s = getComputedStyle(e);
            return r.width > 0 && r.height > 0 && s.visibility !== 'hidden' && s.display !== 'none';
        };
        const svgs = [...document.querySelectorAll('svg')].filter(sichtbar);
        return {
            svgs: svgs.map((s) => s.querySelectorAll('path, polygon, polyline').length),
            text: document.body.innerText,
            leinwand: [...document.querySelectorAll('canvas')].filter(sichtbar).length,
        };
    });
    p.pruefe(druck.svgs.length >= 1, 'Druckseite: eine sichtbare SVG-Figur');
    p.pruefe(druck.svgs.includes(SZENE.polygonzahl),
             `Druckseite: eine SVG-Figur mit einem Pfad je Polygon (${SZENE.polygonzahl}); Pfade: ${JSON.stringify(druck.svgs)}`);
    p.pruefe(druck.text.includes(UNTERSCHRIFT), `Druckseite: die Unterschrift „${UNTERSCHRIFT}“ steht da`);
    p.gleich(druck.leinwand, 0, 'Druckseite: sichtbare Leinwände');
    const pdf = Buffer.from(await page.pdf({format: 'A4', printBackground: true}));
    const seiten = (pdf.toString('latin1').match(/\/Type\s*\/Page(?![a-zA-Z])/g) || []).length;
    p.gleich(seiten, 1, 'Druckseite: Seiten im PDF');
    await page.emulateMediaType(null);
}

async function main() {
    const p = new T.Pruefung('ablage');
    const browser = await T.starteBrowser();
    try {
        const page = await T.neueSeite(browser);
        await T.oeffne(page, T.adresse(datei, SZENE));
        const leinwand = await T.leinwand(page);
        await zwischenablage(p, browser, page, leinwand);
        await herunterladen(p, browser, page, leinwand);
        await drucken(p, page);
    } finally {
        await browser.close();
    }
    p.ende();
}

main().catch((e) => {
    console.error(e.stack || String(e));
    process.exit(1);
});
