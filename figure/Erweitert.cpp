#include "figure/Erweitert.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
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

namespace {

// Where both operands' exponents lie within ±Mitte, every sum and product of
// them is a normal number of the format, far from overflow and underflow:
// rounding is then a matter of 128 bits in two words, which WebAssembly does
// in a few of its own instructions instead of calls into 128-bit helpers.
// Every corner of the figure takes this way; the rest takes the general one.
constexpr std::int32_t Mitte = 8000;

struct Doppelwort {
    std::uint64_t hoch;
    std::uint64_t tief;
};

[[gnu::always_inline]] inline Doppelwort MalVoll(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = static_cast<std::uint32_t>(a);
    const std::uint64_t a1 = a >> 32;
    const std::uint64_t b0 = static_cast<std::uint32_t>(b);
    const std::uint64_t b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0;
    const std::uint64_t p01 = a0 * b1;
    const std::uint64_t p10 = a1 * b0;
    const std::uint64_t mitte =
        (p00 >> 32) + static_cast<std::uint32_t>(p01) + static_cast<std::uint32_t>(p10);
    return {a1 * b1 + (p01 >> 32) + (p10 >> 32) + (mitte >> 32),
            (mitte << 32) | static_cast<std::uint32_t>(p00)};
}

// hoch (top bit set) plus tief/2^64 plus, if klebend, something above 0 that
// only decides a tie, rounded to 64 bits, half to even; the exponent goes up
// by one where the mantissa rounds up to 2^64. (After a difference shifted up
// one place that something may reach 2 · 2^-64, but tief's last bit is then
// 0: it still cannot carry tief past the next value.)
[[gnu::always_inline]] inline void RundeWort(std::uint64_t &mantisse, std::uint64_t tief,
                                             bool klebend, std::int32_t &exponent)
{
    constexpr std::uint64_t halb = std::uint64_t{1} << 63;
    if (tief > halb || (tief == halb && (klebend || (mantisse & 1) != 0))) {
        if (++mantisse == 0) {
            mantisse = halb;
            ++exponent;
        }
    }
}

// A finite number other than zero in the middle of the range, in parts:
// ±mantisse · 2^exponent, the mantissa's top bit set.
struct Teile {
    std::uint64_t mantisse;
    std::int32_t exponent;
    bool negativ;
};

// g + k for numbers in the middle of the range, g not smaller in magnitude
// than k, `abstand` the difference of their exponents; false where the sum
// is exactly zero.
[[gnu::always_inline]] inline bool SummeInMitte(const Teile &g, const Teile &k, int abstand,
                                                Teile &x)
{
    // g as the upper of two words, k shifted below it by the distance of the
    // exponents; what falls off k's end is only remembered (klebend).
    std::uint64_t kHoch = 0;
    std::uint64_t kTief = 0;
    bool klebend = false;
    if (abstand == 0) {
        kHoch = k.mantisse;
    } else if (abstand < 64) {
        kHoch = k.mantisse >> abstand;
        kTief = k.mantisse << (64 - abstand);
    } else if (abstand < 128) {
        kTief = k.mantisse >> (abstand - 64);
        klebend = abstand > 64 && (k.mantisse << (128 - abstand)) != 0;
    } else {
        klebend = true;
    }
    x.negativ = g.negativ;
    x.exponent = g.exponent;
    std::uint64_t hoch = 0;
    std::uint64_t tief = 0;
    if (g.negativ == k.negativ) {
        tief = kTief;
        hoch = g.mantisse + kHoch;
        if (hoch < kHoch) { // the carry: one place to the right
            klebend = klebend || (tief & 1) != 0;
            tief = (tief >> 1) | (hoch << 63);
            hoch = (hoch >> 1) | (std::uint64_t{1} << 63);
            ++x.exponent;
        }
    } else {
        // As in the general path: the lost bits lower the difference by one
        // unit, and the rest stays behind as klebend.
        tief = 0 - kTief;
        std::uint64_t borgen = kTief != 0 ? 1 : 0;
        if (klebend) {
            borgen += tief == 0 ? 1 : 0;
            --tief;
        }
        hoch = g.mantisse - kHoch - borgen;
        if (hoch == 0 && tief == 0)
            return false;
        // Leading bits cancelled: shifted up again (by at most one where
        // anything was lost, so klebend still only breaks a tie).
        const int links = hoch != 0 ? std::countl_zero(hoch) : 64 + std::countl_zero(tief);
        if (links >= 64) {
            hoch = tief << (links - 64);
            tief = 0;
        } else if (links > 0) {
            hoch = (hoch << links) | (tief >> (64 - links));
            tief <<= links;
        }
        x.exponent -= links;
    }
    RundeWort(hoch, tief, klebend, x.exponent);
    x.mantisse = hoch;
    return true;
}

// a + b for numbers in the middle of the range, in either order.
[[gnu::always_inline]] inline bool SummeInMitte(const Teile &a, const Teile &b, Teile &x)
{
    const bool aGroesser =
        a.exponent != b.exponent ? a.exponent > b.exponent : a.mantisse >= b.mantisse;
    const Teile &g = aGroesser ? a : b;
    const Teile &k = aGroesser ? b : a;
    return SummeInMitte(g, k, g.exponent - k.exponent, x);
}

[[gnu::always_inline]] inline Teile ProduktInMitte(const Teile &a, const Teile &b)
{
    // A product of two mantissas with their top bits set has 127 or 128 bits.
    Doppelwort p = MalVoll(a.mantisse, b.mantisse);
    Teile x{0, a.exponent + b.exponent + 64, a.negativ != b.negativ};
    if ((p.hoch >> 63) == 0) {
        p.hoch = (p.hoch << 1) | (p.tief >> 63);
        p.tief <<= 1;
        --x.exponent;
    }
    RundeWort(p.hoch, p.tief, false, x.exponent);
    x.mantisse = p.hoch;
    return x;
}

// A normal double other than zero in parts (every one lies in the middle of
// the range); false for the others.
[[gnu::always_inline]] inline bool TeileVon(double x, Teile &t)
{
    const auto bits = Bitweise<std::uint64_t>(x);
    const auto feld = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    if (feld == 0 || feld == 0x7FF)
        return false;
    t.mantisse = (bits << 11) | (std::uint64_t{1} << 63);
    t.exponent = feld - 1075 - 11;
    t.negativ = (bits >> 63) != 0;
    return true;
}

// The number rounded to a double, half to even, where that is a normal
// double not near overflow; false for the rest.
[[gnu::always_inline]] inline bool AlsNormalesDouble(const Teile &t, double &x)
{
    const std::int64_t feld = std::int64_t{t.exponent} + 63 + 1023;
    if (feld < 1 || feld > 2045)
        return false;
    std::uint64_t m = t.mantisse >> 11;
    const std::uint64_t rest = t.mantisse & 0x7FF;
    if (rest > 0x400 || (rest == 0x400 && (m & 1) != 0))
        ++m; // 2^53 carries into the exponent field, as it should
    std::uint64_t bits = (static_cast<std::uint64_t>(feld) << 52) + m - (std::uint64_t{1} << 52);
    if (t.negativ)
        bits |= std::uint64_t{1} << 63;
    x = Bitweise<double>(bits);
    return true;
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
        // A normal double: the top 53 bits, rounded on the other 11.
        double normal = 0;
        if (AlsNormalesDouble({mantisse_, exponent_, negativ_}, normal))
            return normal;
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
    if (g.exponent_ <= Mitte && k.exponent_ >= -Mitte) {
        Teile x{};
        if (!SummeInMitte({g.mantisse_, g.exponent_, g.negativ_},
                          {k.mantisse_, k.exponent_, k.negativ_}, static_cast<int>(abstand), x))
            return Erweitert(0.0);
        return Erweitert::ausTeilen(x.negativ, x.exponent, x.mantisse);
    }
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
    if (a.exponent_ >= -Mitte && a.exponent_ <= Mitte && b.exponent_ >= -Mitte &&
        b.exponent_ <= Mitte) {
        const Teile x = ProduktInMitte({a.mantisse_, a.exponent_, a.negativ_},
                                       {b.mantisse_, b.exponent_, b.negativ_});
        return Erweitert::ausTeilen(x.negativ, x.exponent, x.mantisse);
    }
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
        } else if (x.exponent() > -64) {
            // In one word: the common case of a pixel coordinate.
            const int schieben = -x.exponent();
            const std::uint64_t m = x.mantisse();
            const std::uint64_t halb = std::uint64_t{1} << (schieben - 1);
            const std::uint64_t rest = m & ((halb << 1) - 1);
            std::uint64_t ganz = m >> schieben;
            if (rest > halb || (rest == halb && (ganz & 1) != 0))
                ++ganz;
            betrag = ganz > static_cast<std::uint64_t>(grenze) ? grenze : static_cast<int>(ganz);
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

namespace {

// Exact splits need each double operation rounded once, to a double: no
// wider intermediate format (the x87's own on i386).
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");

// The same step in doubles, for the common case, where that is certain to
// give the x87's bits. b − a is exact in two doubles (s + t), the product
// with f exact in four (Dekker's split), and the sum with a nearly exact in
// two; the x87 rounds b − a not at all and the other two to 64 bits, which
// moves the true value by at most 2^-64 of |D · f| and of |y|. So where the
// double nearest the nearly exact y lies further than that from either
// neighbour's midpoint, it is the x87's result too. False where it is not
// certain (near a tie, which corners with few bits meet often), or outside
// the range this holds for.
[[gnu::always_inline]] inline bool StreckenpunktInDoubles(double a, double b, double f, double &x)
{
    const auto bitsA = Bitweise<std::uint64_t>(a);
    const auto bitsB = Bitweise<std::uint64_t>(b);
    const auto bitsF = Bitweise<std::uint64_t>(f);
    const auto feldA = static_cast<std::int32_t>((bitsA >> 52) & 0x7FF);
    const auto feldB = static_cast<std::int32_t>((bitsB >> 52) & 0x7FF);
    const auto feldF = static_cast<std::int32_t>((bitsF >> 52) & 0x7FF);
    // Far from overflow and underflow, both ends of one sign, their exponents
    // at most 11 apart: b − a is then exact in 64 bits, the x87 does not round it.
    constexpr std::int32_t unten = 1023 - 400;
    constexpr std::int32_t oben = 1023 + 400;
    const std::int32_t spanne = feldB - feldA;
    if (feldA < unten || feldA > oben || feldB < unten || feldB > oben || feldF < unten ||
        feldF > oben || ((bitsA ^ bitsB) >> 63) != 0 || spanne > 11 || spanne < -11)
        return false;

    // D = b − a = s + t exactly (two-sum); t has at most 12 bits.
    const double s = b - a;
    const double minusAStrich = s - b;
    const double t = (b - (s - minusAStrich)) + (-a - minusAStrich);

    // D · f = p + e + t · f, each part exact: s and f split into halves of 26
    // bits, whose products a double holds.
    constexpr double teiler = 134217729.0; // 2^27 + 1
    const double sT = teiler * s;
    const double sHoch = sT - (sT - s);
    const double sTief = s - sHoch;
    const double fT = teiler * f;
    const double fHoch = fT - (fT - f);
    const double fTief = f - fHoch;
    const double p = s * f;
    const double e = ((sHoch * fHoch - p) + sHoch * fTief + sTief * fHoch) + sTief * fTief;
    const double pTief = (e + t * fHoch) + t * fTief;

    // y = p + pTief + a, as u + w (two-sum of a and p, then the tails).
    const double u = a + p;
    const double pStrich = u - a;
    const double v = (a - (u - pStrich)) + (p - pStrich);
    const double w = v + pTief;
    x = u + w;

    // How far y lies from x, against half a step of x's doubles.
    const double rest = (u - x) + w;
    const auto bitsX = Bitweise<std::uint64_t>(x);
    constexpr std::uint64_t feld = std::uint64_t{0x7FF} << 52;
    // A power of two has the finer doubles below it, and a tiny x half a
    // step that is no normal double: both left to the exact way.
    if ((bitsX & ~(feld | std::uint64_t{1} << 63)) == 0 || (bitsX & feld) <= std::uint64_t{53}
                                                                                 << 52)
        return false;
    const double halberSchritt = Bitweise<double>((bitsX & feld) - (std::uint64_t{53} << 52));
    // The x87's two roundings, 2^-64 of |y| and of |D · f|, with room to spare
    // for the few units of 2^-105 this computation itself may be off.
    const double spiel = (std::fabs(x) + std::fabs(p)) * 0x1.1p-64;
    return std::fabs(rest) + spiel < halberSchritt;
}

} // namespace

double Streckenpunkt(double a, double b, double f)
{
    double x = 0;
    if (StreckenpunktInDoubles(a, b, f, x))
        return x;
    // Other normal doubles, and where the doubles leave it open: three
    // operations on parts in local words.
    Teile ta{};
    Teile tb{};
    Teile tf{};
    if (TeileVon(a, ta) && TeileVon(b, tb) && TeileVon(f, tf)) {
        Teile d{};
        // b − a of equal numbers is +0, and +0 · f + a is a again.
        if (!SummeInMitte(tb, {ta.mantisse, ta.exponent, !ta.negativ}, d))
            return a;
        Teile r{};
        // A sum of opposite numbers is +0.
        if (!SummeInMitte(ProduktInMitte(d, tf), ta, r))
            return 0.0;
        if (AlsNormalesDouble(r, x))
            return x;
    }
    const Erweitert x0(a);
    return static_cast<double>((Erweitert(b) - x0) * Erweitert(f) + x0);
}
