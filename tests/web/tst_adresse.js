// Settings through the page's address: good ones take effect, bad ones leave
// the start values and say in German, visibly, what was ignored; and the
// address follows what the user changes. A browser without WebAssembly gets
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

const PARAMETER = ['polygonzahl', 'eckenzahl', 'verkuerzung', 'rot', 'farbig', 'schwarzweiss', 'spirale'];

function teil(stand, schluessel) {
    const t = {};
    for (const k of schluessel)
        t[k] = stand[k];
    return t;
}

async function ohneWebAssembly(p) {
    const browser = await T.starteBrowser();
    try {
        const page = await T.neueSeite(browser);
        // As in a browser that has none (or where a policy switched it off).
        await page.evaluateOnNewDocument(() => {
            delete globalThis.WebAssembly;
        });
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
