// The software extended arithmetic against the x87's own, operation by
// operation and for the figure as a whole: where long double is not the x87's
// format the program draws with Erweitert, and must draw the same pixels.

#include "figure/Erweitert.h"
#include "figure/Figurparameter.h"
#include "figure/Genau.h"
#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"

#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

static_assert(ErweitertInHardware, "the comparison needs the x87's long double");

namespace {

// Random operands per row; a tenth of them under the sanitizers.
constexpr int Anzahl = TORLINEN_ZUFALLSMENGE;

// The hardware's number as Erweitert, exactly (its mantissa has 64 bits).
Erweitert AusHardware(long double x)
{
    if (std::isnan(x))
        return Erweitert(std::numeric_limits<double>::quiet_NaN());
    if (std::isinf(x) || x == 0)
        return Erweitert(static_cast<double>(x));
    int e = 0;
    const long double bruch = std::frexp(std::fabs(x), &e);
    return Erweitert::ausTeilen(std::signbit(x), e - 64,
                                static_cast<std::uint64_t>(std::ldexp(bruch, 64)));
}

long double AlsHardware(std::uint64_t mantisse, int exponent, bool negativ)
{
    const long double x = std::ldexp(static_cast<long double>(mantisse), exponent);
    return negativ ? -x : x;
}

// Hexadecimal, as "%La" writes it but with its point whatever LC_NUMERIC says.
std::string Text(long double x)
{
    char text[64];
    const char *ende =
        std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::hex).ptr;
    return (std::signbit(x) ? "-0x" : "0x") + std::string(static_cast<const char *>(text), ende);
}

QString Text(double x)
{
    return QString::fromStdString(Text(static_cast<long double>(x)));
}

std::string Text(const Erweitert &x)
{
    char text[96];
    std::snprintf(text, sizeof text, "(Art %d, %s0x%016llx·2^%d)", int(x.art()),
                  x.negativ() ? "-" : "+", static_cast<unsigned long long>(x.mantisse()),
                  int(x.exponent()));
    return text;
}

