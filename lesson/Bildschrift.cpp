/*
 * Splits a label into lines and each line into upright and italic runs, then measures or places
 * them. Textgroesse and Setze use the same splitting and the same width function, so the room
 * reserved for a label matches the text set in it. Without a width function every advance counts
 * as 0.
 */
#include "lesson/Bildschrift.h"

#include "lesson/Text.h"

#include <algorithm>
#include <cmath>

namespace {

// Latin, Greek and Cyrillic letters: what a label of a maths lesson holds.
bool buchstabe(char32_t z)
{
    if ((z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z'))
        return true;
    if (z == 0xaa || z == 0xb5 || z == 0xba)
        return true;
    // The multiplication and division signs sit among these letters and are left out.
    if (z >= 0xc0 && z <= 0x24f)
        return z != 0xd7 && z != 0xf7;
    if (z >= 0x370 && z <= 0x3ff)
        return z != 0x375 && z != 0x37e && z != 0x384 && z != 0x385 && z != 0x387 && z != 0x3f6;
    return z >= 0x400 && z <= 0x481;
}

// The lines of a label's text, split by '\n'.
std::vector<std::string_view> zeilenVon(std::string_view text)
{
    // The pieces are views into text, which must outlive them. There is always at least one line,
    // even for an empty text.
    std::vector<std::string_view> zeilen;
    for (std::size_t anfang = 0;;) {
        const std::size_t ende = text.find('\n', anfang);
        zeilen.push_back(
            text.substr(anfang, ende == std::string_view::npos ? ende : ende - anfang));
        if (ende == std::string_view::npos)
            return zeilen;
        anfang = ende + 1;
    }
}

} // namespace

std::vector<Textlauf> Textlaeufe(std::string_view zeile)
{
    std::vector<Textlauf> ergebnis;
    std::size_t i = 0;
    while (i < zeile.size()) {
        // Letters and other characters alternate in stretches. In "f · s" both f and s stand alone
        // and become italic, with " · " upright between them.
        const bool buchstaben = buchstabe(LiesUtf8(zeile, i).zeichen);
        std::size_t j = i;
        int zeichen = 0;
        while (j < zeile.size()) {
            const Utf8Zeichen z = LiesUtf8(zeile, j);
            if (buchstabe(z.zeichen) != buchstaben)
                break;
            j += z.laenge;
            // Counts characters, not bytes: α takes two bytes in UTF-8 but is still a single
            // letter.
            ++zeichen;
        }
        const std::string stueck(zeile.substr(i, j - i));
        const bool kursiv = buchstaben && zeichen == 1;
        // Longer words are upright like the spaces around them, so "Kein Dreieck" ends up as one
        // run.
        if (!ergebnis.empty() && ergebnis.back().kursiv == kursiv)
            ergebnis.back().text += stueck;
        else
            ergebnis.push_back({stueck, kursiv});
        i = j;
    }
    return ergebnis;
}

double Zeilenbreite(std::string_view zeile, const Schriftmass &schrift)
{
    double b = 0;
    if (!schrift.breite)
        return b;
    for (const Textlauf &lauf : Textlaeufe(zeile))
        b += schrift.breite(lauf.text, lauf.kursiv);
    return b;
}

Groesse Textgroesse(std::string_view text, const Schriftmass &schrift)
{
    double b = 0;
    const std::vector<std::string_view> zeilen = zeilenVon(text);
    for (const std::string_view zeile : zeilen)
        b = std::max(b, Zeilenbreite(zeile, schrift));
    // The line count is at least 1, so the subtraction cannot wrap. With hoehe 14 and
    // zeilenabstand 15, two lines are 29 high; a width of 40.2 becomes 42.
    return {std::ceil(b) + 1,
            std::ceil(schrift.hoehe + double(zeilen.size() - 1) * schrift.zeilenabstand)};
}

std::vector<Textzeile> Setze(std::string_view text, const Bildrechteck &rechteck,
                             const Schriftmass &schrift)
{
    std::vector<Textzeile> gesetzt;
    const std::vector<std::string_view> zeilen = zeilenVon(text);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        Textzeile z;
        z.grundlinie = rechteck.y + schrift.oberlaenge + double(i) * schrift.zeilenabstand;
        double x = rechteck.x + (rechteck.breite - Zeilenbreite(zeilen[i], schrift)) / 2;
        for (Textlauf &lauf : Textlaeufe(zeilen[i])) {
            lauf.x = x;
            // The advance must be measured before the run is moved away below, as its text is gone
            // afterwards.
            if (schrift.breite)
                x += schrift.breite(lauf.text, lauf.kursiv);
            z.laeufe.push_back(std::move(lauf));
        }
        gesetzt.push_back(std::move(z));
    }
    return gesetzt;
}
