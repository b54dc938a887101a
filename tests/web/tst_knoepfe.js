// The side panel's words and buttons as the screen shows them: every label
// of one layout drawn at one size (on a phone too, where the panel's words
// grow), and every button drawn in full strength, looked at in screenshots:
// black text that stands out from the face, a frame that stands out from
// what lies around it, and a face that changes under the pointer and when
// pressed, a focus ring of at least 3:1 when the keyboard reaches it.
//   node tst_knoepfe.js PAGE
'use strict';

const T = require('./treiber');
const {lesePng} = require('./png');

const datei = T.seite(process.argv[2]);

const LAGEN = [
    {breite: 1001, hoehe: 690, wie: 'Desktop'},
    {breite: 390, hoehe: 844, wie: 'Telefon hoch'},
    {breite: 320, hoehe: 320, wie: 'kleinstes Fenster'},
];

// The side panel's labels: what names a control or shows its value.
const BESCHRIFTUNGEN = ['#name0', '#name1', '#name2', '#wert0', '#wert1', '#wert2', '.feld label',
                        '#rotname', '#farbigname', '#figurknoepfe .haken', '#beschreibungstitel',
                        '#leiste button:not(.stufe)'];

// How high a label's letters are drawn: the box of its text, from the first
// letter to the last, as the browser lays it out.
async function schrifthoehen(page) {
    return page.evaluate((auswahl) => {
        const liste = [];
        for (const sel of auswahl)
            for (const e of document.querySelectorAll(sel)) {
                if (!e.getClientRects().length)
                    continue;
                const gang = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
                while (gang.nextNode()) {
                    const t = gang.currentNode;
                    if (!t.textContent.trim())
                        continue;
                    const r = document.createRange();
                    r.selectNodeContents(t);
                    liste.push({text: t.textContent.trim(), hoehe: r.getBoundingClientRect().height});
                }
            }
        return liste;
    }, BESCHRIFTUNGEN);
}