bool GleicheBits(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The kinds of operands, each where the software could round otherwise.
enum class Operanden {
    Koordinaten,    // pixel coordinates and fractions as the figure has them
    NaheExponenten, // random doubles whose exponents differ by at most 70
    AlleDoubles,    // any bit pattern: subnormals, infinities and NaN too
    VolleMantissen, // 64-bit mantissas, as intermediate results have them
    FormatRand,     // products and sums at the x87's overflow and underflow
    Gleichstand,    // exact ties at the 64th bit and at the double's 53rd
    Ausloeschung,   // nearly equal numbers: sums that lose their leading bits
    Null,           // zeros of both signs against the others
};

struct Paar {
    long double a;
    long double b;
};

class Ziehung {
public:
    explicit Ziehung(std::uint64_t saat)
        : zufall(saat)
    {
    }

    std::uint64_t bits() { return zufall(); }
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }
    bool muenze() { return (zufall() & 1) != 0; }
    std::uint64_t mantisse() { return zufall() | (std::uint64_t{1} << 63); }

    double double_(int exponent)
    {
        const double m = static_cast<double>(zufall() >> 11 | std::uint64_t{1} << 52);
        return (muenze() ? -1 : 1) * std::ldexp(m, exponent - 52);
    }

    long double voll(int exponent) { return AlsHardware(mantisse(), exponent - 63, muenze()); }

    Paar paar(Operanden art)
    {
        switch (art) {
        case Operanden::Koordinaten: {
            const double x = std::uniform_real_distribution<double>(-2000, 4000)(zufall);
            const double y = x + std::uniform_real_distribution<double>(-700, 700)(zufall);
            return muenze() ? Paar{y, x} : Paar{y - x, Verkuerzungsanteil(zahl(0, 100))};
        }
        case Operanden::NaheExponenten: {
            const int e = zahl(-1000, 1000);
            return {double_(e), double_(e + zahl(-70, 70))};
        }
        case Operanden::AlleDoubles:
            return {std::bit_cast<double>(bits()), std::bit_cast<double>(bits())};
        case Operanden::VolleMantissen: {
            const int e = zahl(-200, 200);
            return {voll(e), voll(e + zahl(-140, 140))};
        }
        case Operanden::FormatRand:
            return {rand(), zahl(0, 3) == 0 ? voll(zahl(-70, 70)) : rand()};
        case Operanden::Gleichstand:
            return gleichstand();
        case Operanden::Ausloeschung: {
            const int e = zahl(-100, 100);
            const std::uint64_t m = mantisse();
            const std::uint64_t n = muenze() ? m : m ^ (bits() >> zahl(1, 63));
            const int d = zahl(0, 1);
            return {AlsHardware(m, e, false), AlsHardware(n | std::uint64_t{1} << 63, e - d, true)};
        }
        case Operanden::Null: {
            const long double null = muenze() ? -0.0L : 0.0L;
            const long double anderes = zahl(0, 2) == 0 ? (muenze() ? -0.0L : 0.0L) : voll(0);
            return muenze() ? Paar{null, anderes} : Paar{anderes, null};
        }
        }
        return {};
    }

private:
    // Near the largest and smallest exponents, subnormals included.
    long double rand()
    {
        switch (zahl(0, 2)) {
        case 0:
            return voll(zahl(16300, 16383));
        case 1:
            return voll(zahl(-16382, -16300));
        default:
            // A subnormal of the x87: a multiple of its smallest step.
            return AlsHardware(bits() >> zahl(1, 63), -16445, muenze());
        }
    }

    Paar gleichstand()
    {
        const int e = zahl(-300, 300);
        const std::uint64_t m = mantisse();
        switch (zahl(0, 4)) {
        case 0: // half a step of a, a quarter or an eighth; or just above that
            return {AlsHardware(m, e, muenze()), AlsHardware(std::uint64_t{1} << 63 | (bits() & 1),
                                                             e - 64 - zahl(0, 2), muenze())};
        case 1: // a product with one or two bits beyond the 64th: ties every other time
            return {AlsHardware(m, e, muenze()),
                    AlsHardware(std::uint64_t{3} << 62 | (muenze() ? std::uint64_t{1} << 61 : 0),
                                -63, muenze())};
        case 2: // a tie when rounded to a double
            return {AlsHardware((m & ~std::uint64_t{0x7FF}) | 0x400, e, muenze()),
                    AlsHardware(std::uint64_t{1} << 63, -63 - zahl(0, 1), false)};
        case 3: {
            // A power of two less something 65 or more places below it, whose
            // bits fall off: the difference borrows, shifts up one place and
            // rounds on what fell off.
            const bool s = muenze();
            return {AlsHardware(std::uint64_t{1} << 63, e, s),
                    AlsHardware(mantisse(), e - 65 - zahl(0, 70), !s)};
        }
        default: // two doubles whose sum needs one bit more than 64
            return {AlsHardware(m | 1, e, false), AlsHardware(m | 1, e - zahl(1, 3), false)};
        }
    }

    std::mt19937_64 zufall;
};

const char *Name(Operanden art)
{
    static const char *const namen[] = {
        "Koordinaten", "nahe Exponenten", "alle Doubles", "volle Mantissen",
        "Formatrand",  "Gleichstand",     "Auslöschung",  "Null"};
    return namen[static_cast<int>(art)];
}

} // namespace

Q_DECLARE_METATYPE(Operanden)

namespace {

// The kinds of corner steps (a, b, f) where the step in one go could round
// otherwise than the three operations.
enum class Strecken {
    Ecken,        // a figure's corners: close doubles, f a whole percentage
    GanzeEcken,   // whole-pixel corners, the start polygon's, where ties abound
    BinaerAnteil, // f with a few bits (1/2, 3/4, …): exact products, ties at the double
    Spannen,      // exponents of a and b up to 14 apart, both signs, any f
    Gleich,       // a = b, zeros of both signs, f zero or negative
    Zweierpotenz, // y just below a power of two, where the doubles below are finer
    Rand,         // near the double's overflow and underflow
    AlleBits,     // any bit patterns: subnormals, infinities and NaN too
};

struct Strecke {
    double a;
    double b;
    double f;
};

class Streckenziehung {
public:
    explicit Streckenziehung(std::uint64_t saat)
        : zufall(saat)
    {
    }

