/*
 * Writes doubles as decimal text with whole-number arithmetic only, so that no digit is lost on
 * the way. A double is split into mantissa and binary exponent; its whole part goes through a base
 * 10^9 number, its fraction yields one digit after another, and what is left of the fraction
 * decides the rounding. The display text with the comma is built on that exact text: it takes 17
 * places, cuts them, and rounds a second time on the digits themselves.
 */
#include "figure/Dezimaltext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Padding beyond a short line of text serves no caller; it bounds the allocation.
constexpr int MaxBreite = 255;
constexpr int MaxStellen = 17;

// Adds one unit in the last place of a text of digits and at most one ".".
void erhoehe(std::string &ziffern)
{
    // From the right, nines turn to 0 and carry on, the point is skipped: "1.29" becomes "1.30".
    // Only if all digits were nines does the loop end, and "9.99" becomes "10.00". A sign must not
    // be in the text yet, as it would be counted up like a digit.
    for (auto i = ziffern.size(); i-- > 0;) {
        if (ziffern[i] == '.')
            continue;
        if (ziffern[i] != '9') {
            ++ziffern[i];
            return;
        }
        ziffern[i] = '0';
    }
    ziffern.insert(ziffern.begin(), '1');
}

// A whole number of up to 309 digits (DBL_MAX), in base 10^9, least
// significant first.
class Ganzzahl10 {
public:
    explicit Ganzzahl10(std::uint64_t wert)
    {
        do {
            m_teile[m_anzahl++] = std::uint32_t(wert % Basis);
            wert /= Basis;
        } while (wert != 0);
    }

    // Multiplies by 2^mal, in steps small enough for 64 bits. The carry out of the top part
    // becomes a new part; 36 parts hold 324 digits.
    void verdopple(int mal)
    {
        while (mal > 0) {
            // 10^9 · 2^29 and the carry stay below 2^64.
            const int schritt = std::min(mal, 29);
            mal -= schritt;
            std::uint64_t uebertrag = 0;
            for (int i = 0; i < m_anzahl; ++i) {
                const std::uint64_t teil = (std::uint64_t(m_teile[i]) << schritt) + uebertrag;
                m_teile[i] = std::uint32_t(teil % Basis);
                uebertrag = teil / Basis;
            }
            while (uebertrag != 0) {
                m_teile[m_anzahl++] = std::uint32_t(uebertrag % Basis);
                uebertrag /= Basis;
            }
        }
    }

    void schreibe(std::string &text) const
    {
        for (int i = m_anzahl; i-- > 0;) {
            char ziffern[9];
            std::uint32_t teil = m_teile[i];
            int laenge = 0;
            do {
                ziffern[laenge++] = char('0' + teil % 10);
                // Parts below the top one are filled up to nine digits: 1000000005 is held as 5
                // and 1 and must give "1" and "000000005".
                teil /= 10;
            } while (teil != 0 || (i != m_anzahl - 1 && laenge < 9));
            while (laenge > 0)
                text += ziffern[--laenge];
        }
    }

private:
    static constexpr std::uint32_t Basis = 1000000000;
    std::array<std::uint32_t, 36> m_teile{};
    int m_anzahl = 0;
};

// A fraction r / 2^k of a double (k up to 1074), r < 2^k, in 32-bit parts,
// least significant first, with room for r · 10.
class Binaerbruch {
public:
    Binaerbruch(std::uint64_t zaehler, int k)
        : m_k(k)
    {
        m_teile[0] = std::uint32_t(zaehler);
        m_teile[1] = std::uint32_t(zaehler >> 32);
        // Two parts more than k / 32, so that the bits of r · 10 above 2^k have room; k = 1074
        // takes 35 of the 36.
        m_anzahl = k / 32 + 2;
    }

    // The next decimal digit: r · 10 = digit · 2^k + the new r.
    int naechsteZiffer()
    {
        std::uint64_t uebertrag = 0;
        for (int i = 0; i < m_anzahl; ++i) {
            const std::uint64_t teil = std::uint64_t(m_teile[i]) * 10 + uebertrag;
            m_teile[i] = std::uint32_t(teil);
            uebertrag = teil >> 32;
        }
        const int wort = m_k / 32, bit = m_k % 32;
        // The bits from k upward are the digit, those below stay as the new r. With r = 1 and k =
        // 2 (0.25): 10 gives digit 2 and r = 2, then 20 gives digit 5 and r = 0.
        const std::uint64_t oben = (std::uint64_t(m_teile[wort + 1]) << 32 | m_teile[wort]) >> bit;
        m_teile[wort] &= bit == 0 ? 0u : (std::uint32_t(1) << bit) - 1;
        m_teile[wort + 1] = 0;
        return int(oben);
    }

