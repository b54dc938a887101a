#include "shell/Seitenleistenwidget.h"
#include "ui_Seitenleistenwidget.h"

#include "controls/FokusStil.h"
#include "controls/Gestaltung.h"
#include "figure/Farben.h"
#include "interaction/Bedienregeln.h"
#include "shell/Aussehen.h"
#include "shell/Befehlszeile.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The simulation's label and the description, a size below the window's text.
constexpr int KleineSchrift = 11; // pixels

// The projector's view enlarges the design by the core's rule: the window's
// 12-pixel text becomes 18 pixels.
int beamermass(int entwurf)
{
    // Unbounded sizes stay unbounded.
    if (entwurf >= QWIDGETSIZE_MAX)
        return entwurf;
    return Beamermass(entwurf);
}

QSize beamermass(QSize entwurf)
{
    return {beamermass(entwurf.width()), beamermass(entwurf.height())};
}

QFont beamerschrift(const QFont &entwurf)
{
    QFont schrift = entwurf;
    schrift.setPixelSize(std::max(Beamerschrift, beamermass(entwurf.pixelSize())));
    return schrift;
}

// A spin button is named after the parameter it changes, which the lesson
// script names.
QString spinknopfName(const QString &parameter)
{
    return parameter + QStringLiteral(" ändern");
}

template <typename... F> struct Ueberladen : F... {
    using F::operator()...;
};
// Aggregate deduction (C++20) is not in every compiler yet: clang 14 needs the guide.
template <typename... F> Ueberladen(F...) -> Ueberladen<F...>;

} // namespace

Seitenleistenwidget::Seitenleistenwidget(QWidget *parent)
    : Panel(parent)
    , ui(std::make_unique<Ui::Seitenleistenwidget>())
{
    ui->setupUi(this);
    // In the order of the enumerations in Seitenleiste.
    m_gruppe = {ui->P23, ui->P24, ui->P21, ui->P28, ui->P25, ui->P19};
    m_balken = {ui->TB1, ui->TB2, ui->TB3};
    m_knopf = {ui->s13, ui->s15, ui->Rx3};
    m_feld = {ui->L2, ui->L7, ui->L3,  ui->L8, ui->L9,  ui->L10, ui->L4,  ui->E1,
              ui->L5, ui->E2, ui->L19, ui->E3, ui->L13, ui->E4,  ui->CB2, ui->CB3};
    m_haken = {ui->CB2, ui->CB3};
    // The fields' ranges are the core's, which the page shows too; their
    // tool tips name them.
    for (const auto &[feld, spanne] :
         {std::pair{ui->Rx1, Verzoegerungsspanne}, std::pair{ui->rx2, Schrittweitenspanne}}) {
        feld->setRange(spanne.minimum, spanne.maximum);
        feld->setToolTip(feld->toolTip().arg(spanne.minimum).arg(spanne.maximum));
    }
    gestalte();
    verbinde();
}

Seitenleistenwidget::~Seitenleistenwidget() = default;

void Seitenleistenwidget::gestalte()
{
    for (Panel *grau : {static_cast<Panel *>(this), ui->P22, ui->P23, ui->P24, ui->P21, ui->P25,
                        ui->P28, ui->P19, ui->P16, ui->P10, ui->P30Rand})
        grau->setColor(Seitengrau);
    SetzeFarbe(*ui->P16, QPalette::WindowText, AlsQColor(Marineblau));
    ui->L6->setFont(Verdana(KleineSchrift));
    ui->M2->setFont(Verdana(KleineSchrift));
    SetzeFarbe(*ui->M2, QPalette::Base, Seitengrau);
    // The track bars' tick marks take the highlight's shade only by way of a
    // style sheet; on three controls it costs next to nothing.
    for (QWidget *balken : m_balken)
        balken->setStyleSheet(QStringLiteral("color: black"));
    // The button, the check boxes and the edit boxes show their focus however
    // it came, with the track bars' and the spin edits' ring.
    m_fokusstil = new FokusStil(this);
    for (QWidget *element : {static_cast<QWidget *>(ui->D2), static_cast<QWidget *>(ui->CB2),
                             static_cast<QWidget *>(ui->CB3), static_cast<QWidget *>(ui->E1),
                             static_cast<QWidget *>(ui->E2), static_cast<QWidget *>(ui->E3),
                             static_cast<QWidget *>(ui->E4)})
        element->setStyle(m_fokusstil);
    // The description's scroll bar grows with the projector's view by it too.
    ui->M2->verticalScrollBar()->setStyle(m_fokusstil);
    // The buttons of the spin edits, named after them as the track bars' are.
    for (SpinEdit *feld : {ui->Rx1, ui->rx2})
        feld->knopf()->setAccessibleName(spinknopfName(feld->accessibleName()));
}

