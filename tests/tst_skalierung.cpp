// The whole scale: how the environment's factors are read, how a desktop's
// wish becomes a whole number that the screen holds, and what each of four
// offscreen screens gets (a laptop too small for its wish, a monitor with a
// factor from the environment, a compositor that scales by itself, a
// classroom screen at 150 %), with the window on them.

#include "Fensterhilfe.h"
#include "plattform/Skalierung.h"

#include <QAbstractSlider>
#include <QClipboard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <limits>
#include <optional>

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

QScreen *schirm(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    qFatal("no screen %s", qPrintable(name));
}

// Every s × s block of `geraet` is one colour, the colour of the pixel of
// `entwurf` it stands for; returns the first block that is not, or "".
QString blockweiseGleich(const QImage &geraet, const QImage &entwurf, int s)
{
    if (geraet.size() != entwurf.size() * s)
        return QStringLiteral("size %1 × %2").arg(geraet.width()).arg(geraet.height());
    for (int y = 0; y < entwurf.height(); ++y)
        for (int x = 0; x < entwurf.width(); ++x)
            for (int dy = 0; dy < s; ++dy)
                for (int dx = 0; dx < s; ++dx)
                    if (geraet.pixel(x * s + dx, y * s + dy) != entwurf.pixel(x, y))
                        return QStringLiteral("block (%1, %2)").arg(x).arg(y);
    return QString();
}

} // namespace

class tst_Skalierung : public QObject {
    Q_OBJECT

public:
    explicit tst_Skalierung(Skalierungswunsch wunsch)
        : m_wunsch(std::move(wunsch))
    {
    }

private slots:
    void faktor_data();
    void faktor();
    void schirmfaktoren();
    void ganzeSkalierung_data();
    void ganzeSkalierung();
    void schirme_data();
    void schirme();
    void fensterZiehtUm();

private:
    Skalierungswunsch m_wunsch;
};

void tst_Skalierung::faktor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("faktor");

    QTest::newRow("whole") << "2" << std::optional<double>(2);
    QTest::newRow("fraction") << "1.5" << std::optional<double>(1.5);
    QTest::newRow("spaces") << " 3 " << std::optional<double>(3);
    QTest::newRow("largest") << "16" << std::optional<double>(16);
    QTest::newRow("zero") << "0" << std::optional<double>();
    QTest::newRow("negative") << "-3" << std::optional<double>();
    QTest::newRow("letters") << "abc" << std::optional<double>();
    QTest::newRow("empty") << "" << std::optional<double>();
    QTest::newRow("not a number") << "nan" << std::optional<double>();
    QTest::newRow("infinite") << "inf" << std::optional<double>();
    QTest::newRow("beyond any screen") << "1e300" << std::optional<double>();
    QTest::newRow("German comma") << "1,5" << std::optional<double>();
}

void tst_Skalierung::faktor()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, faktor);
    QCOMPARE(LiesFaktor(text), faktor);
}

void tst_Skalierung::schirmfaktoren()
{
    // By position among the valid entries, as Qt counts them, or by name.
    const QList<Schirmfaktor> faktoren =
        LiesSchirmfaktoren(u"abc;2;HDMI-1=1.5;=3;DP-2=nan;1.25;eDP 1 = 3");
    QCOMPARE(faktoren.size(), 4);
    QCOMPARE(faktoren[0].name, QString());
    QCOMPARE(faktoren[0].faktor, 2.0);
    QCOMPARE(faktoren[1].name, QStringLiteral("HDMI-1"));
    QCOMPARE(faktoren[1].faktor, 1.5);
    QCOMPARE(faktoren[2].name, QString());
    QCOMPARE(faktoren[2].faktor, 1.25);
    QCOMPARE(faktoren[3].name, QStringLiteral("eDP 1"));
    QCOMPARE(faktoren[3].faktor, 3.0);
    QVERIFY(LiesSchirmfaktoren(u"abc").isEmpty());
    QVERIFY(LiesSchirmfaktoren(u"").isEmpty());
}

