// A small client of classic W3C WebDriver over HTTP on 127.0.0.1, for
// WebKitGTK: its WebKitWebDriver drives MiniBrowser on an Xvfb of its own
// (MiniBrowser has no headless mode). It offers the part of puppeteer's
// Browser and Page that the engine-neutral tests use: goto, evaluate,
// waitForFunction, focus, click, keyboard and mouse as real input through
// WebDriver's actions, a viewport of a given size, a screenshot, and the
// requests the browser sent (to a proxy of the client's own that forwards
// none).
'use strict';

const {spawn} = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');

// Puppeteer's key names as WebDriver's key codes; single characters stand for themselves.
const TASTEN = {
    Enter: '\uE007', Tab: '\uE004', Backspace: '\uE003', Escape: '\uE00C', ' ': ' ', Space: ' ',
    PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
    ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
    Delete: '\uE017', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Meta: '\uE03D',
    F1: '\uE031', F2: '\uE032', F3: '\uE033', F4: '\uE034',
};

function tastencode(taste) {
    if (TASTEN[taste] !== undefined)
        return TASTEN[taste];
    if ([...taste].length === 1)
        return taste;
    // Puppeteer's names of the letter keys, KeyA to KeyZ.
    if (/^Key[A-Z]$/.test(taste))
        return taste.slice(3).toLowerCase();
    throw new Error(`unbekannte Taste „${taste}“`);
}

const warte = (ms) => new Promise((r) => setTimeout(r, ms));

// A free port on loopback; the driver takes it a moment later.
function freierPort() {
    return new Promise((fertig, fehler) => {
        const s = net.createServer();
        s.once('error', fehler);
        s.listen(0, '127.0.0.1', () => {
            const {port} = s.address();
            s.close(() => fertig(port));
        });
    });
}

