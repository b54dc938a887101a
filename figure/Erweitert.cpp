#include "figure/Erweitert.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {

// The exact products and the aligned sums need 128 bits; GCC and clang have
// them on x86-64 and on wasm32 alike.
__extension__ typedef unsigned __int128 Breit;

using Art = Erweitert::Art;

// The bits of one type as another (std::bit_cast, which the WebAssembly
// toolchain's library lacks).
template <typename Nach, typename Von> Nach Bitweise(const Von &x)
{
    static_assert(sizeof(Nach) == sizeof(Von));
    Nach y;
    std::memcpy(&y, &x, sizeof y);
    return y;
}

// A binary format's grid: the bits of its mantissa, and the exponents of its
// smallest and largest normal numbers (value 1.f · 2^E).
struct Format {
    int stellen;
    std::int64_t kleinsterExponent;
    std::int64_t groessterExponent;
};

constexpr Format X87{64, -16382, 16383};
constexpr double UnendlichDouble = std::numeric_limits<double>::infinity();
constexpr double KeinDouble = std::numeric_limits<double>::quiet_NaN();
constexpr Format Doppelt{53, -1022, 1023};

// A rounded number: mantisse · 2^exponent with the mantissa below 2^stellen
// (below 2^(stellen − 1) for a subnormal).
struct Gerundet {
    Art art;
    bool negativ;
    std::int64_t exponent;
    std::uint64_t mantisse;
};

// Inlined where they are used, the format's numbers become constants: every
// figure's corner goes through these (in software in WebAssembly), and there
// a call with a general format costs more than the arithmetic.
[[gnu::always_inline]] inline int Laenge(Breit m)
{
    const auto oben = static_cast<std::uint64_t>(m >> 64);
    const auto unten = static_cast<std::uint64_t>(m);
    return oben != 0 ? 128 - std::countl_zero(oben) : 64 - std::countl_zero(unten);
}

// ±(m + s) · 2^e rounded to nearest, ties to even, onto the format's grid,
// where m > 0 and s, the bits below m, is either 0 or (`klebend`) strictly
// between 0 and 1. Callers keep at least one bit below the rounding position
// whenever s is not 0, so that s only ever breaks a tie.
[[gnu::always_inline]] inline Gerundet Runde(bool negativ, Breit m, std::int64_t e, bool klebend,
                                             const Format &format)
{
    const std::int64_t oben = e + Laenge(m) - 1;
    std::int64_t q = std::max(oben, format.kleinsterExponent) - format.stellen + 1;
    const std::int64_t schieben = q - e;
    Breit behalten = 0;
    bool auf = false;
    if (schieben <= 0) {
        behalten = m << -schieben;
    } else if (schieben <= 128) {
        const Breit halb = Breit{1} << (schieben - 1);
        const Breit rest = schieben == 128 ? m : m & ((Breit{1} << schieben) - 1);
        behalten = schieben == 128 ? 0 : m >> schieben;
        auf = rest > halb || (rest == halb && (klebend || (behalten & 1) != 0));
    }
    // Beyond 128 places m is below a quarter of the grid's step: it rounds to zero.
    if (auf && ++behalten == Breit{1} << format.stellen) {
        behalten >>= 1;
        ++q;
    }
    if (behalten == 0)
        return {Art::Null, negativ, 0, 0};
    if (q + Laenge(behalten) - 1 > format.groessterExponent)
        return {Art::Unendlich, negativ, 0, 0};
    return {Art::Endlich, negativ, q, static_cast<std::uint64_t>(behalten)};
}

} // namespace

