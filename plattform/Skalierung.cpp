#include "plattform/Skalierung.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr char GlobalerFaktor[] = "QT_SCALE_FACTOR";
constexpr char Schirmfaktoren[] = "QT_SCREEN_SCALE_FACTORS";
constexpr char VomDesktop[] = "QT_ENABLE_HIGHDPI_SCALING";
// The font resolution the design's sizes were chosen at.
constexpr qreal EntwurfsDpi = 96;

// The scale a compositor gives the screen itself (Wayland's output scale;
// 1 on X11): the program cannot show less than that without blurring.
int eigeneSkalierung(const QScreen *schirm)
{
    const QPlatformScreen *plattform = schirm->handle();
    const double eigene = plattform ? plattform->devicePixelRatio() : 1.0;
    return std::clamp(int(std::lround(std::isfinite(eigene) ? eigene : 1.0)), 1,
                      GroessteSkalierung);
}

QSize freiInGeraetepixeln(const QScreen *schirm)
{
    const QPlatformScreen *plattform = schirm->handle();
    return plattform ? plattform->availableGeometry().size() : QSize();
}

} // namespace

std::optional<double> LiesFaktor(QStringView text)
{
    bool ok = false;
    const double faktor = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(faktor) || faktor <= 0 || faktor > GroessteSkalierung)
        return std::nullopt;
    return faktor;
}

QList<Schirmfaktor> LiesSchirmfaktoren(QStringView text)
{
    QList<Schirmfaktor> faktoren;
    for (const QStringView eintrag : text.split(u';')) {
        const qsizetype gleich = eintrag.lastIndexOf(u'=');
        const QStringView name = gleich < 0 ? QStringView() : eintrag.first(gleich).trimmed();
        if (gleich >= 0 && name.isEmpty())
            continue;
        if (const std::optional<double> faktor = LiesFaktor(eintrag.sliced(gleich + 1)))
            faktoren.append({name.toString(), *faktor});
    }
    return faktoren;
}

int GanzeSkalierung(double wunsch, QSize fenster, QSize frei, int mindestens)
{
    mindestens = std::clamp(mindestens, 1, GroessteSkalierung);
    if (!(wunsch > 0))
        return mindestens;
    // Half up, as Qt's own rounding policy that the program sets: 1.5 → 2.
    int skalierung = int(std::floor(std::min(wunsch, double(GroessteSkalierung)) + 0.5));
    if (!fenster.isEmpty() && frei.isValid())
        skalierung = std::min(
            {skalierung, frei.width() / fenster.width(), frei.height() / fenster.height()});
    return std::clamp(skalierung, mindestens, GroessteSkalierung);
}

Skalierungswunsch BereiteSkalierungVor()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Qt would put the rest of a fractional scale into the font resolution,
    // and with it into the style's sizes: text and controls would no longer
    // fit the layout, and a broken resolution (1 dpi) would shrink them to
    // nothing. The whole scale is the only one.
    qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
    Skalierungswunsch wunsch;
    // Left to Qt, turning the desktop's scale off would also leave the font
    // resolution to the desktop.
    if (qEnvironmentVariableIsSet(VomDesktop)) {
        wunsch.vomDesktop = qEnvironmentVariableIntValue(VomDesktop) != 0;
        qunsetenv(VomDesktop);
    }
    if (qEnvironmentVariableIsSet(GlobalerFaktor)) {
        wunsch.global = LiesFaktor(qEnvironmentVariable(GlobalerFaktor)).value_or(1.0);
        qunsetenv(GlobalerFaktor);
    }
    if (qEnvironmentVariableIsSet(Schirmfaktoren)) {
        wunsch.schirme = LiesSchirmfaktoren(qEnvironmentVariable(Schirmfaktoren));
        qunsetenv(Schirmfaktoren);
    }
    return wunsch;
}

Schirmskalierung::Schirmskalierung(Skalierungswunsch wunsch, QSize fenster, QObject *parent)
    : QObject(parent)
    , m_wunsch(std::move(wunsch))
    , m_fenster(fenster)
{
    const QList<QScreen *> schirme = QGuiApplication::screens();
    // Each screen's own wish first, before any of them changes.
    for (QScreen *schirm : schirme)
        merkeWunsch(schirm);
    for (QScreen *schirm : schirme)
        richteEin(schirm);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *schirm) {
        merkeWunsch(schirm);
        richteEin(schirm);
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this,
            [this](QScreen *schirm) { m_schirmwunsch.remove(schirm); });
}

void Schirmskalierung::merkeWunsch(QScreen *schirm)
{
    // What Qt made of the desktop's resolution, rounded, without the
    // compositor's own part.
    m_schirmwunsch.insert(
        schirm, m_wunsch.vomDesktop ? schirm->devicePixelRatio() / eigeneSkalierung(schirm) : 1.0);
    // A screen that changes its size may hold a larger or only a smaller window.
    connect(schirm, &QScreen::geometryChanged, this, [this, schirm] { richteEin(schirm); });
}

double Schirmskalierung::wunschFuer(QScreen *schirm, int index) const
{
    // A factor for the screen by name or by position replaces its own wish.
    double eigener = m_schirmwunsch.value(schirm, 1.0);
    int position = 0;
    for (const Schirmfaktor &eintrag : m_wunsch.schirme) {
        if (eintrag.name.isEmpty() ? position++ == index : eintrag.name == schirm->name()) {
            eigener = eintrag.faktor;
            break;
        }
    }
    return m_wunsch.global * eigener * eigeneSkalierung(schirm);
}

int Schirmskalierung::skalierungFuer(QScreen *schirm) const
{
    const int index = int(QGuiApplication::screens().indexOf(schirm));
    return GanzeSkalierung(wunschFuer(schirm, index), m_fenster, freiInGeraetepixeln(schirm),
                           eigeneSkalierung(schirm));
}

void Schirmskalierung::richteEin(QScreen *schirm)
{
    if (m_richtetEin)
        return;
    m_richtetEin = true;
    const int skalierung = skalierungFuer(schirm);
    if (skalierung != schirm->devicePixelRatio()) {
        const qreal faktor = qreal(skalierung) / eigeneSkalierung(schirm);
        // Qt takes a screen's own factor only once some screen has one other
        // than 1: a screen brought down to 1 has to say so twice.
        if (qFuzzyCompare(faktor, 1.0))
            QHighDpiScaling::setScreenFactor(schirm, 2.0);
        QHighDpiScaling::setScreenFactor(schirm, faktor);
    }
    // Where Qt scales nothing it hands on the desktop's resolution as it is,
    // and the style and the menus would grow or shrink (to nothing at 1 dpi)
    // against the design's pixels.
    if (schirm->logicalDotsPerInch() != EntwurfsDpi) {
        QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(schirm, EntwurfsDpi,
                                                                     EntwurfsDpi);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    m_richtetEin = false;
}
