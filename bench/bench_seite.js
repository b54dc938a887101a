// The browser page measured in Debian's chromium, beside the desktop:
//  - the first figure after opening the file: from the navigation's start to
//    the page marking itself ready (data-bereit), the goal being half a second;
//  - the redraw of the heaviest figure (200 polygons of 16 corners, coloured)
//    as the page times it (letzteZeichnungMs), each redraw caused by a key on
//    the polygon count's track bar, beside the native redraw of the same
//    figure from bench_redraw (Google Benchmark).
// Only prints; nothing here passes or fails on a time.
//   node bench/bench_seite.js PAGE BENCH_REDRAW
'use strict';

const {execFileSync} = require('child_process');
const T = require('../tests/web/treiber');

const datei = T.seite(process.argv[2]);
const benchRedraw = process.argv[3];
const OEFFNUNGEN = Number(process.env.TORLINEN_OEFFNUNGEN || 15);
const NEUZEICHNUNGEN = 60;
const GROESSEN = ['826x661', '1920x1080'];
const VERKUERZUNGEN = [[1, '0,01'], [10, '0,1'], [50, '0,5'], [100, '1']];

function median(werte) {
    const s = [...werte].sort((a, b) => a - b);
    const m = s.length >> 1;
    return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

// The native redraw's medians in ms, by "prozent/BxH".
function nativ() {
    if (!benchRedraw)
        return {};
    const aus = execFileSync(benchRedraw, [
        '--benchmark_filter=^redraw/200/16/', '--benchmark_format=json', '--benchmark_repetitions=5',
        '--benchmark_report_aggregates_only=true',
    ], {maxBuffer: 1 << 26, stdio: ['ignore', 'pipe', 'inherit']});
    const werte = {};
    for (const b of JSON.parse(aus.toString()).benchmarks) {
        const m = /^redraw\/200\/16\/(\d+)\/(\d+x\d+)_median$/.exec(b.name);
        if (m) {
            const faktor = {ns: 1e-6, us: 1e-3, ms: 1, s: 1e3}[b.time_unit];
            werte[`${m[1]}/${m[2]}`] = b.real_time * faktor;
        }
    }
    return werte;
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

async function neuzeichnen(browser, groesse, verkuerzung) {
    const [b, h] = groesse.split('x').map(Number);
    const page = await T.neueSeite(browser, {breite: b + 400, hoehe: h + 200});
    await T.oeffne(page, T.adresse(datei, {polygonzahl: 200, eckenzahl: 16, verkuerzung, farbig: true, groesse}));
    await page.bringToFront();
    const balken = await T.steuerelement(page, 'Polygonzahl', 'slider');
    await balken.focus();
    const zeiten = [];
    for (let i = 0; i < NEUZEICHNUNGEN; ++i) {
        const stand = await T.stand(page);
        const vorher = stand.zeichnungen;
        // Between 199 and 200 polygons: down from the top, up otherwise.
        await page.keyboard.press(stand.polygonzahl >= 200 ? 'ArrowLeft' : 'ArrowRight');
        await page.waitForFunction((n) => window.torlinenStand().zeichnungen > n, {timeout: 10000}, vorher);
        zeiten.push((await T.stand(page)).letzteZeichnungMs);
    }
    await page.close();
    return zeiten;
}

async function main() {
    const native = nativ();
    const browser = await T.starteBrowser();
    try {
        const start = await ersteFigur(browser);
        console.log(`\nErste Figur nach dem Öffnen der Datei (${OEFFNUNGEN}×, Navigation bis data-bereit; Ziel 500 ms):`);
        console.log(`  Median ${median(start).toFixed(1)} ms, kürzeste ${Math.min(...start).toFixed(1)} ms, ` +
                    `längste ${Math.max(...start).toFixed(1)} ms`);

        console.log(`\nNeuzeichnen, 200 Polygone mit 16 Ecken, farbig (Median; Browser: ${NEUZEICHNUNGEN} Neuzeichnungen):`);
        console.log('| Verkürzung | Größe | Browser | nativ | Browser/nativ |');
        console.log('|---|---|---|---|---|');
        for (const groesse of GROESSEN)
            for (const [prozent, text] of VERKUERZUNGEN) {
                const browserMs = median(await neuzeichnen(browser, groesse, text));
                const nativMs = native[`${prozent}/${groesse}`];
                const spalteNativ = nativMs === undefined ? '–' : `${nativMs.toFixed(3)} ms`;
                const verhaeltnis = nativMs ? `${(browserMs / nativMs).toFixed(1)}×` : '–';
                console.log(`| ${text} | ${groesse} | ${browserMs.toFixed(3)} ms | ${spalteNativ} | ${verhaeltnis} |`);
            }
    } finally {
        await browser.close();
    }
}

main().catch((e) => {
    console.error(e.stack || String(e));
    process.exit(1);
});
