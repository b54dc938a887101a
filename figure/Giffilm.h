#pragma once

#include "figure/Bild.h"
#include "figure/Polygonfolge.h"
#include "figure/Rechteck.h"

#include <cstdint>
#include <string>
#include <vector>

// An animated GIF89a that loops for ever, built frame by frame from the core's
// pictures, all of one size. Each frame after the first stores only the
// rectangle in which it differs from the frame before, laid over what is
// shown; a frame equal to the one before lengthens that one's time instead.
// The frames share one table of at most 256 colours while it has room; a
// frame whose rectangle brings more new ones gets a table of its own with
// exactly the rectangle's colours, so it stays exact up to 256 of them.
class Giffilm {
public:
    // `feste`: colours the shared table holds from the start, in this order
    // (the figure's own). With `naeherung`, a rectangle of more than 256
    // colours keeps the `feste` ones and the most frequent others and gives
    // the rest the nearest of those (the antialiased edge of a drawing over
    // the figure); without, such a frame is refused.
    Giffilm(int breite, int hoehe, const std::vector<Farbwert> &feste = {}, bool naeherung = false);

    // Adds `bild` (opaque pixels; alpha is ignored), shown for `hundertstel`
    // hundredths of a second (GIF's unit; 1 … 65535). Returns an empty text,
    // or why the frame was not taken: another size, a rectangle of more than
    // 256 colours. A frame not taken changes nothing.
    std::string fuegeHinzu(const Bild &bild, int hundertstel);
    // The same for pixels lying row after row without padding (a QImage's
    // 32-bit formats, or a canvas's bytes as Kanalfolge::Rgba), `breite` ×
    // `hoehe` of them.
    std::string fuegeHinzu(const Farbwert *pixel, int breite, int hoehe, int hundertstel,
                           Kanalfolge folge = Kanalfolge::Argb);
    // How many pixels so far took a nearest colour, in how many frames.
    long long genaeherte() const { return m_genaehert; }
    int genaeherteBilder() const { return m_genaeherteBilder; }
    // How many frames have a table of their own, and the most colours one
    // frame's rectangle had.
    int eigeneTafeln() const { return m_eigeneTafeln; }
    int hoechsteFarbzahl() const { return m_hoechsteFarbzahl; }

    int bildzahl() const { return int(m_bilder.size()); }
    // The rectangle the last frame taken stores.
    Rechteck letzterAusschnitt() const;

    // The whole file. Without frames it is a valid GIF that shows nothing,
    // so callers add at least one.
    std::vector<std::uint8_t> datei() const;

private:
    struct Einzelbild {
        Rechteck ausschnitt;
        int hundertstel = 0;
        int codebreite = 0;          // LZW's minimum code size
        std::vector<Farbwert> tafel; // its own colours; empty: the shared ones
        std::vector<std::uint8_t> lzw;
    };

    // The rectangle the next frame stores; `mitRest`: whether it takes in
    // the pixels shown so far in a nearest colour.
    Rechteck ausschnittFuer(const std::vector<Farbwert> &bild, bool &mitRest) const;

    int m_breite;
    int m_hoehe;
    bool m_naeherung;
    long long m_genaehert = 0;
    int m_genaeherteBilder = 0;
    int m_eigeneTafeln = 0;
    int m_hoechsteFarbzahl = 0;
    std::vector<Farbwert> m_feste;
    std::vector<Farbwert> m_farben;  // the shared table, in the order first seen
    std::vector<Farbwert> m_zuletzt; // the last frame given, 0xRRGGBB
    std::vector<Farbwert> m_gezeigt; // what the film shows after it
    bool m_rest = false;             // whether some of that is a nearest colour
    std::vector<Einzelbild> m_bilder;
};

// GIF counts frame delays in hundredths of a second: `ms` rounded half to
// even, at least `mindestens` hundredths and at most 65535.
int GifHundertstel(int ms, int mindestens);

// GIF's LZW for `indizes` (each below 2^codebreite, codebreite 2 … 8),
// packed in bytes least significant bit first, without the sub-block framing.
std::vector<std::uint8_t> GifLzw(const std::vector<std::uint8_t> &indizes, int codebreite);
