// The side panel in the projector's view, as a pupil meets it: each kind of
// control clicked (with a coarse pointer in chromium, tapped) at the middle
// of its box as the engine reports it, and its outcome read from the
// lesson: a track bar's handle dragged and its channel clicked, a diagonal
// button in each half, a check box, buttons, and the figure's menu where
// the pointer opened it. Where an engine's boxes and its pointer disagree,
// the click lands on something else and the outcome says so. The text is
// measured (at least 18 CSS pixels) and each check box (at least its text
// line high, and 22 pixels as on the desktop).
//   node tst_beamerleiste.js PAGE [FOLDER FOR SCREENSHOTS]
'use strict';

const fs = require('fs');
const path = require('path');
const T = require('./treiber');

const datei = T.seite(process.argv[2]);
const bilder = process.argv[3];

// The handles in the middle, so that a click or drag can go either way.
const ANFANG = {polygonzahl: 100, eckenzahl: 9, verkuerzung: '0,5', beamer: true};
const GROESSEN = [
    {breite: 1001, hoehe: 690, finger: false},
    {breite: 1024, hoehe: 768, finger: false},
    // Chromium's touch emulation: a tablet's coarse pointer.
    ...(T.BROWSER === 'chromium' ? [{breite: 1024, hoehe: 768, finger: true}] : []),
];
// The native handle's width in CSS pixels, as every engine draws it unscaled.
const GRIFF = 16;

const warte = (ms) => new Promise((r) => setTimeout(r, ms));

// An element scrolled into view and its box, as the engine reports it.
async function box(page, auswahl) {
    return page.evaluate((auswahl) => {
        const e = document.querySelector(auswahl);
        e.scrollIntoView({block: 'center', inline: 'nearest'});
        const r = e.getBoundingClientRect();
        return {x: r.left, y: r.top, breite: r.width, hoehe: r.height};
    }, auswahl);
}

// The pointer of a size: the mouse, or a finger through chromium's touch input.
function zeiger(page, sitzung, finger) {
    const beruehre = (art, x, y) => sitzung.send('Input.dispatchTouchEvent',
                                                 {type: art, touchPoints: art === 'touchEnd' ? [] : [{x, y, id: 1}]});
    return {
        async tippe(x, y) {
            if (finger) {
                await page.touchscreen.tap(x, y);
            } else {
                await page.mouse.move(x, y);
                await page.mouse.down();
                await page.mouse.up();
            }
            await warte(80);
        },
        // From one point to another in small moves, then let go.
        async ziehe(von, nach, schritte = 12) {
            const punkt = (t) => [von.x + (nach.x - von.x) * t, von.y + (nach.y - von.y) * t];
            if (finger)
                await beruehre('touchStart', ...punkt(0));
            else {
                await page.mouse.move(...punkt(0));
                await page.mouse.down();
            }
            for (let i = 1; i <= schritte; ++i) {
                if (finger)
                    await beruehre('touchMove', ...punkt(i / schritte));
                else
                    await page.mouse.move(...punkt(i / schritte));
                await warte(16);
            }
            if (finger)
                await beruehre('touchEnd');
            else
                await page.mouse.up();
            await warte(80);
        },
    };
}

// The smallest text in the side panel, in CSS pixels as it is drawn.
async function kleinsteSchrift(page) {
    return page.evaluate(() => {
        let klein = Infinity, wo = '';
        for (const e of document.querySelectorAll('#leiste *')) {
            if (!e.getClientRects().length ||
                ![...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()))
                continue;
            const g = parseFloat(getComputedStyle(e).fontSize) * (e.currentCSSZoom || 1);
            if (g < klein) {
                klein = g;
                wo = e.id || e.textContent.trim().slice(0, 20);
            }
        }
        return {klein, wo};
    });
}

// Each check box of the panel beside the line of its text.
async function haken(page) {
    return page.evaluate(() => [...document.querySelectorAll('#leiste input[type="checkbox"]')].map((e) => {
        const r = e.getBoundingClientRect();
        const text = document.createRange();
        text.selectNodeContents(e.parentElement);
        text.setStartAfter(e);
        const zeilen = [...text.getClientRects()].filter((q) => q.height > 0);
        return {id: e.id, breite: r.width, hoehe: r.height,
                zeile: Math.max(0, ...zeilen.map((q) => q.height))};
    }));
}

