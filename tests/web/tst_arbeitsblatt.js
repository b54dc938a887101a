// The worksheet from the page: "Arbeitsblatt …" (its button and the
// figure's menu) asks for the number of versions and prints through the
// browser's dialog; what chromium prints (page.pdf() in the print media) is
// read back with pdftotext: per version a page with the tasks and one
// "Lösungen" with the answers. Afterwards "Drucken …" prints the figure again.
//   node tst_arbeitsblatt.js PAGE
'use strict';

const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const T = require('./treiber');

const datei = T.seite(process.argv[2]);

// The pages' texts of a PDF, blanks made single, and their count by pdfinfo.
function pdfSeiten(pdf, ordner, name) {
    const pfad = path.join(ordner, name);
    fs.writeFileSync(pfad, pdf);
    const text = execFileSync('pdftotext', [pfad, '-']).toString('utf8');
    const info = execFileSync('pdfinfo', [pfad]).toString('utf8');
    return {seiten: text.split('\f').slice(0, -1).map((s) => s.replace(/\s+/g, ' ')),
            anzahl: Number(/Pages:\s+(\d+)/.exec(info)[1]), a4: /Page size:.*\bA4\b/.test(info)};
}

T.pruefeImBrowser('arbeitsblatt', async (p, browser) => {
    try {
        execFileSync('pdftotext', ['-v'], {stdio: 'ignore'});
    } catch {
        console.log('skipped: pdftotext (poppler-utils) is not installed');
        process.exit(77);
    }
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-blatt-'));
    const page = await T.neueSeite(browser);
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 30, eckenzahl: 4, verkuerzung: '0.25'}));
    await page.evaluate(() => {
        window.druckaufrufe = 0;
        window.print = () => ++window.druckaufrufe;
    });

    // The figure's menu names the entry and opens the same dialog; Esc closes it.
    const figur = await page.$('#figur');
    const box = await figur.boundingBox();
    await page.mouse.click(box.x + 100, box.y + 100, {button: 'right'});
    const eintrag = await T.steuerelement(page, 'Arbeitsblatt …', 'menuitem');
    await T.klicke(page, eintrag);
    p.pruefe(await page.evaluate(() => document.getElementById('blattdialog').open),
             'Kontextmenü „Arbeitsblatt …“: der Dialog ist offen');
    await page.keyboard.press('Escape');
    p.pruefe(!(await page.evaluate(() => document.getElementById('blattdialog').open)),
             'Esc: der Dialog ist zu');
    p.gleich(await page.evaluate(() => window.druckaufrufe), 0, 'Esc: nichts gedruckt');

    // Two versions, chosen with the keys, printed with the mouse.
    await T.klicke(page, await T.steuerelement(page, 'Arbeitsblatt …', 'button'));
    const fassungen = await T.steuerelement(page, 'Fassungen');
    await fassungen.focus();
    await page.keyboard.press('ArrowDown');
    p.gleich(await page.evaluate(() => document.getElementById('blattfassungen').value), '2',
             'Fassungen: Pfeil nach unten wählt 2');
    await T.klicke(page, await page.$('#blattdrucken'));
    p.gleich(await page.evaluate(() => window.druckaufrufe), 1, 'Drucken …: Aufrufe des Druckdialogs');
    const blatt = pdfSeiten(Buffer.from(await page.pdf({format: 'A4', preferCSSPageSize: true})),
                            ordner, 'blatt.pdf');
    p.gleich(blatt.anzahl, 4, 'Arbeitsblatt mit zwei Fassungen: Seiten');
    p.pruefe(blatt.a4, 'Arbeitsblatt: A4');
    // By hand: q = √(0,25² + 0,75²) = √0,625 ≈ 0,7906; B at 0,2: √(0,04 + 0,64) = √0,68 ≈ 0,8246.
    const erwartet = [['A', '0,25', '0,7906'], ['B', '0,2', '0,8246']];
    erwartet.forEach(([name, f, q], i) => {
        const aufgaben = blatt.seiten[2 * i] || '', loesungen = blatt.seiten[2 * i + 1] || '';
        p.pruefe(aufgaben.includes(`Fassung ${name}`) && aufgaben.includes('Name:') &&
                 aufgaben.includes('Aufgabe 1') && aufgaben.includes('Aufgabe 5') &&
                 aufgaben.includes(`f = ${f}`) && aufgaben.includes(`Verkürzung ${f}, 30 Polygone`) &&
                 !aufgaben.includes('Lösungen'),
                 `Fassung ${name}: Aufgaben mit ihren Zahlen (${aufgaben.slice(0, 160)} …)`);
        p.pruefe(loesungen.startsWith('Lösungen') && loesungen.includes(`Fassung ${name}`) &&
                 loesungen.includes(`q = ${q}`),
                 `Fassung ${name}: Lösungen mit q = ${q} (${loesungen.slice(0, 160)} …)`);
    });

    // The print over, the page prints the figure again.
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    await T.klicke(page, await T.steuerelement(page, 'Drucken …', 'button'));
    p.gleich(await page.evaluate(() => window.druckaufrufe), 2, 'Drucken … der Figur: Aufrufe');
    const figurdruck = pdfSeiten(Buffer.from(await page.pdf({format: 'A4'})), ordner, 'figur.pdf');
    p.gleich(figurdruck.anzahl, 1, 'Druck der Figur: eine Seite');
    p.pruefe((figurdruck.seiten[0] || '').includes('Torlinen – 4 Ecken, Verkürzung 0,25, 30 Polygone') &&
             !(figurdruck.seiten[0] || '').includes('Aufgabe'),
             `Druck der Figur: die Unterschrift, keine Aufgaben (${figurdruck.seiten[0]})`);

    // The worksheet's figure is the one on the screen: with the beetles' curves
    // shown (F4), its drawing has their blue-green path, and without, none.
    const kurvenImBlatt = () => page.evaluate(() =>
        document.querySelectorAll('#blattdruck figure svg path[stroke="#008c8c"]').length);
    p.gleich(await kurvenImBlatt(), 0, 'Arbeitsblatt ohne Verfolgungskurve: kein blaugrüner Pfad');
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    await page.keyboard.press('F4');
    await T.klicke(page, await T.steuerelement(page, 'Arbeitsblatt …', 'button'));
    await T.klicke(page, await page.$('#blattdrucken'));
    p.gleich(await kurvenImBlatt(), 2, 'Arbeitsblatt mit Verfolgungskurve (F4): ein Pfad je Fassung');
    p.gleich(page.meldungen, [], 'Fehler auf der Konsole');
    if (!process.env.TORLINEN_BLATT_BEHALTEN) fs.rmSync(ordner, {recursive: true, force: true});
    else console.log(ordner);
});
