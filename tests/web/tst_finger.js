// Fingers on the page, in chromium's touch emulation at a tablet's and a
// phone's sizes, both ways round: every target of the side panel, the
// note, the figure's menu, the save dialog and the help measured (at least
// 44 × 44, at least 8 pixels from its neighbours); a swipe up that starts on
// a track bar scrolls and leaves the value; a sideways drag moves it by the
// finger's way; a tap on every control does what a click does, and every
// entry of the figure's menu has its control in the panel. With a mouse
// alone the page keeps its desktop sizes; the first touch gives it a
// finger's. In Beamer view the targets are measured again.
//   node tst_finger.js PAGE [FOLDER FOR SCREENSHOTS]
'use strict';

const fs = require('fs');
const path = require('path');
const T = require('./treiber');

const datei = T.seite(process.argv[2]);
const bilder = process.argv[3];

const GROESSEN = [
    {breite: 1024, hoehe: 768, wie: 'Tablet quer'},
    {breite: 768, hoehe: 1024, wie: 'Tablet hoch'},
    {breite: 390, hoehe: 844, wie: 'Telefon hoch'},
    {breite: 844, hoehe: 390, wie: 'Telefon quer'},
];

// The handles in the middle, so that a tap or drag can go either way.
const ANFANG = {polygonzahl: 100, eckenzahl: 9, verkuerzung: '0,5'};
const BALKEN = [
    {name: 'polygonzahl', schritt: 1, seite: 5},
    {name: 'eckenzahl', schritt: 1, seite: 5},
    {name: 'verkuerzung', schritt: 1, seite: 5}, // the core's positions: 0,01 each
];

const warte = (ms) => new Promise((r) => setTimeout(r, ms));
// A held button's repeat, from the core's rules (interaction/Bedienregeln.h).
const ersteMs = 400, folgeMs = 100;

// Every target a finger can hit in the part `wurzel` names, as laid out
// now: a check box by its label, which takes the tap for it.
async function ziele(page, wurzel) {
    return page.evaluate((wurzel) => {
        const sichtbar = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
        const auswahl = 'button, input:not([type="checkbox"]), [role="spinbutton"], summary, a[href], label.haken';
        return [...document.querySelector(wurzel).querySelectorAll(auswahl)].filter(sichtbar).map((e) => {
            const r = e.getBoundingClientRect();
            const name = e.id || (e.textContent.trim() || e.getAttribute('aria-label') || e.tagName).slice(0, 30);
            return {name, links: r.left, oben: r.top, rechts: r.right, unten: r.bottom,
                    breite: r.width, hoehe: r.height};
        });
    }, wurzel);
}

// Sizes and gaps: each box at least 44 × 44, and each pair at least 8
// pixels apart along one axis.
function pruefeZiele(p, liste, wo) {
    p.pruefe(liste.length > 0, `${wo}: Ziele gefunden`);
    for (const z of liste)
        p.pruefe(z.breite >= 44 - 0.01 && z.hoehe >= 44 - 0.01,
                 `${wo}: „${z.name}“ ist ${z.breite.toFixed(1)} × ${z.hoehe.toFixed(1)} groß, mindestens 44 × 44`);
    for (let i = 0; i < liste.length; ++i)
        for (let j = i + 1; j < liste.length; ++j) {
            const a = liste[i], b = liste[j];
            const dx = Math.max(a.links, b.links) - Math.min(a.rechts, b.rechts);
            const dy = Math.max(a.oben, b.oben) - Math.min(a.unten, b.unten);
            const abstand = Math.max(dx, dy);
            p.pruefe(abstand >= 8 - 0.01,
                     `${wo}: „${a.name}“ und „${b.name}“ liegen ${abstand.toFixed(1)} px auseinander, mindestens 8`);
        }
}

// A finger from one point to another in `schritte` moves, then lifted.
async function wische(sitzung, von, nach, schritte = 12) {
    const punkt = (t) => [{x: von.x + (nach.x - von.x) * t, y: von.y + (nach.y - von.y) * t, id: 1}];
    await sitzung.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: punkt(0)});
    for (let i = 1; i <= schritte; ++i) {
        await sitzung.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: punkt(i / schritte)});
        await warte(16);
    }
    await sitzung.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await warte(50);
}

