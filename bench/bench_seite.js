// The browser page measured in Debian's chromium, beside the desktop:
//  - the first figure after opening the file: from the navigation's start to
//    the page marking itself ready (data-bereit), the goal being half a second;
//  - the redraw of the heaviest figure (200 polygons of 16 corners, coloured)
//    as the page times it, beside the native redraw of the same figure from
//    bench_redraw (Google Benchmark), in three kinds:
//      another figure, a key on the shortening's track bar one percent away
//      and back: the corners computed anew in the extended arithmetic and the
//      whole figure drawn (native: figure/);
//      the same figure drawn again, caused by the "farbige Polygone" check box:
//      the corners are kept, so this is the drawing alone (native: redraw/);
//      one step of the polygon count, a key on its track bar between 199 and
//      200, which renews only the changed part (native: step/).
//    The page's time is given for the core alone (in WebAssembly) and with
//    the hand-over to the canvas, in two ways: as the native benchmark
//    loops, many redraws back to back in one task (torlinenMessung), and as
//    a user has it, one key press at a time (letzteKernMs and
//    letzteZeichnungMs of each), where every redraw finds the caches and the
//    processor as the browser's work between the keys left them. The
//    browser rounds its clock to 0.1 ms, so the figures are means over many
//    redraws after a warm-up (of single redraws the slowest tenth left out),
//    rather than medians of rounded values.
//  - the simulation at a 1 ms delay on the heaviest figure (200 × 16 at 0,01,
//    at the desktop's drawing area of 826 × 661): the processor time of the whole browser (its browser, renderer, GPU and
//    helper processes together, read from /proc for the process tree),
//    beside the desktop program with its X server (bench_fenster), as a share
//    of one core, twice: headless, as the tests run it, and with a window on
//    an Xvfb of its own, the X server counted, as the desktop is measured;
//    with TORLINEN_SPUR=FILE chromium's trace of two seconds of it is written
//    there too (FILE-fenster.json for the window; open it in chrome://tracing
//    or Perfetto), and
//    with TORLINEN_NUR_SIMULATION=1 the simulation is all that is measured.
// Only prints; nothing here passes or fails on a time.
//   node bench/bench_seite.js PAGE BENCH_REDRAW [BENCH_FENSTER]
'use strict';

const {execFileSync, spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const T = require('../tests/web/treiber');

const datei = T.seite(process.argv[2]);
const benchRedraw = process.argv[3];
const benchFenster = process.argv[4];
const SIMULATIONSSEKUNDEN = 5;
const SIMULATIONSLAEUFE = 3;
// The kernel's clock ticks a second for /proc's times (getconf CLK_TCK).
const TAKT = Number(execFileSync('getconf', ['CLK_TCK']).toString()) || 100;
const OEFFNUNGEN = Number(process.env.TORLINEN_OEFFNUNGEN || 15);
const VORLAUF = 40;
const NEUZEICHNUNGEN = 120;
const SCHLEIFE = 400;
const GROESSEN = ['826x661', '1920x1080'];
// The drawing area of the desktop's window as bench_fenster shows it.
const SIMULATIONSGROESSE = '826x661';
// What the trace records: the page's frame as devtools shows it, and the
// canvas's way to the screen (its pixels' upload, the compositor, viz).
const SPURKATEGORIEN = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'toplevel', 'blink', 'cc',
                        'viz', 'gpu', 'skia', 'v8.execute', 'benchmark'];
const VERKUERZUNGEN = [[1, '0,01'], [10, '0,1'], [50, '0,5'], [100, '1']];

