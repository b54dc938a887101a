// What every browser test shares: the browser started with the network cut
// off (Debian's chromium headless by default), the page opened from file://
// with its settings in the address, a count of what it asked for, its
// accessibility tree as a list, and the checks' frame and reporting.
//
// TORLINEN_BROWSER chooses the engine: chromium, firefox (Debian's
// firefox-esr through WebDriver BiDi) or webkit (WebKitGTK's MiniBrowser
// through its WebDriver, on an Xvfb of its own). Puppeteer's Page serves the
// first two; for WebKit webdriver.js offers the part of it that the
// engine-neutral tests (tst_pixel.js, tst_bedienung.js) use.
//
// Each test is a script of its own, run by CTest as
//   node tests/web/<test>.js PAGE [more paths …]
// It exits 0 when all its checks pass, 1 when one fails, and 77 (skipped)
// only when the browser is not installed here.
'use strict';

const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {lesePng} = require('./png');
const {WebDriverBrowser} = require('./webdriver');

const SKIP = 77;
const BROWSER = process.env.TORLINEN_BROWSER || 'chromium';
const CHROMIUM = process.env.TORLINEN_CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.TORLINEN_FIREFOX || '/usr/bin/firefox-esr';
const WEBKITTREIBER = process.env.TORLINEN_WEBKITTREIBER || '/usr/bin/WebKitWebDriver';
const MINIBROWSER = process.env.TORLINEN_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// A proxy that answers nowhere: every request beyond the page's own file fails.
const NIRGENDS = '127.0.0.1:9';

let puppeteer;
try {
    puppeteer = require('puppeteer-core');
} catch (e) {
    console.error('puppeteer-core fehlt: tests/web/einrichten build/webtreiber ausführen (' +
                  e.message + ')');
    process.exit(1);
}

// The page the test opens; a missing page is a fault of the build, not a reason to skip.
function seite(pfad) {
    if (!pfad || !fs.existsSync(pfad)) {
        console.error('build/web/torlinen.html fehlt: script/web bauen');
        process.exit(1);
    }
    return path.resolve(pfad);
}

// Failed checks are collected, so that one run names every fault.
class Pruefung {
    constructor(name) {
        this.name = name;
        this.fehler = [];
        this.anzahl = 0;
    }
    pruefe(bedingung, text) {
        ++this.anzahl;
        if (!bedingung) {
            this.fehler.push(text);
            console.error('FEHLER: ' + text);
        }
        return !!bedingung;
    }
    gleich(ist, soll, text) {
        const a = JSON.stringify(ist);
        const b = JSON.stringify(soll);
        return this.pruefe(a === b, `${text}: ${a}, erwartet ${b}`);
    }
    ende() {
        if (this.fehler.length) {
            console.error(`${this.name}: ${this.fehler.length} von ${this.anzahl} Prüfungen fehlgeschlagen`);
            process.exit(1);
        }
        console.log(`${this.name}: ${this.anzahl} Prüfungen bestanden`);
        process.exit(0);
    }
}

// A browser that cannot start fails the test where it is installed: only
// a missing program is a reason to skip.
function startfehler(name, programm, e) {
    const installiert = fs.existsSync(programm);
    console.error(`${name} startet nicht (${programm}${installiert ? '' : ' fehlt'}): ${e.message.split('\n')[0]}`);
    process.exit(installiert ? 1 : SKIP);
}

// The engine TORLINEN_BROWSER names, as the tests need it.
async function starteBrowser(zusatz = []) {
    if (BROWSER === 'firefox')
        return starteFirefox();
    if (BROWSER === 'webkit')
        return starteWebkit();
    if (BROWSER !== 'chromium') {
        console.error(`TORLINEN_BROWSER=${BROWSER}: erwartet chromium, firefox oder webkit`);
        process.exit(1);
    }
    return starteChromium(zusatz);
}