// An element scrolled into view (the middle of the window where it can be) and its box.
async function box(page, auswahl) {
    return page.evaluate((auswahl) => {
        const e = document.querySelector(auswahl);
        e.scrollIntoView({block: 'center', inline: 'nearest'});
        const r = e.getBoundingClientRect();
        return {x: r.left, y: r.top, breite: r.width, hoehe: r.height};
    }, auswahl);
}

// Where the page and the side panel stand.
async function rollstand(page) {
    return page.evaluate(() => ({
        seite: document.scrollingElement.scrollTop, leiste: document.getElementById('leiste').scrollTop,
        raum: document.scrollingElement.scrollHeight - innerHeight +
              document.getElementById('leiste').scrollHeight - document.getElementById('leiste').clientHeight,
    }));
}

// What each control does, as the page shows it; the menu's entries name
// their controls, and must change the same.
const WIRKUNG = {
    kopieren: () => window.kopiert,
    speichern: () => document.getElementById('speicherdialog').open,
    drucken: () => window.gedruckt,
    schwarzweiss: () => document.getElementById('schwarzweiss').checked,
    spirale: () => document.getElementById('spirale').checked,
    verfolgung: () => document.getElementById('verfolgung').checked,
    hilfeknopf: () => document.getElementById('hilfe').open,
    animation: () => window.geladen,
    arbeitsblattknopf: () => document.getElementById('blattdialog').open,
    beamer: () => document.getElementById('beamer').checked,
    // One step of the Schrittweite a tap: the count goes up, and back down
    // (read negated); in steps, so that both count as the counters do.
    schrittvor: () => window.torlinenStand().polygonzahl / window.torlinenStand().schrittweite,
    schrittzurueck: () => -window.torlinenStand().polygonzahl / window.torlinenStand().schrittweite,
    // Back to the lesson's start, as often as it is tapped.
    zuruecksetzen: () => String(window.torlinenStand().polygonzahl),
};

// What is done before each tap, so that the tap has something to do: one
// more polygon than the lesson starts with, for Zurücksetzen to take back.
const VORHER = {
    zuruecksetzen: async (page) => {
        await page.focus('#balken0');
        await page.keyboard.press('ArrowRight');
    },
};

// Tapped where `wo` is in its box (fractions of its width and height).
async function tippe(page, auswahl, wo = {x: 0.5, y: 0.5}) {
    const b = await box(page, auswahl);
    await page.touchscreen.tap(b.x + b.breite * wo.x, b.y + b.hoehe * wo.y);
    await warte(80);
}

