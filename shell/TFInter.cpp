#include "shell/TFInter.h"
#include "ui_TFInter.h"

#include "controls/SpinEdit.h"
#include "controls/Taktgeber.h"
#include "controls/TrackBar.h"
#include "controls/Zugang.h"
#include "interaction/Simulation.h"
#include "lesson/Einstellziel.h"
#include "lesson/Lektion.h"
#include "lesson/ListenFehler.h"
#include "lesson/Skript.h"
#include "plattform/Fensterrahmen.h"
#include "shell/Aussehen.h"
#include "shell/Befehlszeile.h"
#include "shell/Fensteraktion.h"
#include "shell/Hilfefenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

// The window's controls as the settings' target: each setting made as a
// user makes it, so that its handler runs.
class Fenstereinstellung : public Einstellziel {
public:
    Fenstereinstellung(QWidget &fenster, const QWidget &flaeche, Seitenleistenwidget &leiste,
                       QAction &schwarzweiss, QAction &spirale, QAction &verfolgung,
                       QAction &beamer, std::function<void(bool, bool)> verbirg)
        : m_fenster(fenster)
        , m_zeichenpanel(flaeche)
        , m_leiste(leiste)
        , m_schwarzweiss(schwarzweiss)
        , m_spirale(spirale)
        , m_verfolgung(verfolgung)
        , m_beamer(beamer)
        , m_verbirg(std::move(verbirg))
    {
    }

    void setzeGroesse(Abmessung f) override
    {
        // The drawing area's size: the window around it grows by as much.
        m_fenster.resize(m_fenster.width() - m_zeichenpanel.width() + f.breite,
                         m_fenster.height() - m_zeichenpanel.height() + f.hoehe);
    }
    void setzeBalken(Parameter balken, int lage) override
    {
        m_leiste.balken(balken)->setPosition(lage);
    }
    void setzeHaken(bool rot, bool farbig) override
    {
        m_leiste.rotBox()->setChecked(rot);
        m_leiste.farbigBox()->setChecked(farbig);
    }
    void setzeSchwarzweiss(bool an) override { m_schwarzweiss.setChecked(an); }
    void setzeSpirale(bool an) override
    {
        if (m_spirale.isChecked() != an)
            m_spirale.trigger();
    }
    void setzeVerfolgung(bool an) override
    {
        if (m_verfolgung.isChecked() != an)
            m_verfolgung.trigger();
    }
    void setzeBeamer(bool an) override
    {
        if (m_beamer.isChecked() != an)
            m_beamer.trigger();
    }
    void setzeVerborgen(bool werte, bool antworten) override { m_verbirg(werte, antworten); }

private:
    QWidget &m_fenster;
    const QWidget &m_zeichenpanel;
    Seitenleistenwidget &m_leiste;
    QAction &m_schwarzweiss;
    QAction &m_spirale;
    QAction &m_verfolgung;
    QAction &m_beamer;
    std::function<void(bool, bool)> m_verbirg;
};

} // namespace

TFInter::TFInter(QWidget *parent)
    // Maximise and close, no minimise; the frame is set up in showEvent. Given
    // here, before the form exists: set later, it rebuilds the whole tree.
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , Timer1(new Taktgeber(this))
    , m_rahmen(new Fensterrahmen(this))
    , m_fehleranzeige(this)
{
    MeldeFensterAn<TFInter>();
    MeldeFensterAn<Hilfefenster>();
    GestalteFenster(*this);
    Ui::TFInter ui;
    ui.setupUi(this);
    m_kopf = ui.P14;
    m_zeichenpanel = ui.P12;
    m_malfeld = ui.PaintBox1;
    m_seitenpanel = ui.P17;
    m_lauf = std::make_unique<Lektionslauf>(LokaleTitelordnung(), m_seitenpanel);
    GestalteKopf(*m_kopf);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    const auto schirm = [this] {
        return Figurvorlage{figurparameter(), zustand().start, ansicht()};
    };
    const auto simulationslauf = [this] {
        return Figurexport::Simulationsmass{zustand().Schrittweite, zustand().Verzoegerung};
    };
    m_export = new Figurexport(
        *this, m_fehleranzeige, schirm, [this]() -> const QImage & { return Figurbild(); },
        simulationslauf);
    m_export->setzePolygongrenze(
        [this] { return m_seitenpanel->balken(Parameter::Polygonzahl)->maximum(); });

    resize(Entwurfsgroesse);
    setMinimumSize(Mindestgroesse);

    verbinde();
    richteAktionenEin();
    ladeSkript(Lektionsskript());
    // The simulation's fields start where the core's run does, as on the page.
    m_seitenpanel->verzoegerungsFeld()->setValue(zustand().Verzoegerung);
    m_seitenpanel->schrittweitenFeld()->setValue(zustand().Schrittweite);
}