void tst_Skalierung::ganzeSkalierung_data()
{
    QTest::addColumn<double>("wunsch");
    QTest::addColumn<QSize>("frei");
    QTest::addColumn<int>("mindestens");
    QTest::addColumn<int>("skalierung");

    const QSize gross(3840, 2160);
    QTest::newRow("100 %") << 1.0 << gross << 1 << 1;
    QTest::newRow("125 % rounds down") << 1.25 << gross << 1 << 1;
    QTest::newRow("150 % rounds up") << 1.5 << gross << 1 << 2;
    QTest::newRow("175 %") << 1.75 << gross << 1 << 2;
    QTest::newRow("200 %") << 2.0 << gross << 1 << 2;
    QTest::newRow("250 % rounds up") << 2.5 << gross << 1 << 3;
    QTest::newRow("300 %") << 3.0 << gross << 1 << 3;
    QTest::newRow("1 dpi") << 1.0 / 96 << gross << 1 << 1;
    QTest::newRow("2000 dpi: the largest that fits") << 2000.0 / 96 << gross << 1 << 3;
    QTest::newRow("no number") << std::nan("") << gross << 1 << 1;
    QTest::newRow("infinite: the largest that fits")
        << std::numeric_limits<double>::infinity() << gross << 1 << 3;
    QTest::newRow("zero") << 0.0 << gross << 1 << 1;
    QTest::newRow("negative") << -2.0 << gross << 1 << 1;
    QTest::newRow("width decides") << 2.0 << QSize(2001, 2160) << 1 << 1;
    QTest::newRow("height decides") << 2.0 << QSize(3840, 1379) << 1 << 1;
    QTest::newRow("exactly fits") << 2.0 << QSize(2002, 1380) << 1 << 2;
    QTest::newRow("nothing fits: 1") << 2.0 << QSize(800, 600) << 1 << 1;
    QTest::newRow("the compositor's own scale is the least") << 1.0 << QSize(1600, 1000) << 2 << 2;
    QTest::newRow("unknown screen size") << 2.0 << QSize() << 1 << 2;
}

void tst_Skalierung::ganzeSkalierung()
{
    QFETCH(double, wunsch);
    QFETCH(QSize, frei);
    QFETCH(int, mindestens);
    QFETCH(int, skalierung);
    QCOMPARE(GanzeSkalierung(wunsch, TFInter::Entwurfsgroesse, frei, mindestens), skalierung);
}

void tst_Skalierung::schirme_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("skalierung");

    QTest::newRow("200 % on a screen that holds only 1") << "Laptop" << 1;
    QTest::newRow("a factor from the environment") << "Monitor" << 3;
    QTest::newRow("a compositor scaling by 2") << "Wayland" << 2;
    QTest::newRow("150 %, its broken factor ignored") << "Klassenzimmer" << 2;
}

void tst_Skalierung::schirme()
{
    QFETCH(QString, name);
    QFETCH(int, skalierung);
    const Schirmskalierung schirme(m_wunsch, TFInter::Entwurfsgroesse);
    QScreen *s = schirm(name);
    QCOMPARE(s->devicePixelRatio(), qreal(skalierung));
    QCOMPARE(schirme.skalierungFuer(s), skalierung);
    // The style and the menus keep the design's sizes, times the scale.
    QCOMPARE(s->logicalDotsPerInch(), 96.0);
}

void tst_Skalierung::fensterZiehtUm()
{
    const Schirmskalierung schirme(m_wunsch, TFInter::Entwurfsgroesse);
    Fenster f;
    QVERIFY(f.zeige());
    f.seite().balken(Parameter::Polygonzahl)->setValue(30);
    f.seite().balken(Parameter::Verkuerzung)->setValue(25);
    QWidget *flaeche = f.seite().malfeld();
    QCOMPARE(f.w->devicePixelRatio(), 1.0);
    const QImage entwurf = f.w->Figurbild();

    // Dragged onto the classroom screen, at 2: the same figure, each of its
    // pixels a 2 × 2 block, the window twice as large in device pixels.
    const QRect ziel = schirm(QStringLiteral("Klassenzimmer"))->geometry();
    f.w->move(ziel.topLeft() + QPoint(50, 50));
    QTRY_COMPARE(f.w->windowHandle()->screen()->name(), QStringLiteral("Klassenzimmer"));
    QTRY_COMPARE(f.w->devicePixelRatio(), 2.0);
    QCOMPARE(f.w->size(), TFInter::Entwurfsgroesse);
    QCOMPARE(f.w->Figurbild(), entwurf);
    const QImage geraet = flaeche->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(blockweiseGleich(geraet, entwurf, 2), QString());

    // The clipboard and the file keep the design's pixels.
    QTest::keyClick(f.w.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), entwurf);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("figur.png"));
    QCOMPARE(f.w->speichereFigur(datei), QString());
    QCOMPARE(QImage(datei).convertToFormat(QImage::Format_RGB32), entwurf);

    // And back.
    f.w->move(QPoint(50, 10));
    QTRY_COMPARE(f.w->devicePixelRatio(), 1.0);
    const QImage zurueck = flaeche->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(blockweiseGleich(zurueck, entwurf, 1), QString());
}

int main(int argc, char *argv[])
{
    // As the program does: the factors are read before the application exists.
    Skalierungswunsch wunsch = BereiteSkalierungVor();
    QApplication app(argc, argv);
    tst_Skalierung test(std::move(wunsch));
    return QTest::qExec(&test, argc, argv);
}

#include "tst_skalierung.moc"