Erweitert::Erweitert(double x)
{
    const auto bits = Bitweise<std::uint64_t>(x);
    negativ_ = (bits >> 63) != 0;
    const auto feld = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
    if (feld == 0x7FF) {
        art_ = bruch == 0 ? Art::Unendlich : Art::KeineZahl;
        negativ_ = art_ == Art::Unendlich && negativ_;
        return;
    }
    if (feld == 0 && bruch == 0) {
        art_ = Art::Null;
        return;
    }
    // A subnormal double is a normal extended number: only shifted.
    const std::uint64_t m = feld == 0 ? bruch : bruch | (std::uint64_t{1} << 52);
    const std::int32_t e = feld == 0 ? -1074 : feld - 1075;
    const int links = std::countl_zero(m);
    art_ = Art::Endlich;
    mantisse_ = m << links;
    exponent_ = e - links;
}

namespace {

[[gnu::always_inline]] inline Erweitert AusGerundet(const Gerundet &g)
{
    switch (g.art) {
    case Art::Endlich: {
        const int links = std::countl_zero(g.mantisse);
        return Erweitert::ausTeilen(g.negativ, static_cast<std::int32_t>(g.exponent - links),
                                    g.mantisse << links);
    }
    case Art::Unendlich:
        return g.negativ ? -Erweitert(UnendlichDouble) : Erweitert(UnendlichDouble);
    case Art::Null:
    case Art::KeineZahl:
        break;
    }
    return g.negativ ? -Erweitert(0.0) : Erweitert(0.0);
}

} // namespace

Erweitert Erweitert::ausTeilen(bool negativ, std::int32_t exponent, std::uint64_t mantisse)
{
    Erweitert x;
    x.negativ_ = negativ;
    if (mantisse == 0)
        return x;
    // A normalised mantissa with the exponent of a normal number is on the
    // grid: taken as it is (the common case, and every rounded result).
    const std::int64_t oben = std::int64_t{exponent} + 63;
    const bool normiert = (mantisse >> 63) != 0;
    if (normiert && oben >= X87.kleinsterExponent && oben <= X87.groessterExponent) {
        x.art_ = Art::Endlich;
        x.exponent_ = exponent;
        x.mantisse_ = mantisse;
        return x;
    }
    // Else rounded and normalised first (which comes back here on the grid).
    const Gerundet g = Runde(negativ, mantisse, exponent, false, X87);
    if (g.art != Art::Endlich)
        return AusGerundet(g);
    const int links = std::countl_zero(g.mantisse);
    if ((g.mantisse << links) != mantisse || g.exponent - links != exponent)
        return AusGerundet(g);
    x.art_ = Art::Endlich;
    x.exponent_ = exponent;
    x.mantisse_ = mantisse;
    return x;
}

Erweitert Erweitert::operator-() const
{
    Erweitert x = *this;
    if (art_ != Art::KeineZahl)
        x.negativ_ = !negativ_;
    return x;
}

Erweitert::operator double() const
{
    std::uint64_t bits = 0;
    switch (art_) {
    case Art::KeineZahl:
        return KeinDouble;
    case Art::Unendlich:
        bits = std::uint64_t{0x7FF} << 52;
        break;
    case Art::Null:
        break;
    case Art::Endlich: {
        const Gerundet g = Runde(negativ_, mantisse_, exponent_, false, Doppelt);
        if (g.art == Art::Unendlich) {
            bits = std::uint64_t{0x7FF} << 52;
        } else if (g.art == Art::Endlich) {
            const std::uint64_t eins = std::uint64_t{1} << 52;
            // A subnormal double lies on the grid of 2^-1074 and has a biased exponent of 0.
            bits = g.mantisse >= eins ? (static_cast<std::uint64_t>(g.exponent + 52 + 1023) << 52) |
                                            (g.mantisse - eins)
                                      : g.mantisse;
        }
        break;
    }
    }
    if (negativ_)
        bits |= std::uint64_t{1} << 63;
    return Bitweise<double>(bits);
}