// Firefox headless with a new empty profile: every request through a proxy
// that answers nowhere, loopback included, and none of its own background
// traffic (updates, telemetry, safe browsing, captive portal checks).
async function starteFirefox() {
    const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-firefox-'));
    const [wirt, port] = NIRGENDS.split(':');
    const prefs = {
        'network.proxy.type': 1,
        'network.proxy.http': wirt, 'network.proxy.http_port': Number(port),
        'network.proxy.ssl': wirt, 'network.proxy.ssl_port': Number(port),
        'network.proxy.socks': wirt, 'network.proxy.socks_port': Number(port),
        'network.proxy.no_proxies_on': '', 'network.proxy.allow_hijacking_localhost': true,
        'network.dns.disablePrefetch': true, 'network.prefetch-next': false,
        'network.captive-portal-service.enabled': false, 'network.connectivity-service.enabled': false,
        'app.update.enabled': false, 'browser.safebrowsing.malware.enabled': false,
        'browser.safebrowsing.phishing.enabled': false, 'datareporting.policy.dataSubmissionEnabled': false,
        'toolkit.telemetry.enabled': false, 'extensions.update.enabled': false,
        // Timers at full pace in a window nobody looks at.
        'dom.min_background_timeout_value': 4, 'dom.timeout.enable_budget_timer_throttling': false,
    };
    let browser;
    try {
        browser = await puppeteer.launch({browser: 'firefox', executablePath: FIREFOX, protocol: 'webDriverBiDi',
                                          headless: true, userDataDir: profil, extraPrefsFirefox: prefs,
                                          defaultViewport: null, timeout: 60000});
    } catch (e) {
        fs.rmSync(profil, {recursive: true, force: true});
        startfehler('firefox', FIREFOX, e);
    }
    return mitProfil(browser, profil);
}

async function starteWebkit() {
    try {
        return await WebDriverBrowser.starte({treiber: WEBKITTREIBER, programm: MINIBROWSER});
    } catch (e) {
        startfehler('WebKitGTK', [WEBKITTREIBER, MINIBROWSER].find((d) => !fs.existsSync(d)) || MINIBROWSER, e);
    }
}

// The profile goes when the browser closes.
function mitProfil(browser, profil) {
    browser.profil = profil;
    const schliesse = browser.close.bind(browser);
    browser.close = async () => {
        await schliesse().catch(() => {});
        fs.rmSync(profil, {recursive: true, force: true});
    };
    return browser;
}

// Chromium as the tests need it: headless, a new empty profile, nothing
// reaching the network (a proxy that answers nowhere, loopback included),
// no background traffic of its own.
async function starteChromium(zusatz) {
    const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-chromium-'));
    const args = [
        '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--proxy-server=127.0.0.1:9', '--proxy-bypass-list=<-loopback>',
        '--disable-default-apps', '--disable-extensions', '--mute-audio',
        // Timers and frames at full pace although nobody looks at the screen.
        '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
        '--disable-backgrounding-occluded-windows',
        ...zusatz,
    ];
    let browser;
    try {
        browser = await puppeteer.launch({
            executablePath: CHROMIUM,
            headless: true,
            pipe: true,
            userDataDir: profil,
            args,
            ignoreDefaultArgs: ['--headless=new'],
            defaultViewport: null,
            timeout: 60000,
        });
    } catch (e) {
        fs.rmSync(profil, {recursive: true, force: true});
        startfehler('chromium', CHROMIUM, e);
    }
    return mitProfil(browser, profil);
}

