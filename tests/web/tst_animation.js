// The page's "Animation speichern" with the spiral arm: the downloaded GIF,
// decoded by omggif, shows every polygon count of the sweep up and back down
// pixel for pixel as the page's canvas shows that count, arm included, in
// each colour mode and in the projector's view, at figures whose changed
// rectangles fit into 256 colours; the old note that the arm is
// missing is gone. In chromium also the heaviest sweep: while it is made the
// page keeps drawing and says how far it is, a second click starts no
// second film, and the file comes whole.
//   node tst_animation.js PAGE
'use strict';

const {GifReader} = require('omggif');
const T = require('./treiber');
const {unterschiede} = require('./png');

const datei = T.seite(process.argv[2]);

const GRUND = {polygonzahl: 7, eckenzahl: 5, verkuerzung: '0,2', groesse: '300x240', spirale: true};
const SZENEN = [
    {name: 'farbig', zusatz: {farbig: true}},
    {name: 'rot', zusatz: {rot: true}},
    {name: 'schwarz', zusatz: {}},
    // Fewer polygons: the projector's wide lines give the arm's edge more
    // colours, and each changed rectangle must stay within a GIF's 256.
    // WebKitGTK reports the boxes of the projector's larger side panel
    // without its zoom, so a click at a control's middle misses it there.
    {name: 'Beamer', zusatz: {farbig: true, beamer: true, polygonzahl: 4}, ohne: 'webkit'},
    {name: 'ohne Spirale', zusatz: {farbig: true, spirale: false}},
];

// The next GIF the page hands to the browser as a download, caught where its
// link is clicked (every engine's driver can read it there), as base64. A
// page from file:// cannot fetch its own blob: addresses, so the blobs are
// kept as they are made.
async function fangeDownload(page) {
    await page.evaluate(() => {
        window.torlinenFilm = null;
        if (!window.torlinenBlobs) {
            window.torlinenBlobs = new Map();
            const machen = URL.createObjectURL;
            URL.createObjectURL = (blob) => {
                const url = machen.call(URL, blob);
                window.torlinenBlobs.set(url, blob);
                return url;
            };
        }
        document.addEventListener('click', (e) => {
            const a = e.target;
            if (!(a instanceof HTMLAnchorElement) || !a.download.endsWith('.gif') ||
                !window.torlinenBlobs.has(a.href))
                return;
            e.preventDefault();
            window.torlinenBlobs.get(a.href).arrayBuffer().then((b) => {
                const u = new Uint8Array(b);
                let s = '';
                for (let i = 0; i < u.length; i += 0x8000)
                    s += String.fromCharCode.apply(null, u.subarray(i, i + 0x8000));
                window.torlinenDownloads = (window.torlinenDownloads || 0) + 1;
                window.torlinenFilm = {name: a.download, daten: btoa(s)};
            });
        }, true);
    });
}

// `waehrend(page)` runs after the click, while the film is made.
async function speichereFilm(page, wartezeit, waehrend = async () => {}) {
    await fangeDownload(page);
    await T.klicke(page, await T.steuerelement(page, 'Animation speichern', 'button'));
    await waehrend(page);
    try {
        await page.waitForFunction(() => window.torlinenFilm !== null, {timeout: wartezeit});
    } catch (e) {
        throw new Error(`kein GIF; die Meldung: ${JSON.stringify(await T.meldung(page))}; ${e}`);
    }
    const film = await page.evaluate(() => window.torlinenFilm);
    return {name: film.name, daten: Buffer.from(film.daten, 'base64')};
}

// Every frame as a viewer shows it: each laid over the ones before.
function bilder(daten) {
    const gif = new GifReader(new Uint8Array(daten));
    const leinwand = new Uint8Array(gif.width * gif.height * 4);
    const aus = [];
    for (let i = 0; i < gif.numFrames(); ++i) {
        gif.decodeAndBlitFrameRGBA(i, leinwand);
        aus.push({breite: gif.width, hoehe: gif.height, daten: Buffer.from(leinwand),
                  hundertstel: gif.frameInfo(i).delay});
    }
    return {schleifen: gif.loopCount(), bilder: aus};
}

// The polygon counts of the sweep, up in steps of one and back down.
function folge(hoechstens) {
    const zahlen = [];
    for (let n = 1; n <= hoechstens; ++n)
        zahlen.push(n);
    for (let n = hoechstens - 1; n >= 2; --n)
        zahlen.push(n);
    return zahlen;
}

async function szene(p, page, s) {
    const einstellungen = {...GRUND, ...s.zusatz};
    await T.oeffne(page, T.adresse(datei, einstellungen));
    const film = await speichereFilm(page, 60000);
    p.pruefe(film.name.endsWith('.gif'), `${s.name}: Name ${film.name}`);
    const m = await T.meldung(page);
    p.pruefe(!m.sichtbar || !m.text, `${s.name}: keine Meldung nach dem Speichern, aber „${m.text}“`);
    const gelesen = bilder(film.daten);
    p.gleich(gelesen.schleifen, 0, `${s.name}: die Animation wiederholt sich`);
    const zahlen = folge(einstellungen.polygonzahl);
    if (!p.gleich(gelesen.bilder.length, zahlen.length, `${s.name}: Bilder`))
        return;
    for (let n = 1; n <= einstellungen.polygonzahl; ++n) {
        await T.oeffne(page, T.adresse(datei, {...einstellungen, polygonzahl: n}));
        const soll = await T.leinwand(page);
        zahlen.forEach((zahl, i) => {
            if (zahl !== n)
                return;
            const bild = gelesen.bilder[i];
            if (!p.gleich([bild.breite, bild.hoehe], [soll.breite, soll.hoehe], `${s.name}, Bild ${i}: Größe`))
                return;
            const u = unterschiede(bild, soll);
            p.pruefe(u.anzahl === 0, `${s.name}, Bild ${i} (${n} Polygone): ${u.anzahl} Pixel anders als ` +
                     `die Zeichenfläche, zuerst ${u.liste.join('; ')}`);
        });
    }
}

