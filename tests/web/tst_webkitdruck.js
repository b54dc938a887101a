// WebKitGTK's real print, which its WebDriver cannot reach: MiniBrowser on
// an Xvfb of the test's own, under openbox, opened on the page; Ctrl+P
// pressed through X and GTK's print dialog answered by its own keys (its
// one printer: a file); the PDF read back, the desktop's caption in it and
// the figure in vectors; the screen, where the canvas shows the desktop's
// PNG pixel for pixel before the print and again after it (WebKit left it
// white until the next change); and no request beyond the page's file.
//   node tst_webkitdruck.js PAGE TORLINEN
'use strict';

const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const T = require('./treiber');
const {lesePng, unterschiede} = require('./png');
const {starteXvfb, starteKind, starteZaehlproxy} = require('./webdriver');

const datei = T.seite(process.argv[2]);
const programm = process.argv[3];
const MINIBROWSER = process.env.TORLINEN_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const SZENE = {polygonzahl: 120, eckenzahl: 6, verkuerzung: '0,05', groesse: '400x400', farbe: 'farbig'};

const warte = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls `probe` until it gives something, at most `ms` long.
async function bis(ms, probe) {
    const ende = Date.now() + ms;
    for (;;) {
        const r = await probe();
        if (r || Date.now() > ende)
            return r;
        await warte(100);
    }
}

// Where `bild` lies in `gross` exactly, or null: the row through the middle
// of `bild` first, then every row.
function finde(gross, bild) {
    const zeile = (b, x, y, n) => b.daten.subarray(4 * (y * b.breite + x), 4 * (y * b.breite + x + n));
    const mitte = Math.floor(bild.hoehe / 2);
    const probe = zeile(bild, 0, mitte, bild.breite);
    for (let y = 0; y + bild.hoehe <= gross.hoehe; ++y)
        for (let x = 0; x + bild.breite <= gross.breite; ++x) {
            if (!zeile(gross, x, y + mitte, bild.breite).equals(probe))
                continue;
            let gleich = true;
            for (let z = 0; z < bild.hoehe && gleich; ++z)
                gleich = zeile(gross, x, y + z, bild.breite).equals(zeile(bild, 0, z, bild.breite));
            if (gleich)
                return {x, y};
        }
    return null;
}

function ausschnitt(gross, {x, y}, breite, hoehe) {
    const daten = Buffer.alloc(4 * breite * hoehe);
    for (let z = 0; z < hoehe; ++z)
        gross.daten.copy(daten, 4 * z * breite, 4 * ((y + z) * gross.breite + x), 4 * ((y + z) * gross.breite + x + breite));
    return {breite, hoehe, daten};
}

if (!fs.existsSync(MINIBROWSER)) {
    console.error(`WebKitGTK fehlt (${MINIBROWSER}): webkit2gtk-driver installieren`);
    process.exit(T.SKIP);
}

