// A small PNG reader for the tests: 8 bits a sample, not interlaced, grey,
// RGB, palette, grey with alpha or RGBA, turned into RGBA row by row. Enough
// for the pictures the desktop program and the browser write; anything else
// is refused with a message rather than read wrongly.
'use strict';

const zlib = require('zlib');

function lesePng(puffer) {
    const signatur = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    if (puffer.length < 8 || !puffer.subarray(0, 8).equals(signatur))
        throw new Error('keine PNG-Datei');
    let pos = 8;
    let kopf = null;
    let palette = null;
    let transparenz = null;
    const daten = [];
    while (pos + 8 <= puffer.length) {
        const laenge = puffer.readUInt32BE(pos);
        const typ = puffer.toString('latin1', pos + 4, pos + 8);
        if (pos + 12 + laenge > puffer.length)
            throw new Error('PNG-Datei abgeschnitten');
        const inhalt = puffer.subarray(pos + 8, pos + 8 + laenge);
        if (typ === 'IHDR')
            kopf = {breite: inhalt.readUInt32BE(0), hoehe: inhalt.readUInt32BE(4), tiefe: inhalt[8],
                    farbtyp: inhalt[9], zeilensprung: inhalt[12]};
        else if (typ === 'PLTE')
            palette = inhalt;
        else if (typ === 'tRNS')
            transparenz = inhalt;
        else if (typ === 'IDAT')
            daten.push(inhalt);
        else if (typ === 'IEND')
            break;
        pos += 12 + laenge;
    }
    if (!kopf)
        throw new Error('PNG ohne IHDR');
    const kanaele = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[kopf.farbtyp];
    if (kopf.tiefe !== 8 || kopf.zeilensprung !== 0 || !kanaele)
        throw new Error(`PNG-Form nicht unterstützt (Tiefe ${kopf.tiefe}, Farbtyp ${kopf.farbtyp}, ` +
                        `Zeilensprung ${kopf.zeilensprung})`);
    const roh = zlib.inflateSync(Buffer.concat(daten));
    const {breite, hoehe} = kopf;
    const zeile = breite * kanaele;
    if (roh.length < hoehe * (zeile + 1))
        throw new Error('PNG-Daten zu kurz');
    const ungefiltert = Buffer.alloc(hoehe * zeile);
    for (let y = 0; y < hoehe; ++y) {
        const filter = roh[y * (zeile + 1)];
        const ein = roh.subarray(y * (zeile + 1) + 1, (y + 1) * (zeile + 1));
        const aus = ungefiltert.subarray(y * zeile, (y + 1) * zeile);
        const oben = y > 0 ? ungefiltert.subarray((y - 1) * zeile, y * zeile) : Buffer.alloc(zeile);
        for (let i = 0; i < zeile; ++i) {
            const a = i >= kanaele ? aus[i - kanaele] : 0;
            const b = oben[i];
            const c = i >= kanaele ? oben[i - kanaele] : 0;
            let v;
            switch (filter) {
            case 0: v = ein[i]; break;
            case 1: v = ein[i] + a; break;
            case 2: v = ein[i] + b; break;
            case 3: v = ein[i] + ((a + b) >> 1); break;
            case 4: {
                const p = a + b - c;
                const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                v = ein[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
                break;
            }
            default: throw new Error(`PNG-Filter ${filter} unbekannt`);
            }
            aus[i] = v & 0xff;
        }
    }
    const rgba = Buffer.alloc(breite * hoehe * 4);
    for (let p = 0; p < breite * hoehe; ++p) {
        const q = p * kanaele;
        let r, g, b, al = 255;
        switch (kopf.farbtyp) {
        case 0: r = g = b = ungefiltert[q]; break;
        case 4: r = g = b = ungefiltert[q]; al = ungefiltert[q + 1]; break;
        case 2: r = ungefiltert[q]; g = ungefiltert[q + 1]; b = ungefiltert[q + 2]; break;
        case 6: r = ungefiltert[q]; g = ungefiltert[q + 1]; b = ungefiltert[q + 2]; al = ungefiltert[q + 3]; break;
        case 3: {
            const k = ungefiltert[q];
            if (!palette || 3 * k + 2 >= palette.length)
                throw new Error('PNG-Palette zu kurz');
            r = palette[3 * k]; g = palette[3 * k + 1]; b = palette[3 * k + 2];
            if (transparenz && k < transparenz.length)
                al = transparenz[k];
            break;
        }
        }
        rgba[4 * p] = r; rgba[4 * p + 1] = g; rgba[4 * p + 2] = b; rgba[4 * p + 3] = al;
    }
    return {breite, hoehe, daten: rgba};
}

// The first differing pixels of two RGBA pictures of one size, at most `hoechstens`.
function unterschiede(a, b, hoechstens = 5) {
    const liste = [];
    let anzahl = 0;
    for (let p = 0; p < a.breite * a.hoehe; ++p) {
        const i = 4 * p;
        if (a.daten[i] !== b.daten[i] || a.daten[i + 1] !== b.daten[i + 1] ||
            a.daten[i + 2] !== b.daten[i + 2] || a.daten[i + 3] !== b.daten[i + 3]) {
            if (liste.length < hoechstens) {
                const farbe = (d) => '#' + [0, 1, 2, 3].map((k) => d[i + k].toString(16).padStart(2, '0')).join('');
                liste.push(`(${p % a.breite}, ${Math.floor(p / a.breite)}) ${farbe(a.daten)} statt ${farbe(b.daten)}`);
            }
            ++anzahl;
        }
    }
    return {anzahl, liste};
}

module.exports = {lesePng, unterschiede};