// What a tap in the channel, on a diagonal button or a number field's does, bar by bar.
async function pruefeTippen(p, page, wo, sitzung) {
    const nah = (a, b) => Math.abs(a - b) < 1e-9;
    for (const [i, b] of BALKEN.entries()) {
        for (const [seite, richtung] of [[0.95, 1], [0.05, -1]]) {
            const vorher = (await T.stand(page))[b.name];
            await tippe(page, '#balken' + i, {x: seite, y: 0.5});
            const nachher = (await T.stand(page))[b.name];
            p.pruefe(nah(nachher - vorher, richtung * b.seite),
                     `${wo}: ein Tippen in die Schiene ${richtung > 0 ? 'rechts' : 'links'} bewegt ${b.name} ` +
                     `um einen Seitenschritt wie ein Klick (${vorher} → ${nachher})`);
        }
        for (const [ecke, richtung] of [[0.2, 1], [0.8, -1]]) {
            const vorher = (await T.stand(page))[b.name];
            await tippe(page, '#stufe' + i, {x: ecke, y: ecke});
            const nachher = (await T.stand(page))[b.name];
            p.pruefe(nah(nachher - vorher, richtung * b.schritt),
                     `${wo}: ein Tippen auf die ${richtung > 0 ? 'obere' : 'untere'} Hälfte des schrägen Knopfs ` +
                     `von ${b.name} (${vorher} → ${nachher})`);
        }
    }
    // A finger held still on a small button repeats its step, as a held mouse button.
    {
        const b = await box(page, '#stufe0');
        const vorher = (await T.stand(page)).polygonzahl;
        await sitzung.send('Input.dispatchTouchEvent',
                           {type: 'touchStart', touchPoints: [{x: b.x + b.breite * 0.2, y: b.y + b.hoehe * 0.2}]});
        await warte(ersteMs + 4 * folgeMs);
        await sitzung.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        await warte(80);
        const nachher = (await T.stand(page)).polygonzahl;
        p.pruefe(nachher >= vorher + 2, `${wo}: ein gehaltener Finger wiederholt den Schritt (${vorher} → ${nachher})`);
                for (let n = nachher - vorher; n > 0; --n)
            await tippe(page, '#stufe0', {x: 0.8, y: 0.8});
        p.gleich((await T.stand(page)).polygonzahl, vorher, `${wo}: so viele Tipps auf die untere Hälfte zurück`);
    }
    for (const feld of ['verzoegerung', 'schrittweite']) {
        await tippe(page, '#' + feld);
        p.gleich(await page.evaluate(() => document.activeElement.id), feld,
                 `${wo}: ein Tippen auf das Feld ${feld} gibt ihm den Fokus`);
        const vorher = (await T.stand(page))[feld];
        await tippe(page, '#stufe-' + feld, {x: 0.2, y: 0.2});
        await tippe(page, '#stufe-' + feld, {x: 0.2, y: 0.2});
        await tippe(page, '#stufe-' + feld, {x: 0.8, y: 0.8});
        p.gleich((await T.stand(page))[feld], vorher + 1, `${wo}: ${feld} nach zweimal oben, einmal unten`);
    }
    for (const haken of ['rot', 'farbig', 'spirale', 'schwarzweiss']) {
        const vorher = (await T.stand(page))[haken];
        await tippe(page, `label:has(> #${haken})`);
        p.gleich((await T.stand(page))[haken], !vorher, `${wo}: ein Tippen auf „${haken}“ kreuzt an`);
        await tippe(page, `label:has(> #${haken})`);
        p.gleich((await T.stand(page))[haken], vorher, `${wo}: ein zweites entfernt den Haken`);
    }
    await tippe(page, '#simulation');
    p.gleich([(await T.stand(page)).simulation, await page.$eval('#simulation', (e) => e.textContent)],
             [true, 'Stopp'], `${wo}: ein Tippen auf „Simulation“ startet sie`);
    await tippe(page, '#simulation');
    p.gleich((await T.stand(page)).simulation, false, `${wo}: ein Tippen auf „Stopp“ hält sie an`);
    await page.evaluate((a) => window.history.replaceState(null, '', a), T.adresse(datei, ANFANG));
}

