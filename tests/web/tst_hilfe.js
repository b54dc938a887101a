// The help's two pictures on the page: opened with F1 as a user does, each
// is an SVG with the lines, arcs, dots and labels of the pupil's figure, its
// description in words with the current numbers as its accessible name, its
// labels inside the picture and apart as the browser draws them; and both
// follow the figure when a key changes it. On a phone's width the help fits.
//   node tst_hilfe.js PAGE
'use strict';

const T = require('./treiber');

const datei = T.seite(process.argv[2]);

// What the open help's text shows: each live value as its spans show it,
// and the formulas a pupil sees (not those a condition hides), in signs.
async function gezeigt(page) {
    return page.evaluate(() => {
        const wert = {};
        for (const s of document.querySelectorAll('#hilfe .zeichen [data-wert]'))
            wert[s.dataset.wert] = s.textContent;
        const formeln = [...document.querySelectorAll('#hilfe .formel .zeichen')]
                            .filter((f) => !f.closest('[hidden]'))
                            .map((f) => ({text: f.textContent,
                                          werte: [...f.querySelectorAll('[data-wert]')].map((w) => w.dataset.wert)}));
        return {wert, formeln};
    });
}

// The triangle's numbers as the help's text shows them, so that a label must
// read as the text does: "f · s ≈ …" as in the formula that holds {fs}, α
// with "=" or "≈" as the text writes it.
function dreieck(text) {
    const formel = (name, anfang) => {
        const f = text.formeln.find((g) => g.werte.includes(name) && g.text.startsWith(anfang));
        return f ? f.text : `keine Formel ${anfang}… mit {${name}}`;
    };
    return {s: text.wert.s, fs: text.wert.fs, rests: text.wert.rests, s2: text.wert.s2,
            fsFormel: formel('fs', 'f · s ≈ '), restsFormel: formel('rests', '(1 − f) · s ≈ '),
            s2Formel: formel('s2', 's′ ≈ '), alpha: formel('alpha', 'α ')};
}

// What the open help's pictures hold, as the browser lays them out.
async function bilder(page) {
    return page.evaluate(() => [...document.querySelectorAll('#hilfe [data-bild]')].map((ort) => {
        const svg = ort.querySelector('svg');
        if (!svg)
            return {art: ort.dataset.bild, svg: false};
        const rahmen = svg.viewBox.baseVal;
        const texte = [...svg.querySelectorAll('text')].map((t) => {
            const b = t.getBBox();
            return {text: t.textContent, x: b.x, y: b.y, breite: b.width, hoehe: b.height,
                    kursiv: [...t.querySelectorAll('tspan')]
                                .filter((s) => s.getAttribute('font-style') === 'italic')
                                .map((s) => s.textContent)};
        });
        return {
            art: ort.dataset.bild, svg: true, rolle: svg.getAttribute('role'),
            name: svg.getAttribute('aria-label'), breite: rahmen.width, hoehe: rahmen.height,
            linien: svg.querySelectorAll('line').length,
            gestrichelt: svg.querySelectorAll('line[stroke-dasharray]').length,
            flaechen: svg.querySelectorAll('polygon').length,
            boegen: svg.querySelectorAll('path').length,
            punkte: svg.querySelectorAll('circle').length,
            texte,
            sichtbar: svg.getBoundingClientRect().width > 50,
        };
    }));
}

// Each picture's labels lie inside it (a pixel of slack for the font's own
// overhang) and none covers another.
function pruefeBeschriftung(p, bild, wo) {
    const innen = bild.texte.every((t) => t.x >= -1 && t.y >= -1 && t.x + t.breite <= bild.breite + 1 &&
                                          t.y + t.hoehe <= bild.hoehe + 1);
    p.pruefe(innen, `${wo}: alle Beschriftungen im Bild (${JSON.stringify(bild.texte)})`);
    for (let i = 0; i < bild.texte.length; ++i)
        for (let j = i + 1; j < bild.texte.length; ++j) {
            const a = bild.texte[i], b = bild.texte[j];
            const getrennt = a.x + a.breite <= b.x + 0.5 || b.x + b.breite <= a.x + 0.5 ||
                             a.y + a.hoehe <= b.y + 0.5 || b.y + b.hoehe <= a.y + 0.5;
            p.pruefe(getrennt, `${wo}: „${a.text}“ und „${b.text}“ überdecken sich nicht`);
        }
}

