#pragma once

#include <cstdint>

// A number of the x87's extended format, worked out in integers: a 64-bit
// mantissa, an exponent and a sign, every sum, difference and product rounded
// to 64 bits, half to even, onto the grid the x87 rounds to with its
// precision control at 64 bits (normal numbers from 2^-16382 to below
// 2^16384, subnormals below that on the grid of 2^-16445, infinity beyond).
// The figure's corners are computed in that format; where `long double` is
// some other format (binary128 in WebAssembly, double elsewhere) this gives
// the same bits, so every platform draws the same pixels.
//
// Infinities and NaN follow IEEE: ∞ − ∞ and 0 · ∞ give NaN, and a NaN
// carries no payload (every NaN is the same value here). Of two zeros of
// opposite sign a sum is +0, as in rounding to nearest.
class Erweitert {
public:
    enum class Art : std::uint8_t { Null, Endlich, Unendlich, KeineZahl };

    constexpr Erweitert() = default;
    // Exact: every double is a value of the extended format.
    Erweitert(double x);
    Erweitert(int n)
        : Erweitert(static_cast<double>(n))
    {
    }

    // The number ±mantisse · 2^exponent, rounded to the extended format, for
    // the tables made beforehand (which hold values of the format already,
    // with the mantissa's top bit set, so nothing rounds there).
    static Erweitert ausTeilen(bool negativ, std::int32_t exponent, std::uint64_t mantisse);

    Art art() const { return art_; }
    bool negativ() const { return negativ_; }
    // For a finite non-zero number: value = mantisse() · 2^exponent(), the
    // mantissa's top bit set (also for subnormals of the extended format,
    // which then have low zero bits). 0 for the others.
    std::int32_t exponent() const { return exponent_; }
    std::uint64_t mantisse() const { return mantisse_; }

    // Rounded to a double, half to even, with subnormals and infinity.
    explicit operator double() const;

    friend Erweitert operator+(const Erweitert &a, const Erweitert &b);
    friend Erweitert operator-(const Erweitert &a, const Erweitert &b);
    friend Erweitert operator*(const Erweitert &a, const Erweitert &b);
    Erweitert operator-() const;

    // The same representation: NaN equals NaN here, and +0 differs from −0,
    // as the tests compare bits.
    friend bool operator==(const Erweitert &, const Erweitert &) = default;

private:
    Art art_ = Art::Null;
    bool negativ_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t mantisse_ = 0;
};

// Nearest integer, ties to even, bounded to [-grenze, grenze]; NaN gives 0.
// What std::lrint does with the hardware's extended number, bounded.
int RundeGanz(const Erweitert &x, int grenze);

// The point at the fraction f of the way from a to b as the x87 computes it:
// (b − a) · f + a, each operation rounded to the extended format, the result
// to a double: the same bits as those operations on Erweitert, worked out in
// one go, mostly in doubles. The polygon sequence's step, for both
// coordinates of every corner of every polygon.
double Streckenpunkt(double a, double b, double f);