function median(werte) {
    const s = [...werte].sort((a, b) => a - b);
    const m = s.length >> 1;
    return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

// The mean without the slowest tenth (a garbage collection, another tab's work).
function mittel(werte) {
    const s = [...werte].sort((a, b) => a - b).slice(0, Math.ceil(werte.length * 0.9));
    return s.reduce((a, b) => a + b, 0) / s.length;
}

// The native medians in ms, by "art/prozent/BxH" (art figure, redraw or step).
function nativ() {
    if (!benchRedraw)
        return {};
    const aus = execFileSync(benchRedraw, [
        '--benchmark_filter=^(figure|redraw|step)/200/16/', '--benchmark_format=json', '--benchmark_repetitions=5',
        '--benchmark_report_aggregates_only=true',
    ], {maxBuffer: 1 << 26, stdio: ['ignore', 'pipe', 'inherit']});
    const werte = {};
    for (const b of JSON.parse(aus.toString()).benchmarks) {
        const m = /^(figure|redraw|step)\/200\/16\/(\d+)\/(\d+x\d+)_median$/.exec(b.name);
        if (m) {
            const faktor = {ns: 1e-6, us: 1e-3, ms: 1, s: 1e3}[b.time_unit];
            werte[`${m[1]}/${m[2]}/${m[3]}`] = b.real_time * faktor;
        }
    }
    return werte;
}

// The desktop's simulation from bench_fenster: program and X server, % of one core.
function nativeSimulation() {
    if (!benchFenster)
        return null;
    const aus = execFileSync(benchFenster, [
        '--benchmark_filter=scale:1/', '--benchmark_format=json', `--benchmark_repetitions=${SIMULATIONSLAEUFE}`,
        '--benchmark_report_aggregates_only=true',
    ], {maxBuffer: 1 << 26, stdio: ['ignore', 'pipe', 'inherit']});
    const b = JSON.parse(aus.toString()).benchmarks.find((x) => /_median$/.test(x.name));
    if (!b || b.error_occurred)
        return null;
    return {ticks: b.ticks_per_second, programm: b.cpu_percent, xserver: b.xserver_cpu_percent,
            ganz: b.with_xserver_cpu_percent};
}

// User and system time in clock ticks of every process under `wurzel`
// (itself included), by process id, with the kind of chromium process.
function prozessbaum(wurzel) {
    const eltern = new Map();
    const zeit = new Map();
    for (const name of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(name))
            continue;
        try {
            // The command's name may hold spaces and parentheses: the fields follow the last ')'.
            const felder = fs.readFileSync(`/proc/${name}/stat`, 'latin1').split(')').pop().trim().split(' ');
            eltern.set(Number(name), Number(felder[1]));
            zeit.set(Number(name), Number(felder[11]) + Number(felder[12]));
        } catch (_) { /* ended meanwhile */ }
    }
    const baum = new Map();
    const gehoert = (pid) => {
        for (let p = pid, n = 0; p > 1 && n < 64; p = eltern.get(p), ++n)
            if (p === wurzel)
                return true;
        return false;
    };
    for (const [pid, t] of zeit) {
        if (!gehoert(pid))
            continue;
        let art = 'browser';
        try {
            const befehl = fs.readFileSync(`/proc/${pid}/cmdline`, 'latin1');
            const m = /--type=([a-z-]+)/.exec(befehl);
            if (m)
                art = m[1];
        } catch (_) { /* ended meanwhile */ }
        baum.set(pid, {t, art});
    }
    return baum;
}

// The time each kind of process spent between two readings, in clock ticks
// (a process that began in between counts from its start).
function verbrauch(vorher, nachher) {
    const arten = {};
    for (const [pid, {t, art}] of nachher) {
        const alt = vorher.get(pid);
        arten[art] = (arten[art] || 0) + t - (alt && alt.art === art ? alt.t : 0);
    }
    return arten;
}

// Processor time in clock ticks of one process outside the browser's tree
// (its X server), or 0 without one.
function prozesszeit(pid) {
    if (!pid)
        return 0;
    const felder = fs.readFileSync(`/proc/${pid}/stat`, 'latin1').split(')').pop().trim().split(' ');
    return Number(felder[11]) + Number(felder[12]);
}