function leuchtdichte([r, g, b]) {
    const k = (c) => { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
    return 0.2126 * k(r) + 0.7152 * k(g) + 0.0722 * k(b);
}
function kontrast(a, b) {
    const [x, y] = [leuchtdichte(a), leuchtdichte(b)].sort((u, v) => v - u);
    return (x + 0.05) / (y + 0.05);
}

// A button as the screen shows it (the window's screenshot, in its own
// coordinates): the face and the text inside the frame, the frame itself,
// what lies around it and the band where a focus ring lies.
async function aufnahme(page, id) {
    const box = await page.evaluate((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return {x: r.left, y: r.top, breite: r.width, hoehe: r.height};
    }, id);
    const bild = lesePng(Buffer.from(await page.screenshot()));
    const px = (x, y) => {
        const i = 4 * (Math.floor(y) * bild.breite + Math.floor(x));
        return [bild.daten[i], bild.daten[i + 1], bild.daten[i + 2]];
    };
    const haeufigste = (liste) => {
        const n = new Map();
        for (const f of liste)
            n.set(f.join(), (n.get(f.join()) || 0) + 1);
        return [...n.entries()].sort((a, b) => b[1] - a[1])[0][0].split(',').map(Number);
    };
    // Inside the frame: the most frequent colour is the face, the darkest the text.
    const innen = [];
    for (let y = box.y + 3; y < box.y + box.hoehe - 3; ++y)
        for (let x = box.x + 3; x < box.x + box.breite - 3; ++x)
            innen.push(px(x, y));
    const schrift = innen.reduce((a, f) => (leuchtdichte(f) < leuchtdichte(a) ? f : a), [255, 255, 255]);
    // Around it: the most frequent colour of a band five to six pixels out.
    const band = [];
    for (let x = box.x - 6; x < box.x + box.breite + 6; ++x)
        band.push(px(x, box.y - 6), px(x, box.y - 5), px(x, box.y + box.hoehe + 5));
    for (let y = box.y; y < box.y + box.hoehe; ++y)
        band.push(px(box.x - 6, y), px(box.x + box.breite + 5, y));
    const aussen = haeufigste(band);
    const mitteX = box.x + box.breite / 2, mitteY = box.y + box.hoehe / 2;
    const staerkste = (punkte) => punkte.map((f) => ({f, k: kontrast(f, aussen)}))
                                        .reduce((a, b) => (b.k > a.k ? b : a));
    return {
        flaeche: haeufigste(innen), schrift, aussen,
        // The frame on the left and on the top, each the strongest of the pixels about its edge.
        rahmen: [staerkste([-1, 0, 1].map((e) => px(box.x + e, mitteY))),
                 staerkste([-1, 0, 1].map((e) => px(mitteX, box.y + e)))].reduce((a, b) => (b.k < a.k ? b : a)),
        // One to four pixels out from the frame: where a focus ring lies.
        ring: staerkste([2, 3, 4].map((d) => px(box.x - d, mitteY))),
    };
}

const farbe = (f) => `rgb(${f.join(', ')})`;

async function pruefeKnopf(p, page, id, wo, {tastatur}) {
    const box = await page.evaluate((id) => {
        const e = document.getElementById(id);
        e.scrollIntoView({block: 'center'});
        const r = e.getBoundingClientRect();
        return {x: r.left + r.width / 2, y: r.top + r.height / 2};
    }, id);
    await page.mouse.move(1, 1);
    const ruhe = await aufnahme(page, id);
    const name = `${wo}: „${id}“`;
    p.pruefe(Math.max(...ruhe.schrift) <= 0x20, `${name}: die Schrift ist schwarz (${farbe(ruhe.schrift)})`);
    p.pruefe(kontrast(ruhe.schrift, ruhe.flaeche) >= 7,
             `${name}: Schrift gegen Fläche ${kontrast(ruhe.schrift, ruhe.flaeche).toFixed(2)}:1`);
    p.pruefe(ruhe.rahmen.k >= 3, `${name}: Rahmen ${farbe(ruhe.rahmen.f)} gegen die Umgebung ` +
                                 `${farbe(ruhe.aussen)} ${ruhe.rahmen.k.toFixed(2)}:1`);

    await page.mouse.move(box.x, box.y);
    await new Promise((r) => setTimeout(r, 50));
    const zeiger = await aufnahme(page, id);
    p.pruefe(zeiger.flaeche.join() !== ruhe.flaeche.join() || zeiger.rahmen.f.join() !== ruhe.rahmen.f.join(),
             `${name}: unter dem Zeiger anders (Fläche ${farbe(zeiger.flaeche)}, Rahmen ${farbe(zeiger.rahmen.f)})`);
    p.pruefe(zeiger.rahmen.k >= 3, `${name}: unter dem Zeiger Rahmen gegen Umgebung ${zeiger.rahmen.k.toFixed(2)}:1`);

    // Pressed, then let go elsewhere: the button shows it and does nothing.
    await page.mouse.down();
    await new Promise((r) => setTimeout(r, 50));
    const gedrueckt = await aufnahme(page, id);
    await page.mouse.move(1, 1);
    await page.mouse.up();
    p.pruefe(gedrueckt.flaeche.join() !== ruhe.flaeche.join(),
             `${name}: gedrückt eine andere Fläche (${farbe(gedrueckt.flaeche)} statt ${farbe(ruhe.flaeche)})`);
    p.pruefe(kontrast(gedrueckt.schrift, gedrueckt.flaeche) >= 4.5,
             `${name}: gedrückt Schrift gegen Fläche ${kontrast(gedrueckt.schrift, gedrueckt.flaeche).toFixed(2)}:1`);

    if (tastatur) {
        // The keyboard's way there: Tab from the start of the page, after a
        // click on its title. (Tabbing round past the page's end would pass
        // through the browser's own bar, and Firefox then shows no ring.)
        await page.evaluate(() => document.activeElement && document.activeElement.blur());
        await T.klicke(page, await page.$('#titel'));
        let erreicht = false;
        for (let i = 0; i < 40 && !erreicht; ++i) {
            await page.keyboard.press('Tab');
            erreicht = await page.evaluate((id) => document.activeElement.id === id, id);
        }
        // Tab sent through WebKitWebDriver leaves WebKit's focus unmarked as
        // the keyboard's (:focus-visible matches nothing), so no ring is due there.
        const ohneRing = T.BROWSER === 'webkit' && erreicht &&
                         !(await page.evaluate(() => document.activeElement.matches(':focus-visible')));
        if (ohneRing)
            console.log(`webkit: ${name}: nach Tab über WebDriver kein :focus-visible, Fokusring ungeprüft`);
        if (p.pruefe(erreicht, `${name}: mit Tab erreicht`) && !ohneRing) {
            const fokus = await aufnahme(page, id);
            p.pruefe(fokus.ring.k >= 3, `${name}: Fokusring ${farbe(fokus.ring.f)} gegen die Umgebung ` +
                                        `${farbe(fokus.aussen)} ${fokus.ring.k.toFixed(2)}:1`);
        }
        await page.evaluate(() => document.activeElement.blur());
    }
}

T.pruefeImBrowser('knoepfe', async (p, browser) => {
    for (const lage of LAGEN) {
        const wo = `${lage.breite} × ${lage.hoehe} (${lage.wie})`;
        const page = await T.neueSeite(browser, {breite: lage.breite, hoehe: lage.hoehe});
        await T.oeffne(page, T.adresse(datei, {polygonzahl: 20}));

        const hoehen = await schrifthoehen(page);
        p.pruefe(hoehen.length >= 16, `${wo}: die Beschriftungen gefunden (${hoehen.length})`);
        const kleinste = Math.min(...hoehen.map((h) => h.hoehe));
        const abweichend = hoehen.filter((h) => h.hoehe > kleinste + 0.5).map((h) => `${h.text} ${h.hoehe}`);
        p.gleich(abweichend, [], `${wo}: alle Beschriftungen so hoch wie die kleinste (${kleinste} px)`);

        for (const id of ['simulation', 'kopieren', 'speichern', 'drucken', 'hilfeknopf'])
            await pruefeKnopf(p, page, id, wo, {tastatur: true});
        for (const id of ['stufe0', 'stufe-schrittweite'])
            await pruefeKnopf(p, page, id, wo, {tastatur: false});

        // The buttons on white: the save dialog's and the help's.
        await T.klicke(page, await page.$('#speichern'));
        await page.waitForSelector('#speicherdialog[open]');
        await pruefeKnopf(p, page, 'speichernabbrechen', `${wo}, Speichern`, {tastatur: false});
        await page.keyboard.press('Escape');
        await page.keyboard.press('F1');
        await page.waitForFunction(() => document.getElementById('hilfe').open);
        await pruefeKnopf(p, page, 'hilfezu', `${wo}, Hilfe`, {tastatur: false});
        await page.close();
    }
});