// The heaviest sweep: the page draws on while it is made and tells how far
// it is; the time it took is printed, not judged.
async function schwerste(p, page) {
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 200, eckenzahl: 16, verkuerzung: '0,01',
                                           groesse: '826x661', farbig: true, spirale: true}));
    await page.evaluate(() => {
        window.torlinenTakte = 0;
        window.torlinenNotizen = new Set();
        const m = document.getElementById('meldung');
        new MutationObserver(() => window.torlinenNotizen.add(m.textContent))
            .observe(m, {childList: true, characterData: true, subtree: true});
        const zaehle = () => {
            ++window.torlinenTakte;
            if (!window.torlinenFilm)
                requestAnimationFrame(zaehle);
        };
        requestAnimationFrame(zaehle);
    });
    const beginn = Date.now();
    // A second click while it is made starts no second one, and says so.
    const film = await speichereFilm(page, 300000, async () => {
        await page.waitForFunction(() => /^Die Animation wird erstellt/.test(
            document.getElementById('meldung').textContent), {timeout: 60000});
        await T.klicke(page, await T.steuerelement(page, 'Animation speichern', 'button'));
    });
    const dauer = Date.now() - beginn;
    await new Promise((weiter) => setTimeout(weiter, 500));
    p.gleich(await page.evaluate(() => window.torlinenDownloads), 1, 'ein Download');
    const {takte, notizen} = await page.evaluate(() => ({takte: window.torlinenTakte,
                                                         notizen: [...window.torlinenNotizen]}));
    console.log(`schwerste Animation: ${dauer} ms, ${film.daten.length} Bytes, ${takte} Bilder der Seite dabei`);
    p.pruefe(takte > 5, `die Seite zeichnete während der Animation nur ${takte} Bilder`);
    p.pruefe(notizen.some((t) => /^Die Animation wird erstellt: Bild \d+ von 398 …$/.test(t)),
             `eine Notiz, wie weit die Animation ist, aber ${JSON.stringify(notizen.slice(0, 5))}`);
    p.pruefe(notizen.some((t) => /schon erstellt/.test(t)),
             'ein zweiter Klick sagt, dass die Animation schon erstellt wird');
    const gelesen = bilder(film.daten);
    p.gleich(gelesen.bilder.length, 398, 'schwerste Animation: Bilder');
    p.pruefe(film.daten.length < 10e6, `schwerste Animation: ${film.daten.length} Bytes, unter 10 MB`);
}

// The film is of the figure it began with: the pupil turns the corner
// count up with the keys while it is made, and its last frame still shows
// the beetles' curves of the first figure, as the page drew them then.
async function kurvenBleiben(p, page) {
    const einstellungen = {polygonzahl: 200, eckenzahl: 6, verkuerzung: '0,01', groesse: '300x240',
                           verfolgung: true};
    await T.oeffne(page, T.adresse(datei, {...einstellungen, polygonzahl: 2}));
    const soll = await T.leinwand(page);
    await T.oeffne(page, T.adresse(datei, einstellungen));
    const film = await speichereFilm(page, 120000, async () => {
        await page.waitForFunction(() => /^Die Animation wird erstellt/.test(
            document.getElementById('meldung').textContent), {timeout: 60000});
        await page.focus('#balken1');
        await page.keyboard.press('ArrowRight');
        p.gleich(await page.evaluate(() => document.getElementById('balken1').value), '7',
                 'Kurven während des Films: Pfeil nach rechts, 7 Ecken');
    });
    const gelesen = bilder(film.daten);
    if (!p.pruefe(gelesen.bilder.length > 2, `Kurven während des Films: ${gelesen.bilder.length} Bilder`))
        return;
    // Where the curves cross the blue first polygon, the GIF's 256 colours
    // round a few edge pixels; the curves of 7 corners differ in thousands.
    const u = unterschiede(gelesen.bilder[gelesen.bilder.length - 1], soll);
    p.pruefe(u.anzahl < 200, `Kurven während des Films: das letzte Bild hat ${u.anzahl} Pixel ` +
             `anders als die Figur, mit der es begann, zuerst ${u.liste.join('; ')}`);
}

T.pruefeImBrowser('animation', async (p, browser) => {
    const page = await T.neueSeite(browser, {breite: 1400, hoehe: 1000});
    for (const s of SZENEN.filter((s) => s.ohne !== T.BROWSER))
        await szene(p, page, s);
    if (T.BROWSER === 'chromium') {
        await kurvenBleiben(p, page);
        await schwerste(p, page);
    }
});