// Chromium with a window, on an X server of its own (Xvfb), as the desktop
// is measured with its own: headless chromium hands its frames to nobody,
// a window puts them on a screen. The same switches as the tests' chromium
// otherwise; the X server is returned to be counted and ended.
async function starteSichtbar() {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1440x24', '-nolisten', 'tcp'],
                       {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
    const anzeige = await new Promise((gut, schlecht) => {
        let text = '';
        xvfb.stdio[3].on('data', (d) => {
            text += d.toString();
            if (text.includes('\n'))
                gut(text.trim());
        });
        xvfb.on('exit', () => schlecht(new Error('Xvfb endete vor seiner Anzeige')));
    });
    const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'torlinen-bench-chromium-'));
    const puppeteer = require('puppeteer-core');
    const browser = await puppeteer.launch({
        executablePath: process.env.TORLINEN_CHROMIUM || '/usr/bin/chromium',
        headless: false,
        pipe: true,
        userDataDir: profil,
        env: {...process.env, DISPLAY: `:${anzeige}`},
        args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--proxy-server=127.0.0.1:9',
               '--proxy-bypass-list=<-loopback>', '--disable-default-apps', '--disable-extensions',
               '--mute-audio', '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
               '--disable-backgrounding-occluded-windows', '--window-position=0,0', '--window-size=1600,1300'],
        defaultViewport: null,
        timeout: 60000,
    });
    const schliessen = browser.close.bind(browser);
    browser.close = async () => {
        await schliessen();
        xvfb.kill();
        fs.rmSync(profil, {recursive: true, force: true});
    };
    return {browser, xserver: xvfb.pid};
}

// The page's simulation at 1 ms on the heaviest figure, as bench_fenster simulations
// the desktop's: step 1, started with a click, measured after a second; the
// X server's time (`xserver`, a process id) counted as its own kind.
async function simulationslauf(browser, xserver = 0, spur = process.env.TORLINEN_SPUR) {
    const page = await T.neueSeite(browser);
    // A window shows the page at its own size: an emulated one would be
    // scaled into it, and the whole page drawn anew every frame.
    if (xserver)
        await page.setViewport(null);
    // The desktop's drawing area at its size: the page's own would fill the
    // tab, nearly three times the pixels.
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 200, eckenzahl: 16, verkuerzung: '0,01',
                                           groesse: SIMULATIONSGROESSE}));
    await page.bringToFront();
    const knopf = await T.steuerelement(page, 'Simulation', 'button');
    await T.klicke(page, knopf);
    const anfang = await T.stand(page);
    if (!anfang.simulation || anfang.verzoegerung !== 1 || anfang.schrittweite !== 1)
        throw new Error(`Simulation nicht wie erwartet: ${JSON.stringify(anfang)}`);
    await new Promise((r) => setTimeout(r, 1000));
    const wurzel = browser.process().pid;
    const laeufe = [];
    for (let i = 0; i < SIMULATIONSLAEUFE; ++i) {
        const s0 = (await T.stand(page)).schritte;
        const vorher = prozessbaum(wurzel);
        const x0 = prozesszeit(xserver);
        const t0 = process.hrtime.bigint();
        await new Promise((r) => setTimeout(r, SIMULATIONSSEKUNDEN * 1000));
        const nachher = prozessbaum(wurzel);
        const x1 = prozesszeit(xserver);
        const sekunden = Number(process.hrtime.bigint() - t0) / 1e9;
        const s1 = (await T.stand(page)).schritte;
        const arten = verbrauch(vorher, nachher);
        if (xserver)
            arten.Xvfb = x1 - x0;
        const prozent = {};
        let ganz = 0;
        for (const [art, ticks] of Object.entries(arten)) {
            prozent[art] = 100 * ticks / TAKT / sekunden;
            ganz += prozent[art];
        }
        laeufe.push({ticks: (s1 - s0) / sekunden, prozent, ganz});
    }
    if (spur) {
        await page.tracing.start({path: spur, screenshots: false, categories: SPURKATEGORIEN});
        await new Promise((r) => setTimeout(r, 2000));
        await page.tracing.stop();
    }
    await T.klicke(page, knopf);
    await page.close();
    // The run with the median total.
    laeufe.sort((a, b) => a.ganz - b.ganz);
    return laeufe[laeufe.length >> 1];
}