async function pruefeGroesse(p, page, g, sitzung) {
    const wo = `${g.breite} × ${g.hoehe}${g.finger ? ' (Finger)' : ''}`;
    const z = zeiger(page, sitzung, g.finger);
    const stand = () => T.stand(page);
    // As it opens, before anything scrolls.
    if (bilder)
        fs.writeFileSync(path.join(bilder, `beamer-${T.BROWSER}-${g.breite}x${g.hoehe}${g.finger ? '-finger' : ''}.png`),
                         await page.screenshot());

    const schrift = await kleinsteSchrift(page);
    p.pruefe(schrift.klein >= 18 - 0.01,
             `${wo}: die kleinste Schrift der Seitenleiste ${schrift.klein} px („${schrift.wo}“), mindestens 18`);
    for (const h of await haken(page))
        p.pruefe(h.hoehe >= 22 - 0.01 && h.breite >= 22 - 0.01 && h.hoehe >= h.zeile - 0.01,
                 `${wo}: „${h.id}“ ist ${h.breite} × ${h.hoehe} groß, mindestens 22 und die Zeile (${h.zeile})`);

    // A diagonal button in each half: one step up, one down.
    for (const id of ['stufe0', 'stufe-verzoegerung']) {
        const name = id === 'stufe0' ? 'polygonzahl' : 'verzoegerung';
        for (const [ecke, richtung] of [[0.25, 1], [0.75, -1]]) {
            const b = await box(page, '#' + id);
            const vorher = (await stand())[name];
            await z.tippe(b.x + b.breite * ecke, b.y + b.hoehe * ecke);
            p.gleich((await stand())[name] - vorher, richtung,
                     `${wo}: die ${richtung > 0 ? 'obere' : 'untere'} Hälfte von „${id}“ (${name} ${vorher} →)`);
        }
    }

    // The channel beside the handle, right and left of it: a page step each way.
    for (const [seite, richtung] of [[0.95, 1], [0.05, -1]]) {
        const b = await box(page, '#balken1');
        const vorher = (await stand()).eckenzahl;
        await z.tippe(b.x + b.breite * seite, b.y + b.hoehe / 2);
        p.gleich((await stand()).eckenzahl - vorher, richtung * 5,
                 `${wo}: ein Klick in die Schiene ${richtung > 0 ? 'rechts' : 'links'} (Eckenzahl ${vorher} →)`);
    }

    // The handle taken where it is drawn and dragged a quarter of the bar to the right.
    {
        const b = await box(page, '#balken0');
        const r = await page.evaluate(() => {
            const e = document.getElementById('balken0');
            return {wert: Number(e.value), min: Number(e.min), max: Number(e.max), ungestreckt: e.offsetWidth};
        });
        // Drawn as large as the bar is scaled.
        const breit = (GRIFF * b.breite) / r.ungestreckt;
        const griff = b.x + breit / 2 + ((r.wert - r.min) / (r.max - r.min)) * (b.breite - breit);
        const weit = Math.round(b.breite / 4);
        await z.ziehe({x: griff, y: b.y + b.hoehe / 2}, {x: griff + weit, y: b.y + b.hoehe / 2 + 2});
        const nachher = (await stand()).polygonzahl;
        const soll = r.wert + (weit * (r.max - r.min)) / (b.breite - breit);
        // Within a few steps: firefox-esr's and WebKit's own handles are a
        // little wider than chromium's 16 pixels. A press beside the handle
        // would page by 5 and drag nothing.
        p.pruefe(Math.abs(nachher - soll) <= 4,
                 `${wo}: der Griff folgt dem Ziehen (${r.wert} → ${nachher}, etwa ${soll.toFixed(1)})`);
        await z.ziehe({x: griff + weit, y: b.y + b.hoehe / 2}, {x: griff, y: b.y + b.hoehe / 2 + 2});
        p.pruefe(Math.abs((await stand()).polygonzahl - r.wert) <= 4,
                 `${wo}: und zurück (${nachher} → ${(await stand()).polygonzahl}, etwa ${r.wert})`);
    }

    // A check box at its middle, and a second time.
    for (const id of ['spirale', 'rot']) {
        const vorher = (await stand())[id];
        for (const soll of [!vorher, vorher]) {
            const b = await box(page, '#' + id);
            await z.tippe(b.x + b.breite / 2, b.y + b.hoehe / 2);
            // A tap's click comes after the finger is lifted, on a busy
            // machine later than the tap's own wait: its outcome is awaited.
            for (let i = 0; i < 40 && (await stand())[id] !== soll; ++i) await warte(50);
            p.gleich((await stand())[id], soll, `${wo}: ein Klick auf den Haken „${id}“`);
        }
    }

    // Buttons: a step forward, the help.
    {
        const b = await box(page, '#schrittvor');
        const vorher = (await stand()).polygonzahl;
        await z.tippe(b.x + b.breite / 2, b.y + b.hoehe / 2);
        p.gleich((await stand()).polygonzahl - vorher, 1, `${wo}: ein Klick auf „vor ▶“`);
        const h = await box(page, '#hilfeknopf');
        await z.tippe(h.x + h.breite / 2, h.y + h.hoehe / 2);
        p.pruefe(await page.evaluate(() => document.getElementById('hilfe').open), `${wo}: „Hilfe“ öffnet die Hilfe`);
        const zu = await box(page, '#hilfezu');
        await z.tippe(zu.x + zu.breite / 2, zu.y + zu.hoehe / 2);
        p.pruefe(!(await page.evaluate(() => document.getElementById('hilfe').open)), `${wo}: „Schließen“ schließt sie`);
    }

}