    // -1, 0 or 1 as r / 2^k is below, at or above one half.
    int gegenHaelfte() const
    {
        // Bit k - 1 alone is one half, so k must be at least 1. If it is set, any lower bit puts
        // the fraction above the half.
        const int halb = m_k - 1;
        const int wort = halb / 32, bit = halb % 32;
        if ((m_teile[wort] >> bit & 1u) == 0)
            return -1;
        if ((m_teile[wort] & ((std::uint32_t(1) << bit) - 1)) != 0)
            return 1;
        for (int i = 0; i < wort; ++i)
            if (m_teile[i] != 0)
                return 1;
        return 0;
    }

private:
    std::array<std::uint32_t, 36> m_teile{};
    int m_anzahl = 0;
    int m_k = 0;
};

} // namespace

std::string Festkommatext(double x, int stellen)
{
    stellen = std::clamp(stellen, 0, MaxStellen);
    const std::string vorzeichen = std::signbit(x) ? "-" : "";
    if (std::isnan(x))
        return vorzeichen + "nan";
    if (std::isinf(x))
        return vorzeichen + "inf";

    // |x| = mantisse · 2^exponent, exactly.
    // (memcpy, not std::bit_cast: emscripten's library lacks it.)
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int roh = int(bits >> 52 & 0x7ff);
    std::uint64_t mantisse = bits & ((std::uint64_t(1) << 52) - 1);
    if (roh != 0)
        mantisse |= std::uint64_t(1) << 52;
    // A subnormal has no implicit top bit and shares the exponent of the smallest normal numbers,
    // hence 1 in place of 0.
    const int exponent = (roh == 0 ? 1 : roh) - 1075;

    std::string text;
    if (exponent >= 0) {
        Ganzzahl10 ganz(mantisse);
        ganz.verdopple(exponent);
        ganz.schreibe(text);
        if (stellen > 0)
            text += '.' + std::string(std::size_t(stellen), '0');
        return vorzeichen + text;
    }
    const int k = -exponent;
    // From k = 64 on the mantissa, below 2^53, is all fraction; a shift by 64 or more would be
    // undefined.
    Ganzzahl10(k < 64 ? mantisse >> k : 0).schreibe(text);
    Binaerbruch bruch(k < 64 ? mantisse & ((std::uint64_t(1) << k) - 1) : mantisse, k);
    if (stellen > 0)
        text += '.';
    for (int i = 0; i < stellen; ++i)
        text += char('0' + bruch.naechsteZiffer());
    const int rest = bruch.gegenHaelfte();
    // The last character is a digit here, since a point is only written when digits follow. With
    // no places, 1.5 becomes "2" and 2.5 stays "2".
    if (rest > 0 || (rest == 0 && (text.back() - '0') % 2 == 1))
        erhoehe(text);
    return vorzeichen + text;
}

std::string Dezimaltext(double x, int width, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > MaxStellen)
        decimals = MaxStellen;
    width = std::min(width, MaxBreite);

    std::string text;
    if (std::isnan(x)) {
        text = "NAN";
    } else if (std::isinf(x)) {
        text = "INF";
    } else {
        text = Festkommatext(std::fabs(x), MaxStellen);
        const auto punkt = text.find('.');
        const auto behalten = punkt + (decimals > 0 ? static_cast<std::size_t>(decimals) + 1 : 0);
        // Index of the first digit cut off, which alone decides: 0.125 with 2 decimals is cut to
        // "0.12" and, the next digit being 5, becomes "0.13". With 17 decimals it lies past the
        // end and nothing is rounded.
        const auto erste = punkt + static_cast<std::size_t>(decimals) + 1;
        const bool aufrunden = erste < text.size() && text[erste] >= '5';
        text.resize(behalten);
        if (aufrunden)
            erhoehe(text);
    }
    // The sign comes after the rounding, because erhoehe expects only digits and a point.
    if (std::signbit(x))
        text.insert(text.begin(), '-');
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');

    // Only with decimals: without a point, the zero of "10" belongs to the number.
    if (decimals > 0) {
        while (text.size() > 1 && text.back() == '0')
            text.pop_back();
        if (text.size() > 1 && text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    // The comma comes last, as the steps before look for a point.
    const auto punkt = text.find('.');
    if (punkt != std::string::npos)
        text[punkt] = ',';
    return text;
}
