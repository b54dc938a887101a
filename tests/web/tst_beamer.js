// The projector's view and the simulation's animation on the page: "#beamer" in
// the address and the check box "Beamer" (clicked with the mouse, and F3)
// draw the desktop's --beamer figure pixel for pixel and write it into the
// address; "#beamer=xyz" keeps what was shown and says why; "Animation
// speichern" downloads the GIF the desktop's --animation writes, byte for byte.
//   node tst_beamer.js PAGE PROGRAM
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const T = require('./treiber');
const {lesePng, unterschiede} = require('./png');

const datei = T.seite(process.argv[2]);
const programm = process.argv[3];

const SZENE = {polygonzahl: 9, eckenzahl: 6, verkuerzung: '0,1', farbig: true, groesse: '300x240'};

function desktop(ordner, name, zusatz) {
    const ziel = path.join(ordner, name);
    const art = name.endsWith('.gif') ? '--animation' : '--speichern';
    execFileSync(programm, ['--groesse', SZENE.groesse, '--polygonzahl', String(SZENE.polygonzahl),
                            '--eckenzahl', String(SZENE.eckenzahl), '--verkuerzung', SZENE.verkuerzung,
                            '--farbig', ...zusatz, art, ziel],
                 {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}, stdio: ['ignore', 'ignore', 'inherit']});
    return fs.readFileSync(ziel);
}

function gleichesBild(p, was, bild, leinwand) {
    if (!p.gleich([leinwand.breite, leinwand.hoehe], [bild.breite, bild.hoehe], `${was}: Größe`))
        return;
    const u = unterschiede(bild, leinwand);
    p.pruefe(u.anzahl === 0, `${was}: ${u.anzahl} Pixel anders als am Desktop, zuerst ${u.liste.join('; ')}`);
}

// After the next two frames: the page draws a change once a frame.
async function gezeichnet(page) {
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// The smallest text in the side panel, in CSS pixels as it is drawn.
async function kleinsteSchrift(page) {
    return page.evaluate(() => {
        const groessen = [];
        for (const e of document.querySelectorAll('#leiste *')) {
            if (!e.getClientRects().length ||
                ![...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim()))
                continue;
            groessen.push(parseFloat(getComputedStyle(e).fontSize) * (e.currentCSSZoom || 1));
        }
        return Math.min(...groessen);
    });
}

async function haken(page) {
    return page.evaluate(() => document.getElementById('beamer').checked);
}

// A click on the page's button, the download caught where it lands.
async function herunterladen(browser, page, ordner, knopf) {
    const sitzung = await browser.target().createCDPSession();
    await sitzung.send('Browser.setDownloadBehavior',
                       {behavior: 'allowAndName', downloadPath: ordner, eventsEnabled: true});
    let name = null;
    const fertig = new Promise((erfuellt, abgelehnt) => {
        const frist = setTimeout(() => abgelehnt(new Error('kein Download binnen 20 s')), 20000);
        sitzung.on('Browser.downloadWillBegin', (e) => { name = e.suggestedFilename; });
        sitzung.on('Browser.downloadProgress', (e) => {
            if (e.state === 'completed' || e.state === 'canceled') {
                clearTimeout(frist);
                erfuellt(e);
            }
        });
    });
    fertig.catch(() => {});
    await T.klicke(page, knopf);
    const e = await fertig;
    await sitzung.detach();
    return {e, name, inhalt: fs.readFileSync(path.join(ordner, e.guid))};
}

T.pruefeImBrowser('beamer', async (p, browser) => {
    const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-beamer-'));
    try {
        const mit = lesePng(desktop(ordner, 'mit.png', ['--beamer']));
        const ohne = lesePng(desktop(ordner, 'ohne.png', []));
        const page = await T.neueSeite(browser);

        // Opened with #beamer: the box is ticked and the figure is the desktop's.
        await T.oeffne(page, T.adresse(datei, {...SZENE, beamer: true}));
        p.pruefe(await haken(page), '#beamer: „Beamer“ angekreuzt');
        gleichesBild(p, '#beamer', mit, await T.leinwand(page));
        const gross = await kleinsteSchrift(page);
        p.pruefe(gross >= 18, `#beamer: die kleinste Schrift der Seitenleiste ${gross} px, mindestens 18`);

        // #beamer=xyz: the reader's note, and the figure as the lesson starts it.
        await T.oeffne(page, T.adresse(datei, {...SZENE, beamer: 'xyz'}));
        const m = await T.meldung(page);
        p.pruefe(m && m.sichtbar && m.text.includes('beamer=xyz (nimmt keinen Wert)') &&
                 m.text.includes('Beamer aus'), `#beamer=xyz: die Meldung (${m && m.text})`);
        p.pruefe(!(await haken(page)), '#beamer=xyz: „Beamer“ nicht angekreuzt');
        gleichesBild(p, '#beamer=xyz', ohne, await T.leinwand(page));

        // The box clicked with the mouse: on, into the address; F3: off again.
        await T.oeffne(page, T.adresse(datei, SZENE));
        gleichesBild(p, 'ohne Beamer', ohne, await T.leinwand(page));
        await T.klicke(page, await T.steuerelement(page, 'Beamer', 'checkbox'));
        p.pruefe(await haken(page), 'Klick: „Beamer“ angekreuzt');
        await gezeichnet(page);
        gleichesBild(p, 'Klick auf „Beamer“', mit, await T.leinwand(page));
        await page.waitForFunction(() => /(^#|&)beamer(&|$)/.test(location.hash), {timeout: 5000})
            .catch(() => p.pruefe(false, 'Klick: „beamer“ steht nicht in der Adresse'));
        await page.keyboard.press('F3');
        p.pruefe(!(await haken(page)), 'F3: „Beamer“ nicht mehr angekreuzt');
        await gezeichnet(page);
        gleichesBild(p, 'F3', ohne, await T.leinwand(page));
        p.gleich(await kleinsteSchrift(page), 12, 'F3: die kleinste Schrift der Seitenleiste wie vorher');
        await page.keyboard.press('F3');

        // The animation: the desktop's --animation, byte for byte.
        const film = desktop(ordner, 'film.gif', ['--beamer']);
        const knopf = await T.steuerelement(page, 'Animation speichern', 'button');
        const {e, name, inhalt} = await herunterladen(browser, page, ordner, knopf);
        if (p.gleich(e.state, 'completed', 'Animation: Zustand des Downloads')) {
            p.gleich(name, 'Torlinen-6-Ecken-0,1-9.gif', 'Animation: der Name');
            p.gleich(inhalt.subarray(0, 6).toString('latin1'), 'GIF89a', 'Animation: ein GIF');
            p.pruefe(Buffer.compare(inhalt, film) === 0,
                     `Animation: ${inhalt.length} Bytes, die des Desktops ${film.length}, gleich`);
        }
    } finally {
        fs.rmSync(ordner, {recursive: true, force: true});
    }
});