// The figure's menu, opened by a finger held on the figure, its entries
// measured and tapped, each against its control in the side panel.
async function pruefeMenue(p, page, wo, sitzung) {
    await page.evaluate(() => window.scrollTo(0, 0));
    const figur = await page.evaluate(() => {
        const r = document.getElementById('figur').getBoundingClientRect();
        return {x: r.left + r.width / 2, y: Math.min(r.top + r.height / 2, innerHeight / 2)};
    });
    // A finger held still on the figure. Headless chromium sends no menu's
    // event for it (its gestures make no long press): the finger is held,
    // nothing of the page may take it, and then comes the event chromium
    // sends there on a phone, a touch's contextmenu at the finger's point.
    const oeffne = async () => {
        await sitzung.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [figur]});
        await warte(600);
        const offen = await page.evaluate(({x, y}) => {
            const e = new PointerEvent('contextmenu', {clientX: x, clientY: y, pointerType: 'touch',
                                                       bubbles: true, cancelable: true});
            document.elementFromPoint(x, y).dispatchEvent(e);
            const m = document.getElementById('kontextmenue').getBoundingClientRect();
            return e.defaultPrevented && Math.abs(m.left - Math.min(x, innerWidth - m.width)) < 1;
        }, figur);
        await sitzung.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        await warte(100);
        return offen && page.$eval('#kontextmenue', (m) => !m.hidden);
    };
    if (!p.pruefe(await oeffne(), `${wo}: ein langer Druck auf die Figur öffnet ihr Menü`))
        return;
    pruefeZiele(p, await ziele(page, '#kontextmenue'), `${wo}, Menü`);
    if (bilder)
        fs.writeFileSync(path.join(bilder, `finger-menue-${wo.split(' (')[0].replace(' × ', 'x')}.png`),
                         await page.screenshot());
    const eintraege = await page.$$eval('#kontextmenue button',
                                        (l) => l.map((b) => ({aktion: b.dataset.aktion, knopf: b.dataset.knopf})));
    await page.keyboard.press('Escape');
    p.pruefe(await page.$eval('#kontextmenue', (m) => m.hidden), `${wo}: Escape schließt das Menü, das ein Finger öffnete`);
    for (const {aktion, knopf} of eintraege) {
        const sichtbar = await page.evaluate((id) => {
            const e = document.getElementById(id);
            return !!e && e.closest('#leiste') !== null && e.getClientRects().length > 0;
        }, knopf || '');
        if (!p.pruefe(sichtbar, `${wo}: „${aktion}“ aus dem Menü hat einen sichtbaren Knopf in der Seitenleiste`))
            continue;
        const wirkung = WIRKUNG[knopf];
        if (!p.pruefe(wirkung, `${wo}: wie „${knopf}“ wirkt, weiß dieser Test`))
            continue;
        const lies = () => page.evaluate(wirkung);
        const schliesse = () => page.evaluate(() => {
            for (const d of document.querySelectorAll('dialog[open]')) d.close();
        });
        const haken = await page.$eval('#' + knopf, (e) => e.type === 'checkbox');
        const bereite = VORHER[knopf] || (async () => {});
        await bereite(page);
        const vorher = await lies();
        // A check box is tapped on its label, as the user does.
        await tippe(page, haken ? `label:has(> #${knopf})` : '#' + knopf);
        // A copy or a download is made asynchronously (the canvas's PNG first):
        // its effect is waited for, not a fixed time.
        const aendert = async (alt) => {
            for (let t = 0; t < 60 && JSON.stringify(await lies()) === JSON.stringify(alt); ++t)
                await warte(50);
        };
        await aendert(vorher);
        const durchKnopf = await lies();
        await schliesse();
        await page.evaluate(() => window.scrollTo(0, 0));
        await bereite(page);
        await oeffne();
        // Where the menu is taller than the window, its entry is scrolled to, as a finger would.
        await page.$eval(`#kontextmenue [data-aktion="${aktion}"]`, (b) => b.scrollIntoView({block: 'nearest'}));
        const e = await box(page, `#kontextmenue [data-aktion="${aktion}"]`);
        await page.touchscreen.tap(e.x + e.breite / 2, e.y + e.hoehe / 2);
        await warte(80);
        if (typeof vorher === 'number')
            await aendert(durchKnopf);
        const durchMenue = await lies();
        await schliesse();
        p.pruefe(JSON.stringify(durchKnopf) !== JSON.stringify(vorher),
                 `${wo}: ein Tippen auf „${knopf}“ wirkt (${vorher} → ${durchKnopf})`);
        // Counted twice, switched back, or opened again.
        const soll = typeof vorher === 'number' ? vorher + 2 : haken ? vorher : durchKnopf;
        p.gleich(durchMenue, soll,
                 `${wo}: „${aktion}“ im Menü wirkt wie der Knopf`);
    }
}

