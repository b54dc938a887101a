#pragma once

#include "figure/Bild.h"
#include "figure/Rechteck.h"

#include <cstdint>
#include <string>
#include <vector>

// An animated GIF89a that loops for ever, built frame by frame from the core's
// pictures, all of one size. Each frame after the first stores only the
// rectangle in which it differs from the frame before, laid over what is
// shown; a frame equal to the one before lengthens that one's time instead.
// The colours of all frames share one table: at most 256 of them.
class Giffilm {
public:
    // `feste`: colours the table holds from the start, in this order (the
    // figure's own), so that they stay exact however many others come.
    // With `naeherung`, a colour beyond the table's room takes the nearest
    // one in it (the antialiased edge of a drawing over the figure); without,
    // such a frame is refused.
    Giffilm(int breite, int hoehe, const std::vector<Farbwert> &feste = {}, bool naeherung = false);

    // Adds `bild` (opaque pixels; alpha is ignored), shown for `hundertstel`
    // hundredths of a second (GIF's unit; 1 … 65535). Returns an empty text,
    // or why the frame was not taken: another size, a 257th colour. A frame
    // not taken changes nothing.
    std::string fuegeHinzu(const Bild &bild, int hundertstel);
    // The same for pixels lying row after row without padding (a QImage's
    // 32-bit formats), `breite` × `hoehe` of them.
    std::string fuegeHinzu(const Farbwert *pixel, int breite, int hoehe, int hundertstel);
    // How many pixels so far took a nearest colour.
    long long genaeherte() const { return m_genaehert; }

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
        int codebreite = 0; // LZW's minimum code size
        std::vector<std::uint8_t> lzw;
    };

    int m_breite;
    int m_hoehe;
    bool m_naeherung;
    long long m_genaehert = 0;
    std::vector<Farbwert> m_farben;      // index → colour, in the order first seen
    std::vector<std::uint8_t> m_zuletzt; // the last frame as indices
    std::vector<Einzelbild> m_bilder;
};

// GIF counts frame delays in hundredths of a second: `ms` rounded half to
// even, at least `mindestens` hundredths and at most 65535.
int GifHundertstel(int ms, int mindestens);

// GIF's LZW for `indizes` (each below 2^codebreite, codebreite 2 … 8),
// packed in bytes least significant bit first, without the sub-block framing.
std::vector<std::uint8_t> GifLzw(const std::vector<std::uint8_t> &indizes, int codebreite);