// A tab whose every request is counted and, unless it reads a file or
// inline data, refused. WebKit's are counted by the proxy they all go to.
async function neueSeite(browser, {breite = 1600, hoehe = 1200, skalierung = 1} = {}) {
    const page = await browser.newPage();
    await page.setViewport({width: breite, height: hoehe, deviceScaleFactor: skalierung});
    if (BROWSER === 'webkit')
        return page;
    page.anfragen = [];
    page.meldungen = [];
    await page.setRequestInterception(true);
    page.on('request', (anfrage) => {
        const url = anfrage.url();
        page.anfragen.push(url);
        if (/^(file|data|blob):/.test(url))
            anfrage.continue();
        else
            anfrage.abort('blockedbyclient');
    });
    page.on('console', (m) => {
        if (m.type() === 'error')
            page.meldungen.push(m.text());
    });
    page.on('pageerror', (e) => page.meldungen.push(String(e)));
    return page;
}

// The address of the page with its settings: {polygonzahl: 60, farbig: true, …}.
function adresse(datei, einstellungen = {}) {
    const teile = [];
    for (const [name, wert] of Object.entries(einstellungen)) {
        if (wert === true)
            teile.push(name);
        else if (wert !== false && wert !== undefined)
            teile.push(`${name}=${wert}`);
    }
    return 'file://' + datei + (teile.length ? '#' + teile.join('&') : '');
}

// Opens the page afresh (a new document, not a jump within the old one) and
// waits for the first figure.
async function oeffne(page, url, wartezeit = 30000) {
    await page.goto('about:blank');
    const start = Date.now();
    await page.goto(url, {waitUntil: 'load', timeout: wartezeit});
    await page.waitForFunction(() => document.documentElement.dataset.bereit === 'ja',
                               {timeout: Math.max(1000, wartezeit - (Date.now() - start))});
}

async function stand(page) {
    return page.evaluate(() => window.torlinenStand());
}

async function meldung(page) {
    return page.evaluate(() => {
        const m = document.getElementById('meldung');
        if (!m)
            return null;
        const stil = getComputedStyle(m);
        const sichtbar = !m.hidden && stil.display !== 'none' && stil.visibility !== 'hidden' &&
                         m.getClientRects().length > 0;
        return {text: m.textContent.trim(), sichtbar, rolle: m.getAttribute('role')};
    });
}

// A control by its accessible name, as a screen reader finds it.
async function steuerelement(page, name, rolle) {
    const sel = rolle ? `aria/${name}[role="${rolle}"]` : `aria/${name}`;
    const el = await page.$(sel);
    if (!el)
        throw new Error(`kein Bedienelement „${name}“${rolle ? ' (' + rolle + ')' : ''} gefunden`);
    return el;
}

// How a screen reader speaks a track bar's value. Chromium's DevTools tree
// reports the control's own number as its value text, whatever aria-valuetext
// says, while the platform's accessibility interface passes aria-valuetext
// on: so it is read from the control a screen reader finds by that name.
async function gesprochen(page, name) {
    const el = await steuerelement(page, name, 'slider');
    return el.evaluate((e) => e.getAttribute('aria-valuetext') ?? String(e.value ?? e.getAttribute('aria-valuenow')));
}

// Clicks the middle of an element with the mouse, as a user does: the
// pointer moves there, presses and releases.
async function klicke(page, element) {
    await element.scrollIntoView();
    const box = await element.boundingBox();
    if (!box)
        throw new Error('das Element ist nicht zu sehen');
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.up();
}

// The canvas's pixels, RGBA row by row, as getImageData reads them.
async function leinwand(page) {
    const r = await page.evaluate(() => {
        const c = document.getElementById('figur');
        let ctx = c.getContext('2d');
        if (!ctx) {
            // Drawn through another kind of context: read its picture through a copy.
            const kopie = document.createElement('canvas');
            kopie.width = c.width;
            kopie.height = c.height;
            ctx = kopie.getContext('2d');
            ctx.imageSmoothingEnabled = false;
            ctx.drawImage(c, 0, 0);
        }
        const d = ctx.getImageData(0, 0, c.width, c.height).data;
        let s = '';
        for (let i = 0; i < d.length; i += 0x8000)
            s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
        const box = c.getBoundingClientRect();
        return {breite: c.width, hoehe: c.height, daten: btoa(s), cssBreite: box.width,
                cssHoehe: box.height};
    });
    r.daten = Buffer.from(r.daten, 'base64');
    return r;
}