// An Xvfb that picks its own display number and says which (-displayfd).
function starteXvfb() {
    return new Promise((fertig, fehler) => {
        const x = starteKind('Xvfb', ['-displayfd', '3', '-screen', '0', '2400x1800x24', '-nolisten', 'tcp'],
                             {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
        let text = '';
        const zeit = setTimeout(() => {
            x.kill();
            fehler(new Error('Xvfb nennt keine Anzeige'));
        }, 20000);
        x.once('error', (e) => {
            clearTimeout(zeit);
            fehler(e);
        });
        x.once('exit', (code) => {
            clearTimeout(zeit);
            fehler(new Error(`Xvfb endete mit ${code}`));
        });
        x.stdio[3].on('data', (d) => {
            text += d;
            if (text.includes('\n')) {
                clearTimeout(zeit);
                x.removeAllListeners('exit');
                fertig({prozess: x, anzeige: ':' + text.trim()});
            }
        });
    });
}

// One command; its answer's value, or an error with WebDriver's own words.
function anfrage(port, methode, pfad, koerper, wartezeit) {
    const befehl = `WebDriver ${methode} ${pfad}`;
    return new Promise((fertig, fehler) => {
        const daten = koerper === undefined ? undefined : Buffer.from(JSON.stringify(koerper));
        const kopf = daten ? {'Content-Type': 'application/json', 'Content-Length': daten.length} : {};
        const a = http.request({host: '127.0.0.1', port, method: methode, path: pfad, timeout: wartezeit,
                                headers: kopf});
        a.on('response', (antwort) => {
            const teile = [];
            antwort.on('data', (t) => teile.push(t));
            antwort.on('end', () => {
                let j;
                try {
                    j = JSON.parse(Buffer.concat(teile).toString() || '{}');
                } catch (e) {
                    fehler(new Error(`${befehl}: die Antwort ist kein JSON`));
                    return;
                }
                const w = j.value;
                if (antwort.statusCode >= 400 || (w && w.error))
                    fehler(new Error(`${befehl}: ${w && w.error}: ${w && w.message}`));
                else
                    fertig(w);
            });
        });
        a.on('timeout', () => a.destroy(new Error(`${befehl}: keine Antwort`)));
        a.on('error', fehler);
        if (daten)
            a.write(daten);
        a.end();
    });
}

// WebKit's only way out, a proxy on loopback that forwards nothing: it
// notes every request the browser sends it (the address, or host:port of a
// tunnel) and refuses it. Classic WebDriver shows no requests, and the
// page's own list leaves out those that failed.
async function starteZaehlproxy() {
    const anfragen = [];
    const server = http.createServer((anfrage, antwort) => {
        anfragen.push(anfrage.url);
        antwort.writeHead(502, {Connection: 'close'});
        antwort.end();
    });
    server.on('connect', (anfrage, sockel) => {
        anfragen.push(anfrage.url);
        sockel.end('HTTP/1.1 502 Bad Gateway\r\nConnection: close\r\n\r\n');
    });
    server.on('clientError', (e, sockel) => sockel.destroy());
    await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
    return {adresse: `http://127.0.0.1:${server.address().port}`, anfragen,
            schliesse: () => new Promise((fertig) => {
                server.closeAllConnections();
                server.close(() => fertig());
            })};
}

// The one tab of a WebDriver session, with puppeteer's Page's names.
class WebDriverSeite {
    constructor(sitzung) {
        this.s = sitzung;
        this.zeiger = {x: 0, y: 0};
        this.rad = sitzung.rad || (sitzung.rad = {x: 0, y: 0});
        this.anfragen = sitzung.proxy.anfragen;
        this.meldungen = [];
        const s = this;
        this.keyboard = {
            press: async (taste) => s.tasten([{type: 'keyDown', value: tastencode(taste)},
                                               {type: 'keyUp', value: tastencode(taste)}]),
            down: async (taste) => s.tasten([{type: 'keyDown', value: tastencode(taste)}]),
            up: async (taste) => s.tasten([{type: 'keyUp', value: tastencode(taste)}]),
        };
        // WebDriver has no text put in as a paste puts it: typed key by key instead.
        const tippe = async (text) => s.tasten([...text].flatMap((z) => [{type: 'keyDown', value: z},
                                                                          {type: 'keyUp', value: z}]));
        this.keyboard.type = tippe;
        this.keyboard.sendCharacter = tippe;
        const knopf = (o) => ({left: 0, middle: 1, right: 2}[(o && o.button) || 'left']);
        this.mouse = {
            move: async (x, y) => {
                s.zeiger = {x: Math.round(x), y: Math.round(y)};
                await s.zeigen([{type: 'pointerMove', duration: 0, origin: 'viewport', ...s.zeiger}]);
            },
            down: async (o) => s.zeigen([{type: 'pointerDown', button: knopf(o)}]),
            up: async (o) => s.zeigen([{type: 'pointerUp', button: knopf(o)}]),
            click: async (x, y, o) => {
                await s.mouse.move(x, y);
                await s.zeigen([{type: 'pointerDown', button: knopf(o)}, {type: 'pointerUp', button: knopf(o)}]);
            },
            // One turn of the wheel where the pointer rests. WebKitWebDriver
            // sends the difference to the last turn's deltas of the session,
            // so the turns are given summed up.
            wheel: async ({deltaX = 0, deltaY = 0} = {}) => {
                s.rad.x += deltaX;
                s.rad.y += deltaY;
                await s.befehl('POST', '/actions', {actions: [
                    {type: 'wheel', id: 'rad', actions: [{type: 'scroll', origin: 'viewport', ...s.zeiger,
                                                          deltaX: s.rad.x, deltaY: s.rad.y, duration: 0}]}]});
            },
        };
    }
    // The first element a selector finds, or null: CSS, or puppeteer's
    // aria/NAME[role="ROLE"], by the name and role the engine computes for
    // a screen reader.
    async $(selektor) {
        const aria = /^aria\/(.*?)(?:\[role="([^"]*)"\])?$/.exec(selektor);
        if (!aria) {
            const ref = await this.evaluate((s) => document.querySelector(s), selektor);
            return ref ? new WebDriverElement(this, ref) : null;
        }
        const [, name, rolle] = aria;
        // Candidates whose words could give that name; the engine decides.
        const kandidaten = await this.evaluate((name) => [...document.querySelectorAll('body *')].filter((e) => {
            const worte = [e.getAttribute('aria-label'), e.title, e.textContent,
                           ...[...(e.labels || [])].map((l) => l.textContent),
                           ...(e.getAttribute('aria-labelledby') || '').split(/\s+/)
                                  .map((id) => document.getElementById(id)?.textContent)];
            return worte.some((w) => w && w.trim() === name);
        }), name);
        for (const ref of kandidaten || []) {
            const e = new WebDriverElement(this, ref);
            if ((await e.zugangsname()) === name && (!rolle || (await e.zugangsrolle()) === rolle))
                return e;
        }
        return null;
    }
    async waitForSelector(selektor, {timeout = 30000} = {}) {
        await this.waitForFunction((s) => !!document.querySelector(s), {timeout}, selektor);
        return this.$(selektor);
    }
    async evaluateOnNewDocument() {
        throw new Error('WebKitGTK über WebDriver: kein Skript vor dem Laden');
    }
    async emulateMediaType(art) {
        if (art)
            throw new Error('WebKitGTK über WebDriver: kein anderes Medium');
    }
    async pdf() {
        return Buffer.from(await this.befehl('POST', '/print', {}), 'base64');
    }
    // The tab goes; the session's window stays for the next.
    async close() {
        await this.goto('about:blank').catch(() => {});
        if (this.s.seite === this)
            this.s.seite = null;
    }
    befehl(methode, pfad, koerper, wartezeit = 120000) {
        return this.s.befehl(methode, pfad, koerper, wartezeit);
    }
    // Held keys stay held across calls, as puppeteer's down and up: the
    // driver keeps the input state of the session.
    tasten(aktionen) {
        return this.befehl('POST', '/actions', {actions: [{type: 'key', id: 'tastatur', actions: aktionen}]});
    }
    zeigen(aktionen) {
        return this.befehl('POST', '/actions',
                           {actions: [{type: 'pointer', id: 'maus', parameters: {pointerType: 'mouse'},
                                       actions: aktionen}]});
    }
    async goto(url, {timeout = 60000} = {}) {
        await this.befehl('POST', '/timeouts', {pageLoad: timeout, script: timeout});
        await this.befehl('POST', '/url', {url}, timeout + 10000);
    }
    // fn runs in the page with the arguments (JSON values); a promise it
    // returns is awaited. An exception in the page comes back as an error.
    async evaluate(fn, ...args) {
        const skript = `const fertig = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${fn.toString()}).apply(null, Array.from(arguments).slice(0, -1)))
                .then((wert) => fertig({wert: wert === undefined ? null : wert}),
                      (e) => fertig({fehler: String(e && e.stack || e)}));`;
        const r = await this.befehl('POST', '/execute/async', {script: skript, args});
        if (r && r.fehler !== undefined)
            throw new Error('in der Seite: ' + r.fehler);
        return r ? r.wert : null;
    }
    async waitForFunction(fn, {timeout = 30000} = {}, ...args) {
        const ende = Date.now() + timeout;
        for (;;) {
            const wert = await this.evaluate(fn, ...args);
            if (wert)
                return wert;
            if (Date.now() > ende)
                throw new Error(`Zeit abgelaufen beim Warten auf ${fn.toString().slice(0, 80)}`);
            await warte(50);
        }
    }
    async focus(selektor) {
        const da = await this.evaluate((s) => {
            const e = document.querySelector(s);
            if (e)
                e.focus();
            return !!e;
        }, selektor);
        if (!da)
            throw new Error(`kein Element ${selektor}`);
    }
    // A real click in the middle of the element, scrolled into view first.
    async click(selektor) {
        const box = await this.evaluate((s) => {
            const e = document.querySelector(s);
            if (!e)
                return null;
            e.scrollIntoView({block: 'center', inline: 'center'});
            const r = e.getBoundingClientRect();
            return {x: r.left + r.width / 2, y: r.top + r.height / 2};
        }, selektor);
        if (!box)
            throw new Error(`kein Element ${selektor}`);
        await this.mouse.move(box.x, box.y);
        await this.mouse.down();
        await this.mouse.up();
    }
    // The window grown or shrunk until its viewport has the size asked for.
    async setViewport({width, height, deviceScaleFactor = 1}) {
        if (deviceScaleFactor !== 1)
            throw new Error('WebKitGTK über WebDriver kennt kein anderes devicePixelRatio');
        const viewport = () => this.evaluate(() => [window.innerWidth, window.innerHeight]);
        for (let i = 0; i < 6; ++i) {
            // The window's and the viewport's sizes read together: while a
            // resize is still under way (on a busy machine) they disagree,
            // and a size made from them could be nonsense; then look again.
            const zuvor = await viewport();
            const r = await this.befehl('GET', '/window/rect');
            const innen = await viewport();
            if (innen[0] === width && innen[1] === height)
                return;
            const neu = {width: r.width + width - innen[0], height: r.height + height - innen[1]};
            if (zuvor[0] !== innen[0] || zuvor[1] !== innen[1] || neu.width < 1 || neu.height < 1) {
                await warte(100);
                continue;
            }
            await this.befehl('POST', '/window/rect', neu);
            // Until the viewport has followed, or two seconds.
            const bis = Date.now() + 2000;
            for (let n = innen; n[0] === innen[0] && n[1] === innen[1] && Date.now() < bis; n = await viewport())
                await warte(50);
        }
        const innen = await viewport();
        if (innen[0] !== width || innen[1] !== height)
            throw new Error(`das Fenster nimmt die Größe ${width} × ${height} nicht an (${innen.join(' × ')})`);
    }
    // The viewport as the screen shows it, a PNG.
    async screenshot({path: pfad} = {}) {
        const bild = Buffer.from(await this.befehl('GET', '/screenshot'), 'base64');
        if (pfad)
            fs.writeFileSync(pfad, bild);
        return bild;
    }
    async bringToFront() {}
}

// An element of the page, as puppeteer's ElementHandle offers it.
class WebDriverElement {
    constructor(seite, ref) {
        this.seite = seite;
        this.ref = ref;
        this.id = Object.values(ref)[0];
    }
    evaluate(fn, ...args) {
        return this.seite.evaluate(fn, this.ref, ...args);
    }
    async boundingBox() {
        return this.evaluate((e) => {
            const r = e.getBoundingClientRect();
            return r.width || r.height ? {x: r.left, y: r.top, width: r.width, height: r.height} : null;
        });
    }
    async focus() {
        await this.evaluate((e) => e.focus());
    }
    async scrollIntoView() {
        await this.evaluate((e) => e.scrollIntoView({block: 'center', inline: 'center'}));
    }
    async click() {
        await this.scrollIntoView();
        const b = await this.boundingBox();
        await this.seite.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
    }
    zugangsname() {
        return this.seite.befehl('GET', `/element/${this.id}/computedlabel`);
    }
    zugangsrolle() {
        return this.seite.befehl('GET', `/element/${this.id}/computedrole`);
    }
}

// Whatever ends the test (an exit in the middle, an uncaught error), the
// driver and the Xvfb go with it, and the profile as far as it can;
// MiniBrowser ends with its display.
const kinder = new Set();
const profile = new Set();
process.on('exit', () => {
    for (const k of kinder)
        if (k.exitCode === null && k.signalCode === null)
            k.kill('SIGKILL');
    for (const p of profile) {
        try {
            fs.rmSync(p, {recursive: true, force: true});
        } catch (e) {
            console.error(`${p} bleibt: ${e.message}`);
        }
    }
});

function starteKind(programm, args, optionen) {
    const k = spawn(programm, args, optionen);
    kinder.add(k);
    k.once('exit', () => kinder.delete(k));
    return k;
}

// MiniBrowser under WebKitWebDriver, its every request sent to the
// counting proxy, loopback included.
class WebDriverBrowser {
    static async starte({treiber, programm}) {
        const b = new WebDriverBrowser();
        b.profil = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-webkit-'));
        profile.add(b.profil);
        // MiniBrowser's bar above the page keeps the window at least 447 px
        // wide; drawn tiny, it lets the page have a phone's width.
        fs.mkdirSync(path.join(b.profil, 'einstellungen', 'gtk-3.0'), {recursive: true});
        fs.writeFileSync(path.join(b.profil, 'einstellungen', 'gtk-3.0', 'gtk.css'),
                         'window * { min-width: 0; min-height: 0; padding: 0; margin: 0; font-size: 1px; }\n');
        try {
            b.proxy = await starteZaehlproxy();
            b.xvfb = await starteXvfb();
            // The free port may be taken by another test in the moment
            // before the driver binds it: then the driver ends, and it is
            // started again on another.
            for (let versuch = 1; ; ++versuch) {
                b.port = await freierPort();
                b.log = [];
                b.treiber = starteKind(treiber, [`--port=${b.port}`],
                                       {env: {...process.env, DISPLAY: b.xvfb.anzeige, HOME: b.profil,
                                              XDG_CACHE_HOME: path.join(b.profil, 'cache'),
                                              XDG_DATA_HOME: path.join(b.profil, 'daten'),
                                              XDG_CONFIG_HOME: path.join(b.profil, 'einstellungen'),
                                              MESA_SHADER_CACHE_DISABLE: 'true', WAYLAND_DISPLAY: ''},
                                        stdio: ['ignore', 'pipe', 'pipe']});
                b.treiber.on('error', (e) => b.log.push(e.message));
                b.treiber.stdout.on('data', (d) => b.log.push(String(d)));
                b.treiber.stderr.on('data', (d) => b.log.push(String(d)));
                const ende = Date.now() + 20000;
                let bereit = false;
                let grund;
                for (;;) {
                    try {
                        const st = await anfrage(b.port, 'GET', '/status', undefined, 2000);
                        if (st && st.ready !== false) {
                            bereit = true;
                            break;
                        }
                        grund = 'nicht bereit';
                    } catch (e) {
                        grund = e.message;
                    }
                    if (Date.now() > ende || b.treiber.exitCode !== null || b.treiber.pid === undefined)
                        break;
                    await warte(100);
                }
                if (bereit)
                    break;
                const beendet = b.treiber.exitCode !== null && b.treiber.pid !== undefined;
                if (!beendet || versuch === 3)
                    throw new Error(`WebKitWebDriver antwortet nicht: ${grund} ${b.log.join('')}`);
            }
            const r = await anfrage(b.port, 'POST', '/session', {
                capabilities: {alwaysMatch: {'webkitgtk:browserOptions': {
                    binary: programm, args: ['--automation', `--proxy=${b.proxy.adresse}`, '--ignore-host=']}}},
            }, 60000);
            b.sitzung = r.sessionId;
        } catch (e) {
            await b.close();
            throw e;
        }
        return b;
    }
    befehl(methode, pfad, koerper, wartezeit) {
        return anfrage(this.port, methode, `/session/${this.sitzung}${pfad}`, koerper, wartezeit);
    }
    // The session's one window; a second tab is not offered.
    async newPage() {
        if (this.seite)
            throw new Error('WebKitGTK über WebDriver: nur ein Tab je Sitzung');
        this.seite = new WebDriverSeite(this);
        return this.seite;
    }
    async close() {
        if (this.sitzung)
            await anfrage(this.port, 'DELETE', `/session/${this.sitzung}`, undefined, 20000).catch(() => {});
        this.sitzung = null;
        for (const p of [this.treiber, this.xvfb && this.xvfb.prozess])
            if (p && p.exitCode === null && p.signalCode === null) {
                const weg = new Promise((r) => p.once('exit', r));
                p.kill('SIGTERM');
                await Promise.race([weg, warte(5000)]);
                if (p.exitCode === null && p.signalCode === null)
                    p.kill('SIGKILL');
            }
        if (this.proxy)
            await this.proxy.schliesse();
        // MiniBrowser ends with its display, a moment later; it may still write its caches.
        if (this.profil)
            fs.rmSync(this.profil, {recursive: true, force: true, maxRetries: 20, retryDelay: 100});
        profile.delete(this.profil);
    }
}

module.exports = {WebDriverBrowser, WebDriverSeite, WebDriverElement, starteXvfb, starteKind, starteZaehlproxy};