T.pruefeImBrowser('finger', async (p, browser) => {
    // A mouse alone: the desktop's sizes, until a finger touches the page.
    {
        const page = await T.neueSeite(browser, {breite: 1001, hoehe: 690});
        await T.oeffne(page, T.adresse(datei, ANFANG));
        const maus = await page.evaluate(() => ({
            finger: document.documentElement.classList.contains('finger'),
            knopf: document.getElementById('stufe0').getBoundingClientRect().width,
        }));
        p.gleich(maus, {finger: false, knopf: 20}, '1001 × 690 mit der Maus: Desktopgrößen');
        const sitzung = await page.createCDPSession();
        // The first finger's tap still reaches what it aimed at in the desktop's layout.
        const b = await box(page, 'label:has(> #rot)');
        await sitzung.send('Input.dispatchTouchEvent',
                           {type: 'touchStart', touchPoints: [{x: b.x + b.breite / 2, y: b.y + b.hoehe / 2}]});
        await sitzung.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
        await warte(100);
        const danach = await page.evaluate(() => ({
            finger: document.documentElement.classList.contains('finger'),
            knopf: document.getElementById('stufe0').getBoundingClientRect().width,
            rot: window.torlinenStand().rot,
        }));
        p.gleich(danach, {finger: true, knopf: 44, rot: true},
                 '1001 × 690 nach dem ersten Finger (auf „rote Polygone“): angekreuzt, dann Fingergrößen');
        // The mouse still works the bars as before: a click in the channel, the wheel, a drag of the handle.
        const r = await box(page, '#balken0');
        const wert = async () => (await T.stand(page)).polygonzahl;
        await page.mouse.click(r.x + r.breite - 4, r.y + r.hoehe / 2);
        p.gleich(await wert(), 105, '1001 × 690 nach dem ersten Finger: ein Klick in die Schiene');
        await page.mouse.move(r.x + r.breite / 2, r.y + r.hoehe / 2);
        await page.mouse.wheel({deltaY: -100});
        await page.waitForFunction(() => window.torlinenStand().polygonzahl !== 105, {timeout: 1000}).catch(() => {});
        p.gleich(await wert(), 106, '1001 × 690 nach dem ersten Finger: eine Raste des Mausrads');
        const griff = await page.$eval('#balken0', (e) => {
            const q = e.getBoundingClientRect();
            return q.left + 8 + (Number(e.value) - Number(e.min)) / (Number(e.max) - Number(e.min)) * (q.width - 16);
        });
        await page.mouse.move(griff, r.y + r.hoehe / 2);
        await page.mouse.down();
        await page.mouse.move(griff - r.breite / 4, r.y + r.hoehe / 2, {steps: 8});
        await page.mouse.up();
        const gezogen = await wert();
        p.pruefe(gezogen < 106 - 40 && gezogen > 106 - 60,
                 `1001 × 690 nach dem ersten Finger: der Griff folgt der Maus (106 → ${gezogen})`);
        await page.close();
    }

    for (const g of GROESSEN) {
        const wo = `${g.breite} × ${g.hoehe} (${g.wie})`;
        const page = await T.neueSeite(browser);
        await page.setViewport({width: g.breite, height: g.hoehe, hasTouch: true, isMobile: true});
        await page.evaluateOnNewDocument(() => {
            window.kopiert = 0;
            window.gedruckt = 0;
            window.print = () => { ++window.gedruckt; };
            // The animation's GIF handed to the browser as a download.
            window.geladen = 0;
            const alsUrl = URL.createObjectURL;
            URL.createObjectURL = (b) => {
                if (b && b.type === 'image/gif') ++window.geladen;
                return alsUrl.call(URL, b);
            };
            if (navigator.clipboard)
                navigator.clipboard.write = async () => { ++window.kopiert; };
        });
        await T.oeffne(page, T.adresse(datei, ANFANG));
        const sitzung = await page.createCDPSession();
        p.pruefe(await page.evaluate(() => document.documentElement.classList.contains('finger')),
                 `${wo}: der grobe Zeiger gibt der Seite Fingergrößen`);

        pruefeZiele(p, await ziele(page, '#fenster'), wo);
        if (bilder)
            fs.writeFileSync(path.join(bilder, `finger-${g.breite}x${g.hoehe}.png`), await page.screenshot());

        // A swipe up from each bar's middle and from each small button: the
        // values stay and what can scroll does.
        const werte = async () => {
            const s = await T.stand(page);
            return [s.polygonzahl, s.eckenzahl, s.verkuerzung, s.verzoegerung, s.schrittweite];
        };
        for (const id of ['balken0', 'balken1', 'balken2', 'stufe0', 'stufe1', 'stufe2', 'stufe-verzoegerung',
                          'stufe-schrittweite']) {
            await page.evaluate(() => { window.scrollTo(0, 0); document.getElementById('leiste').scrollTop = 0; });
            const r = await page.evaluate((id) => {
                const e = document.getElementById(id);
                e.scrollIntoView({block: 'end'});
                const q = e.getBoundingClientRect();
                return {x: q.left + q.width / 2, y: q.top + q.height / 2};
            }, id);
            const vorher = {werte: await werte(), rollen: await rollstand(page)};
            const weg = Math.min(200, r.y - 10);
            await wische(sitzung, r, {x: r.x, y: r.y - weg});
            await page.waitForFunction((s) => document.scrollingElement.scrollTop + document.getElementById('leiste').scrollTop > s + 20,
                                       {timeout: 1000}, vorher.rollen.seite + vorher.rollen.leiste).catch(() => {});
            await warte(Math.max(300, ersteMs));
            const nachher = {werte: await werte(), rollen: await rollstand(page)};
            p.gleich(nachher.werte, vorher.werte, `${wo}: ein Wischen nach oben über „${id}“ lässt die Werte`);
            const frei = vorher.rollen.raum - vorher.rollen.seite - vorher.rollen.leiste;
            const gerollt = nachher.rollen.seite + nachher.rollen.leiste - vorher.rollen.seite - vorher.rollen.leiste;
            if (frei > 40)
                p.pruefe(gerollt > 20, `${wo}: ein Wischen nach oben über „${id}“ rollt (um ${gerollt} px, ${frei} frei)`);
        }
        if (g.breite < 566 || g.hoehe < 400)
            p.pruefe((await rollstand(page)).raum > 100, `${wo}: die Seite ist höher als das Fenster`);

        // Sideways: the value follows the finger's way along the bar.
        for (const [i, b] of BALKEN.entries()) {
            const r = await box(page, '#balken' + i);
            const spanne = await page.$eval('#balken' + i, (e) => Number(e.max) - Number(e.min));
            const vorher = await page.$eval('#balken' + i, (e) => Number(e.value));
            const weit = Math.round(r.breite / 4);
            const von = {x: r.x + r.breite / 2, y: r.y + r.hoehe / 2};
            await wische(sitzung, von, {x: von.x + weit, y: von.y + 3});
            const nachher = await page.$eval('#balken' + i, (e) => Number(e.value));
            const soll = vorher + (weit * spanne) / (r.breite - 16);
            p.pruefe(Math.abs(nachher - soll) <= 1.01 && nachher > vorher,
                     `${wo}: ${b.name} folgt dem Finger nach rechts (${vorher} → ${nachher}, etwa ${soll.toFixed(1)})`);
            await wische(sitzung, {x: von.x + weit, y: von.y}, von);
            p.gleich(await page.$eval('#balken' + i, (e) => Number(e.value)), vorher,
                     `${wo}: ${b.name} zurück nach links`);
        }

        await pruefeTippen(p, page, wo, sitzung);

        // The save dialog's buttons and the help's.
        await page.evaluate(() => window.scrollTo(0, 0));
        await tippe(page, '#speichern');
        pruefeZiele(p, await ziele(page, '#speicherdialog'), `${wo}, Speichern`);
        await tippe(page, '#speichernabbrechen');
        p.gleich(await page.$eval('#speicherdialog', (d) => d.open), false, `${wo}: „Abbrechen“ schließt den Dialog`);
        await tippe(page, '#hilfeknopf');
        p.gleich(await page.$eval('#hilfe', (d) => d.open), true, `${wo}: „Hilfe“ öffnet die Hilfe`);
        const hilfe = await ziele(page, '#hilfe');
        p.pruefe(hilfe.filter((z) => z.name === 'Antwort zeigen').length > 0, `${wo}: die Hilfe zeigt Antworten`);
        pruefeZiele(p, hilfe, `${wo}, Hilfe`);
        if (bilder)
            fs.writeFileSync(path.join(bilder, `finger-hilfe-${g.breite}x${g.hoehe}.png`), await page.screenshot());
        await tippe(page, '#hilfe summary');
        p.gleich(await page.$eval('#hilfe details', (d) => d.open), true, `${wo}: „Antwort zeigen“ öffnet die Antwort`);
        await tippe(page, '#hilfezu');
        p.gleich(await page.$eval('#hilfe', (d) => d.open), false, `${wo}: „Schließen“ schließt die Hilfe`);

        await pruefeMenue(p, page, wo, sitzung);
        // The note's button to close it, where a bad address brings one.
        await T.oeffne(page, T.adresse(datei, {polygonzahl: 'viele'}));
        p.pruefe((await T.meldung(page)).sichtbar, `${wo}: eine falsche Adresse bringt eine Meldung`);
        pruefeZiele(p, await ziele(page, '#fenster'), `${wo}, mit Meldung`);
        await tippe(page, '#meldungzu');
        p.gleich((await T.meldung(page)).sichtbar, false, `${wo}: „×“ schließt die Meldung`);

        p.gleich(page.meldungen, [], `${wo}: keine Fehler auf der Konsole`);
        await page.close();
    }

    // Beamer view, whose panel is larger still: every target measured again.
    for (const g of GROESSEN.slice(0, 2)) {
        const wo = `${g.breite} × ${g.hoehe} (${g.wie}, Beamer)`;
        const page = await T.neueSeite(browser);
        await page.setViewport({width: g.breite, height: g.hoehe, hasTouch: true, isMobile: true});
        await T.oeffne(page, T.adresse(datei, {...ANFANG, beamer: true}));
        p.pruefe(await page.evaluate(() => document.documentElement.classList.contains('beamer')),
                 `${wo}: die Seite zeigt Beamer`);
        pruefeZiele(p, await ziele(page, '#fenster'), wo);
        if (bilder)
            fs.writeFileSync(path.join(bilder, `finger-beamer-${g.breite}x${g.hoehe}.png`), await page.screenshot());
        await page.close();
    }
});
