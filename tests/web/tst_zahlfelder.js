// The simulation's two number fields behave as the desktop's: nothing typed,
// deleted or pasted reaches them, only their diagonal button, the plain Up
// and Down keys and the wheel change them, one step at a time within their
// range; a screen reader hears a spin button with its value and range; and a
// running simulation keeps moving whatever was tried on a field.
//   node tst_zahlfelder.js PAGE
'use strict';

const T = require('./treiber');

const datei = T.seite(process.argv[2]);

// Each field by its name, its range and start, and where the page's status
// reports its value (Schrittweite: the core's).
const FELDER = [
    {name: 'Verzögerung', min: 1, max: 50, start: 1, stand: 'verzoegerung'},
    {name: 'Schrittweite', min: 0, max: 20, start: 1, stand: 'schrittweite'},
];

const oft = (taste, n) => Array(n).fill(taste);

// What a user tries with the focus on the field (clicked with the mouse):
// keys (puppeteer's names, "Control+ArrowUp" with a modifier held), text
// typed key by key, text inserted as a paste inserts it, turns of the wheel
// over the field (deltaY, 100 a notch), clicks on the diagonal button
// (+1 its upper left half, -1 its lower right); and the value after.
const VERSUCHE = [
    {name: 'End, Backspace, Delete, Tab', tasten: ['End', 'Backspace', 'Backspace', 'Delete', 'Tab'],
     wert: (f) => f.start},
    {name: 'Strg+A, Backspace', tasten: ['Control+a', 'Backspace'], wert: (f) => f.start},
    {name: 'Strg+X', tasten: ['Control+a', 'Control+x'], wert: (f) => f.start},
    {name: 'getippt „20“', tippe: '20', wert: (f) => f.start},
    {name: 'getippt „abc“ und Leerzeichen', tippe: 'abc ', wert: (f) => f.start},
    {name: 'eingefügt „999“', einfuegen: '999', wert: (f) => f.start},
    {name: 'eingefügt „-5511“', einfuegen: '-5511', wert: (f) => f.start},
    {name: 'eingefügt „481e9“', einfuegen: '481e9', wert: (f) => f.start},
    {name: 'eingefügt „3.7“', einfuegen: '3.7', wert: (f) => f.start},
    {name: 'Bild auf, Pos1 und Ende schalten nichts', tasten: ['PageUp', 'Home', 'End', 'PageDown'],
     wert: (f) => f.start},
    {name: 'drei Schritte hinauf', tasten: oft('ArrowUp', 3), wert: (f) => f.start + 3},
    {name: 'hinauf und hinab', tasten: ['ArrowUp', 'ArrowUp', 'ArrowDown'], wert: (f) => f.start + 1},
    {name: 'über die untere Grenze hinab', tasten: oft('ArrowDown', 4), wert: (f) => f.min},
    {name: 'über die obere Grenze hinauf', tasten: oft('ArrowUp', 55), wert: (f) => f.max},
    {name: 'mit Strg, Umschalt oder Alt kein Schritt',
     tasten: ['Control+ArrowUp', 'Shift+ArrowUp', 'Control+ArrowDown', 'Alt+ArrowUp'], wert: (f) => f.start},
    {name: 'Mausrad: zwei Rasten hinauf, eine hinab', rad: [-100, -100, 100], wert: (f) => f.start + 1},
    {name: 'Mausrad über die untere Grenze', rad: [100, 100, 100], wert: (f) => f.min},
    // A step is a whole notch; what is less waits for the next turn.
    {name: 'Mausrad: eine halbe Raste schaltet nichts', rad: [-50], wert: (f) => f.start},
    {name: 'Mausrad: zwei halbe Rasten sind ein Schritt', rad: [-50, -50], wert: (f) => f.start + 1},
    {name: 'Mausrad: fünf Viertelrasten sind ein Schritt', rad: oft(-25, 5), wert: (f) => f.start + 1},
    {name: 'Mausrad: eine Raste hinauf, eine halbe zurück', rad: [-100, 50], wert: (f) => f.start + 1},
    {name: 'Knopf: zweimal oben, einmal unten', knopf: [1, 1, -1], wert: (f) => f.start + 1},
    {name: 'Knopf unten bis an die Grenze', knopf: [-1, -1, -1], wert: (f) => f.min},
];

// Text as a paste or a dictation puts it into the focused element, whole
// where the browser's driver can (chromium), else character by character.
async function fuegeEin(page, text) {
    try {
        await page.keyboard.sendCharacter(text);
    } catch (e) {
        for (const zeichen of text)
            await page.keyboard.sendCharacter(zeichen);
    }
}

async function tippe(page, versuch) {
    for (const t of versuch.tasten || []) {
        const teile = t.split('+');
        const taste = teile.pop();
        for (const m of teile)
            await page.keyboard.down(m);
        await page.keyboard.press(taste);
        for (const m of teile.reverse())
            await page.keyboard.up(m);
    }
    if (versuch.tippe)
        await page.keyboard.type(versuch.tippe);
    if (versuch.einfuegen)
        await fuegeEin(page, versuch.einfuegen);
}