void Seitenleistenwidget::verbinde()
{
    connect(ui->TB1, &TrackBar::changed, this,
            [this] { emit polygonzahlGeaendert(ui->TB1->position()); });
    connect(ui->TB2, &TrackBar::changed, this,
            [this] { emit eckenzahlGeaendert(ui->TB2->position()); });
    connect(ui->TB3, &TrackBar::changed, this,
            [this] { emit verkuerzungGeaendert(ui->TB3->position()); });
    // A spin button moves its track bar by a step; the track bar clamps the
    // position, and its change says the rest.
    for (std::size_t b = 0; b < m_knopf.size(); ++b) {
        TrackBar *bar = m_balken[b];
        const auto schiebe = [bar](int schritt) {
            bar->setPosition(static_cast<int>(
                std::clamp<qint64>(qint64{bar->position()} + schritt, INT_MIN, INT_MAX)));
        };
        connect(m_knopf[b], &SpinButton::topClick, bar, [schiebe] { schiebe(+Balkenschritt); });
        connect(m_knopf[b], &SpinButton::bottomClick, bar, [schiebe] { schiebe(-Balkenschritt); });
    }
    for (QCheckBox *haken : m_haken)
        connect(haken, &QCheckBox::toggled, this,
                [this] { emit farbeGeaendert(ui->CB2->isChecked(), ui->CB3->isChecked()); });
    connect(ui->D2, &QPushButton::clicked, this, &Seitenleistenwidget::simulationGeklickt);
    connect(ui->Rx1, &QSpinBox::valueChanged, this, &Seitenleistenwidget::verzoegerungGeaendert);
    connect(ui->rx2, &QSpinBox::valueChanged, this, &Seitenleistenwidget::schrittweiteGeaendert);
    // Letters typed into the first edit box turn to upper case.
    connect(ui->E1, &QLineEdit::textEdited, ui->E1, [e1 = ui->E1](const QString &text) {
        const int cursor = e1->cursorPosition();
        e1->setText(text.toUpper());
        e1->setCursorPosition(cursor);
    });
}

Aufschrift *Seitenleistenwidget::wertLabel(Balken b) const
{
    constexpr Feld werte[] = {Feld::PolygonzahlWert, Feld::EckenzahlWert, Feld::VerkuerzungWert};
    // std::get throws if the entry holds another type, so the three value fields must remain
    // labels in m_feld.
    return std::get<Aufschrift *>(m_feld[index(werte[index(b)])]);
}

QLineEdit *Seitenleistenwidget::eingabe(int nummer) const
{
    const std::array<QLineEdit *, 4> felder{ui->E1, ui->E2, ui->E3, ui->E4};
    // Numbers run from 1 to 4. Others, such as 0 or 5, give a null pointer, which the caller has
    // to check for.
    return nummer >= 1 && nummer <= 4 ? felder[std::size_t(nummer - 1)] : nullptr;
}

SpinEdit *Seitenleistenwidget::verzoegerungsFeld() const
{
    return ui->Rx1;
}

SpinEdit *Seitenleistenwidget::schrittweitenFeld() const
{
    return ui->rx2;
}

QPushButton *Seitenleistenwidget::simulationsKnopf() const
{
    return ui->D2;
}

Lesefeld *Seitenleistenwidget::beschreibung() const
{
    return ui->M2;
}

