// The link for a class, as a teacher hands it out from a school server:
// "Link kopieren" puts the address with the settings on the clipboard where
// the browser lets the page write it (read back there), and where it does
// not (the right denied, or plain http, no secure context) says so and shows
// the address selected in a field that Strg+C copies; "QR-Code" shows that
// address as a code, read back from the canvas and from the screen and
// decoded to the exact address, at least 600 device pixels a side with its
// quiet zone, black on white, the address under it, in a dialog with a name
// that the keyboard enters and Escape leaves (the help behind it stays),
// and that grows with the window. From file:// and for an
// address longer than any code holds, a note says why instead.
// The page comes from a small HTTP server of the test's own, which is the
// browser's only proxy too: a made-up school server's name reaches it, and
// nothing reaches the network.
//   node tst_teilen.js PAGE
'use strict';

const fs = require('fs');
const http = require('http');
const T = require('./treiber');
const {lesePng} = require('./png');

let jsQR;
try {
    jsQR = require('jsqr');
} catch (e) {
    console.error('jsqr fehlt: tests/web/einrichten build/webtreiber ausführen (' + e.message + ')');
    process.exit(1);
}

const datei = T.seite(process.argv[2]);
const inhalt = fs.readFileSync(datei);

const SZENE = {polygonzahl: 120, eckenzahl: 6, verkuerzung: '0,05', farbig: true};
// Plain http under a name of the school's network: no secure context.
const SCHULSERVER = 'schulserver.test';
const MINDESTENS = 600;
const WERTE = ['polygonzahl', 'eckenzahl', 'verkuerzung', 'rot', 'farbig', 'schwarzweiss', 'spirale', 'simulation',
               'schrittweite', 'verzoegerung'];

// The page for /torlinen.html on the hosts in `wirte`, whatever the query.
function starteServer(wirte) {
    const server = http.createServer((anfrage, antwort) => {
        const url = new URL(anfrage.url, 'http://' + anfrage.headers.host);
        if (wirte.includes(url.host) && url.pathname === '/torlinen.html' && anfrage.method === 'GET') {
            antwort.writeHead(200, {'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store'});
            antwort.end(inhalt);
        } else {
            antwort.writeHead(404);
            antwort.end();
        }
    });
    return new Promise((fertig) => server.listen(0, '127.0.0.1', () => fertig(server)));
}

function einstellungen(s) {
    return Object.entries(s).map(([n, w]) => (w === true ? n : `${n}=${w}`)).join('&');
}

async function neueSeite(browser, {breite = 1280, hoehe = 720, skalierung = 1} = {}) {
    const page = await browser.newPage();
    await page.setViewport({width: breite, height: hoehe, deviceScaleFactor: skalierung});
    page.anfragen = [];
    page.meldungen = [];
    page.on('request', (a) => page.anfragen.push(a.url()));
    page.on('console', (m) => {
        if (m.type() === 'error')
            page.meldungen.push(m.text());
    });
    page.on('pageerror', (e) => page.meldungen.push(String(e)));
    return page;
}