void TFInter::verbinde()
{
    connect(m_zeichenpanel, &Panel::sizeChanged, this, &TFInter::Neuwert);
    m_malfeld->setBildquelle([this]() -> const QImage & { return Figurbild(); });
    m_malfeld->setAusschnittsquelle([this] { return m_figur.nimmGeaendert(); });
    m_malfeld->setBeschreibungsquelle(
        [this] { return QString::fromStdString(Figurbeschreibung(zustand().parameter)); });
    connect(m_seitenpanel, &Seitenleistenwidget::polygonzahlGeaendert, this, &TFInter::TB1C);
    connect(m_seitenpanel, &Seitenleistenwidget::eckenzahlGeaendert, this, &TFInter::TB2C);
    connect(m_seitenpanel, &Seitenleistenwidget::verkuerzungGeaendert, this, &TFInter::TB3C);
    connect(m_seitenpanel, &Seitenleistenwidget::farbeGeaendert, this, &TFInter::CBC);
    connect(m_seitenpanel, &Seitenleistenwidget::simulationGeklickt, this, &TFInter::S2C);
    connect(m_seitenpanel, &Seitenleistenwidget::verzoegerungGeaendert, this, &TFInter::Rx1C);
    connect(m_seitenpanel, &Seitenleistenwidget::schrittweiteGeaendert, this, &TFInter::Rx2C);
    connect(Timer1, &Taktgeber::tick, this, &TFInter::Timer1Timer);
    // The side panel shows the simulation's position once a batch of ticks, a frame.
    connect(Timer1, &Taktgeber::eingeholt, m_seitenpanel,
            &Seitenleistenwidget::zeigeSimulationswert);
    connect(this, &TFInter::dargestellt, this, &TFInter::aktualisiereHilfe);
}

void TFInter::richteAktionenEin()
{
    // Copy, save and print first, as the drawing area's menu lists them.
    for (QAction *a : m_export->aktionen())
        if (!a->shortcut().isEmpty())
            addAction(a);
    const auto aktion = [this](const QString &text, const QKeySequence &taste, auto handler) {
        QAction *neu = NeueFensteraktion(*this, text, taste);
        connect(neu, &QAction::triggered, this, handler);
        addAction(neu);
        return neu;
    };
    // The arm the eye follows, drawn over the figure on the screen and in
    // every copy of it.
    m_spirale =
        aktion(QStringLiteral("Spirale zeigen"), QKeySequence(Qt::Key_F2), &TFInter::Darstellung);
    m_spirale->setCheckable(true);
    // What the chain of corners becomes as the shortening goes to 0, beside
    // or without the arm.
    m_verfolgung = aktion(QStringLiteral("Verfolgungskurve zeigen"), QKeySequence(Qt::Key_F4),
                          &TFInter::Darstellung);
    m_verfolgung->setCheckable(true);
    // For a projector: the figure's lines wider, its colours stronger, the
    // side panel larger.
    m_beamer = aktion(QStringLiteral("Beamer"), QKeySequence(Qt::Key_F3), &TFInter::schalteBeamer);
    m_beamer->setCheckable(true);
    QAction *hilfe =
        aktion(QStringLiteral("Hilfe"), QKeySequence::HelpContents, &TFInter::zeigeHilfe);
    aktion(QStringLiteral("Vollbild"), QKeySequence(Qt::Key_F11),
           [this] { m_rahmen->schalteVollbild(); });
    // Ctrl with the arrows: the bars keep the plain arrows, a text or number
    // field keeps its word steps (it claims them before any shortcut).
    QAction *zurueck = aktion(QStringLiteral("Zurücksetzen"), QKeySequence(Qt::CTRL | Qt::Key_R),
                              &TFInter::zuruecksetzen);
    zurueck->setToolTip(QStringLiteral("Zurücksetzen (Strg+R): alle Einstellungen auf die "
                                       "Startwerte der Lektion, die Simulation hält an"));
    m_schrittVor =
        aktion(QString(), QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { schritt(true); });
    m_schrittZurueck =
        aktion(QString(), QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { schritt(false); });
    zeigeRichtung();
    // The keyboard's way to the drawing area's menu, whichever control has
    // the focus: Qt turns the Menu key into a context menu only for the
    // focused control, which is never the drawing area, and Shift+F10 not at
    // all. A text box with a menu of its own opens that one instead.
    aktion(QStringLiteral("Kontextmenü"), QKeySequence(Qt::Key_Menu), &TFInter::oeffneMenue)
        ->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    // Closes the window where no window manager offers to; from the help too.
    // The platform's key, Ctrl+Q where its scheme has none (Windows', offscreen).
    const QKeySequence beenden =
        QKeySequence::keyBindings(QKeySequence::Quit).value(0, QKeySequence(Qt::CTRL | Qt::Key_Q));
    aktion(QStringLiteral("Beenden"), beenden, &TFInter::S1C)
        ->setShortcutContext(Qt::ApplicationShortcut);
    m_malfeld->addActions(m_export->aktionen() +
                          QList<QAction *>{m_spirale, m_verfolgung, m_beamer, hilfe});
    auto *trenner = new QAction(this);
    trenner->setSeparator(true);
    m_malfeld->addActions({trenner, zurueck, m_schrittVor, m_schrittZurueck});
}