void Seitenleistenwidget::zeigeWert(Balken b, const std::string &text)
{
    zeigeWert(b, QString::fromStdString(text));
}

void Seitenleistenwidget::zeigeWert(Balken b, const QString &text)
{
    if (b == Balken::Polygonzahl) {
        if (m_inSimulation) {
            m_simulationswert = text;
            if (!m_simulationswertAusstehend) {
                m_simulationswertAusstehend = true;
                QMetaObject::invokeMethod(this, &Seitenleistenwidget::zeigeSimulationswert,
                                          Qt::QueuedConnection);
            }
            return;
        }
        // Whatever else sets the label has the last word over a simulation's step.
        m_simulationswertAusstehend = false;
    }
    wertLabel(b)->setCaption(text);
    if (b == Balken::Verkuerzung)
        balken(b)->setAccessibleDescription(text);
}

void Seitenleistenwidget::zeigeSimulation(bool laeuft)
{
    ui->D2->setText(laeuft ? QStringLiteral("Stopp") : QStringLiteral("Simulation"));
}

void Seitenleistenwidget::simuliereZu(int lage)
{
    m_inSimulation = true;
    ui->TB1->schiebe(lage);
    m_inSimulation = false;
}

void Seitenleistenwidget::verbirgWerte(bool verborgen)
{
    for (const Balken b : AlleParameter)
        wertLabel(b)->setHidden(verborgen);
}

void Seitenleistenwidget::zeigeSimulationswert()
{
    ui->TB1->zeigeLage();
    if (!m_simulationswertAusstehend)
        return;
    m_simulationswertAusstehend = false;
    wertLabel(Balken::Polygonzahl)->setCaption(m_simulationswert);
}

void Seitenleistenwidget::setzeSichtbar(Gruppe gruppe, bool sichtbar)
{
    m_gruppe[index(gruppe)]->setVisible(sichtbar);
}

void Seitenleistenwidget::setzeMinimum(Balken b, int wert)
{
    balken(b)->setMin(wert);
}

void Seitenleistenwidget::setzeMaximum(Balken b, int wert)
{
    balken(b)->setMax(wert);
}

void Seitenleistenwidget::setzeFrequenz(Balken b, int wert)
{
    balken(b)->setFrequency(wert);
}

void Seitenleistenwidget::setzePosition(Balken b, int wert)
{
    balken(b)->setPosition(wert);
}

void Seitenleistenwidget::setzeText(Feld feld, const std::string &utf8)
{
    const QString text = QString::fromStdString(utf8);
    if (feld == Feld::VerkuerzungWert)
        return zeigeWert(Balken::Verkuerzung, text);
    if (feld == Feld::PolygonzahlWert)
        m_simulationswertAusstehend = false;
    std::visit(Ueberladen{[&](Aufschrift *l) { l->setCaption(text); },
                          [&](QLineEdit *e) { e->setText(text); },
                          [&](QCheckBox *c) { c->setText(text); }},
               m_feld[index(feld)]);
    constexpr Feld namen[] = {Feld::PolygonzahlName, Feld::EckenzahlName, Feld::VerkuerzungName};
    for (std::size_t b = 0; b < m_knopf.size(); ++b)
        if (feld == namen[b])
            m_knopf[b]->setAccessibleName(spinknopfName(text));
}

void Seitenleistenwidget::zeigeGross(bool gross)
{
    if (gross == m_gross)
        return;
    m_gross = gross;
    QScrollBar *rollbalken = ui->M2->verticalScrollBar();
    const bool obenAn = rollbalken->value() == rollbalken->minimum();
    if (gross)
        vergroessere();
    else
        stelleEntwurfWiederHer();
    // Laid out at once, so that the window's next picture shows the new sizes.
    for (QLayout *anordnung : {layout(), ui->P30->layout()})
        anordnung->activate();
    // A description read from its start stays at its start in the new font.
    if (obenAn)
        rollbalken->setValue(rollbalken->minimum());
}