(async () => {
    const p = new T.Pruefung('druck (webkit, echter Druck)');
    const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-webkitdruck-'));
    let xvfb = null;
    const proxy = await starteZaehlproxy();
    try {
        xvfb = await starteXvfb();
        const env = {...process.env, DISPLAY: xvfb.anzeige, WAYLAND_DISPLAY: '', HOME: profil, LANG: 'C.UTF-8',
                     LANGUAGE: '', LC_ALL: 'C.UTF-8', XDG_CONFIG_HOME: path.join(profil, 'einstellungen'),
                     XDG_CACHE_HOME: path.join(profil, 'cache'), XDG_DATA_HOME: path.join(profil, 'daten'),
                     XDG_RUNTIME_DIR: profil, MESA_SHADER_CACHE_DISABLE: 'true'};
        const x = (befehl, ...args) => execFileSync(befehl, args, {env, stdio: ['ignore', 'pipe', 'pipe']});
        const bildschirm = () => lesePng(x('import', '-window', 'root', 'PNG32:-'));
        // GTK's print dialog with a file as its only printer, whatever CUPS offers here.
        fs.mkdirSync(path.join(env.XDG_CONFIG_HOME, 'gtk-3.0'), {recursive: true});
        fs.writeFileSync(path.join(env.XDG_CONFIG_HOME, 'gtk-3.0', 'settings.ini'),
                         '[Settings]\ngtk-print-backends=file\n');
        starteKind('openbox', [], {env, stdio: 'ignore'});
        const wm = await bis(10000, () => {
            try {
                return /window id/.test(x('xprop', '-root', '_NET_SUPPORTING_WM_CHECK').toString());
            } catch (e) {
                return false;
            }
        });
        if (!wm)
            throw new Error('openbox startet nicht');
        // MiniBrowser drops an address's fragment from its command line: a
        // page of the test's own leads on to the settings.
        const einstellungen = {polygonzahl: SZENE.polygonzahl, eckenzahl: SZENE.eckenzahl,
                               verkuerzung: SZENE.verkuerzung, groesse: SZENE.groesse, farbig: true};
        const start = path.join(profil, 'start.html');
        fs.writeFileSync(start, `<!DOCTYPE html><script>location.replace(${
                                    JSON.stringify(T.adresse(datei, einstellungen))})</script>`);
        const browser = starteKind(MINIBROWSER, ['--proxy=' + proxy.adresse, '--ignore-host=',
                                                 'file://' + start],
                                   {env, cwd: profil, stdio: 'ignore'});

        const soll = T.desktopbild(programm, SZENE, profil);
        let lage = null;
        await bis(30000, () => (lage = finde(bildschirm(), soll)));
        if (!p.pruefe(lage, 'vor dem Druck: der Bildschirm zeigt das PNG des Desktop-Programms nirgends'))
            return p;
        // The page gets the keys after a click on its title, beside the figure.
        x('xdotool', 'mousemove', String(lage.x + 100), String(lage.y - 10), 'click', '1');
        x('xdotool', 'mousemove', '0', '0');
        x('xdotool', 'key', 'ctrl+p');
        const dialogOffen = () => {
            try {
                return x('xdotool', 'search', '--onlyvisible', '--pid', String(browser.pid), '--name', '^Print$')
                    .toString().trim();
            } catch (e) {
                return '';
            }
        };
        if (!p.pruefe(await bis(15000, dialogOffen), 'Strg+P: kein Druckdialog'))
            return p;
        const gedruckt = () => {
            const d = fs.readdirSync(profil, {recursive: true}).map(String)
                          .find((n) => n.endsWith('.pdf') && !n.includes('desktop'));
            return d && fs.statSync(path.join(profil, d)).size > 0 ? path.join(profil, d) : null;
        };
        for (let versuch = 0; versuch < 5 && !gedruckt() && dialogOffen(); ++versuch) {
            // The printer list has the focus: its first entry (the file, once
            // GTK has listed it), then print.
            await warte(500);
            x('xdotool', 'key', 'Down');
            await warte(300);
            x('xdotool', 'key', 'Return');
            await bis(5000, () => gedruckt() || !dialogOffen());
        }
        const pdf = await bis(30000, gedruckt);
        // Written whole once its size stays.
        let groesse = -1;
        await bis(10000, () => {
            const vorher = groesse;
            groesse = pdf ? fs.statSync(pdf).size : 0;
            return groesse === vorher;
        });
        if (p.pruefe(pdf, 'der Druck schreibt keine PDF-Datei')) {
            const text = x('pdftotext', pdf, '-').toString();
            T.desktopbild(programm, SZENE, profil, 'pdf');
            const unterschrift = x('pdftotext', path.join(profil, 'desktop.pdf'), '-').toString().trim()
                                     .split('\n').filter((z) => z.trim())[0];
            // The figure as the print page's SVG, in vectors: no picture in the PDF.
            const bilder = x('pdfimages', '-list', pdf).toString().trim().split('\n').slice(2);
            p.gleich(bilder, [], 'der Druck: Rasterbilder im PDF');
            p.pruefe(unterschrift && text.includes(unterschrift),
                     `der Druck: die Unterschrift des Desktop-Programms „${unterschrift}“ fehlt (${text.trim()})`);
        }
        let nachher = null;
        const wieder = await bis(10000, () => {
            nachher = ausschnitt(bildschirm(), lage, soll.breite, soll.hoehe);
            return unterschiede(nachher, soll).anzahl === 0;
        });
        const u = unterschiede(nachher, soll);
        p.pruefe(wieder, `nach dem Druck: ${u.anzahl} Pixel des Bildschirms anders als das PNG des ` +
                         `Desktop-Programms, zuerst ${u.liste.join('; ')}`);
        p.gleich(proxy.anfragen, [], 'Anfragen ins Netz');
        return p;
    } finally {
        if (xvfb)
            xvfb.prozess.kill('SIGTERM');
        await proxy.schliesse();
        await warte(300);
        fs.rmSync(profil, {recursive: true, force: true, maxRetries: 20, retryDelay: 100});
    }
})().then((p) => p.ende(), (e) => {
    console.error(e.stack || String(e));
    process.exit(1);
});