void TFInter::oeffneMenue()
{
    // A focused text box keeps the keys for its own menu (cut, copy, paste),
    // as everywhere on the desktop: that menu has no other way by keyboard.
    // The spin edits' fields have none.
    QWidget *feld = QApplication::focusWidget();
    if (feld && isAncestorOf(feld) && feld->contextMenuPolicy() == Qt::DefaultContextMenu &&
        (qobject_cast<QLineEdit *>(feld) || qobject_cast<QPlainTextEdit *>(feld))) {
        // At the text cursor, as the platforms place a menu opened by key.
        const QPoint zeiger = feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        const QPoint stelle(std::clamp(zeiger.x(), 0, feld->width() - 1),
                            std::clamp(zeiger.y(), 0, feld->height() - 1));
        QContextMenuEvent menue(QContextMenuEvent::Keyboard, stelle, feld->mapToGlobal(stelle));
        QCoreApplication::sendEvent(feld, &menue);
        return;
    }
    // The menu a right click opens, at the drawing area's centre.
    const QPoint mitte = m_malfeld->rect().center();
    QContextMenuEvent menue(QContextMenuEvent::Keyboard, mitte, m_malfeld->mapToGlobal(mitte));
    QCoreApplication::sendEvent(m_malfeld, &menue);
}

void TFInter::schalteBeamer()
{
    const bool an = m_beamer->isChecked();
    const int vorher = m_seitenpanel->width();
    m_seitenpanel->zeigeGross(an);
    setMinimumSize(an ? Beamermindestgroesse : Mindestgroesse);
    // The window grows by as much as the side panel, so that the drawing
    // area and the figure stay as they were (a simulation runs on), as far as the
    // screen has room; maximised or full screen, the drawing area gives way.
    if (!isMaximized() && !isFullScreen()) {
        const int rahmen = frameGeometry().width() - width();
        const int frei = screen()->availableGeometry().width() - rahmen;
        const int breite = width() + m_seitenpanel->minimumWidth() - vorher;
        resize(std::max(minimumWidth(), std::min(breite, std::max(frei, width()))), height());
    }
    if (layout())
        layout()->activate();
    zeige(m_lauf->setzeBeamer(an));
}

void TFInter::zeigeRichtung()
{
    const bool auf = zustand().Aufwaerts;
    if (m_gezeigteRichtung == int(auf))
        return;
    m_gezeigteRichtung = int(auf);
    const auto zeige = [auf](QAction *a, bool vor, const char *taste) {
        const QString text = QString::fromStdString(Schritttext(vor, auf));
        a->setText(text);
        a->setToolTip(text + QStringLiteral(" (") + QString::fromLatin1(taste) +
                      QStringLiteral("): ein Schritt der Simulation um die Schrittweite"));
    };
    zeige(m_schrittVor, true, "Strg+Rechts");
    zeige(m_schrittZurueck, false, "Strg+Links");
}

void TFInter::zuruecksetzen()
{
    // What the simulation moved and has not shown yet, before the script sets the panel anew.
    m_seitenpanel->zeigeSimulationswert();
    zeige(m_lauf->setzeZurueck());
}

void TFInter::FormCreate(const QStringList &skript)
{
    m_figur.gibFrei();
    const Aenderung erstellt = m_lauf->erstelle(Skriptitems(skript));
    if (!erstellt.fehler.empty()) {
        // The window still opens and works.
        zeige(erstellt);
        return;
    }
    Neuwert();
    Darstellung();
}

