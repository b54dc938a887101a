// Settings through the page's address: good ones take effect, bad ones leave
// the start values and say in German, visibly, what was ignored; an address
// changed in the open page gives the whole figure it describes, the note
// says exactly what was kept, and the address is rewritten to what the page
// shows; a long note keeps to three lines; and the address follows what the
// user changes. A browser without WebAssembly gets
// a German message in the same place instead of a figure.
//   node tst_adresse.js PAGE
'use strict';

const T = require('./treiber');

const datei = T.seite(process.argv[2]);

// Words that would give away an untranslated message.
const ENGLISCH = /\b(invalid|ignored|unknown|error|value|setting|parameter is|not a number)\b/i;

const GUT = [
    {adresse: 'polygonzahl=120&eckenzahl=6&verkuerzung=0,05&farbig',
     stand: {polygonzahl: 120, eckenzahl: 6, verkuerzung: 5, farbig: true, rot: false}},
    {adresse: 'rot&verkuerzung=0.3&eckenzahl=3&polygonzahl=1',
     stand: {polygonzahl: 1, eckenzahl: 3, verkuerzung: 30, rot: true, farbig: false}},
    {adresse: 'eckenzahl=16&polygonzahl=200&verkuerzung=1&groesse=400x400',
     stand: {polygonzahl: 200, eckenzahl: 16, verkuerzung: 100}},
    {adresse: 'verkuerzung=0,01&schwarzweiss&spirale',
     stand: {verkuerzung: 1, schwarzweiss: true, spirale: true}},
];

// Each names the setting the note must name.
const SCHLECHT = [
    {adresse: 'eckenzahl=2', nennt: 'eckenzahl'},
    {adresse: 'eckenzahl=17', nennt: 'eckenzahl'},
    {adresse: 'polygonzahl=0', nennt: 'polygonzahl'},
    {adresse: 'verkuerzung=abc', nennt: 'verkuerzung'},
    {adresse: 'verkuerzung=0', nennt: 'verkuerzung'},
    {adresse: 'foo=1', nennt: 'foo'},
    {adresse: 'groesse=abc', nennt: 'groesse'},
];