// How the open help fits its dialog: how far it scrolls sideways, what sticks
// out past its content box, which formula parts broke, how many formulas
// are set smaller than their text.
async function hilfeBreite(page) {
    return page.evaluate(() => {
        const h = document.getElementById('hilfe');
        const stil = getComputedStyle(h);
        const rechts = h.getBoundingClientRect().right - parseFloat(stil.borderRightWidth) -
                       parseFloat(stil.paddingRight);
        // What a box with hidden overflow cuts off is not seen (the spoken forms).
        const verborgen = (e) => { for (let a = e.parentElement; a && a !== h; a = a.parentElement)
                                       if (getComputedStyle(a).overflowX !== 'visible') return true;
                                   return false; };
        const breiter = [...h.querySelectorAll('*')]
                            .filter((e) => !verborgen(e) && e.getBoundingClientRect().right > rechts + 0.5)
                            .map((e) => `${e.tagName}.${e.className}: ${e.textContent.slice(0, 40)}`);
        const teile = [...h.querySelectorAll('.formel .teil')];
        // A part on one line: its first and its last letter on the same line.
        const eineZeile = (t) => {
            const texte = [];
            const gang = document.createTreeWalker(t, NodeFilter.SHOW_TEXT);
            while (gang.nextNode())
                if (gang.currentNode.length)
                    texte.push(gang.currentNode);
            if (!texte.length)
                return true;
            const mitte = (knoten, i) => {
                const r = document.createRange();
                r.setStart(knoten, i);
                r.setEnd(knoten, i + 1);
                const b = r.getBoundingClientRect();
                return b.top + b.height / 2;
            };
            const letzter = texte[texte.length - 1];
            return Math.abs(mitte(texte[0], 0) - mitte(letzter, letzter.length - 1)) <
                   0.6 * parseFloat(getComputedStyle(t).lineHeight);
        };
        const grundgroesse = (f) => parseFloat(getComputedStyle(f.parentElement).fontSize);
        return {
            rollt: h.scrollWidth - h.clientWidth, breiter,
            gebrochen: teile.filter((t) => !eineZeile(t)).map((t) => t.textContent),
            kleiner: [...h.querySelectorAll('.formel')]
                         .filter((f) => parseFloat(getComputedStyle(f).fontSize) < grundgroesse(f) - 0.01).length,
            formeln: h.querySelectorAll('.formel').length,
        };
    });
}

// The help's pictures in its order: Schritt 1's on the square, then Schritt 2's.
const BILDER = ['quadrat-dreieck', 'quadrat-winkel', 'quadrat-drehung', 'dreieck', 'winkel',
                'konstruktion', 'drehung'];

// Settings: corners, shortening in hundredths and as the address writes it.
const FAELLE = [
    {n: 4, prozent: 10, text: '0,1'},
    {n: 3, prozent: 50, text: '0,5'},
    {n: 7, prozent: 93, text: '0,93'},
    {n: 16, prozent: 1, text: '0,01'},
    {n: 5, prozent: 100, text: '1'},
];