void TFInter::Neuwert()
{
    // What the simulation moved and has not shown yet, before the script sets the panel anew.
    m_seitenpanel->zeigeSimulationswert();
    m_figur.setzeGroesse(m_zeichenpanel->width(), m_zeichenpanel->height());
    zeige(m_lauf->neueGroesse(m_zeichenpanel->width(), m_zeichenpanel->height()));
}

void TFInter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; the frame is then set up already.
    if (event->spontaneous())
        return;
    m_rahmen->richteEin();
    Darstellung();
}

void TFInter::FormDestroy()
{
    m_lauf->beende();
    m_figur.gibFrei();
}

void TFInter::Darstellung()
{
    m_malfeld->zeigeNeu();
    emit dargestellt();
}

Figurparameter TFInter::figurparameter() const
{
    Figurparameter parameter = zustand().parameter;
    parameter.spirale = m_spirale && m_spirale->isChecked();
    parameter.verfolgung = m_verfolgung && m_verfolgung->isChecked();
    return parameter;
}

void TFInter::zeige(const Aenderung &aenderung)
{
    if (aenderung.wert)
        m_seitenpanel->zeigeWert(
            *aenderung.wert, Werttext(*aenderung.wert, Wert(zustand().parameter, *aenderung.wert)));
    if (aenderung.simulation && !zustand().SimulationLaeuft) {
        Timer1->setInterval(0);
        m_seitenpanel->zeigeSimulationswert();
        m_seitenpanel->zeigeSimulation(false);
    }
    if (aenderung.takt && starteTimer(zustand().Verzoegerung))
        m_seitenpanel->zeigeSimulation(true);
    if (aenderung.zurueck) {
        m_spirale->setChecked(false);
        m_verfolgung->setChecked(false);
        m_export->schwarzweiss()->setChecked(false);
    }
    if (aenderung.richtung)
        zeigeRichtung();
    if (aenderung.titel)
        m_kopf->setCaption(QString::fromStdU16String(m_lauf->titel()));
    if (aenderung.figur)
        Darstellung();
    if (!aenderung.fehler.empty())
        m_fehleranzeige.zeige(QString::fromStdString(aenderung.fehler));
}

void TFInter::Timer1Timer()
{
    // The bar's move reaches the flow through its handler, TB1C.
    m_seitenpanel->simuliereZu(m_lauf->simulationsziel());
    zeigeRichtung();
}

void TFInter::S1C()
{
    zeige(m_lauf->stoppeSimulation());
    if (m_hilfe)
        m_hilfe->close();
    close();
}

bool TFInter::starteTimer(int ms)
{
    if (Timer1->setInterval(ms))
        return true;
    // No timer to be had: the simulation does not claim to run, says so, and
    // the next click tries again.
    Aenderung gestoppt = m_lauf->stoppeSimulation();
    gestoppt.fehler = "Nicht genügend Taktgeber verfügbar";
    zeige(gestoppt);
    return false;
}

void TFInter::zeigeHilfe()
{
    if (hilfekontext() != LektionsHilfekontext)
        return;
    if (!m_hilfe)
        m_hilfe = new Hilfefenster(this, m_ohneAntworten);
    m_hilfe->oeffne(m_zeichenpanel);
    aktualisiereHilfe();
}

void TFInter::aktualisiereHilfe()
{
    if (m_hilfe && m_hilfe->isVisible())
        m_hilfe->zeigeWerte(zustand().parameter.Eckenzahl, zustand().parameter.Verkuerzung,
                            ansicht().Radius, zustand().parameter.Polygonzahl,
                            m_seitenpanel->balken(Parameter::Polygonzahl)->maximum());
}

void TFInter::stelleEin(const Figurwunsch &wunsch)
{
    Fenstereinstellung ziel(*this, *m_zeichenpanel, *m_seitenpanel, *m_export->schwarzweiss(),
                            *m_spirale, *m_verfolgung, *m_beamer,
                            [this](bool werte, bool antworten) { verbirg(werte, antworten); });
    StelleEin(wunsch, ziel);
}

void TFInter::verbirg(bool werte, bool antworten)
{
    m_seitenpanel->verbirgWerte(werte);
    if (antworten == m_ohneAntworten)
        return;
    m_ohneAntworten = antworten;
    // The help is laid out with or without its answers when it is made: the
    // next F1 makes it anew.
    if (m_hilfe) {
        m_hilfe->close();
        delete m_hilfe;
        m_hilfe = nullptr;
    }
}
