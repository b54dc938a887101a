// The page's side panel as the lesson's script configures it, against the
// desktop's: the groups shown and hidden, their order, every caption, each
// track bar's range and start, and each control's role, name and value as
// a screen reader finds it. The desktop's comes from seitenleiste_json
// (the core's script pass, and the real window offscreen).
//   node tst_seitenleiste.js PAGE SEITENLEISTE_JSON
'use strict';

const {execFileSync} = require('child_process');
const T = require('./treiber');

const datei = T.seite(process.argv[2]);
const werkzeug = process.argv[3];

const ROLLEN = new Set(['slider', 'button', 'spinbutton', 'checkbox']);

// What the page's controls say, in the desktop's terms.
function beschreibe(k) {
    const e = {rolle: k.role, name: k.name};
    if (k.role === 'slider' || k.role === 'spinbutton') {
        e.wert = Number(k.value);
        e.minimum = k.valuemin;
        e.maximum = k.valuemax;
    }
    if (k.role === 'checkbox')
        e.an = k.checked === true;
    return e;
}

// What is compared of a desktop control: role, name, value and range, a
// check box's state.
function desktopsicht(e) {
    const d = {rolle: e.rolle, name: e.name};
    if (e.rolle === 'slider' || e.rolle === 'spinbutton') {
        d.wert = e.wert;
        d.minimum = e.minimum;
        d.maximum = e.maximum;
    }
    if (e.rolle === 'checkbox')
        d.an = e.an;
    return d;
}

T.pruefeImBrowser('seitenleiste', async (p, browser) => {
    const desktop = JSON.parse(execFileSync(werkzeug, [], {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}})
                                   .toString());
    const {lektion, gruppen} = desktop;
    const page = await T.neueSeite(browser);
    await T.oeffne(page, T.adresse(datei));
    const knoten = await T.zugangsknoten(page);
    const bedien = knoten.filter((k) => ROLLEN.has(k.role)).map(beschreibe);
    const text = await page.evaluate(() => document.body.innerText);

    // Every control of the desktop's side panel, once, with its value and range.
    const stelle = (d) => bedien.findIndex((e) => e.rolle === d.rolle && e.name === d.name);
    for (const gruppe of gruppen)
        for (const d of gruppe) {
            const treffer = bedien.filter((e) => e.rolle === d.rolle && e.name === d.name);
            if (!p.gleich(treffer.length, 1, `„${d.name}“ (${d.rolle}) auf der Seite`))
                continue;
            p.gleich(treffer[0], desktopsicht(d), `„${d.name}“ (${d.rolle})`);
            if (d.werttext)
                p.gleich(await T.gesprochen(page, d.name), d.werttext, `„${d.name}“ gesprochen als`);
        }

    // The groups in the desktop's order, top to bottom.
    const anfaenge = gruppen.map((g) => Math.min(...g.map(stelle).filter((i) => i >= 0)));
    const folge = gruppen.map((g, i) => `${g[0].name} an Stelle ${anfaenge[i]}`).join(', ');
    p.pruefe(anfaenge.every((a, i) => i === 0 || a > anfaenge[i - 1]),
             `die Gruppen in der Reihenfolge des Desktops (nach ihrem ersten Bedienelement): ${folge}`);

    // What the lesson's script sets: the captions of the groups it shows
    // (and none of those it hides), each track bar's range and start.
    const felder = {
        Polygonzahl: ['PolygonzahlName', 'PolygonzahlWert'],
        Eckenzahl: ['EckenzahlName', 'EckenzahlWert'],
        Verkuerzung: ['VerkuerzungName', 'VerkuerzungWert'],
        Eingaben: ['Eingabe1Name', 'Eingabe2Name', 'Eingabe3Name', 'Eingabe4Name'],
        Farben: ['RotName', 'FarbigName'],
        Simulation: [],
    };
    for (const [gruppe, sichtbar] of Object.entries(lektion.sichtbar))
        for (const feld of felder[gruppe] || []) {
            const t = (lektion.texte[feld] || '').trim();
            if (!t)
                continue;
            if (sichtbar)
                p.pruefe(text.includes(t), `Gruppe ${gruppe}: „${t}“ (${feld}) steht auf der Seite`);
            else
                p.pruefe(!text.includes(t), `Gruppe ${gruppe} ist verborgen: „${t}“ (${feld}) steht nicht da`);
        }
    const namen = {Polygonzahl: 'PolygonzahlName', Eckenzahl: 'EckenzahlName', Verkuerzung: 'VerkuerzungName'};
    for (const [balken, bar] of Object.entries(lektion.balken)) {
        const name = lektion.texte[namen[balken]];
        const b = bedien.find((e) => e.rolle === 'slider' && e.name === name);
        const sichtbar = lektion.sichtbar[balken] !== false;
        if (!sichtbar) {
            p.pruefe(!b, `der verborgene Schieberegler „${name}“ ist nicht da`);
            continue;
        }
        if (p.pruefe(b, `Schieberegler „${name}“ der Lektion`))
            p.gleich([b.minimum, b.maximum, b.wert], [bar.minimum, bar.maximum, bar.position],
                     `„${name}“: Bereich und Start der Lektion`);
    }
    for (const [haken, an] of Object.entries(lektion.haken)) {
        const name = lektion.texte[haken === 'Rot' ? 'RotName' : 'FarbigName'];
        p.gleich(bedien.filter((e) => e.rolle === 'checkbox' && e.name === name).map((e) => e.an), [an],
                 `Kästchen „${name}“ nach der Lektion`);
    }
    // The design's grey and the title's navy, as the window shows them.
    const seitenfarben = await page.evaluate(() => {
        const hex = (farbe) => '#' + farbe.match(/\d+/g).slice(0, 3)
            .map((z) => Number(z).toString(16).padStart(2, '0')).join('');
        return {leiste: hex(getComputedStyle(document.getElementById('leiste')).backgroundColor),
                titel: hex(getComputedStyle(document.getElementById('titel')).color)};
    });
    p.gleich(seitenfarben, desktop.farben, 'Grau der Seitenleiste und Farbe des Titels wie am Desktop');
    const simulation = lektion.sichtbar.Simulation !== false;
    p.gleich(bedien.some((e) => e.rolle === 'button' && e.name === 'Simulation'), simulation,
             'der Knopf „Simulation“ ist da, wie die Lektion es will');
});