void Seitenleistenwidget::vergroessere()
{
    // The form's own widgets: the panel, its groups and what each group
    // holds, laid out in the design's pixels. The controls' inner parts
    // (a spin edit's field, the description's scroll bar) follow their owners.
    std::vector<QWidget *> teile{this, ui->P16, ui->P10, ui->P30Rand, ui->M2};
    for (Panel *gruppe : m_gruppe) {
        teile.push_back(gruppe);
        for (QWidget *kind : gruppe->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            teile.push_back(kind);
    }
    teile.push_back(ui->P22);
    m_entwurf.clear();
    for (QWidget *w : teile)
        m_entwurf.push_back(
            {w, w->geometry(), w->minimumSize(), w->maximumSize(),
             w->testAttribute(Qt::WA_SetFont) ? std::optional(w->font()) : std::nullopt});
    zeigeTeileGross(true);
    setFont(beamerschrift(Verdana(Grundschrift)));
    for (const Entwurfsmass &m : m_entwurf) {
        m.widget->setMinimumSize(beamermass(m.minimum));
        m.widget->setMaximumSize(beamermass(m.maximum));
        if (m.widget != this && !m.widget->parentWidget()->layout())
            m.widget->setGeometry(beamermass(m.geometrie.x()), beamermass(m.geometrie.y()),
                                  beamermass(m.geometrie.width()),
                                  beamermass(m.geometrie.height()));
        if (m.schrift && m.widget != this)
            m.widget->setFont(beamerschrift(*m.schrift));
    }
    // A caption measures itself anew in the larger font.
    for (Aufschrift *aufschrift : findChildren<Aufschrift *>())
        aufschrift->setCaption(aufschrift->text());
}

void Seitenleistenwidget::zeigeTeileGross(bool gross)
{
    // Before the fonts change: a check box measures its box anew on that change.
    m_fokusstil->setzeGross(gross);
    for (TrackBar *balken : m_balken)
        balken->setzeGross(gross);
    for (SpinEdit *feld : {ui->Rx1, ui->rx2})
        feld->setzeGross(gross);
    ui->M2->verticalScrollBar()->updateGeometry();
    QEvent neu(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(ui->M2, &neu);
}

void Seitenleistenwidget::stelleEntwurfWiederHer()
{
    zeigeTeileGross(false);
    for (const Entwurfsmass &m : m_entwurf) {
        m.widget->setMinimumSize(m.minimum);
        m.widget->setMaximumSize(m.maximum);
        if (m.widget != this && !m.widget->parentWidget()->layout())
            m.widget->setGeometry(m.geometrie);
        // A font of its own back to the design's; the others inherit again.
        m.widget->setFont(m.schrift ? *m.schrift : QFont());
        // A caption enlarged before it had ever measured itself (a window
        // started in the projector's view) was recorded without a size.
        if (auto *aufschrift = qobject_cast<Aufschrift *>(m.widget);
            aufschrift && m.geometrie.isEmpty())
            aufschrift->setCaption(aufschrift->text());
    }
    m_entwurf.clear();
}

void Seitenleistenwidget::setzeEingabegruppe(int hoehe)
{
    // The script sets the design's pixels: set them there, then enlarge again.
    const bool gross = m_gross;
    zeigeGross(false);
    ui->E1->setGeometry(48, ui->E1->y(), 116, ui->E1->height());
    ui->E2->setGeometry(64, ui->E2->y(), 100, ui->E2->height());
    ui->E3->setGeometry(64, ui->E3->y(), 100, ui->E3->height());
    ui->P25->setFixedHeight(std::clamp(hoehe, 0, QWIDGETSIZE_MAX));
    zeigeGross(gross);
}

void Seitenleistenwidget::setzeHaken(Haken haken, bool an)
{
    m_haken[index(haken)]->setChecked(an);
}

void Seitenleistenwidget::leereBeschreibung()
{
    ui->M2->clear();
}

void Seitenleistenwidget::fuegeBeschreibungAn(const std::string &zeile)
{
    // Each call starts a new paragraph, so the text needs no line break at its end.
    ui->M2->appendPlainText(QString::fromStdString(zeile));
}