Erweitert operator+(const Erweitert &a, const Erweitert &b)
{
    if (a.art_ == Art::KeineZahl || b.art_ == Art::KeineZahl)
        return Erweitert(KeinDouble);
    if (a.art_ == Art::Unendlich || b.art_ == Art::Unendlich) {
        if (a.art_ == Art::Unendlich && b.art_ == Art::Unendlich && a.negativ_ != b.negativ_)
            return Erweitert(KeinDouble);
        return a.art_ == Art::Unendlich ? a : b;
    }
    if (a.art_ == Art::Null) {
        if (b.art_ != Art::Null)
            return b;
        Erweitert null;
        null.negativ_ = a.negativ_ && b.negativ_;
        return null;
    }
    if (b.art_ == Art::Null)
        return a;

    // Both finite and not zero: g is the larger in magnitude, k the smaller.
    const bool aGroesser =
        a.exponent_ != b.exponent_ ? a.exponent_ > b.exponent_ : a.mantisse_ >= b.mantisse_;
    const Erweitert &g = aGroesser ? a : b;
    const Erweitert &k = aGroesser ? b : a;
    const std::int64_t abstand = std::int64_t{g.exponent_} - k.exponent_;
    // 63 zero bits below each mantissa: an exact difference of nearby numbers
    // keeps all its bits, and a sum keeps one bit for its carry.
    const Breit gross = Breit{g.mantisse_} << 63;
    Breit klein = Breit{k.mantisse_} << 63;
    bool klebend = false;
    if (abstand >= 128) {
        klein = 0;
        klebend = true;
    } else if (abstand > 0) {
        klebend = (klein & ((Breit{1} << abstand) - 1)) != 0;
        klein >>= abstand;
    }
    Breit summe = 0;
    if (g.negativ_ == k.negativ_) {
        summe = gross + klein;
    } else {
        // The lost bits of the smaller number lower the difference: one unit
        // less, and the rest (between 0 and 1) stays behind as klebend.
        summe = gross - klein - (klebend ? 1 : 0);
        if (summe == 0)
            return Erweitert(0.0);
    }
    return AusGerundet(Runde(g.negativ_, summe, std::int64_t{g.exponent_} - 63, klebend, X87));
}

Erweitert operator-(const Erweitert &a, const Erweitert &b)
{
    return a + -b;
}

Erweitert operator*(const Erweitert &a, const Erweitert &b)
{
    const bool negativ = a.negativ_ != b.negativ_;
    if (a.art_ == Art::KeineZahl || b.art_ == Art::KeineZahl ||
        (a.art_ == Art::Unendlich && b.art_ == Art::Null) ||
        (a.art_ == Art::Null && b.art_ == Art::Unendlich))
        return Erweitert(KeinDouble);
    if (a.art_ == Art::Unendlich || b.art_ == Art::Unendlich)
        return AusGerundet({Art::Unendlich, negativ, 0, 0});
    if (a.art_ == Art::Null || b.art_ == Art::Null)
        return AusGerundet({Art::Null, negativ, 0, 0});
    const Breit produkt = Breit{a.mantisse_} * b.mantisse_;
    return AusGerundet(
        Runde(negativ, produkt, std::int64_t{a.exponent_} + b.exponent_, false, X87));
}

int RundeGanz(const Erweitert &x, int grenze)
{
    int betrag = 0;
    switch (x.art()) {
    case Art::KeineZahl:
    case Art::Null:
        return 0;
    case Art::Unendlich:
        betrag = grenze;
        break;
    case Art::Endlich:
        if (x.exponent() >= 0) {
            betrag = grenze; // at least 2^63
        } else if (x.exponent() > -66) {
            const int schieben = -x.exponent();
            const Breit m = x.mantisse();
            const Breit halb = Breit{1} << (schieben - 1);
            const Breit rest = m & ((Breit{1} << schieben) - 1);
            Breit ganz = m >> schieben;
            if (rest > halb || (rest == halb && (ganz & 1) != 0))
                ++ganz;
            betrag = ganz > static_cast<Breit>(grenze) ? grenze : static_cast<int>(ganz);
        }
        // Below 2^-2 the nearest integer is 0.
        break;
    }
    return x.negativ() ? -betrag : betrag;
}