// An address changed in the open page: the address before (null: the page
// opened with the one after), the one after, what the page then shows, the
// note word for word ('' for none; READER(setting, value) stands for the
// reader's reason, which the core's own test checks), and the address as the
// page rewrites it. The lesson starts at START; S(…) is START with changes.
const NICHT = 'Aus der Adresse nicht übernommen: ';
const BLEIBT = ' Es bleibt, was die Seite zeigte: ';
const STARTWERT = ' Es gilt der Startwert der Lektion: ';
const WECHSEL = [
    {name: 'a bad number keeps what was shown, the rest takes the start',
     vorher: 'polygonzahl=50&eckenzahl=7&rot', nachher: 'polygonzahl=abc',
     stand: {polygonzahl: 50, rot: false},
     meldung: NICHT + 'polygonzahl=abc ({polygonzahl}).' + BLEIBT + 'Polygonzahl 50.',
     adresse: 'polygonzahl=50&eckenzahl={e}&verkuerzung={v}'},
    {name: 'out of range keeps the corners',
     vorher: 'polygonzahl=50&eckenzahl=7&rot', nachher: 'eckenzahl=99',
     stand: {eckenzahl: 7, rot: false},
     meldung: NICHT + 'eckenzahl=99 ({eckenzahl}).' + BLEIBT + 'Eckenzahl 7.',
     adresse: 'polygonzahl={p}&eckenzahl=7&verkuerzung={v}'},
    {name: 'only the sign: the start, and the address names it',
     vorher: 'polygonzahl=50&eckenzahl=7&rot', nachher: '',
     stand: {}, meldung: '', adresse: 'polygonzahl={p}&eckenzahl={e}&verkuerzung={v}'},
    {name: 'the same figure again: the address is rewritten all the same',
     vorher: '', nachher: 'eckenzahl={e}',
     stand: {}, meldung: '', adresse: 'polygonzahl={p}&eckenzahl={e}&verkuerzung={v}'},
    {name: 'a good address: what it leaves out takes the start',
     vorher: 'polygonzahl=50&eckenzahl=7&rot&spirale', nachher: 'farbig&verkuerzung=0,3',
     stand: {verkuerzung: 30, farbig: true},
     meldung: '', adresse: 'polygonzahl={p}&eckenzahl={e}&verkuerzung=0,3&farbig'},
    {name: 'a switch with a value keeps its state',
     vorher: 'rot&spirale', nachher: 'rot=ja&polygonzahl=9',
     stand: {polygonzahl: 9, rot: true},
     meldung: NICHT + 'rot=ja (nimmt keinen Wert).' + BLEIBT + 'rote Polygone an.',
     adresse: 'polygonzahl=9&eckenzahl={e}&verkuerzung={v}&rot'},
    {name: 'a bad size keeps the size',
     vorher: 'groesse=400x300&eckenzahl=6', nachher: 'groesse=abc&eckenzahl=6',
     stand: {eckenzahl: 6}, flaeche: [400, 300],
     meldung: NICHT + 'groesse=abc ({groesse}).' + BLEIBT + 'Größe 400 × 300.',
     adresse: 'polygonzahl={p}&eckenzahl=6&verkuerzung={v}&groesse=400x300'},
    {name: 'on opening the start is kept',
     vorher: null, nachher: 'polygonzahl=abc&eckenzahl=7',
     stand: {eckenzahl: 7},
     meldung: NICHT + 'polygonzahl=abc ({polygonzahl}).' + STARTWERT + 'Polygonzahl {p}.',
     adresse: 'polygonzahl={p}&eckenzahl=7&verkuerzung={v}'},
    {name: '400 switches with a value are counted, not listed',
     vorher: 'eckenzahl=6&rot', nachher: 'rot=&'.repeat(400),
     stand: {rot: true},
     meldung: NICHT + 'rot= (nimmt keinen Wert); rot= (steht zweimal da); rot= (steht zweimal da) … und 397 weitere Teile.' +
              BLEIBT + 'rote Polygone an.',
     adresse: 'polygonzahl={p}&eckenzahl={e}&verkuerzung={v}&rot'},
    {name: '400 on opening',
     vorher: null, nachher: 'rot=&'.repeat(400),
     stand: {},
     meldung: NICHT + 'rot= (nimmt keinen Wert); rot= (steht zweimal da); rot= (steht zweimal da) … und 397 weitere Teile.' +
              STARTWERT + 'rote Polygone aus.',
     adresse: 'polygonzahl={p}&eckenzahl={e}&verkuerzung={v}'},
];

const PARAMETER = ['polygonzahl', 'eckenzahl', 'verkuerzung', 'rot', 'farbig', 'schwarzweiss', 'spirale'];

function teil(stand, schluessel) {
    const t = {};
    for (const k of schluessel)
        t[k] = stand[k];
    return t;
}

// The start's values in a text: {p}, {e}, {v} as the address writes them
// (the shortening with a comma), {name} as the reader refuses "bad" values
// of that setting on opening.
function fuelle(text, platz) {
    return text.replace(/\{(\w+)\}/g, (_, k) => platz[k]);
}

