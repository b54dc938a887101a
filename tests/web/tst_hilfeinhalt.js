// The page's help as its reader meets it: "Auf einen Blick" in the first
// view of the help F1 opens at 1024 × 768; the contents a <nav> of links,
// reached with Tab and taken with Enter, which bring their heading into
// view with the focus and leave the address (the settings) as it was; and
// the help speaks of the page alone: no key or format the page lacks, and
// every button, check box, menu entry and key the page shows named.
//   node tst_hilfeinhalt.js PAGE
'use strict';

const T = require('./treiber');

const datei = T.seite(process.argv[2]);

// What the desktop has and the page has not.
const FREMD = ['Strg+Q', 'PDF', '.pdf', 'F11', 'Vollbild', 'Ordner für Bilder', 'Umschalt+F10',
               'Menütaste', 'Strg+0', '--ohnewerte', '„--', 'Programm beendet',
               'Seitenleiste rechts'];

const ZIELE = ['Die Tasten', 'Schritt 1: Quadrate', 'Probier es aus', 'Werte deiner Einstellung'];

async function oeffneHilfe(page) {
    await page.keyboard.press('F1');
    await page.waitForFunction(() => document.getElementById('hilfe').open &&
                                     document.querySelector('#hilfeinhalt nav a'));
}

T.pruefeImBrowser('Hilfe der Seite: Inhalt und eigene Worte', async (p, browser) => {
    const page = await T.neueSeite(browser, {breite: 1024, hoehe: 768});
    const url = T.adresse(datei, {eckenzahl: 4, verkuerzung: '0,1'});
    await T.oeffne(page, url);
    await oeffneHilfe(page);
    const adresse = await page.evaluate(() => location.href);

    // The first view: from "Auf einen Blick" to the contents, unscrolled.
    const blick = await page.evaluate(() => {
        const hilfe = document.getElementById('hilfe');
        const nav = document.querySelector('#hilfeinhalt nav');
        const ueberschriften = [...document.querySelectorAll('#hilfeinhalt h3, #hilfeinhalt h4')];
        const nachNav = ueberschriften.filter(
            (h) => nav.compareDocumentPosition(h) & Node.DOCUMENT_POSITION_FOLLOWING);
        return {
            erste: ueberschriften[0].textContent, oben: hilfe.scrollTop,
            navOben: nav.getBoundingClientRect().top, unten: hilfe.getBoundingClientRect().bottom,
            fenster: window.innerHeight, name: nav.getAttribute('aria-label'),
            verweise: [...nav.querySelectorAll('a')].map((a) => ({text: a.textContent, ziel: a.getAttribute('href')})),
            ziele: nachNav.map((h) => ({text: h.textContent, id: '#' + h.id})),
        };
    });
    p.gleich(blick.erste, 'Auf einen Blick', 'die Hilfe beginnt mit „Auf einen Blick“');
    p.gleich(blick.oben, 0, 'die Hilfe öffnet oben');
    p.pruefe(blick.unten <= blick.fenster, `der Dialog passt ins Fenster (${blick.unten} von ${blick.fenster})`);
    p.pruefe(blick.navOben <= blick.unten,
             `„Auf einen Blick“ ganz im ersten Bild: der Inhalt beginnt bei ${blick.navOben}, der Dialog endet bei ${blick.unten}`);
    p.gleich(blick.name, 'Inhalt', 'der Inhalt heißt für den Bildschirmleser „Inhalt“');
    p.gleich(blick.verweise.map((v) => `${v.text} → ${v.ziel}`), blick.ziele.map((z) => `${z.text} → ${z.id}`),
             'ein Verweis je Überschrift danach, auf ihre Stelle');

    for (const titel of ZIELE) {
        // From the dialog's first control, as a keyboard user starts.
        await page.evaluate(() => {
            document.getElementById('hilfe').scrollTop = 0;
            document.getElementById('hilfezu').focus();
        });
        let gefunden = false;
        for (let i = 0; i < 120 && !gefunden; ++i) {
            await page.keyboard.press('Tab');
            gefunden = await page.evaluate((t) => {
                const a = document.activeElement;
                return a.tagName === 'A' && a.closest('nav') !== null && a.textContent === t;
            }, titel);
        }
        p.pruefe(gefunden, `${titel}: mit Tab erreicht`);
        if (!gefunden)
            continue;
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => /^H[34]$/.test(document.activeElement.tagName));
        const ziel = await page.evaluate(() => {
            const h = document.activeElement;
            const r = h.getBoundingClientRect();
            const kopf = document.querySelector('.hilfekopf').getBoundingClientRect();
            const dialog = document.getElementById('hilfe').getBoundingClientRect();
            return {text: h.textContent, oben: r.top, unten: r.bottom, kopf: kopf.bottom,
                    ende: dialog.bottom, adresse: location.href};
        });
        p.gleich(ziel.text, titel, `${titel}: die Überschrift hat den Fokus`);
        p.pruefe(ziel.oben >= ziel.kopf - 1 && ziel.unten <= ziel.ende + 1,
                 `${titel}: die Überschrift ist zu sehen (${ziel.oben} bis ${ziel.unten}, ` +
                     `zu sehen ${ziel.kopf} bis ${ziel.ende})`);
        p.gleich(ziel.adresse, adresse, `${titel}: die Adresse mit den Einstellungen bleibt`);
    }

    // The help's own words, as they are shown (what a condition hides is not).
    const text = await page.evaluate(() => document.getElementById('hilfeinhalt').innerText.replace(/\u00a0/g, ' '));
    for (const wort of FREMD) {
        const ort = text.indexOf(wort);
        p.pruefe(ort < 0, `„${wort}“ steht nicht in der Hilfe der Seite` +
                              (ort < 0 ? '' : ` („…${text.slice(Math.max(0, ort - 60), ort + 60)}…“)`));
    }

    // What the page shows, taken from the page itself.
    const namen = await page.evaluate(() => {
        const sichtbar = (e) => e.getClientRects().length > 0;
        const ohneZusatz = (s) => s.replace(/\s+/g, ' ').trim().replace(/\s*\(.*\)$/, '').replace(/:$/, '');
        const liste = [];
        for (const e of document.querySelectorAll('#leiste button:not(.stufe), #figurknoepfe .haken, ' +
                                                  '#rotname, #farbigname, #name0, #name1, #name2, .feld label'))
            if (sichtbar(e))
                liste.push(ohneZusatz(e.textContent));
        for (const e of document.querySelectorAll('#speicherdialog button:not(#speichernabbrechen), #hilfezu'))
            liste.push(ohneZusatz(e.textContent));
        for (const e of document.querySelectorAll('#kontextmenue [role^="menuitem"]')) {
            const kurz = e.querySelector('.kurz');
            const ganz = e.cloneNode(true);
            for (const k of ganz.querySelectorAll('.kurz'))
                k.remove();
            liste.push('„' + ohneZusatz(ganz.textContent) + '“');
            if (kurz)
                liste.push(kurz.textContent.trim());
        }
        return [...new Set(liste.filter(Boolean))];
    });
    p.pruefe(namen.length >= 25, `die Bedienelemente der Seite gefunden (${namen.length})`);
    p.gleich(namen.filter((n) => !text.includes(n)), [], `jedes Bedienelement der Seite genannt (${namen})`);
    p.gleich(page.meldungen || [], [], 'keine Fehler auf der Konsole');
    await page.close();
});