async function ersteFigur(browser) {
    const page = await T.neueSeite(browser);
    // The moment the page marks itself ready, on the page's own clock (0 is the navigation's start).
    await page.evaluateOnNewDocument(() => {
        new MutationObserver((_, beobachter) => {
            if (document.documentElement?.dataset.bereit === 'ja' && window.bereitMs === undefined) {
                window.bereitMs = performance.now();
                beobachter.disconnect();
            }
        // The root element may not exist yet: watch the whole document.
        }).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-bereit']});
    });
    const zeiten = [];
    for (let i = 0; i < OEFFNUNGEN; ++i) {
        await T.oeffne(page, T.adresse(datei));
        zeiten.push(await page.evaluate(() => window.bereitMs));
    }
    await page.close();
    return zeiten;
}

// art 'figure': the shortening one percent away and back; 'redraw': the
// same figure again (colour on and off); 'step': the polygon count between
// 199 and 200.
async function neuzeichnen(browser, art, groesse, verkuerzung) {
    const [b, h] = groesse.split('x').map(Number);
    const page = await T.neueSeite(browser, {breite: b + 400, hoehe: h + 200});
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 200, eckenzahl: 16, verkuerzung, farbig: true, groesse}));
    await page.bringToFront();
    // Back to back, as the native benchmark loops.
    const schleife = await page.evaluate((art, vorlauf, n) => {
        window.torlinenMessung(art, vorlauf);
        return window.torlinenMessung(art, n);
    }, art, VORLAUF, SCHLEIFE);
    if (!schleife)
        throw new Error(`torlinenMessung(${art}) gab nichts zurück`);
    await page.focus({figure: '#balken2', redraw: '#farbig', step: '#balken0'}[art]);
    const anfang = (await T.stand(page)).verkuerzung;
    const kern = [];
    const ganz = [];
    for (let i = 0; i < VORLAUF + NEUZEICHNUNGEN; ++i) {
        const stand = await T.stand(page);
        let taste = 'Space';
        if (art === 'step')
            taste = stand.polygonzahl >= 200 ? 'ArrowLeft' : 'ArrowRight';
        else if (art === 'figure')
            taste = (stand.verkuerzung === anfang) === (verkuerzung !== '1') ? 'ArrowRight' : 'ArrowLeft';
        await page.keyboard.press(taste);
        await page.waitForFunction((n) => window.torlinenStand().zeichnungen > n, {timeout: 10000},
                                   stand.zeichnungen);
        const nachher = await T.stand(page);
        if (i >= VORLAUF) {
            kern.push(nachher.letzteKernMs);
            ganz.push(nachher.letzteZeichnungMs);
        }
    }
    await page.close();
    return {schleifeKern: schleife.kernMs, schleifeGanz: schleife.zeichnungMs, kern: mittel(kern),
            ganz: mittel(ganz)};
}