async function drehe(page, feld, rad) {
    const b = await feld.boundingBox();
    await page.mouse.move(b.x + b.width / 2, b.y + b.height / 2);
    for (const deltaY of rad)
        await page.mouse.wheel({deltaY});
}

async function druecke(page, knopf, richtungen) {
    const b = await knopf.boundingBox();
    for (const r of richtungen) {
        const anteil = r > 0 ? 0.25 : 0.75;
        await page.mouse.move(b.x + b.width * anteil, b.y + b.height * anteil);
        await page.mouse.down();
        await page.mouse.up();
    }
}

// The value as the field shows it, as a screen reader hears it, and as the page uses it.
async function werte(page, f) {
    const feld = await T.steuerelement(page, f.name, 'spinbutton');
    const text = await feld.evaluate((e) => (e.value !== undefined ? e.value : e.textContent).trim());
    const seite = (await T.stand(page))[f.stand];
    if (!T.zugangsbaum)
        return {text, seite};
    const knoten = (await T.zugangsknoten(page)).filter((k) => k.role === 'spinbutton' && k.name === f.name);
    return {text, gehoert: knoten.map((k) => [k.value, k.valuemin, k.valuemax]), seite};
}

async function felder(p, page) {
    for (const f of FELDER) {
        // The tool tip names the range, as the desktop's does.
        await T.oeffne(page, T.adresse(datei));
        const tipp = await (await T.steuerelement(page, f.name, 'spinbutton')).evaluate((e) => e.title);
        p.pruefe(tipp.includes(`(${f.min} bis ${f.max}`), `${f.name}: der Tooltip nennt ${f.min} bis ${f.max}: ${tipp}`);
        for (const v of VERSUCHE) {
            await T.oeffne(page, T.adresse(datei));
            const feld = await T.steuerelement(page, f.name, 'spinbutton');
            await T.klicke(page, feld);
            await tippe(page, v);
            if (v.rad)
                await drehe(page, feld, v.rad);
            if (v.knopf)
                await druecke(page, await T.steuerelement(page, f.name + ' ändern', 'button'), v.knopf);
            const w = v.wert(f);
            const soll = T.zugangsbaum ? {text: String(w), gehoert: [[w, f.min, f.max]], seite: w}
                                       : {text: String(w), seite: w};
            p.gleich(await werte(page, f), soll,
                     `${f.name}, ${v.name}`);
        }
    }
}

// A simulation at 1 ms: the fields are tampered with, the focus stays in the
// last, and the polygon count goes on moving.
async function simulationslauf(p, page) {
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 100}));
    const knopf = await T.steuerelement(page, 'Simulation', 'button');
    await T.klicke(page, knopf);
    p.pruefe((await T.stand(page)).simulation, 'die Simulation läuft');
    // The delay last: it was while it kept the focus that a simulation stood still.
    for (const f of [...FELDER].reverse()) {
        await T.klicke(page, await T.steuerelement(page, f.name, 'spinbutton'));
        await tippe(page, {tasten: ['End', 'Backspace', 'Backspace'], tippe: '7'});
        await tippe(page, {einfuegen: '481e9'});
    }
    const fokus = await page.evaluate(() => document.activeElement.getAttribute('aria-label'));
    p.gleich(fokus, 'Verzögerung', 'der Fokus bleibt im Feld');
    const lesen = () => page.evaluate(() => {
        const s = window.torlinenStand();
        return {schritte: s.schritte, polygonzahl: s.polygonzahl, simulation: s.simulation};
    });
    const a = await lesen();
    await page.waitForFunction((n) => window.torlinenStand().schritte >= n, {timeout: 5000}, a.schritte + 20)
        .catch(() => {});
    const b = await lesen();
    p.pruefe(b.simulation && b.schritte >= a.schritte + 20,
             `die Simulation geht weiter: ${a.schritte} → ${b.schritte} Schritte`);
    // Sampled a few times, for a simulation turning at an end passes a count twice.
    const zahlen = new Set([a.polygonzahl, b.polygonzahl]);
    for (let i = 0; i < 5 && zahlen.size < 3; ++i) {
        await new Promise((r) => setTimeout(r, 20));
        zahlen.add((await lesen()).polygonzahl);
    }
    p.pruefe(zahlen.size >= 3, `die Polygonzahl bewegt sich: ${[...zahlen].join(', ')}`);
    p.gleich((await knopf.evaluate((e) => e.textContent.trim())), 'Stopp', 'der Knopf heißt „Stopp“');
    await T.klicke(page, knopf);
}

T.pruefeImBrowser('zahlfelder', async (p, browser) => {
    if (!T.zugangsbaum)
        console.log(`${T.BROWSER}: sein Treiber zeigt keinen Zugangsbaum, was ein Bildschirmleser hört, ungeprüft`);
    const page = await T.neueSeite(browser);
    await felder(p, page);
    await simulationslauf(p, page);
});
