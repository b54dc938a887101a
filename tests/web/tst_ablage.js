// The figure leaving the page: Ctrl+C puts the canvas's pixels on the
// clipboard as a PNG, Ctrl+S downloads a PNG that arrives whole with those
// pixels and an SVG with a path per polygon, and after Ctrl+P the print page
// is one page with the figure as SVG (a path per polygon) and its caption.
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

// Ctrl+S, and where the page then asks which kind of file, the choice
// clicked with the mouse: resolves with the finished download's event, its
// suggested name and the folder it went to.
async function herunterladen(browser, page, ordner, art) {
    const sitzung = await browser.target().createCDPSession();
    await sitzung.send('Browser.setDownloadBehavior',
                       {behavior: 'allowAndName', downloadPath: ordner, eventsEnabled: true});
    let name = null;
    let begonnen = false;
    const fertig = new Promise((erfuellt, abgelehnt) => {
        const frist = setTimeout(() => abgelehnt(new Error('kein Download binnen 20 s')), 20000);
        sitzung.on('Browser.downloadWillBegin', (e) => {
            begonnen = true;
            name = e.suggestedFilename;
        });
        sitzung.on('Browser.downloadProgress', (e) => {
            if (e.state === 'completed' || e.state === 'canceled') {
                clearTimeout(frist);
                erfuellt(e);
            }
        });
    });
    fertig.catch(() => {});
    await page.bringToFront();
    await taste(page, 'KeyS');
    await new Promise((r) => setTimeout(r, 1000));
    if (!begonnen) {
        // A choice of file kinds: the open dialog's button that names the kind.
        const knopf = await page.evaluateHandle((art) => {
            for (const d of document.querySelectorAll('dialog[open], [role="dialog"]'))
                for (const b of d.querySelectorAll('button'))
                    if (b.textContent.toUpperCase().includes(art) && b.getClientRects().length)
                        return b;
            return null;
        }, art.toUpperCase());
        const element = knopf.asElement();
        if (!element)
            throw new Error(`Strg+S lädt nichts herunter und bietet keinen Knopf „${art.toUpperCase()}“ an`);
        await T.klicke(page, element);
    }
    const e = await fertig;
    await sitzung.detach();
    return {e, name};
}

async function speichern(p, browser, page, leinwand, szene) {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-download-'));
    try {
        for (const art of ['png', 'svg']) {
            let ergebnis;
            try {
                ergebnis = await herunterladen(browser, page, ordner, art);
            } catch (fehler) {
                p.pruefe(false, `Strg+S (${art}): ${fehler.message}`);
                continue;
            }
            const {e, name} = ergebnis;
            if (!p.gleich(e.state, 'completed', `Strg+S (${art}): Zustand des Downloads`))
                continue;
            p.pruefe(new RegExp(`\\.${art}$`, 'i').test(name || ''), `Strg+S (${art}): der Name endet auf .${art}: ${name}`);
            const inhalt = fs.readFileSync(path.join(ordner, e.guid));
            p.gleich([inhalt.length, e.receivedBytes], [e.totalBytes, e.totalBytes],
                     `Strg+S (${art}): Bytes (Datei, empfangen) von allen`);
            if (art === 'png') {
                let bild;
                try {
                    bild = lesePng(inhalt);
                } catch (fehler) {
                    p.pruefe(false, `Strg+S: die Datei ist kein ganzes PNG: ${fehler.message}`);
                    continue;
                }
                vergleiche(p, 'Strg+S (png)', bild, leinwand);
            } else {
                const text = inhalt.toString('utf8');
                p.pruefe(/<\/svg>\s*$/.test(text), 'Strg+S (svg): die Datei endet mit </svg>');
                p.gleich((text.match(/<path\b/g) || []).length, szene.polygonzahl, 'Strg+S (svg): Pfade, einer je Polygon');
                const [b, h] = szene.groesse.split('x');
                p.pruefe(new RegExp(`viewBox="0 0 ${b} ${h}"`).test(text),
                         `Strg+S (svg): die Zeichenfläche ${b} × ${h} als viewBox`);
            }
        }
    } finally {
        fs.rmSync(ordner, {recursive: true, force: true});
    }
}

async function drucken(p, page) {
    // Ctrl+P as a user presses it. The print preview that window.print()
    // opens is the browser's own and would hold the page (headless, nobody
    // closes it): it is counted instead.
    await page.evaluate(() => {
        window.print = () => {
            window.druckaufrufe = (window.druckaufrufe || 0) + 1;
        };
    });
    await page.bringToFront();
    await taste(page, 'KeyP');
    p.gleich(await page.evaluate(() => window.druckaufrufe), 1, 'Strg+P: Aufrufe des Druckdialogs');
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

// A browser that refuses the download: the message names the file as the
// core quotes every name, and the page goes on working.
async function verweigert(p, page) {
    await page.evaluate(() => {
        URL.createObjectURL = () => { throw new Error('verweigert'); };
    });
    await page.bringToFront();
    await taste(page, 'KeyS');
    const png = await page.waitForFunction(() => {
        for (const b of document.querySelectorAll('dialog[open] button'))
            if (b.textContent.toUpperCase().includes('PNG')) return b;
        return null;
    }, {timeout: 5000}).catch(() => null);
    if (!p.pruefe(png && png.asElement(), 'Strg+S bietet PNG an'))
        return;
    await T.klicke(page, png.asElement());
    const meldung = await page.waitForFunction(() => {
        const t = document.getElementById('meldung').textContent;
        return t.includes('herunterladen') && t;
    }, {timeout: 5000}).then((h) => h.jsonValue()).catch(() => '');
    p.pruefe(/^Der Browser lässt die Datei „Torlinen-[^“]*\.png“ nicht herunterladen\./.test(meldung),
             `die Meldung, wenn der Browser den Download verweigert: „${meldung}“`);
}

T.pruefeImBrowser('ablage', async (p, browser) => {
    const page = await T.neueSeite(browser);
    await T.oeffne(page, T.adresse(datei, SZENE));
    const leinwand = await T.leinwand(page);
    await zwischenablage(p, browser, page, leinwand);
    await speichern(p, browser, page, leinwand, SZENE);
    await drucken(p, page);
    await verweigert(p, page);
});
