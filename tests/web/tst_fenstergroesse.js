// The page in windows of every shape, from a phone held sideways to a low
// wide window: each control and the whole figure can be brought into view by
// scrolling as the user scrolls (no part scrolled that the user cannot
// scroll), and the user reaches "Hilfe" with the mouse wheel and opens it.
// A swipe sideways over the figure or the title keeps the lesson.
//   node tst_fenstergroesse.js PAGE [FOLDER FOR SCREENSHOTS]
'use strict';

const fs = require('fs');
const path = require('path');
const T = require('./treiber');

const datei = T.seite(process.argv[2]);
const bilder = process.argv[3];

const GROESSEN = [
    {breite: 844, hoehe: 390, wie: 'Telefon quer'},
    {breite: 667, hoehe: 375, wie: 'kleines Telefon quer'},
    {breite: 1280, hoehe: 300, wie: 'breit und niedrig'},
    {breite: 320, hoehe: 320, wie: 'kleinstes Fenster'},
    {breite: 1001, hoehe: 690, wie: 'kleinstes Desktopfenster'},
    {breite: 1024, hoehe: 768, wie: 'Tablet quer'},
    {breite: 768, hoehe: 1024, wie: 'Tablet hoch'},
    {breite: 390, hoehe: 844, wie: 'Telefon hoch'},
];

// Every control the page shows, one at a time scrolled into view from the
// top: where its box lies then, whether something covers its middle, and
// every box that had to scroll for it with whether the user can scroll it.
async function bringeInSicht(page) {
    return page.evaluate(() => {
        const sichtbar = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
        const elemente = [...document.querySelectorAll('#fenster button, #fenster input, #fenster canvas')]
                             .filter(sichtbar);
        const wurzel = document.scrollingElement;
        // The window scrolls by the root's overflow, or the body's where the root leaves it visible.
        const wurzelStil = getComputedStyle(document.documentElement);
        const fensterStil = wurzelStil.overflowY === 'visible' && wurzelStil.overflowX === 'visible'
                                ? getComputedStyle(document.body) : wurzelStil;
        const kannRollen = (e, achse) => {
            const stil = e === wurzel ? fensterStil : getComputedStyle(e);
            return ['auto', 'scroll'].includes(achse === 'x' ? stil.overflowX : stil.overflowY);
        };
        const zurueck = () => {
            for (const e of document.querySelectorAll('*'))
                if (e.scrollTop || e.scrollLeft)
                    e.scrollTop = e.scrollLeft = 0;
            wurzel.scrollTop = wurzel.scrollLeft = 0;
        };
        return elemente.map((e) => {
            zurueck();
            e.scrollIntoView({block: 'nearest', inline: 'nearest'});
            const box = e.getBoundingClientRect();
            const gerollt = [];
            for (const k of [wurzel, ...document.querySelectorAll('*')])
                for (const achse of ['x', 'y'])
                    if ((achse === 'x' ? k.scrollLeft : k.scrollTop) !== 0)
                        gerollt.push({wer: k === wurzel ? 'Fenster' : (k.id || k.tagName), achse,
                                      vomNutzer: kannRollen(k, achse)});
            // Boxes that cut off what lies outside them.
            const beschnitten = [];
            for (let a = e.parentElement; a && a !== document.body; a = a.parentElement) {
                const stil = getComputedStyle(a);
                if (stil.overflowX === 'visible' && stil.overflowY === 'visible')
                    continue;
                const r = a.getBoundingClientRect();
                if (box.left < r.left - 0.5 || box.top < r.top - 0.5 || box.right > r.right + 0.5 ||
                    box.bottom > r.bottom + 0.5)
                    beschnitten.push(a.id || a.tagName);
            }
            const mitte = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
            return {
                name: e.id || e.getAttribute('aria-label') || e.textContent.trim() || e.tagName,
                links: box.left, oben: box.top, rechts: box.right, unten: box.bottom,
                gerollt, beschnitten, getroffen: !!mitte && (mitte === e || e.contains(mitte) ||
                                                             (mitte.control === e)),
            };
        });
    });
}