    Strecke ziehe(Strecken art)
    {
        switch (art) {
        case Strecken::Ecken: {
            const double a = gleich(-2000, 4000);
            return {a, a + gleich(-700, 700), prozent()};
        }
        case Strecken::GanzeEcken: {
            const double a = std::round(gleich(-100, 2000));
            return {a, std::round(a + gleich(-700, 700)), prozent()};
        }
        case Strecken::BinaerAnteil: {
            const double a = std::ldexp(double(zufall() >> 11), zahl(-60, -40));
            const double b = a + std::ldexp(double(zufall() >> 11), zahl(-62, -40));
            return {a, b, std::ldexp(double(zahl(1, 15)), -zahl(0, 4))};
        }
        case Strecken::Spannen: {
            const int e = zahl(-300, 300);
            const double a = vorzeichen() * std::ldexp(1 + gleich(0, 1), e);
            const double b = vorzeichen() * std::ldexp(1 + gleich(0, 1), e + zahl(-14, 14));
            return {a, b,
                    muenze() ? prozent() : vorzeichen() * std::ldexp(gleich(1, 2), zahl(-70, 8))};
        }
        case Strecken::Gleich: {
            const double null = muenze() ? -0.0 : 0.0;
            const double x = zahl(0, 2) == 0 ? null : gleich(-2000, 2000);
            const double f = zahl(0, 2) == 0 ? (muenze() ? -0.0 : 0.0) : gleich(-2, 2);
            switch (zahl(0, 2)) {
            case 0:
                return {x, x, f};
            case 1:
                return {null, x, f};
            default:
                return {x, null, f};
            }
        }
        case Strecken::Zweierpotenz: {
            // y = a · (1 − f) + b · f aimed at the midpoint below 2^k from
            // far above: the x87's roundings of the large parts move it by
            // about that midpoint's distance from 2^k.
            const int k = zahl(0, 2);
            const double a = gleich(200, 400);
            const double f = 1 - gleich(0, 0.5) * std::ldexp(1.0, k) / a;
            const long double ziel = std::ldexp(1.0L, k) - std::ldexp(gleich(0, 2), k - 54);
            const long double b = (ziel - a * (1 - static_cast<long double>(f))) / f;
            return {a, static_cast<double>(b), f};
        }
        case Strecken::Rand: {
            const int e = muenze() ? zahl(1015, 1023) : zahl(-1074, -1015);
            const double a = vorzeichen() * std::ldexp(1 + gleich(0, 1), e);
            const double b = muenze() ? -a * gleich(0.5, 2) : a * gleich(0.5, 2);
            return {a, b, muenze() ? gleich(0, 4) : std::ldexp(gleich(1, 2), zahl(-1074, 1023))};
        }
        case Strecken::AlleBits:
            return {std::bit_cast<double>(zufall()), std::bit_cast<double>(zufall()),
                    std::bit_cast<double>(zufall())};
        }
        return {};
    }

private:
    double gleich(double von, double bis)
    {
        return std::uniform_real_distribution<double>(von, bis)(zufall);
    }
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }
    bool muenze() { return (zufall() & 1) != 0; }
    double vorzeichen() { return muenze() ? -1.0 : 1.0; }
    double prozent() { return Verkuerzungsanteil(zahl(1, 100)); }

    std::mt19937_64 zufall;
};

const char *Name(Strecken art)
{
    static const char *const namen[] = {"Ecken",   "ganze Ecken",     "binärer Anteil",
                                        "Spannen", "gleich und null", "Zweierpotenz",
                                        "Rand",    "alle Bits"};
    return namen[static_cast<int>(art)];
}

} // namespace

Q_DECLARE_METATYPE(Strecken)

class tst_Erweitert : public QObject {
    Q_OBJECT

private slots:
    void rechnen_data();
    void rechnen();
    void streckenpunkt_data();
    void streckenpunkt();
    void schritt_data();
    void schritt();
    void startecken();
    void skaliert();
    void verkuerzungsanteil();
    void szenen_data();
    void szenen();
};

