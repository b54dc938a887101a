// The help's exercises answer back on the page: a pupil clicks into an
// answer field, types with the keyboard and presses Enter or clicks
// "Prüfen"; the feedback line (aria-live, the field's description) says
// "Richtig!", the hint to read a step again, or asks for a number; the
// worked answer stays folded; a field on the pupil's own setting follows the
// setting; and nothing leaves the device.
//   node tst_aufgaben.js PAGE
'use strict';

const T = require('./treiber');

const datei = T.seite(process.argv[2]);

const RICHTIG = 'Richtig!';
const ZAHL = 'Gib eine Zahl ein, zum Beispiel 12,5.';

// The first exercise's fields: q and φ at 4 corners and 0,25. What is typed,
// how it is checked, and how the feedback begins.
const VERSUCHE = [
    {feld: 1, tippe: '0,79', mit: 'Enter', soll: RICHTIG},
    {feld: 1, tippe: '0.7906', mit: 'Prüfen', soll: RICHTIG},
    {feld: 1, tippe: '0,7', mit: 'Enter', soll: 'Noch nicht richtig. Lies in Schritt 1'},
    {feld: 1, tippe: 'abc', mit: 'Prüfen', soll: ZAHL},
    {feld: 1, tippe: '1,2,3', mit: 'Enter', soll: ZAHL},
    {feld: 1, tippe: '', mit: 'Enter', soll: ZAHL},
    {feld: 1, tippe: '7.9e-1', mit: 'Enter', soll: ZAHL},
    {feld: 2, tippe: '18,43', mit: 'Enter', soll: RICHTIG},
    {feld: 2, tippe: '-18,43', mit: 'Prüfen', soll: 'Noch nicht richtig. Lies in Schritt 1'},
];

// What a screen reader has of a field and its feedback line.
async function feldstand(page, id) {
    return page.evaluate((id) => {
        const feld = document.getElementById(id);
        const linie = document.getElementById(feld.getAttribute('aria-describedby'));
        const stil = getComputedStyle(linie);
        return {
            wert: feld.value, fokus: document.activeElement === feld,
            text: linie.textContent, live: linie.getAttribute('aria-live'),
            sichtbar: stil.display !== 'none' && linie.getClientRects().length > 0,
            offen: [...document.querySelectorAll('#hilfe details')].some((d) => d.open),
        };
    }, id);
}

// Clicks the middle of an element with the mouse once the help has scrolled
// it into view and holds still (WebKit scrolls the dialog after a frame).
async function klicke(page, selektor) {
    await (await page.$(selektor)).scrollIntoView();
    let ort = null;
    for (let i = 0; i < 50 && !ort; ++i) {
        await new Promise((fertig) => setTimeout(fertig, 20));
        ort = await page.evaluate((s) => {
            const b = document.querySelector(s).getBoundingClientRect();
            const x = b.x + b.width / 2;
            const y = b.y + b.height / 2;
            const dort = document.elementFromPoint(x, y);
            return dort && dort.closest(s) ? {x, y} : null;
        }, selektor);
    }
    if (!ort)
        throw new Error(`${selektor} ist nicht zu sehen`);
    await page.mouse.move(ort.x, ort.y);
    await page.mouse.down();
    await page.mouse.up();
}

// Clicks into the field, empties it with the keyboard, types, then checks.
async function beantworte(page, id, text, mit) {
    // A click that a loaded WebKitGTK loses (the dialog still settling) is
    // made again, as a user clicks again; the field must take the focus.
    for (let versuch = 1; ; ++versuch) {
        await klicke(page, '#' + id);
        try {
            await page.waitForFunction((id) => document.activeElement === document.getElementById(id),
                                       {timeout: 8000}, id);
            break;
        } catch (e) {
            if (versuch === 3)
                throw e;
        }
    }
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await page.keyboard.press('Backspace');
    if (text)
        await page.keyboard.type(text);
    if (mit === 'Enter')
        await page.keyboard.press('Enter');
    else
        await klicke(page, `button.pruefen[data-fuer="${id}"]`);
}