// The canvas as the screen shows it: its part of a screenshot of the
// viewport, RGBA row by row in device pixels. It must lie wholly in view.
async function bildschirm(page) {
    const box = await page.evaluate(() => {
        const c = document.getElementById('figur');
        const r = c.getBoundingClientRect();
        const f = window.devicePixelRatio || 1;
        return {x: Math.round((r.left + c.clientLeft) * f), y: Math.round((r.top + c.clientTop) * f),
                breite: Math.round(c.clientWidth * f), hoehe: Math.round(c.clientHeight * f)};
    });
    const bild = lesePng(Buffer.from(await page.screenshot({type: 'png'})));
    if (box.x < 0 || box.y < 0 || box.x + box.breite > bild.breite || box.y + box.hoehe > bild.hoehe)
        throw new Error(`die Leinwand liegt nicht ganz im Bild (${JSON.stringify(box)})`);
    const daten = Buffer.alloc(box.breite * box.hoehe * 4);
    for (let y = 0; y < box.hoehe; ++y)
        bild.daten.copy(daten, 4 * y * box.breite, 4 * ((box.y + y) * bild.breite + box.x),
                        4 * ((box.y + y) * bild.breite + box.x + box.breite));
    return {breite: box.breite, hoehe: box.hoehe, daten};
}

// The desktop program's PNG of a scene, `torlinen --speichern`, read back:
// {groesse: '400x400', polygonzahl, eckenzahl, verkuerzung: '0,05', farbe:
// 'schwarz'|'rot'|'farbig', verfolgung: true}; with another ending that file, as text.
function desktopbild(programm, s, ordner, endung = 'png') {
    const ziel = path.join(ordner, 'desktop.' + endung);
    const args = ['--groesse', s.groesse, '--polygonzahl', String(s.polygonzahl), '--eckenzahl',
                  String(s.eckenzahl), '--verkuerzung', s.verkuerzung];
    if (s.farbe && s.farbe !== 'schwarz')
        args.push('--' + s.farbe);
    if (s.verfolgung)
        args.push('--verfolgung');
    execFileSync(programm, [...args, '--speichern', ziel],
                 {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}, stdio: ['ignore', 'ignore', 'inherit']});
    const daten = fs.readFileSync(ziel);
    return endung === 'png' ? lesePng(daten) : daten.toString();
}

// Whether the engine's driver shows the page's accessibility tree: only
// chromium's (puppeteer reads it through CDP).
const zugangsbaum = BROWSER === 'chromium';

// Every node of the page's accessibility tree, the uninteresting ones too,
// flattened in document order: all that a screen reader can reach.
async function zugangsknoten(page) {
    const liste = [];
    const sammle = (knoten) => {
        if (!knoten)
            return;
        liste.push(knoten);
        for (const k of knoten.children || [])
            sammle(k);
    };
    sammle(await page.accessibility.snapshot({interestingOnly: false}));
    return liste;
}

// A test's frame: its checks under `name`, made by `schritte(p, browser)` in
// a browser of their own, which is closed however they end; then the
// verdict. An error that escapes fails the test with its stack.
function pruefeImBrowser(name, schritte) {
    (async () => {
        const p = new Pruefung(name);
        const browser = await starteBrowser();
        try {
            await schritte(p, browser);
        } finally {
            await browser.close();
        }
        p.ende();
    })().catch((e) => {
        console.error(e.stack || String(e));
        process.exit(1);
    });
}

module.exports = {SKIP, BROWSER, seite, Pruefung, starteBrowser, neueSeite, adresse, oeffne, stand, meldung,
                  steuerelement, gesprochen, klicke, leinwand, bildschirm, desktopbild, zugangsbaum, zugangsknoten,
                  pruefeImBrowser};