void tst_Erweitert::rechnen_data()
{
    QTest::addColumn<Operanden>("art");
    for (Operanden art : {Operanden::Koordinaten, Operanden::NaheExponenten, Operanden::AlleDoubles,
                          Operanden::VolleMantissen, Operanden::FormatRand, Operanden::Gleichstand,
                          Operanden::Ausloeschung, Operanden::Null})
        QTest::newRow(Name(art)) << art;
}

// Every operation of random operands of one kind: the same bits as the x87,
// as an extended number, as a double and as a pixel.
void tst_Erweitert::rechnen()
{
    QFETCH(Operanden, art);
    Ziehung ziehung(0x5eed0000u + static_cast<unsigned>(art));
    for (int i = 0; i < Anzahl; ++i) {
        const Paar p = ziehung.paar(art);
        const Erweitert a = AusHardware(p.a);
        const Erweitert b = AusHardware(p.b);
        if (!std::isnan(p.a) && static_cast<double>(p.a) == p.a)
            QVERIFY2(Erweitert(static_cast<double>(p.a)) == a, Text(p.a).c_str());
        const struct {
            const char *zeichen;
            long double soll;
            Erweitert ist;
        } ergebnisse[] = {
            {"+", p.a + p.b, a + b}, {"-", p.a - p.b, a - b}, {"*", p.a * p.b, a * b}};
        for (const auto &e : ergebnisse) {
            const auto fehler = [&](const char *was) {
                return std::string(was) + ": " + Text(p.a) + " " + e.zeichen + " " + Text(p.b) +
                       " = " + Text(e.soll) + ", Software " + Text(e.ist);
            };
            if (!(AusHardware(e.soll) == e.ist))
                QFAIL(fehler("erweitert").c_str());
            if (!GleicheBits(static_cast<double>(e.soll), static_cast<double>(e.ist)))
                QFAIL(fehler("double").c_str());
            if (RundeBegrenzt(e.soll) != RundeBegrenzt(e.ist))
                QFAIL(fehler("Pixel").c_str());
        }
    }
}

void tst_Erweitert::streckenpunkt_data()
{
    QTest::addColumn<Strecken>("art");
    for (Strecken art :
         {Strecken::Ecken, Strecken::GanzeEcken, Strecken::BinaerAnteil, Strecken::Spannen,
          Strecken::Gleich, Strecken::Zweierpotenz, Strecken::Rand, Strecken::AlleBits})
        QTest::newRow(Name(art)) << art;
}

// The corner step in one go, against the x87's three operations and its
// rounding to a double.
void tst_Erweitert::streckenpunkt()
{
    QFETCH(Strecken, art);
    Streckenziehung ziehung(0x57eccu + static_cast<unsigned>(art));
    for (int i = 0; i < Anzahl; ++i) {
        const Strecke s = ziehung.ziehe(art);
        const long double a = s.a;
        const double soll = static_cast<double>((static_cast<long double>(s.b) - a) * s.f + a);
        const double ist = Streckenpunkt(s.a, s.b, s.f);
        if (!GleicheBits(soll, ist))
            QFAIL(qPrintable(QStringLiteral("(%1 − %2) · %3 + %2 = %4, Software %5")
                                 .arg(Text(s.b), Text(s.a), Text(s.f), Text(soll), Text(ist))));
    }
}

void tst_Erweitert::schritt_data()
{
    QTest::addColumn<double>("spanne");
    QTest::addColumn<bool>("ganzerAnteil");
    QTest::newRow("drawing area, whole percent") << 3000.0 << true;
    QTest::newRow("drawing area, any fraction") << 3000.0 << false;
    QTest::newRow("pixel bound, whole percent") << 200000.0 << true;
    QTest::newRow("a few pixels, any fraction") << 4.0 << false;
}