async function main() {
    const native = nativ();
    const nativSimulation = nativeSimulation();
    const browser = await T.starteBrowser();
    try {
        const headless = await simulationslauf(browser);
        const sichtbar = await starteSichtbar();
        let mitFenster;
        try {
            const spur = process.env.TORLINEN_SPUR;
            mitFenster = await simulationslauf(sichtbar.browser, sichtbar.xserver,
                                               spur && spur.replace(/(\.json)?$/, '-fenster.json'));
        } finally {
            await sichtbar.browser.close();
        }
        console.log(`\nSimulation bei 1 ms, 200 Polygone mit 16 Ecken bei 0,01, Schrittweite 1 ` +
                    `(Median aus ${SIMULATIONSLAEUFE} × ${SIMULATIONSSEKUNDEN} s; Prozessorzeit in % eines Kerns; Ziel: ` +
                    `Browser höchstens 2 × Desktop mit X-Server):`);
        console.log('| | Schritte je s | Prozessor | davon |');
        console.log('|---|---|---|---|');
        const zeile = (titel, s) => {
            const teile = Object.entries(s.prozent).filter(([, p]) => p >= 0.05).sort((a, b) => b[1] - a[1])
                .map(([art, p]) => `${art} ${p.toFixed(1)} %`).join(', ');
            console.log(`| ${titel} | ${s.ticks.toFixed(0)} | ${s.ganz.toFixed(1)} % | ${teile} |`);
        };
        zeile('Browser (chromium, headless)', headless);
        zeile('Browser (chromium im Fenster, mit X-Server)', mitFenster);
        if (nativSimulation) {
            console.log(`| Desktop mit X-Server | ${nativSimulation.ticks.toFixed(0)} | ` +
                        `${nativSimulation.ganz.toFixed(1)} % | Programm ${nativSimulation.programm.toFixed(1)} %, ` +
                        `Xvfb ${nativSimulation.xserver.toFixed(1)} % |`);
            console.log(`| headless ÷ Desktop | | ${(headless.ganz / nativSimulation.ganz).toFixed(2)} × | |`);
            console.log(`| im Fenster ÷ Desktop | | ${(mitFenster.ganz / nativSimulation.ganz).toFixed(2)} × | |`);
        }
        if (process.env.TORLINEN_NUR_SIMULATION)
            return;

        const start = await ersteFigur(browser);
        console.log(`\nErste Figur nach dem Öffnen der Datei (${OEFFNUNGEN}×, Navigation bis data-bereit; Ziel 500 ms):`);
        console.log(`  Median ${median(start).toFixed(1)} ms, kürzeste ${Math.min(...start).toFixed(1)} ms, ` +
                    `längste ${Math.max(...start).toFixed(1)} ms`);

        const kinds = [['figure', 'eine andere Figur (Verkürzung ein Prozent hin und zurück)'],
                       ['redraw', 'dieselbe Figur noch einmal (Kästchen „farbige Polygone“)'],
                       ['step', 'ein Schritt der Polygonzahl (199 ↔ 200, nur der geänderte Teil)']];
        for (const [art, titel] of kinds) {
            console.log(`\nNeuzeichnen, 200 Polygone mit 16 Ecken, farbig: ${titel}; Browser in der ` +
                        `Schleife: Mittel aus ${SCHLEIFE} nach ${VORLAUF}, je Taste: Mittel aus ` +
                        `${NEUZEICHNUNGEN} nach ${VORLAUF} zum Warmlaufen; Kern / mit Leinwand`);
            console.log('| Verkürzung | Größe | nativ | Browser, Schleife | ×nativ | Browser, je Taste | ×nativ |');
            console.log('|---|---|---|---|---|---|---|');
            let hoechstens = 0;
            for (const groesse of GROESSEN)
                for (const [prozent, text] of VERKUERZUNGEN) {
                    const b = await neuzeichnen(browser, art, groesse, text);
                    const nativMs = native[`${art}/${prozent}/${groesse}`];
                    const paar = (x, y) => `${x.toFixed(3)} / ${y.toFixed(3)} ms`;
                    const mal = (x, y) => nativMs ? `${(x / nativMs).toFixed(1)} / ${(y / nativMs).toFixed(1)}` : '–';
                    console.log(`| ${text} | ${groesse} | ${nativMs === undefined ? '–' : nativMs.toFixed(3) + ' ms'} | ` +
                                `${paar(b.schleifeKern, b.schleifeGanz)} | ${mal(b.schleifeKern, b.schleifeGanz)} | ` +
                                `${paar(b.kern, b.ganz)} | ${mal(b.kern, b.ganz)} |`);
                    if (nativMs)
                        hoechstens = Math.max(hoechstens, b.schleifeGanz / nativMs);
                }
            if (hoechstens && art !== 'step')
                console.log(`Höchstens ${hoechstens.toFixed(2)} × nativ mit Leinwand in der Schleife (Ziel 1,5 ×)`);
        }
    } finally {
        await browser.close();
    }
}

main().catch((e) => {
    console.error(e.stack || String(e));
    process.exit(1);
});