// Changes the address in the open page as a user does in the address bar
// (a jump within the document) and waits until the page has answered.
async function springe(page, fragment) {
    await page.evaluate((f) => {
        location.hash = f;
    }, fragment);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

async function wechsel(p, page, start) {
    const werte = {p: start.polygonzahl, e: start.eckenzahl,
                   v: String(start.verkuerzung / 100).replace('.', ',')};
    // The reader's reasons, from the note on opening with that value alone.
    for (const [name, wert] of [['polygonzahl', 'abc'], ['eckenzahl', '99'], ['groesse', 'abc']]) {
        await T.oeffne(page, T.adresse(datei) + `#${name}=${wert}`);
        const m = (await T.meldung(page)).text;
        const grund = m.match(new RegExp(`^${NICHT}${name}=${wert} \\((.*)\\)\\.( |$)`));
        p.pruefe(grund, `#${name}=${wert}: die Meldung nennt den Grund: „${m}“`);
        werte[name] = grund ? grund[1] : '?';
    }
    for (const fall of WECHSEL) {
        const nachher = fuelle(fall.nachher, werte);
        if (fall.vorher === null) {
            await T.oeffne(page, T.adresse(datei) + '#' + nachher);
        } else {
            await T.oeffne(page, T.adresse(datei) + '#' + fuelle(fall.vorher, werte));
            await springe(page, '#' + nachher);
        }
        const soll = {...start, ...fall.stand};
        p.gleich(teil(await T.stand(page), PARAMETER), teil(soll, PARAMETER), `${fall.name}: die Figur`);
        const m = await T.meldung(page);
        const text = m && m.sichtbar ? m.text : '';
        p.gleich(text, fuelle(fall.meldung, werte), `${fall.name}: die Meldung`);
        // The address is rewritten at once, or within the frames the browser's limit on changes allows.
        const adresse = '#' + fuelle(fall.adresse, werte);
        await page.waitForFunction((a) => location.hash === a, {timeout: 3000}, adresse).catch(() => {});
        p.gleich(await page.evaluate(() => location.hash), adresse, `${fall.name}: die Adresse`);
        if (fall.flaeche) {
            const f = await page.evaluate(() => {
                const b = document.getElementById('figur').getBoundingClientRect();
                return [b.width, b.height];
            });
            p.gleich(f, fall.flaeche, `${fall.name}: die Zeichenfläche in CSS-Pixeln`);
        }
    }
}

// A note of 400 parts keeps to three lines and leaves the figure and the
// side panel their room, its whole text in its title; a click on it shows
// all of it over the figure, which keeps its size, and another folds it (so do
// Enter and Space on it, reached by Tab); its
// close button, found by its name and clicked with the mouse, hides it and
// gives the figure the room, the figure as it was. In a wide window, where
// the note is not cut, and in a phone's, where it is.
async function langeMeldung(p, page, breite, hoehe, gekuerzt) {
    await page.setViewport({width: breite, height: hoehe});
    const fenster = `${breite} × ${hoehe}`;
    await T.oeffne(page, T.adresse(datei) + '#eckenzahl=7&polygonzahl=80&' + 'rot=&'.repeat(400));
    const mass = () => page.evaluate(() => {
        const m = document.getElementById('meldung');
        const zeile = parseFloat(getComputedStyle(m).lineHeight);
        const f = document.getElementById('figur').getBoundingClientRect();
        const l = document.getElementById('leiste').getBoundingClientRect();
        const k = document.getElementById('kopf').getBoundingClientRect();
        const n = document.getElementById('meldungsleiste').getBoundingClientRect();
        return {zeilen: m.getBoundingClientRect().height / zeile, titel: m.title, text: m.textContent,
                ganz: m.scrollHeight <= m.clientHeight + 1,
                figur: f.height, figurBreite: f.width, leiste: l.height, rest: innerHeight - k.height - n.height,
                breite: f.width + l.width, fenster: innerWidth,
                // The window's width without a scroll bar that takes room (Firefox's).
                innen: document.documentElement.clientWidth};
    });
    const vor = await mass();
    const stand = await T.stand(page);
    p.pruefe(vor.zeilen > 0 && vor.zeilen <= 3.01, `${fenster}: die lange Meldung hat höchstens drei Zeilen: ${vor.zeilen}`);
    p.gleich(vor.titel, vor.text, `${fenster}: der ganze Text der Meldung steht in ihrem Titel`);
    if (breite > 565) {
        // The border under the figure and the panel's is all that may be missing.
        p.pruefe(vor.figur >= vor.rest - 4 && vor.leiste >= vor.rest - 4,
                 `${fenster}: Figur und Seitenleiste behalten die Höhe unter der Meldung: ${vor.figur}, ${vor.leiste} von ${vor.rest}`);
        p.gleich(vor.breite, vor.fenster, `${fenster}: Figur und Seitenleiste zusammen so breit wie das Fenster`);
    } else {
        // The figure on top, square, as wide as the window (beside its scroll bar, where that takes room).
        p.gleich([vor.figurBreite, vor.figur], [vor.innen, vor.innen], `${fenster}: die Figur unter der Meldung`);
        p.pruefe(vor.innen >= breite - 20, `${fenster}: die Figur fast so breit wie das Fenster (${vor.innen})`);
    }

    p.gleich(!vor.ganz, gekuerzt, `${fenster}: die Meldung ist gekürzt`);
    if (gekuerzt) {
        await T.klicke(page, await page.$('#meldung'));
        const auf = await mass();
        p.pruefe(auf.ganz, `${fenster}: nach einem Klick ist die ganze Meldung zu lesen`);
        p.gleich([auf.figur, auf.figurBreite], [vor.figur, vor.figurBreite], `${fenster}: die Figur behält dabei ihre Größe`);
        await page.mouse.down();
        await page.mouse.up();
        const wieder = await mass();
        p.pruefe(!wieder.ganz && wieder.zeilen <= 3.01,
                 `${fenster}: ein zweiter Klick klappt sie wieder ein: ${wieder.zeilen} Zeilen`);
        // By keys: Tab reaches the cut note, Enter opens it and Space folds it.
        await page.evaluate(() => document.activeElement && document.activeElement.blur());
        let schritte = 0;
        while (schritte++ < 40 && !(await page.evaluate(() => document.activeElement &&
                                                        document.activeElement.id === 'meldung')))
            await page.keyboard.press('Tab');
        p.pruefe(schritte <= 40, `${fenster}: die Tabulatortaste erreicht die gekürzte Meldung`);
        await page.keyboard.press('Enter');
        const tasten = await mass();
        p.pruefe(tasten.ganz, `${fenster}: Enter zeigt die ganze Meldung`);
        await page.keyboard.press(' ');
        p.pruefe(!(await mass()).ganz, `${fenster}: die Leertaste klappt sie wieder ein`);
        // Open again: its close button stays within reach.
        await page.keyboard.press('Enter');
    }

    const zuvor = (await T.stand(page)).zeichnungen;
    const zu = await T.steuerelement(page, 'Schließen', 'button');
    await T.klicke(page, zu);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const m = await T.meldung(page);
    p.pruefe(m && !m.sichtbar, `${fenster}: nach „Schließen“ ist die Meldung weg (${JSON.stringify(m)})`);
    let nach = await mass();
    let danach = await T.stand(page);
    // The figure takes the freed room once the page has laid itself out and
    // drawn anew: a frame later, or a few on a busy machine.
    const ende = Date.now() + 5000;
    while (breite > 565 && !(nach.figur > vor.figur && danach.zeichnungen > zuvor) && Date.now() < ende) {
        await new Promise((r) => setTimeout(r, 50));
        nach = await mass();
        danach = await T.stand(page);
    }
    if (breite > 565) {
        p.pruefe(nach.figur > vor.figur, `${fenster}: die Figur bekommt den Platz der Meldung: ${vor.figur} → ${nach.figur}`);
        p.pruefe(danach.zeichnungen > zuvor, `${fenster}: die Figur ist in der neuen Größe gezeichnet`);
    }
    p.gleich(teil(danach, PARAMETER), teil(stand, PARAMETER), `${fenster}: die Figur nach „Schließen“`);
    await page.setViewport({width: 1600, height: 1200});
}

async function ohneWebAssembly(p) {
    const browser = await T.starteBrowser();
    try {
        const page = await T.neueSeite(browser);
        // As in a browser that has none (or where a policy switched it off).
        const vorher = await page.evaluateOnNewDocument(() => {
            delete globalThis.WebAssembly;
        }).then(() => true, (e) => e);
        if (vorher !== true) {
            console.log(`${T.BROWSER}: ohne WebAssembly ungeprüft (${vorher.message})`);
            return;
        }
        await page.goto(T.adresse(datei), {waitUntil: 'load'});
        p.gleich(await page.evaluate(() => typeof WebAssembly), 'undefined', 'ohne WebAssembly: WebAssembly fehlt');
        const gezeigt = await page.waitForFunction(() => {
            const m = document.getElementById('meldung');
            return m && m.textContent.trim() && m.getClientRects().length > 0;
        }, {timeout: 10000}).then(() => true, () => false);
        const m = await T.meldung(page);
        if (p.pruefe(gezeigt && m && m.sichtbar, `ohne WebAssembly: sichtbare Meldung in #meldung (${JSON.stringify(m)})`)) {
            p.pruefe(!ENGLISCH.test(m.text), `ohne WebAssembly: die Meldung ist deutsch: „${m.text}“`);
            p.gleich(m.rolle, 'alert', 'ohne WebAssembly: Rolle der Meldung');
        }
        p.pruefe(await page.evaluate(() => document.documentElement.dataset.bereit !== 'ja'),
                 'ohne WebAssembly: keine Figur als fertig gemeldet');
    } finally {
        await browser.close();
    }
}

async function main() {
    const p = new T.Pruefung('adresse');
    const browser = await T.starteBrowser();
    try {
        const page = await T.neueSeite(browser);
        await T.oeffne(page, T.adresse(datei));
        const start = teil(await T.stand(page), PARAMETER);
        const ohne = await T.meldung(page);
        p.pruefe(ohne && !(ohne.sichtbar && ohne.text), `ohne Einstellungen keine Meldung (${JSON.stringify(ohne)})`);
        p.gleich(await page.evaluate(() => document.documentElement.lang), 'de', 'Sprache der Seite');

        for (const fall of GUT) {
            await T.oeffne(page, T.adresse(datei) + '#' + fall.adresse);
            const s = await T.stand(page);
            p.gleich(teil(s, Object.keys(fall.stand)), fall.stand, `#${fall.adresse}`);
            const m = await T.meldung(page);
            p.pruefe(m && !(m.sichtbar && m.text), `#${fall.adresse}: keine Meldung (${JSON.stringify(m)})`);
        }

        for (const fall of SCHLECHT) {
            await T.oeffne(page, T.adresse(datei) + '#' + fall.adresse);
            p.gleich(teil(await T.stand(page), PARAMETER), start, `#${fall.adresse}: Startwerte`);
            const m = await T.meldung(page);
            if (!p.pruefe(m && m.sichtbar && m.text, `#${fall.adresse}: sichtbare Meldung in #meldung (${JSON.stringify(m)})`))
                continue;
            p.pruefe(m.text.toLowerCase().includes(fall.nennt),
                     `#${fall.adresse}: die Meldung nennt „${fall.nennt}“: „${m.text}“`);
            p.pruefe(!ENGLISCH.test(m.text), `#${fall.adresse}: die Meldung ist deutsch: „${m.text}“`);
            p.gleich(m.rolle, 'alert', `#${fall.adresse}: Rolle der Meldung`);
        }

        await wechsel(p, page, start);
        await langeMeldung(p, page, 1000, 500, false);
        await langeMeldung(p, page, 390, 844, true);

        // The address follows the user: two steps up on the polygon count's
        // track bar with the keyboard, and the address names the new count
        // (and no size, since none was given).
        await T.oeffne(page, T.adresse(datei) + '#eckenzahl=5');
        const vorher = (await T.stand(page)).polygonzahl;
        const balken = await T.steuerelement(page, 'Polygonzahl', 'slider');
        await balken.focus();
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('ArrowRight');
        const nachher = (await T.stand(page)).polygonzahl;
        p.gleich(nachher, vorher + 2, 'Polygonzahl nach zwei Pfeiltasten');
        // The page may write the address a moment later (not every frame of a change).
        await page.waitForFunction((n) => new RegExp(`(^#|&)polygonzahl=${n}(&|$)`).test(decodeURIComponent(location.hash)),
                                   {timeout: 5000}, nachher).catch(() => {});
        const hash = decodeURIComponent(await page.evaluate(() => location.hash));
        p.pruefe(new RegExp(`(^#|&)polygonzahl=${nachher}(&|$)`).test(hash),
                 `die Adresse nennt polygonzahl=${nachher}: ${hash}`);
        p.pruefe(/(^#|&)eckenzahl=5(&|$)/.test(hash), `die Adresse behält eckenzahl=5: ${hash}`);
        p.pruefe(!/groesse/.test(hash), `die Adresse nennt keine Größe, die nicht gegeben war: ${hash}`);

        // That address, opened again, gives the same settings.
        const wieder = teil(await T.stand(page), PARAMETER);
        await T.oeffne(page, T.adresse(datei) + hash);
        p.gleich(teil(await T.stand(page), PARAMETER), wieder, 'die geänderte Adresse neu geöffnet');
    } finally {
        await browser.close();
    }
    await ohneWebAssembly(p);
    p.ende();
}

main().catch((e) => {
    console.error(e.stack || String(e));
    process.exit(1);
});