// The page asked for nothing but its own document and reported no fault.
function pruefeSauber(p, page, was) {
    const fremd = page.anfragen.filter((u) => !/^(data|blob):|^about:blank$/.test(u) &&
                                              !/^(https?|file):\/\/[^#?]*\/torlinen\.html([?#]|$)/.test(u));
    p.gleich(fremd, [], `${was}: weitere Anfragen der Seite`);
    p.gleich(page.meldungen, [], `${was}: Fehlermeldungen im Browser`);
}

async function werte(page) {
    const s = await T.stand(page);
    return Object.fromEntries(WERTE.map((n) => [n, s[n]]));
}

async function knopf(page, id) {
    const e = await page.$('#' + id);
    if (!e)
        throw new Error(`kein Knopf #${id}`);
    return e;
}

// One polygon more through the diagonal button's upper half, as a user
// clicks it: the address must follow a change made on the page.
async function einsMehr(page) {
    const e = await knopf(page, 'stufe0');
    await e.scrollIntoView();
    const b = await e.boundingBox();
    await page.mouse.click(b.x + b.width * 0.25, b.y + b.height * 0.25);
}

async function hinweis(page) {
    return page.evaluate(() => {
        const h = document.getElementById('linkhinweis');
        const r = h.getBoundingClientRect();
        return {text: h.textContent, sichtbar: r.width > 0 && r.height > 0 && r.top >= 0 && r.bottom <= innerHeight};
    });
}

// The clipboard as another page of the same browser reads it (one that may).
class Ablage {
    constructor(browser, url) {
        this.browser = browser;
        this.url = url;
    }
    async erlaube(sitzung) {
        for (const name of ['clipboard-read', 'clipboard-write'])
            await sitzung.send('Browser.setPermission',
                               {permission: {name}, setting: 'granted', origin: new URL(this.url).origin});
    }
    async seite() {
        if (!this.page) {
            this.page = await this.browser.newPage();
            await this.page.goto(this.url, {waitUntil: 'load'});
        }
        await this.page.bringToFront();
        return this.page;
    }
    // What it holds, once it holds something else than `bisher` (the page
    // writes it asynchronously), or after five seconds whatever it holds.
    async lies(bisher = null) {
        const page = await this.seite();
        return page.evaluate(async (alt) => {
            let text = null;
            for (let versuch = 0; versuch < 50; ++versuch) {
                try {
                    text = await navigator.clipboard.readText();
                    if (text !== alt)
                        return text;
                } catch (e) {
                    text = 'FEHLER: ' + e;
                }
                await new Promise((r) => setTimeout(r, 100));
            }
            return text;
        }, bisher);
    }
    async schreibe(text) {
        const page = await this.seite();
        await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    }
}

// The page's right to write the clipboard (file:// has no origin to name:
// then every origin's); the reading page keeps its own. The browser keeps
// them while the session that set them is open.
async function rechte(browser, ablage, origin, setting) {
    browser.rechte = browser.rechte || await browser.target().createCDPSession();
    const sitzung = browser.rechte;
    await sitzung.send('Browser.resetPermissions');
    if (setting) {
        const ziel = origin === 'null' ? {} : {origin};
        await sitzung.send('Browser.setPermission', {permission: {name: 'clipboard-write'}, setting, ...ziel});
    }
    await ablage.erlaube(sitzung);
}

// "Link kopieren" by the mouse after a change on the page; where the
// browser lets the page write, the clipboard holds the address as the bar
// shows it; where not, the field holds it selected, Strg+C copies it, and
// nothing else changed.
async function kopieren(p, browser, ablage, fall) {
    await rechte(browser, ablage, new URL(fall.url).origin, fall.recht);
    const page = await neueSeite(browser);
    await T.oeffne(page, fall.url);
    await einsMehr(page);
    const vorher = await werte(page);
    await ablage.schreibe('vorher');
    await page.bringToFront();
    await T.klicke(page, await knopf(page, 'linkkopieren'));
    await page.waitForFunction(() => document.getElementById('linkhinweis').textContent !== '', {timeout: 10000});
    const ist = await page.evaluate(() => {
        const f = document.getElementById('linkfeld');
        return {href: location.href, feld: !f.hidden && f.getClientRects().length > 0, wert: f.value,
                auswahl: [f.selectionStart, f.selectionEnd], fokus: document.activeElement.id,
                dialog: document.getElementById('qrdialog').open};
    });
    const was = `Link kopieren (${fall.was})`;
    p.pruefe(ist.href.includes('polygonzahl=121&'), `${was}: die Adresse folgt der Änderung: ${ist.href}`);
    const h = await hinweis(page);
    p.pruefe(fall.hinweis.test(h.text) && h.sichtbar, `${was}: der Hinweis ${fall.hinweis} ist zu sehen: ${JSON.stringify(h)}`);
    if (fall.kopiert) {
        p.gleich(await ablage.lies('vorher'), ist.href, `${was}: die Zwischenablage`);
        p.gleich(ist.feld, false, `${was}: ein Feld zum Kopieren von Hand ist zu sehen`);
        p.gleich(await werte(page), vorher, `${was}: die Einstellungen bleiben`);
        // In a simulation, whose count the address takes only when it stops: the
        // link is the figure shown at the click, and the bar shows it too.
        await page.bringToFront();
        await T.klicke(page, await knopf(page, 'simulation'));
        await new Promise((r) => setTimeout(r, 500));
        await T.klicke(page, await knopf(page, 'linkkopieren'));
        const imLauf = await ablage.lies(ist.href);
        await page.bringToFront();
        const zahl = Number((/polygonzahl=(\d+)/.exec(imLauf) || [])[1]);
        p.pruefe(zahl !== 121 && zahl >= 1 && zahl <= 200, `${was}: der Link im Lauf der Simulation: ${imLauf}`);
        p.gleich(await page.evaluate(() => location.href), imLauf, `${was}: die Adresse im Lauf der Simulation`);
        await T.klicke(page, await knopf(page, 'simulation'));
    } else {
        p.gleich([ist.feld, ist.wert, ist.auswahl, ist.fokus], [true, ist.href, [0, ist.href.length], 'linkfeld'],
                 `${was}: das Feld (zu sehen, sein Text, markiert, im Fokus)`);
        p.gleich(await ablage.lies(), 'vorher', `${was}: die Zwischenablage vor Strg+C`);
        await page.bringToFront();
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyC');
        await page.keyboard.up('Control');
        p.gleich(await ablage.lies('vorher'), ist.href, `${was}: die Zwischenablage nach Strg+C im Feld`);
        p.gleich(await werte(page), vorher, `${was}: die Einstellungen bleiben`);
    }
    p.gleich(ist.dialog, false, `${was}: ein Dialog ist offen`);
    pruefeSauber(p, page, was);
    await page.close();
}

// What the canvas holds: only black and white, the dark modules' box, and
// the decoded text.
function lesecode(bild) {
    let links = bild.breite, rechts = -1, oben = bild.hoehe, unten = -1;
    let andere = 0;
    for (let y = 0; y < bild.hoehe; ++y)
        for (let x = 0; x < bild.breite; ++x) {
            const i = 4 * (y * bild.breite + x);
            const [r, g, b, a] = bild.daten.subarray(i, i + 4);
            if (r === 0 && g === 0 && b === 0 && a === 255) {
                links = Math.min(links, x);
                rechts = Math.max(rechts, x);
                oben = Math.min(oben, y);
                unten = Math.max(unten, y);
            } else if (!(r === 255 && g === 255 && b === 255 && a === 255)) {
                ++andere;
            }
        }
    const gelesen = jsQR(new Uint8ClampedArray(bild.daten.buffer, bild.daten.byteOffset, bild.daten.length),
                         bild.breite, bild.hoehe);
    return {andere, box: {links, rechts, oben, unten}, text: gelesen ? gelesen.data : null,
            version: gelesen ? gelesen.version : 0};
}

async function leinwand(page) {
    const r = await page.evaluate(() => {
        const c = document.getElementById('qrbild');
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let s = '';
        for (let i = 0; i < d.length; i += 0x8000)
            s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
        return {breite: c.width, hoehe: c.height, daten: btoa(s)};
    });
    r.daten = Buffer.from(r.daten, 'base64');
    return r;
}

// The code's part of a screenshot, in device pixels.
async function bildschirm(page, box) {
    const bild = lesePng(Buffer.from(await page.screenshot({type: 'png'})));
    const daten = Buffer.alloc(box.breite * box.hoehe * 4);
    for (let y = 0; y < box.hoehe; ++y)
        bild.daten.copy(daten, 4 * y * box.breite, 4 * ((box.y + y) * bild.breite + box.x),
                        4 * ((box.y + y) * bild.breite + box.x + box.breite));
    return {breite: box.breite, hoehe: box.hoehe, daten};
}

async function qrLage(page) {
    return page.evaluate(() => {
        const f = window.devicePixelRatio;
        const d = document.getElementById('qrdialog');
        const c = document.getElementById('qrbild').getBoundingClientRect();
        const a = document.getElementById('qradresse');
        const ar = a.getBoundingClientRect();
        // The dialog's own box, which scrolls what it cannot show.
        const dr = d.getBoundingClientRect();
        const innen = {oben: dr.top + d.clientTop, unten: dr.top + d.clientTop + d.clientHeight};
        const aktiv = document.activeElement;
        return {
            offen: d.open, fokusImDialog: d.contains(aktiv), fokus: aktiv.id,
            x: Math.round(c.left * f), y: Math.round(c.top * f), breite: Math.round(c.width * f),
            hoehe: Math.round(c.height * f), pixel: document.getElementById('qrbild').width,
            imFenster: c.left >= 0 && c.top >= innen.oben - 0.5 && c.right <= innerWidth && c.bottom <= innen.unten + 0.5 &&
                       innen.unten <= innerHeight + 0.5,
            adresse: a.textContent, adresseDarunter: ar.top >= c.bottom - 0.5 && ar.height > 0,
            // Each piece between the address's separators on one line: no
            // number broken in two ("0," and "1") for a pupil copying it.
            zerbrochen: [...a.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).filter((n) => {
                const r = document.createRange();
                r.selectNodeContents(n);
                return new Set([...r.getClientRects()].map((b) => Math.round(b.top))).size > 1;
            }).map((n) => n.data),
            adresseImFenster: ar.top >= innen.oben - 0.5 && ar.bottom <= innen.unten + 0.5 && innen.unten <= innerHeight + 0.5,
            hier: !document.getElementById('qrhinweis').hidden,
            href: location.href,
        };
    });
}

// The code on the screen: decoded from the canvas and from the screenshot
// to the exact address, its size in device pixels, its quiet zone.
async function pruefeCode(p, page, was, {langeAdresse = false} = {}) {
    const l = await qrLage(page);
    if (!p.gleich([l.offen, l.fokusImDialog], [true, true], `${was}: der Dialog offen, der Fokus darin`))
        return l;
    const c = lesecode(await leinwand(page));
    p.gleich(c.text, l.href, `${was}: der Code der Leinwand, gelesen`);
    p.gleich(c.andere, 0, `${was}: Pixel, die weder schwarz noch weiß sind`);
    const module = 17 + 4 * c.version;
    const modul = (c.box.rechts - c.box.links + 1) / module;
    p.pruefe(Number.isInteger(modul) && modul >= 1, `${was}: ganze Pixel je Modul (${modul})`);
    const rand = Math.min(c.box.links, c.box.oben, l.pixel - 1 - c.box.rechts, l.pixel - 1 - c.box.unten);
    p.pruefe(rand >= 4 * modul, `${was}: die Ruhezone, ${rand} Pixel, mindestens 4 Module (${4 * modul})`);
    p.pruefe(l.breite >= MINDESTENS && l.hoehe >= MINDESTENS,
             `${was}: ${l.breite} × ${l.hoehe} Bildschirmpixel, mindestens ${MINDESTENS} × ${MINDESTENS}`);
    p.gleich(l.pixel, l.breite, `${was}: die Leinwand Pixel für Pixel auf dem Bildschirm`);
    if (p.pruefe(l.imFenster, `${was}: der Code liegt ganz im Fenster`)) {
        const s = lesecode(await bildschirm(page, l));
        p.gleich(s.text, l.href, `${was}: der Code auf dem Bildschirm, gelesen`);
    }
    // A very long one goes on below the window's edge, where the dialog scrolls.
    if (!langeAdresse) p.gleich(l.zerbrochen, [], `${was}: kein Teil der Adresse über zwei Zeilen`);
    p.gleich([l.adresse, l.adresseDarunter, l.adresseImFenster || langeAdresse], [l.href, true, true],
             `${was}: die Adresse unter dem Code (Text, darunter, im Fenster)`);
    return l;
}

async function dialogname(page) {
    const knoten = await T.zugangsknoten(page);
    return knoten.filter((k) => k.role === 'dialog').map((k) => k.name);
}

const ANSICHTEN = [
    {was: 'Beamer 1280 × 720', breite: 1280, hoehe: 720, skalierung: 1, wirt: 'hier'},
    {was: 'Beamer 1280 × 720, doppelte Dichte', breite: 1280, hoehe: 720, skalierung: 2},
    {was: 'Tablet 1024 × 768', breite: 1024, hoehe: 768, skalierung: 1},
    {was: 'Tablet hochkant 768 × 1024', breite: 768, hoehe: 1024, skalierung: 2},
    {was: 'Telefon 390 × 844', breite: 390, hoehe: 844, skalierung: 3},
    {was: 'Telefon quer 844 × 390', breite: 844, hoehe: 390, skalierung: 3},
];

// The dialog by the mouse in each window, closed by Escape or its button,
// the focus back on "QR-Code", the settings as they were.
async function qrAnsichten(p, browser, urls) {
    for (const [i, a] of ANSICHTEN.entries()) {
        const page = await neueSeite(browser, a);
        await T.oeffne(page, (a.wirt === 'hier' ? urls.hier : urls.schule) + '#' + einstellungen(SZENE));
        const vorher = await werte(page);
        await T.klicke(page, await knopf(page, 'qrknopf'));
        const l = await pruefeCode(p, page, `QR-Code (${a.was})`);
        p.gleich(l.hier, a.wirt === 'hier', `QR-Code (${a.was}): der Hinweis, dass 127.0.0.1 dieses Gerät ist`);
        if (i === 0)
            p.gleich(await dialogname(page), ['QR-Code zu dieser Figur'], 'QR-Code: der Name des Dialogs');
        if (i % 2 === 0) {
            await page.keyboard.press('Escape');
        } else {
            await T.klicke(page, await knopf(page, 'qrzu'));
        }
        const nachher = await qrLage(page);
        p.gleich([nachher.offen, nachher.fokus], [false, 'qrknopf'],
                 `QR-Code (${a.was}): nach ${i % 2 ? 'Schließen' : 'Escape'} (offen, Fokus)`);
        p.gleich(await werte(page), vorher, `QR-Code (${a.was}): die Einstellungen bleiben`);
        pruefeSauber(p, page, `QR-Code (${a.was})`);
        await page.close();
    }
}

// By the keyboard alone: Tab from "Link kopieren" to "QR-Code", Enter opens
// the code of the address as it is after a change, Escape closes it, also
// with the help open behind it, and the focus is back on the button.
async function qrTastatur(p, browser, urls) {
    const page = await neueSeite(browser);
    await T.oeffne(page, urls.schule + '#' + einstellungen(SZENE));
    await einsMehr(page);
    await page.keyboard.press('F1');
    await page.focus('#linkkopieren');
    await page.keyboard.press('Tab');
    p.gleich(await page.evaluate(() => document.activeElement.id), 'qrknopf', 'QR-Code: Tab nach „Link kopieren“');
    await page.keyboard.press('Enter');
    const l = await pruefeCode(p, page, 'QR-Code (Tastatur)');
    p.pruefe(l.href.includes('polygonzahl=121&'), `QR-Code (Tastatur): die Adresse nach der Änderung: ${l.href}`);
    // A larger window while it is open: a larger code, read again.
    await page.setViewport({width: 1600, height: 1000, deviceScaleFactor: 1});
    await new Promise((r) => setTimeout(r, 300));
    const gross = await pruefeCode(p, page, 'QR-Code (Tastatur, Fenster vergrößert)');
    p.pruefe(gross.breite > l.breite, `QR-Code: größer im größeren Fenster (${l.breite} → ${gross.breite})`);
    // Moved to a screen of twice the density: its own whole pixels again.
    // (Chromium's emulation tells a page of a new density alone neither by
    // a resize nor by a media query's change, which a real screen does.)
    await page.setViewport({width: 1280, height: 720, deviceScaleFactor: 2});
    await new Promise((r) => setTimeout(r, 300));
    await pruefeCode(p, page, 'QR-Code (Tastatur, doppelte Dichte)');
    await page.keyboard.press('Escape');
    const nachher = await qrLage(page);
    p.gleich([nachher.offen, nachher.fokus], [false, 'qrknopf'], 'QR-Code (Tastatur): nach Escape (offen, Fokus)');
    p.gleich(await page.$eval('#hilfe', (h) => h.open), true, 'QR-Code (Tastatur): die Hilfe dahinter bleibt offen');
    pruefeSauber(p, page, 'QR-Code (Tastatur)');
    await page.close();
}

// Where no code can be: from file:// (the button says why before and when
// pressed), and for addresses around what the largest code holds.
async function ohneCode(p, browser, urls) {
    const page = await neueSeite(browser);
    await T.oeffne(page, T.adresse(datei, SZENE));
    const titel = await page.$eval('#qrknopf', (e) => e.title);
    p.pruefe(/Server/.test(titel), `QR-Code (file://): der Knopf sagt vorher, warum: ${titel}`);
    await T.klicke(page, await knopf(page, 'qrknopf'));
    let h = await hinweis(page);
    p.pruefe(/nur, wenn die Seite von einem Server kommt/.test(h.text) && h.sichtbar,
             `QR-Code (file://): der Hinweis ist zu sehen: ${JSON.stringify(h)}`);
    p.gleich((await qrLage(page)).offen, false, 'QR-Code (file://): der Dialog offen');
    await page.close();

    for (const {zeichen, passt} of [{zeichen: 1500, passt: true}, {zeichen: 3200, passt: false}]) {
        const was = `QR-Code (Adresse mit ${zeichen} Zeichen)`;
        const s = await neueSeite(browser);
        const kopf = urls.schule + '?kurs=';
        const rest = '#' + einstellungen(SZENE);
        await T.oeffne(s, kopf + 'x'.repeat(zeichen - kopf.length - rest.length) + rest);
        const laenge = (await s.evaluate(() => location.href)).length;
        p.pruefe(Math.abs(laenge - zeichen) < 20, `${was}: die Adresse hat ${laenge} Zeichen`);
        const vorher = await werte(s);
        await T.klicke(s, await knopf(s, 'qrknopf'));
        if (passt) {
            await pruefeCode(p, s, was, {langeAdresse: true});
        } else {
            h = await hinweis(s);
            p.pruefe(/zu lang für einen QR-Code/.test(h.text) && h.sichtbar,
                     `${was}: der Hinweis ist zu sehen: ${JSON.stringify(h)}`);
            p.gleich((await qrLage(s)).offen, false, `${was}: der Dialog offen`);
        }
        p.gleich(await werte(s), vorher, `${was}: die Einstellungen bleiben`);
        pruefeSauber(p, s, was);
        await s.close();
    }
}

(async () => {
    const p = new T.Pruefung('teilen');
    if (T.BROWSER !== 'chromium') {
        console.error('tst_teilen läuft in chromium');
        process.exit(T.SKIP);
    }
    const wirte = [SCHULSERVER];
    const server = await starteServer(wirte);
    const port = server.address().port;
    const hier = `127.0.0.1:${port}`;
    wirte.push(hier, `localhost:${port}`);
    const urls = {hier: `http://${hier}/torlinen.html`, schule: `http://${SCHULSERVER}/torlinen.html`};
    // Later switches win: every request goes to this test's server.
    const browser = await T.starteBrowser([`--proxy-server=${hier}`]);
    try {
        const ablage = new Ablage(browser, `http://localhost:${port}/torlinen.html`);
        const szene = '#' + einstellungen(SZENE);
        for (const fall of [
            {was: 'erlaubt', url: urls.hier + szene, recht: 'granted', kopiert: true, hinweis: /in der Zwischenablage/},
            {was: 'verboten', url: urls.hier + szene, recht: 'denied', kopiert: false, hinweis: /nicht erlaubt.*Strg\+C/},
            {was: 'http ohne sichere Verbindung', url: urls.schule + szene, recht: null, kopiert: false,
             hinweis: /https:\/\/.*Strg\+C/},
            {was: 'file://', url: T.adresse(datei, SZENE), recht: 'granted', kopiert: true, hinweis: /in der Zwischenablage/},
        ])
            await kopieren(p, browser, ablage, fall);
        await rechte(browser, ablage, null, null);
        await qrAnsichten(p, browser, urls);
        await qrTastatur(p, browser, urls);
        await ohneCode(p, browser, urls);
    } finally {
        await browser.close();
        server.close();
    }
    p.ende();
})().catch((e) => {
    console.error(e.stack || String(e));
    process.exit(1);
});
