// The page's Content-Security-Policy: everything the page does itself runs
// without a single violation (loading its WebAssembly, the help with its
// pictures, saving as PNG and SVG, copying, the menu, printing), and what
// it does not do is refused and reported: a script or a style slipped into
// the page, eval, a style in the markup, a request for any address, even
// the page's own file, an image from elsewhere.
//   node tst_schutz.js PAGE
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const T = require('./treiber');

const datei = T.seite(process.argv[2]);

// What a slipped-in part tries, and the directive that is to refuse it: each
// is run in the page, then asked whether it took effect.
const FREMDES = [
    {was: 'ein eingeschobenes Skript', richtlinie: 'script-src-elem',
     tue: () => { const s = document.createElement('script'); s.textContent = 'window.gelaufen = true;';
                  document.body.appendChild(s); },
     wirkt: () => window.gelaufen === true},
    {was: 'ein Skript in einem Attribut', richtlinie: 'script-src-attr',
     tue: () => { const b = document.createElement('button'); b.setAttribute('onclick', 'window.gelaufen = true');
                  document.body.appendChild(b); b.click(); b.remove(); },
     wirkt: () => window.gelaufen === true},
    {was: 'Text als Skript (setTimeout mit Text)', richtlinie: 'script-src',
     tue: () => { setTimeout('window.gelaufen = true;', 0); },
     wirkt: () => window.gelaufen === true},
    {was: 'ein eingeschobener Stil', richtlinie: 'style-src-elem',
     tue: () => { const s = document.createElement('style'); s.textContent = '#titel { color: rgb(255, 0, 0); }';
                  document.head.appendChild(s); },
     wirkt: () => getComputedStyle(document.getElementById('titel')).color === 'rgb(255, 0, 0)'},
    {was: 'ein Stil im Markup', richtlinie: 'style-src-attr',
     tue: () => { document.getElementById('kopf').insertAdjacentHTML('beforeend', '<span id="fremd" style="color: rgb(255, 0, 0)">x</span>'); },
     wirkt: () => getComputedStyle(document.getElementById('fremd')).color === 'rgb(255, 0, 0)'},
    // Firefox lets a file:// page read its own file whatever connect-src says.
    {was: 'eine Anfrage an die eigene Datei', richtlinie: 'connect-src', ausser: 'firefox',
     tue: async () => { try { await fetch(location.href.replace(/#.*/, '')); window.gelaufen = true; } catch (_) { /* refused */ } },
     wirkt: () => window.gelaufen === true},
    {was: 'eine Anfrage ins Netz', richtlinie: 'connect-src',
     tue: async () => { try { await fetch('http://127.0.0.1:9/'); window.gelaufen = true; } catch (_) { /* refused */ } },
     wirkt: () => window.gelaufen === true},
    {was: 'ein Bild aus dem Netz', richtlinie: 'img-src',
     tue: () => new Promise((fertig) => { const i = new Image(); i.onload = () => { window.gelaufen = true; fertig(); };
                                           i.onerror = () => fertig(); i.src = 'http://127.0.0.1:9/bild.png'; }),
     wirkt: () => window.gelaufen === true},
];

async function verstoesse(page) {
    return page.evaluate(() => window.verstoesse.splice(0));
}

async function taste(page, code) {
    await page.keyboard.down('Control');
    await page.keyboard.press(code);
    await page.keyboard.up('Control');
}

// A tab whose downloads land in `ordner`, as each engine lets a test say so;
// null where it cannot (WebKit's WebDriver).
async function seiteMitLadeordner(browser, ordner) {
    if (T.BROWSER === 'chromium') {
        const sitzung = await browser.target().createCDPSession();
        await sitzung.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: ordner});
        return {page: await T.neueSeite(browser), laedt: true};
    }
    if (T.BROWSER === 'firefox') {
        const kontext = await browser.createBrowserContext({downloadBehavior: {policy: 'allow', downloadPath: ordner}});
        return {page: await T.neueSeite(kontext), laedt: true};
    }
    return {page: await T.neueSeite(browser), laedt: false};
}

const SPUREN = () => {
    window.verstoesse = [];
    document.addEventListener('securitypolicyviolation',
                              (e) => window.verstoesse.push(`${e.effectiveDirective}: ${e.blockedURI}`));
};

T.pruefeImBrowser('schutz', async (p, browser) => {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-schutz-'));
    const {page, laedt} = await seiteMitLadeordner(browser, ordner);
    const vorDemLaden = await page.evaluateOnNewDocument(SPUREN).then(() => true, () => false);
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 30, eckenzahl: 6}));
    const s = await T.stand(page);
    p.pruefe(s && s.zeichnungen >= 1, 'die Seite lädt ihr Rechenwerk und zeichnet');
    if (vorDemLaden) {
        p.gleich(await verstoesse(page), [], 'beim Laden: Verstöße gegen die Richtlinie');
    } else {
        // The loading itself is then checked by its outcome only: the core ran.
        console.log(`${T.BROWSER}: kein Skript vor dem Laden möglich, Verstöße erst ab dem fertigen Laden gezählt`);
        await page.evaluate(SPUREN);
    }

    // The help with its inline pictures, with the key and with the button.
    await page.keyboard.press('F1');
    // Every picture the help holds, each drawn.
    await page.waitForFunction(() => {
        const orte = document.querySelectorAll('#hilfe [data-bild]');
        return orte.length > 0 && document.querySelectorAll('#hilfe [data-bild] svg').length === orte.length;
    });
    await T.klicke(page, await page.$('#hilfezu'));
    await T.klicke(page, await page.$('#hilfeknopf'));
    await page.waitForFunction(() => document.getElementById('hilfe').open);
    // The pictures' labels keep their spaces by the style sheet, not by markup.
    p.gleich(await page.evaluate(() => getComputedStyle(document.querySelector('#hilfe svg text')).whiteSpace),
             'pre', 'die Beschriftungen der Hilfebilder behalten ihre Leerzeichen');
    await page.keyboard.press('Escape');

    // Both kinds of file, downloaded through blob: addresses.
    for (const knopf of ['#alspng', '#alssvg']) {
        await T.klicke(page, await page.$('#speichern'));
        await page.waitForSelector('#speicherdialog[open]');
        await T.klicke(page, await page.$(knopf));
    }
    const fertig = () => fs.readdirSync(ordner).filter((n) => !/\.(part|crdownload)$/.test(n));
    if (laedt) {
        for (let i = 0; i < 100 && fertig().length < 2; ++i)
            await new Promise((r) => setTimeout(r, 100));
        p.gleich(fertig().length, 2, 'zwei Dateien heruntergeladen');
    } else {
        console.log(`${T.BROWSER}: kein Ordner für Downloads einstellbar, nur auf Verstöße geprüft`);
    }
    fs.rmSync(ordner, {recursive: true, force: true});

    // The figure's menu by a right click, copying, and the print page.
    const figur = await page.$('#figur');
    const box = await figur.boundingBox();
    await page.mouse.click(box.x + 50, box.y + 50, {button: 'right'});
    await page.waitForFunction(() => !document.getElementById('kontextmenue').hidden);
    await page.keyboard.press('Escape');
    await taste(page, 'KeyC');
    await page.evaluate(() => { window.print = () => {}; });
    await taste(page, 'KeyP');
    // The print page as the engine sets it, where its driver can have it set.
    try {
        await page.emulateMediaType('print');
    } catch (e) {
        console.log(`${T.BROWSER}: kein Druckmedium einstellbar (${e.message.split('\n')[0]})`);
    }
    try {
        const pdf = await page.pdf({format: 'A4'});
        p.pruefe(pdf.length > 1000, 'die Druckseite wird gesetzt');
    } catch (e) {
        console.log(`${T.BROWSER}: setzt keine Druckseite für den Test (${e.message.split('\n')[0]})`);
    }
    await page.emulateMediaType(null).catch(() => {});
    await new Promise((r) => setTimeout(r, 300));
    p.gleich(await verstoesse(page), [], 'bei der Arbeit mit der Seite: Verstöße gegen die Richtlinie');
    if (T.BROWSER === 'webkit')
        console.log('webkit: sein WebDriver zeigt keine Konsole, die Fehler dort ungeprüft');
    else
        p.gleich(page.meldungen, [], 'Fehler auf der Konsole');

    for (const f of FREMDES) {
        if (f.ausser === T.BROWSER) {
            console.log(`${T.BROWSER}: „${f.was}“ übergangen, die Engine wendet ${f.richtlinie} darauf nicht an`);
            continue;
        }
        await page.evaluate(() => { window.gelaufen = false; });
        await page.evaluate(f.tue);
        await new Promise((r) => setTimeout(r, 200));
        p.pruefe(!(await page.evaluate(f.wirkt)), `${f.was} wirkt nicht`);
        const gemeldet = await verstoesse(page);
        p.pruefe(gemeldet.some((v) => v.startsWith(f.richtlinie + ':')),
                 `${f.was} wird als Verstoß gegen ${f.richtlinie} gemeldet (${gemeldet})`);
    }
    const netz = page.anfragen.filter((u) => !/^(file|data|blob|about):/.test(u));
    p.gleich(netz, [], 'Anfragen ins Netz, die der Browser auch nur versucht hat');
    p.pruefe((await T.stand(page)).zeichnungen >= 1, 'die Lektion läuft danach weiter');
});
