// Fingers on the page, in chromium's touch emulation: a swipe sideways over
// the figure or the title bar keeps the lesson (no step back in the history), a
// swipe up over the figure still scrolls a phone's page. What no emulation
// shows (the back gesture of a phone's browser; a finger held still, which
// headless chromium never turns into a menu) is checked where the browser
// reads it: the styles that decide it.
//   node tst_wischen.js PAGE
'use strict';

const T = require('./treiber');

const datei = T.seite(process.argv[2]);

const GROESSEN = [
    {breite: 844, hoehe: 390, wie: 'Telefon quer'},
    {breite: 390, hoehe: 844, wie: 'Telefon hoch'},
];

// A finger from one point to another in `schritte` moves, then lifted.
async function wische(sitzung, von, nach, schritte = 12) {
    const punkt = (t) => [{x: von.x + (nach.x - von.x) * t, y: von.y + (nach.y - von.y) * t, id: 1}];
    await sitzung.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: punkt(0)});
    for (let i = 1; i <= schritte; ++i) {
        await sitzung.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: punkt(i / schritte)});
        await new Promise((r) => setTimeout(r, 16));
    }
    await sitzung.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

// What a swipe did, read over a span after the finger lifts: a step back in
// the history or a scroll may come a few frames late, so the first reading
// that differs from `ruhe` ends the wait, and `ruhe` must hold for the whole
// span where nothing is to happen.
async function beobachte(page, lesen, ruhe, spanne = 500) {
    const ende = Date.now() + spanne;
    let zuletzt;
    do {
        zuletzt = await lesen().catch(() => ({verlassen: true}));
        if (JSON.stringify(zuletzt) !== JSON.stringify(ruhe))
            return zuletzt;
        await new Promise((r) => setTimeout(r, 16));
    } while (Date.now() < ende);
    return zuletzt;
}

async function mitte(page, id) {
    return page.evaluate((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return {x: r.left + r.width / 2, y: r.top + Math.min(r.height, innerHeight - r.top) / 2,
                breite: r.width};
    }, id);
}

T.pruefeImBrowser('wischen', async (p, browser) => {
    for (const g of GROESSEN) {
        const wo = `${g.breite} × ${g.hoehe} (${g.wie})`;
        const page = await T.neueSeite(browser);
        await page.setViewport({width: g.breite, height: g.hoehe, hasTouch: true, isMobile: true});
        // A page before the lesson, for the history to step back to.
        await T.oeffne(page, T.adresse(datei, {polygonzahl: 30}));
        const sitzung = await page.createCDPSession();
        const vorher = await page.evaluate(() => {
            window.nochDieLektion = true;
            return {adresse: location.href, verlauf: history.length};
        });

        const stile = await page.evaluate(() => ({
            wurzel: getComputedStyle(document.documentElement).overscrollBehaviorX,
            leiste: getComputedStyle(document.getElementById('leiste')).overscrollBehaviorY,
            hilfe: getComputedStyle(document.getElementById('hilfe')).overscrollBehaviorY,
            figur: getComputedStyle(document.getElementById('figur')).touchAction,
        }));
        p.gleich(stile.wurzel, 'none', `${wo}: das Fenster gibt kein Wischen an den Browser weiter`);
        p.gleich([stile.leiste, stile.hilfe], ['contain', 'contain'],
                 `${wo}: Seitenleiste und Hilfe halten ihr Rollen bei sich`);
        p.pruefe(!/pan-x|auto|manipulation/.test(stile.figur) && /pan-y/.test(stile.figur),
                 `${wo}: über der Figur rollt ein Finger nur auf und ab (touch-action ${stile.figur})`);

        for (const id of ['figur', 'kopf']) {
            const m = await mitte(page, id);
            const weite = Math.min(m.breite * 0.4, 250);
            const lesen = () => page.evaluate(() => ({
                lektion: window.nochDieLektion === true, adresse: location.href, verlauf: history.length,
                seitlich: document.scrollingElement.scrollLeft,
            }));
            const ruhe = {lektion: true, adresse: vorher.adresse, verlauf: vorher.verlauf, seitlich: 0};
            let nachher = ruhe;
            for (const richtung of [1, -1]) {
                await wische(sitzung, {x: m.x - richtung * weite, y: m.y}, {x: m.x + richtung * weite, y: m.y});
                nachher = await beobachte(page, lesen, ruhe);
                if (JSON.stringify(nachher) !== JSON.stringify(ruhe))
                    break;
            }
            p.gleich(nachher, ruhe, `${wo}: nach einem Wischen über „${id}“ nach rechts und links`);
            if (!nachher.lektion) {
                await T.oeffne(page, vorher.adresse);
                await page.evaluate(() => { window.nochDieLektion = true; });
            }
        }

        // Where the page is taller than the window, a finger pushing the
        // figure up scrolls the page down.
        const rollbar = await page.evaluate(() => document.scrollingElement.scrollHeight > innerHeight);
        if (rollbar) {
            const m = await mitte(page, 'figur');
            await wische(sitzung, {x: m.x, y: m.y + 100}, {x: m.x, y: m.y - 100});
            // Waited for until the page has scrolled (a fling may go on), or given up after a second.
            await page.waitForFunction(() => document.scrollingElement.scrollTop > 50, {timeout: 1000})
                .catch(() => {});
            const y = await page.evaluate(() => document.scrollingElement.scrollTop);
            p.pruefe(y > 50, `${wo}: ein Finger über der Figur rollt die Seite (um ${y} px)`);
            await page.evaluate(() => window.scrollTo(0, 0));
        }

        p.gleich(page.meldungen, [], `${wo}: keine Fehler auf der Konsole`);
        await page.close();
    }
});
