// What a screen reader finds on the page: every control by the desktop's
// name and role, the track bars' values as the desktop speaks them (the
// shortening as "0,1"), the spin fields, the button and the check boxes
// with their states, and the drawing area; and the values following real
// keys and clicks.
//   node tst_zugang.js PAGE
'use strict';

const T = require('./treiber');

const datei = T.seite(process.argv[2]);

function finde(knoten, name, rolle) {
    return knoten.filter((k) => k.name === name && k.role === rolle);
}

// The shortening in hundredths as the desktop's label shows it.
const VERKUERZUNG = [[1, '0,01'], [5, '0,05'], [10, '0,1'], [50, '0,5'], [99, '0,99'], [100, '1']];

T.pruefeImBrowser('zugang', async (p, browser) => {
    const page = await T.neueSeite(browser);
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 61, eckenzahl: 5, verkuerzung: '0,1'}));
    let k = await T.zugangsknoten(page);

    const einer = (name, rolle) => {
        const f = finde(k, name, rolle);
        p.pruefe(f.length === 1, `genau ein Element „${name}“ mit der Rolle ${rolle} (${f.length} gefunden)`);
        return f[0] || {};
    };
    for (const [name, wert, min, max] of [['Polygonzahl', 61, 1, 200], ['Eckenzahl', 5, 3, 16]]) {
        const b = einer(name, 'slider');
        p.gleich([b.value, b.valuemin, b.valuemax], [wert, min, max], `Schieberegler „${name}“: Wert, Minimum, Maximum`);
    }
    const v = einer('Verkürzung', 'slider');
    p.gleich([v.value, v.valuemin, v.valuemax], [10, 1, 100], 'Schieberegler „Verkürzung“: Wert, Minimum, Maximum');
    p.gleich(await T.gesprochen(page, 'Verkürzung'), '0,1', 'Schieberegler „Verkürzung“ wird gesprochen als');
    for (const name of ['Polygonzahl ändern', 'Eckenzahl ändern', 'Verkürzung ändern', 'Verzögerung ändern',
                        'Schrittweite ändern', 'Simulation'])
        einer(name, 'button');
    for (const [name, wert] of [['Verzögerung', 1], ['Schrittweite', 1]]) {
        const f = einer(name, 'spinbutton');
        p.gleich(Number(f.value), wert, `Drehfeld „${name}“`);
    }
    for (const name of ['rote Polygone', 'farbige Polygone'])
        p.gleich(einer(name, 'checkbox').checked, false, `Kästchen „${name}“ angekreuzt`);
    p.pruefe(k.some((x) => x.name === 'Figur'), 'die Zeichenfläche heißt „Figur“');

    // Each shortening as the desktop speaks it.
    for (const [wert, text] of VERKUERZUNG) {
        await T.oeffne(page, T.adresse(datei, {verkuerzung: text}));
        p.gleich(await T.gesprochen(page, 'Verkürzung'), text, `Verkürzung ${wert} wird gesprochen als`);
    }

    // Real input: a key on the shortening, a click on a check box.
    await T.oeffne(page, T.adresse(datei, {verkuerzung: '0,1'}));
    const balken = await T.steuerelement(page, 'Verkürzung', 'slider');
    await balken.focus();
    await page.keyboard.press('ArrowRight');
    p.gleich(await T.gesprochen(page, 'Verkürzung'), '0,11', 'Verkürzung nach einem Schritt nach rechts');
    p.gleich((await T.stand(page)).verkuerzung, 11, 'Verkürzung im Stand nach dem Schritt');

    await T.klicke(page, await T.steuerelement(page, 'farbige Polygone', 'checkbox'));
    k = await T.zugangsknoten(page);
    p.gleich(finde(k, 'farbige Polygone', 'checkbox').map((x) => x.checked), [true],
             '„farbige Polygone“ nach einem Klick');
    p.gleich((await T.stand(page)).farbig, true, 'farbig im Stand nach dem Klick');

    await T.klicke(page, await T.steuerelement(page, 'Simulation', 'button'));
    k = await T.zugangsknoten(page);
    p.gleich(finde(k, 'Stopp', 'button').length, 1, 'der Knopf heißt während der Simulation „Stopp“');
    await T.klicke(page, await T.steuerelement(page, 'Stopp', 'button'));
});