// The sequence's step, software against hardware, on random polygons.
void tst_Erweitert::schritt()
{
    QFETCH(double, spanne);
    QFETCH(bool, ganzerAnteil);
    std::mt19937_64 zufall(0x5c417u + static_cast<unsigned>(spanne) + ganzerAnteil);
    std::uniform_real_distribution<double> koordinate(-spanne / 2, spanne / 2);
    std::uniform_int_distribution<int> prozent(0, 100);
    std::uniform_real_distribution<double> anteil(0, 1);
    std::vector<PunktGenau> ecken(MaxStartEcken + 1);
    std::vector<PunktGenau> hardware(MaxStartEcken);
    std::vector<PunktGenau> software(MaxStartEcken);
    for (int i = 0; i < Anzahl / 20; ++i) {
        const int n = 3 + static_cast<int>(zufall() % (MaxStartEcken - 2));
        const double f = ganzerAnteil ? Verkuerzungsanteil(prozent(zufall)) : anteil(zufall);
        for (int j = 0; j < n; ++j)
            ecken[j] = {koordinate(zufall), koordinate(zufall)};
        ecken[n] = ecken[0];
        NaechstesPolygonIn<long double>(ecken.data(), hardware.data(), n, f);
        NaechstesPolygonIn<Erweitert>(ecken.data(), software.data(), n, f);
        for (int j = 0; j < n; ++j)
            if (!GleicheBits(hardware[j].x, software[j].x) ||
                !GleicheBits(hardware[j].y, software[j].y))
                QFAIL(
                    qPrintable(QStringLiteral("corner %1 of %2, f = %3: (%4, %5) against (%6, %7)")
                                   .arg(j)
                                   .arg(n)
                                   .arg(f, 0, 'g', 17)
                                   .arg(hardware[j].x, 0, 'g', 17)
                                   .arg(hardware[j].y, 0, 'g', 17)
                                   .arg(software[j].x, 0, 'g', 17)
                                   .arg(software[j].y, 0, 'g', 17)));
    }
}

// The table holds the x87's sines and cosines, and every start corner built
// from it equals the hardware's, for radii and centres far beyond any screen.
void tst_Erweitert::startecken()
{
    std::mt19937_64 zufall(0x57a27u);
    std::uniform_int_distribution<int> groesse(-Pixelgrenze, Pixelgrenze);
    for (int n = 1; n <= MaxStartEcken; ++n)
        for (int i = 0; i < n; ++i) {
            const Kreispunkt<long double> soll = KreispunktFuer<long double>(i, n);
            const Kreispunkt<Erweitert> ist = Kreistafel(i, n);
            QVERIFY2(AusHardware(soll.sinus) == ist.sinus &&
                         AusHardware(soll.kosinus) == ist.kosinus,
                     qPrintable(QStringLiteral("corner %1 of %2").arg(i).arg(n)));
            for (int k = 0; k < Anzahl / 2000; ++k) {
                const int r = k < 3 ? k * 1000 : groesse(zufall);
                const int c = k < 3 ? 200 : groesse(zufall);
                const PunktGenau h = Startecke<long double>(i, n, r, c);
                const PunktGenau s = Startecke<Erweitert>(i, n, r, c);
                QVERIFY2(GleicheBits(h.x, s.x) && GleicheBits(h.y, s.y),
                         qPrintable(QStringLiteral("corner %1 of %2, r = %3, c = %4")
                                        .arg(i)
                                        .arg(n)
                                        .arg(r)
                                        .arg(c)));
            }
        }
    // Outside the table nothing is read: both values are zero.
    for (const auto &[i, n] : {std::pair{0, 0}, {0, MaxStartEcken + 1}, {-1, 5}, {5, 5}}) {
        const Kreispunkt<Erweitert> k = Kreistafel(i, n);
        QCOMPARE(k.sinus.art(), Erweitert::Art::Null);
        QCOMPARE(k.kosinus.art(), Erweitert::Art::Null);
    }
}

// The view's centre: whole numbers times the scale of every drawing area up
// to a few thousand pixels, and any scale at all.
void tst_Erweitert::skaliert()
{
    for (int breite = 0; breite <= 4000; breite += 3)
        for (int hoehe : {breite, breite + 1, 661, 4001}) {
            const double m = Massstab(breite, hoehe);
            for (int n : {Mitteneinheiten, 1, -1, 399, 12345})
                QCOMPARE(SkaliertIn<Erweitert>(n, m), SkaliertIn<long double>(n, m));
        }
    std::mt19937_64 zufall(0x5ca1eu);
    std::uniform_int_distribution<int> ganz(-2 * Pixelgrenze, 2 * Pixelgrenze);
    std::uniform_real_distribution<double> massstab(0, 4);
    for (int i = 0; i < Anzahl / 10; ++i) {
        const int n = ganz(zufall);
        const double m = i % 2 ? massstab(zufall) : std::bit_cast<double>(zufall());
        QCOMPARE(SkaliertIn<Erweitert>(n, m), SkaliertIn<long double>(n, m));
    }
}