T.pruefeImBrowser('aufgaben', async (p, browser) => {
    const page = await T.neueSeite(browser);
    await T.oeffne(page, T.adresse(datei, {eckenzahl: 4, verkuerzung: '0,25', polygonzahl: 30}));
    await page.keyboard.press('F1');
    await page.waitForFunction(() => document.getElementById('hilfe').open);

    const felder = await page.evaluate(() => [...document.querySelectorAll('#hilfe input.antwort')].map((f) => ({
        id: f.id, name: f.getAttribute('aria-label'),
        live: document.getElementById(f.getAttribute('aria-describedby'))?.getAttribute('aria-live') ?? null,
        lebendig: f.dataset.lebendig ?? null,
    })));
    p.pruefe(felder.length >= 5, `mindestens fünf Antwortfelder: ${felder.length}`);
    for (const f of felder)
        p.gleich(f.live, 'polite', `${f.id}: die Rückmeldung wird vorgelesen`);
    p.gleich(felder.slice(0, 2).map((f) => f.name), ['q', 'phi in Grad'], 'die ersten Felder heißen');
    const leer = await feldstand(page, 'aufgabe1feld1');
    p.pruefe(!leer.sichtbar && leer.text === '', 'vor dem Prüfen keine Rückmeldung');

    for (const v of VERSUCHE) {
        const id = `aufgabe1feld${v.feld}`;
        await beantworte(page, id, v.tippe, v.mit);
        const s = await feldstand(page, id);
        const was = `Feld ${v.feld}, „${v.tippe}“ mit ${v.mit}`;
        p.pruefe(s.text.startsWith(v.soll), `${was}: „${s.text}“, erwartet „${v.soll}…“`);
        p.pruefe(s.text !== RICHTIG || v.soll === RICHTIG, `${was}: nie „Richtig!“ ohne Grund`);
        p.pruefe(s.sichtbar, `${was}: die Rückmeldung ist zu sehen`);
        p.gleich(s.wert, v.tippe, `${was}: das Getippte bleibt stehen`);
        p.pruefe(s.fokus, `${was}: die Tasten bleiben im Feld`);
        p.pruefe(!s.offen, `${was}: die Antwort bleibt zugeklappt`);
    }

    // The pupil's own setting: the number down to one pixel, as the help
    // prints it; after a change of the setting the old verdict goes.
    const eigen = felder.find((f) => f.lebendig === 'bisEinPixel');
    p.pruefe(eigen, 'ein Feld prüft gegen die eigene Einstellung');
    if (eigen) {
        const zahl = () => page.evaluate(() => document.querySelector('#hilfe [data-wert="bisEinPixel"]').textContent);
        const vorher = await zahl();
        await beantworte(page, eigen.id, vorher, 'Enter');
        p.gleich((await feldstand(page, eigen.id)).text, RICHTIG, `eigene Einstellung, ${vorher}`);
        const balken = await T.steuerelement(page, 'Verkürzung', 'slider');
        await balken.focus();
        // Bild auf three times: five steps each, from 0,25 to 0,40.
        for (let i = 0; i < 3; ++i)
            await page.keyboard.press('PageUp');
        await page.waitForFunction((v) => document.querySelector('#hilfe [data-wert="bisEinPixel"]').textContent !== v,
                                   {}, vorher);
        p.gleich((await feldstand(page, eigen.id)).text, '', 'nach der Änderung keine alte Rückmeldung');
        await beantworte(page, eigen.id, vorher, 'Prüfen');
        p.pruefe((await feldstand(page, eigen.id)).text.startsWith('Noch nicht richtig.'),
                 'die alte Zahl ist bei der neuen Einstellung falsch');
        await beantworte(page, eigen.id, await zahl(), 'Enter');
        p.gleich((await feldstand(page, eigen.id)).text, RICHTIG, 'die neue Zahl ist richtig');
    }

    if (page.anfragen) {
        const fremd = page.anfragen.filter((u) => !/^(file|data|blob):/.test(u));
        p.gleich(fremd, [], 'nichts verlässt das Gerät');
        p.gleich(page.meldungen, [], 'keine Fehler auf der Konsole');
    }
});