T.pruefeImBrowser('hilfe', async (p, browser) => {
    const page = await T.neueSeite(browser);
    for (const fall of FAELLE) {
        const wo = `n = ${fall.n}, f = ${fall.text}`;
        await T.oeffne(page, T.adresse(datei, {eckenzahl: fall.n, verkuerzung: fall.text}));
        await page.keyboard.press('F1');
        await page.waitForFunction(() => document.getElementById('hilfe').open &&
                                         document.querySelectorAll('#hilfe [data-bild] svg').length > 0);
        const werte = await page.evaluate(() => {
            const w = {};
            for (const s of document.querySelectorAll('#hilfe [data-wert="r"]'))
                w.r = s.textContent;
            return w;
        });
        // A sentence stands only where it holds: the full turn only where the figure turns.
        const gelesen = await page.evaluate(() => document.getElementById('hilfe').innerText);
        const dreht = fall.prozent !== 50 && fall.prozent !== 100;
        p.gleich(gelesen.includes('hat sich die Figur einmal ganz gedreht'), dreht,
                 `${wo}: die ganze Umdrehung nur, wo sich die Figur dreht`);
        p.pruefe(!/\bnie\b/.test(gelesen), `${wo}: keine Nummer „nie“`);
        p.gleich(gelesen.includes('ist das erste, dessen Radius kleiner als ein Bildpunkt ist'),
                 fall.prozent !== 100, `${wo}: die Nummer des ersten Quadrats unter einem Bildpunkt`);
        const r = Number(String(werte.r).replace(',', '.'));
        p.pruefe(r > 0, `${wo}: die Hilfe nennt den Radius (${werte.r})`);
        const d = dreieck(await gezeigt(page));
        p.pruefe(['s', 'fs', 'rests', 's2'].every((n) => /^\d+,\d$/.test(d[n])),
                 `${wo}: die Hilfe zeigt die Seiten (${JSON.stringify(d)})`);
        const liste = await bilder(page);
        p.gleich(liste.map((b) => [b.art, b.svg, b.rolle]),
                 BILDER.map((art) => [art, true, 'img']), `${wo}: die Bilder der Hilfe`);
        // The pupil's own polygon: Schritt 2's triangle and turn.
        const eck = liste.find((b) => b.art === 'dreieck');
        const dreh = liste.find((b) => b.art === 'drehung');
        if (!eck || !dreh)
            continue;
        const flach = fall.prozent === 100;
        const texte = eck.texte.map((t) => t.text);
        if (flach) {
            p.gleich([eck.flaechen, eck.linien, eck.gestrichelt, eck.boegen, eck.punkte],
                     [0, 3, 1, 1, 5], `${wo}: Eckendreieck ohne Dreieck`);
            p.pruefe(eck.name.includes(`f · s = s′ = s ≈ ${d.s} Bildpunkte`) &&
                         eck.name.includes(d.alpha),
                     `${wo}: Beschreibung „${eck.name}“ mit s = ${d.s}, α = ${d.alpha}`);
            p.gleich(texte.sort(), [`f · s = s′ = s ≈ ${d.s}`, 'Kein Dreieck: Bei f = 1 liegt',
                                    'jede neue Ecke auf einer alten.', d.alpha].sort(),
                     `${wo}: Beschriftungen des Eckendreiecks`);
        } else {
            p.gleich([eck.flaechen, eck.linien, eck.gestrichelt, eck.boegen, eck.punkte],
                     [1, 5, 0, 1, 5], `${wo}: Fläche, Linien, Bogen und Punkte des Eckendreiecks`);
            p.pruefe(eck.name.startsWith('Dreieck an einer Ecke des ersten Polygons: ') &&
                         eck.name.includes(`f · s ≈ ${d.fs}, (1 − f) · s ≈ ${d.rests} und s′ ≈ ${d.s2}`) &&
                         eck.name.includes(d.alpha),
                     `${wo}: Beschreibung „${eck.name}“ mit ${JSON.stringify(d)}`);
            p.gleich(texte.sort(), [d.restsFormel, d.fsFormel, d.s2Formel, d.alpha].sort(),
                     `${wo}: Beschriftungen des Eckendreiecks`);
        }
        // Single letters are variables, in italics.
        const alpha = eck.texte.find((t) => t.text.startsWith('α'));
        p.gleich(alpha && alpha.kursiv, ['α'], `${wo}: α kursiv`);

        p.pruefe(dreh.name.startsWith('Mittelpunkt, eine Ecke des ersten Polygons') &&
                     /φ [=≈] \d+,?\d*°/.test(dreh.name),
                 `${wo}: Beschreibung der Drehung „${dreh.name}“`);
        const phi = dreh.name.match(/φ ≈ (\d+,\d\d°)/);
        p.pruefe(flach || (phi && dreh.texte.some((t) => t.text === `φ ≈ ${phi[1]}`)),
                 `${wo}: Bogen φ beschriftet wie beschrieben (${dreh.texte.map((t) => t.text)})`);
        p.pruefe(dreh.texte.some((t) => t.text === 'M') && dreh.linien >= 3 && dreh.boegen >= 1 &&
                     dreh.punkte >= 3,
                 `${wo}: Mittelpunkt, Strahlen, Bogen und Punkte der Drehung`);
        for (const b of liste) {
            p.pruefe(b.sichtbar, `${wo}: ${b.art} ist zu sehen`);
            pruefeBeschriftung(p, b, `${wo}, ${b.art}`);
        }
        await page.keyboard.press('Escape');
    }

    // A screen reader finds each picture as an image named by its words.
    await T.oeffne(page, T.adresse(datei, {eckenzahl: 4, verkuerzung: '0,1'}));
    await page.keyboard.press('F1');
    await page.waitForFunction((anzahl) => document.querySelectorAll('#hilfe [data-bild] svg').length === anzahl,
                               {}, BILDER.length);
    const liste = await bilder(page);
    if (T.zugangsbaum) {
        const namen = (await T.zugangsknoten(page))
                          .filter((k) => k.role === 'image' || k.role === 'img').map((k) => k.name);
        for (const b of liste)
            p.pruefe(namen.includes(b.name), `Bild „${b.name}“ im Baum des Bildschirmlesers (${namen})`);
    } else {
        console.log(`${T.BROWSER}: sein Treiber zeigt keinen Zugangsbaum, die Bilder darin ungeprüft`);
    }

    // Live: a key on the corner count, with the help open beside the
    // controls, redraws both pictures with the new numbers.
    const balken = await T.steuerelement(page, 'Eckenzahl', 'slider');
    await balken.focus();
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(() => (document.querySelector('#hilfe [data-bild="dreieck"] svg') || {})
                                         .getAttribute('aria-label').includes('108°'));
    const danach = await bilder(page);
    const vorher = (art) => liste.find((b) => b.art === art);
    const jetzt = (art) => danach.find((b) => b.art === art);
    p.pruefe(jetzt('dreieck').texte.some((t) => t.text === 'α = 108°'),
             `nach einer Ecke mehr: α = 108° im Bild (${jetzt('dreieck').texte.map((t) => t.text)})`);
    p.pruefe(jetzt('drehung').name !== vorher('drehung').name,
             'nach einer Ecke mehr: die Drehung ist neu beschrieben');
    // Schritt 1's pictures stay on the square.
    p.gleich(jetzt('quadrat-drehung').name, vorher('quadrat-drehung').name,
             'nach einer Ecke mehr: die Drehung am Quadrat bleibt');
    // The drawn arm and the last area follow the polygon count's track bar,
    // while the pictures, which show no polygon count, stay as they were.
    // The square at 0,1 from the page's r: s = r · √2, a = 0,1 · s, q = √0,82,
    // to polygon K a · (1 − q^(K − 1)) : (1 − q), at r = 300 to polygon 10
    // 265,26 and to 200 449,14; the area q^18 = 0,82^9 = 16,76 %.
    await balken.focus();
    await page.keyboard.press('ArrowLeft');
    await page.waitForFunction(() => document.querySelector('#hilfe [data-wert="n"]').textContent === '4');
    const sichtbar = (name) => page.evaluate((n) => [...document.querySelectorAll(`#hilfe [data-wert="${n}"]`)]
        .filter((s) => !s.closest('[hidden]')).map((s) => s.textContent), name);
    p.gleich(await sichtbar('polygonzahl'), ['1', '1', '1', '1'], 'ein Polygon: das Polygon 1');
    p.pruefe((await sichtbar('armGezeichnet')).length === 0, 'ein Polygon: kein gezeichneter Arm');
    const r = Number(await page.evaluate(() => document.querySelector('#hilfe [data-wert="r"]').textContent));
    const bis = (k) => (r * 0.1 * Math.SQRT2 * (1 - Math.pow(0.82, (k - 1) / 2)) / (1 - Math.sqrt(0.82)))
                           .toFixed(1).replace('.', ',');
    await page.evaluate(() => { for (const s of document.querySelectorAll('#hilfe [data-bild] svg')) s.dataset.alt = 'ja'; });
    const polygone = await T.steuerelement(page, 'Polygonzahl', 'slider');
    await polygone.focus();
    for (let i = 0; i < 9; ++i) await page.keyboard.press('ArrowRight');
    await page.waitForFunction(() => document.querySelector('#hilfe [data-wert="polygonzahl"]').textContent === '10');
    p.gleich(await sichtbar('armGezeichnet'), [bis(10), bis(10)], 'bis zum Polygon 10: der Arm');
    p.gleich(await sichtbar('flaecheLetztes'), ['16,8 %', '16,8 %'], 'bis zum Polygon 10: die Fläche');
    p.pruefe(await page.evaluate(() => [...document.querySelectorAll('#hilfe [data-bild] svg')]
                                           .every((s) => s.dataset.alt === 'ja')),
             'die Bilder bleiben, wenn sich nur die Polygonzahl ändert');
    await page.keyboard.press('End');
    await page.waitForFunction(() => document.querySelector('#hilfe [data-wert="polygonzahl"]').textContent === '200');
    p.gleich(await sichtbar('armGezeichnet'), [bis(200), bis(200)], 'bis zum Polygon 200: der Arm');
    p.gleich(await sichtbar('flaecheLetztes'), ['unter 0,05 %', 'unter 0,05 %'], 'bis zum Polygon 200: die Fläche');
    p.gleich(page.meldungen, [], 'keine Fehler auf der Konsole');
    // One tab at a time: WebKitGTK's driver has only one.
    await page.close();

    // On a phone the help fits its dialog: no element sticks out past the
    // content box (so nothing scrolls sideways), each formula's part stays
    // on one line, and a formula is smaller only where a part would not fit.
    for (const breite of [320, 390, 1600]) {
        const schmal = await T.neueSeite(browser, {breite, hoehe: 700});
        await T.oeffne(schmal, T.adresse(datei, {eckenzahl: 16, verkuerzung: '0,93'}));
        await schmal.keyboard.press('F1');
        await schmal.waitForFunction(() => document.getElementById('hilfe').open);
        const mass = await hilfeBreite(schmal);
        const wo = `Hilfe bei ${breite} px`;
        p.pruefe(mass.rollt <= 0, `${wo}: rollt nicht seitwärts (${mass.rollt} px zu breit)`);
        p.gleich(mass.breiter, [], `${wo}: nichts breiter als der Dialog`);
        p.gleich(mass.gebrochen, [], `${wo}: kein Teil einer Formel umbrochen`);
        p.pruefe(mass.formeln > 10, `${wo}: die Formeln sind da (${mass.formeln})`);
        if (breite > 1000)
            p.gleich(mass.kleiner, 0, `${wo}: keine Formel verkleinert`);
        else
            p.pruefe(mass.kleiner > 0 && mass.kleiner < mass.formeln,
                     `${wo}: nur die zu breiten Formeln verkleinert (${mass.kleiner} von ${mass.formeln})`);
        // A change with the help open sets new values: the formulas fit again.
        if (breite < 1000) {
            await schmal.focus('#balken1');
            await schmal.keyboard.press('Home');
            await schmal.waitForFunction(() => document.querySelector('#hilfe [data-wert="n"]').textContent === '3');
            const danach = await hilfeBreite(schmal);
            p.pruefe(danach.rollt <= 0 && !danach.breiter.length,
                     `${wo}, nach drei Ecken: passt (${danach.rollt} px zu breit; ${danach.breiter})`);
        }
        p.gleich(schmal.meldungen, [], `${wo}: keine Fehler auf der Konsole`);
        await schmal.close();
    }
});