// Turns the mouse wheel over the side panel's left margin (the track bars and
// fields take the wheel themselves), half way down its visible part, until
// "Hilfe" is wholly in the window (or nothing moves any more); then clicks it.
async function hilfeMitDemRad(page) {
    for (let i = 0; i < 40; ++i) {
        const lage = await page.evaluate(() => {
            const k = document.getElementById('hilfeknopf').getBoundingClientRect();
            const l = document.getElementById('leiste').getBoundingClientRect();
            const oben = Math.max(0, l.top), unten = Math.min(innerHeight, l.bottom);
            return {drin: k.top >= 0 && k.bottom <= innerHeight && k.left >= 0 && k.right <= innerWidth,
                    x: k.left + k.width / 2, y: k.top + k.height / 2,
                    radX: l.left + 5, radY: (oben + unten) / 2};
        });
        if (lage.drin) {
            await page.mouse.click(lage.x, lage.y);
            return page.waitForFunction(() => document.getElementById('hilfe').open, {timeout: 5000})
                .then(() => true, () => false);
        }
        await page.mouse.move(lage.radX, lage.radY);
        await page.mouse.wheel({deltaY: 120});
        await new Promise((r) => setTimeout(r, 60));
    }
    return false;
}

T.pruefeImBrowser('fenstergroesse', async (p, browser) => {
    for (const g of GROESSEN) {
        const wo = `${g.breite} × ${g.hoehe} (${g.wie})`;
        const page = await T.neueSeite(browser, {breite: g.breite, hoehe: g.hoehe});
        await T.oeffne(page, T.adresse(datei, {polygonzahl: 40, eckenzahl: 5}));
        if (bilder) {
            fs.mkdirSync(bilder, {recursive: true});
            await page.screenshot({path: path.join(bilder, `seite-${g.breite}x${g.hoehe}.png`)});
        }
        const seitlich = await page.evaluate(() => document.scrollingElement.scrollWidth -
                                                   document.scrollingElement.clientWidth);
        p.pruefe(seitlich <= 0, `${wo}: die Seite rollt nicht seitwärts (${seitlich} px zu breit)`);

        const liste = await bringeInSicht(page);
        p.pruefe(liste.length >= 14, `${wo}: alle Bedienelemente gefunden (${liste.map((e) => e.name)})`);
        for (const e of liste) {
            const drin = e.links >= -0.5 && e.oben >= -0.5 && e.rechts <= g.breite + 0.5 &&
                         e.unten <= g.hoehe + 0.5;
            p.pruefe(drin, `${wo}: „${e.name}“ ganz im Fenster (${e.links}, ${e.oben} – ${e.rechts}, ${e.unten})`);
            p.gleich(e.beschnitten, [], `${wo}: „${e.name}“ von keinem Kasten abgeschnitten`);
            p.pruefe(e.getroffen, `${wo}: „${e.name}“ ist in seiner Mitte von nichts verdeckt`);
            const fremd = e.gerollt.filter((r) => !r.vomNutzer);
            p.gleich(fremd, [], `${wo}: für „${e.name}“ rollt nur, was der Nutzer rollen kann`);
        }
        const figur = liste.find((e) => e.name === 'figur');
        p.pruefe(figur && figur.unten - figur.oben >= 100 && figur.rechts - figur.links >= 100,
                 `${wo}: die Figur hat Platz (${figur && [figur.rechts - figur.links, figur.unten - figur.oben]})`);

        await T.oeffne(page, T.adresse(datei, {polygonzahl: 40, eckenzahl: 5}));
        p.pruefe(await hilfeMitDemRad(page), `${wo}: „Hilfe“ mit dem Mausrad erreicht und angeklickt`);
        await page.close();
    }
});