// The figure's menu where the right button was pressed, in Beamer view, and
// an entry of it. (A finger's long press is tst_finger.js's; headless
// chromium sends no menu for it.) Last of all: in WebKitGTK, after a right
// click through its WebDriver, the next document's left clicks were lost.
async function pruefeMenue(p, page, wo) {
    const f = await box(page, '#figur');
    const wohin = {x: Math.round(f.x + f.breite / 3), y: Math.round(f.y + f.hoehe / 3)};
    await page.mouse.click(wohin.x, wohin.y, {button: 'right'});
    await warte(80);
    const m = await page.evaluate(() => {
        const e = document.getElementById('kontextmenue');
        const r = e.getBoundingClientRect();
        return {offen: !e.hidden, x: r.left, y: r.top};
    });
    p.pruefe(m.offen && Math.abs(m.x - wohin.x) <= 1 && Math.abs(m.y - wohin.y) <= 1,
             `${wo}: das Menü der Figur öffnet sich am Zeiger (${m.x}, ${m.y}; Zeiger ${wohin.x}, ${wohin.y})`);
    if (!m.offen)
        return;
    const vorher = (await T.stand(page)).schwarzweiss;
    const b = await box(page, '#kontextmenue [data-aktion="schwarzweiss"]');
    await page.mouse.click(b.x + b.breite / 2, b.y + b.hoehe / 2);
    await warte(80);
    p.gleich((await T.stand(page)).schwarzweiss, !vorher, `${wo}: „Schwarz-weiß“ im Menü`);
}

T.pruefeImBrowser('beamerleiste', async (p, browser) => {
    if (bilder)
        fs.mkdirSync(bilder, {recursive: true});
    const oeffne = async (g) => {
        const page = await T.neueSeite(browser);
        if (g.finger)
            await page.setViewport({width: g.breite, height: g.hoehe, hasTouch: true, isMobile: true});
        else
            await page.setViewport({width: g.breite, height: g.hoehe});
        await T.oeffne(page, T.adresse(datei, ANFANG));
        p.pruefe(await page.evaluate(() => document.getElementById('beamer').checked),
                 `${g.breite} × ${g.hoehe}: „Beamer“ angekreuzt`);
        return page;
    };
    const fertig = async (page, g) => {
        if (page.meldungen)
            p.gleich(page.meldungen, [], `${g.breite} × ${g.hoehe}: keine Fehler auf der Konsole`);
        await page.close();
    };
    for (const g of GROESSEN) {
        const page = await oeffne(g);
        const sitzung = g.finger ? await page.createCDPSession() : null;
        if (g.finger)
            p.pruefe(await page.evaluate(() => document.documentElement.classList.contains('finger')),
                     `${g.breite} × ${g.hoehe}: der grobe Zeiger gibt der Seite Fingergrößen`);
        await pruefeGroesse(p, page, g, sitzung);
        await fertig(page, g);
    }
    for (const g of GROESSEN.filter((g) => !g.finger)) {
        const page = await oeffne(g);
        await pruefeMenue(p, page, `${g.breite} × ${g.hoehe}`);
        await fertig(page, g);
    }
});