// The fraction's extended quotient, stored as a double, is the plain
// double quotient for every percentage: k / 100 is exact or has a periodic
// expansion that never lies on a tie, so any wider format gives it too.
void tst_Erweitert::verkuerzungsanteil()
{
    for (int v = -100000; v <= 100000; ++v)
        QVERIFY2(GleicheBits(Verkuerzungsanteil(v), v / 100.0), qPrintable(QString::number(v)));
}

void tst_Erweitert::szenen_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("prozent");
    for (const auto &[breite, hoehe] :
         {std::pair{60, 60}, {401, 300}, {826, 661}, {1001, 690}, {1920, 1080}, {123, 4567}})
        for (int prozent : {1, 10, 25, 50, 99, 100})
            QTest::addRow("%dx%d, %d%%", breite, hoehe, prozent) << breite << hoehe << prozent;
}

// Whole figures: the program's own functions with the hardware against the
// software path forced, corner for corner, before and after rounding.
void tst_Erweitert::szenen()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, prozent);
    const Ansicht ansicht = AnsichtFuer(breite, hoehe);
    QCOMPARE(SkaliertIn<Erweitert>(Mitteneinheiten, ansicht.Massstab), ansicht.Mitte);
    constexpr int Polygone = 200;
    for (int n = 3; n <= 16; ++n) {
        Startpolygon start;
        BaueStartpolygon(start, n, ansicht);
        Startpolygon softwareStart;
        BaueStartpolygonIn<Erweitert>(softwareStart, n, ansicht);
        QCOMPARE(softwareStart.StartEcken, start.StartEcken);
        for (int i = 0; i < n; ++i) {
            QVERIFY(GleicheBits(softwareStart.StartPunkteGenau[i].x, start.StartPunkteGenau[i].x));
            QVERIFY(GleicheBits(softwareStart.StartPunkteGenau[i].y, start.StartPunkteGenau[i].y));
            QCOMPARE(softwareStart.StartPunkte[i], start.StartPunkte[i]);
        }

        std::vector<std::vector<PunktGenau>> hardware;
        std::vector<std::vector<Punkt>> pixel;
        Polygonspeicher speicher;
        FuerJedesPolygon(
            Figurparameter{Polygone, n, prozent}, start, ansicht.Versatz, speicher,
            [&](int, std::span<const PunktGenau> genau, std::span<const Punkt> schirm) {
                hardware.emplace_back(genau.begin(), genau.end());
                pixel.emplace_back(schirm.begin(), schirm.end());
            });
        QCOMPARE(int(hardware.size()), Polygone);

        // The same sequence, each step in software.
        std::vector<PunktGenau> aktuell(n + 1);
        std::vector<PunktGenau> naechstes(n + 1);
        for (int i = 0; i < n; ++i)
            aktuell[i] = {double(softwareStart.StartPunkte[i].x + ansicht.Versatz),
                          double(softwareStart.StartPunkte[i].y)};
        const double f = Verkuerzungsanteil(prozent);
        for (int k = 0; k < Polygone; ++k) {
            for (int j = 0; j < n; ++j) {
                if (!GleicheBits(aktuell[j].x, hardware[k][j].x) ||
                    !GleicheBits(aktuell[j].y, hardware[k][j].y) ||
                    !(Punkt{RundeBegrenzt(aktuell[j].x), RundeBegrenzt(aktuell[j].y)} ==
                      pixel[k][j]))
                    QFAIL(qPrintable(QStringLiteral("%1 corners: polygon %2, corner %3")
                                         .arg(n)
                                         .arg(k + 1)
                                         .arg(j)));
            }
            aktuell[n] = aktuell[0];
            NaechstesPolygonIn<Erweitert>(aktuell.data(), naechstes.data(), n, f);
            std::swap(aktuell, naechstes);
        }
    }
}

QTEST_APPLESS_MAIN(tst_Erweitert)
#include "tst_erweitert.moc"
