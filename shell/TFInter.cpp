#include "shell/TFInter.h"
#include "ui_TFInter.h"

#include "controls/Fehleranzeige.h"
#include "controls/Fensterrahmen.h"
#include "controls/Timer.h"
#include "figure/Geometrie.h"
#include "figure/Raster.h"
#include "lesson/ListenFehler.h"
#include "lesson/Skript.h"
#include "shell/Hilfefenster.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QShowEvent>

namespace {

// Verdana is rarely installed on Linux; DejaVu Sans has close metrics.
void setzeSchriftersatz()
{
    if (QFont::substitutes(QStringLiteral("Verdana")).isEmpty())
        QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

// Screen readers announce the main window and the help as frames, not as plain areas.
QAccessibleInterface *fensterZugang(const QString &klasse, QObject *objekt)
{
    if ((klasse == QLatin1String("TFInter") || klasse == QLatin1String("Hilfefenster")) && objekt &&
        objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(objekt), QAccessible::Window);
    return nullptr;
}

// A spin button is named after the parameter it changes, which the lesson
// script names.
QString spinknopfName(const QString &parameter)
{
    return parameter + QStringLiteral(" ändern");
}

} // namespace

TFInter::TFInter(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TFInter>())
    , Timer1(new Timer(this))
    , m_fehleranzeige(this)
    , m_rahmen(new Fensterrahmen(this))
{
    setzeSchriftersatz();
    static const bool zugang = (QAccessible::installFactory(fensterZugang), true);
    Q_UNUSED(zugang);
    ui->setupUi(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    ui->ListBox1->hide();

    // Maximise and close, no minimise; the frame is set up in showEvent.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(Entwurfsgroesse);

    // Screen readers name each track bar after the label above it.
    ui->L2->setBuddy(ui->TB1);
    ui->L3->setBuddy(ui->TB2);
    ui->L9->setBuddy(ui->TB3);

    verbinde();
    richteAktionenEin();
    FormCreate();
}

TFInter::~TFInter()
{
    FormDestroy();
}

void TFInter::verbinde()
{
    connect(ui->P12, &Panel::sizeChanged, this, &TFInter::Neuwert);
    ui->PaintBox1->setBildquelle([this]() -> const QImage & { return Figurbild(); });
    connect(ui->CB2, &QCheckBox::toggled, this, &TFInter::Darstellung);
    connect(ui->CB3, &QCheckBox::toggled, this, &TFInter::Darstellung);
    connect(ui->TB1, &TrackBar::changed, this, &TFInter::TB1C);
    connect(ui->TB2, &TrackBar::changed, this, &TFInter::TB2C);
    connect(ui->TB3, &TrackBar::changed, this, &TFInter::TB3C);
    for (const auto &[knopf, handler] :
         {std::pair{ui->s13, &TFInter::S13C}, std::pair{ui->s15, &TFInter::S15C},
          std::pair{ui->Rx3, &TFInter::S17C}}) {
        connect(knopf, &SpinButton::topClick, this, handler);
        connect(knopf, &SpinButton::bottomClick, this, handler);
    }
    connect(ui->D2, &QPushButton::clicked, this, &TFInter::S2C);
    connect(Timer1, &Timer::tick, this, &TFInter::Timer1Timer);
    connect(ui->Rx1, &QSpinBox::valueChanged, this, &TFInter::Rx1C);
    connect(ui->rx2, &QSpinBox::valueChanged, this, &TFInter::Rx2C);
    connect(ui->E1, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int cursor = ui->E1->cursorPosition();
        ui->E1->setText(text.toUpper());
        ui->E1->setCursorPosition(cursor);
    });
}

void TFInter::richteAktionenEin()
{
    // Window-wide, so that the keys work from whichever control has the focus.
    const auto aktion = [this](const QString &text, const QKeySequence &taste,
                               void (TFInter::*handler)()) {
        auto *neu = new QAction(text, this);
        neu->setShortcut(taste);
        neu->setShortcutContext(Qt::WindowShortcut);
        connect(neu, &QAction::triggered, this, handler);
        addAction(neu);
        return neu;
    };
    QAction *kopieren =
        aktion(QStringLiteral("Figur kopieren"), QKeySequence::Copy, &TFInter::kopiereFigur);
    QAction *hilfe =
        aktion(QStringLiteral("Hilfe"), QKeySequence::HelpContents, &TFInter::zeigeHilfe);
    aktion(QStringLiteral("Vollbild"), QKeySequence(Qt::Key_F11), &TFInter::schalteVollbild);
    ui->PaintBox1->addActions({kopieren, hilfe});
    // The description keeps its own copy of selected text.
    ui->M2->installEventFilter(this);
    connect(this, &TFInter::dargestellt, this, &TFInter::aktualisiereHilfe);
}

bool TFInter::eventFilter(QObject *objekt, QEvent *event)
{
    if (objekt == ui->M2 && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) &&
        !ui->M2->textCursor().hasSelection())
        return true;
    return QWidget::eventFilter(objekt, event);
}

void TFInter::zeigeHilfe()
{
    if (m_hilfekontext != LektionsHilfe)
        return;
    if (!m_hilfe) {
        m_hilfe = new Hilfefenster(this);
        // Over the drawing area, so that the side panel stays in sight.
        m_hilfe->move(frameGeometry().topLeft() + QPoint(20, 50));
    }
    m_hilfe->show();
    aktualisiereHilfe();
    m_hilfe->raise();
    m_hilfe->activateWindow();
}

void TFInter::aktualisiereHilfe()
{
    if (m_hilfe && m_hilfe->isVisible())
        m_hilfe->zeigeWerte(m_z.Eckenzahl, m_z.Verkuerzung,
                            Radius(ui->PaintBox1->width(), ui->PaintBox1->height()));
}

void TFInter::schalteVollbild()
{
    if (!isFullScreen()) {
        m_vorVollbild = windowState();
        m_rahmenVorVollbild = geometry();
        showFullScreen();
        return;
    }
    setWindowState(m_vorVollbild);
    // Some window managers keep the full screen's size on the way back.
    if (m_vorVollbild == Qt::WindowNoState)
        setGeometry(m_rahmenVorVollbild);
}

void TFInter::kopiereFigur()
{
    const QImage &bild = Figurbild();
    if (!bild.isNull())
        QGuiApplication::clipboard()->setImage(bild);
}

void TFInter::FormCreate()
{
    Puffer = QImage();
    m_pufferVeraltet = true;
    m_titelliste.clear();
    m_z.Aktualisierung = true;
    m_z.LetzterAbschnitt.clear();
    m_z.Skript.clear();
    for (int i = 0; i < ui->ListBox1->count(); ++i)
        m_z.Skript.append(ui->ListBox1->item(i)->text());
    try {
        listeerstellen(m_z, m_titelliste);
        Titelindex = 0;
        m_z.Schrittweite = 1;
        m_z.Abschnitt = 27;
        Neuwert();
        Darstellung();
        m_z.Aktualisierung = false;
    } catch (const ListenFehler &fehler) {
        // The window still opens; FormShow lowers the guard.
        m_fehleranzeige.zeige(fehler.meldung());
    }
}

void TFInter::Neuwert()
{
    m_z.Aktualisierung = true;
    QString fehler;
    try {
        stoppeSimulation();

        const int breite = ui->PaintBox1->width();
        const int hoehe = ui->PaintBox1->height();
        m_z.Massstab = Massstab(breite, hoehe);
        ui->P14->setCaption(m_titelliste.at(Titelindex));

        // Before the lesson has set the corner count the start is the square;
        // after it, a resize keeps the user's corner count.
        Startpolygon &start = m_z;
        if (m_z.LetzterAbschnitt.isEmpty()) {
            start = Startpolygon{};
            BaueStartpolygon(start, 4, breite, hoehe, m_z.Massstab);
        } else {
            BaueStartpolygon(start, m_z.Eckenzahl, breite, hoehe, m_z.Massstab);
        }

        Skriptlauf(m_z, m_z, *this);
    } catch (const ListenFehler &e) {
        fehler = e.meldung();
    }
    Darstellung();
    m_z.Aktualisierung = false;
    if (!fehler.isEmpty())
        m_fehleranzeige.zeige(fehler);
}

void TFInter::FormShow()
{
    // Widgets are always double-buffered here: nothing to switch on for P17.
    Darstellung();
    m_z.Aktualisierung = false;
}

void TFInter::FormDestroy()
{
    m_titelliste.clear();
    m_z.Skript.clear();
    Puffer = QImage();
    m_z.LetzterAbschnitt.clear();
}

void TFInter::S1C()
{
    stoppeSimulation();
    close();
}

void TFInter::stoppeSimulation()
{
    m_z.SimulationLaeuft = false;
    Timer1->setInterval(0);
    ui->D2->setText(QStringLiteral("Simulation"));
}

void TFInter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    m_rahmen->richteEin();
    FormShow();
}

void TFInter::Darstellung()
{
    m_z.Versatz = Versatz(ui->P12->width(), Skaliert(200, m_z.Massstab));
    m_pufferVeraltet = true;
    // Described once the burst of changes is over: a sweep handles several
    // ticks in one pass of the event loop, and every new description is an
    // event that a screen reader must process.
    if (!m_beschreibungAusstehend) {
        m_beschreibungAusstehend = true;
        QMetaObject::invokeMethod(this, &TFInter::beschreibeFigur, Qt::QueuedConnection);
    }
    ui->PaintBox1->update();
    emit dargestellt();
}

const QImage &TFInter::Figurbild()
{
    // Drawn only when a picture is wanted: a sweep changes the figure far more
    // often than the screen can show it.
    const QSize groesse = ui->P12->size();
    if (m_pufferVeraltet || Puffer.size() != groesse) {
        if (Puffer.size() != groesse)
            Puffer = QImage(groesse, QImage::Format_RGB32);
        Darstellungx(Puffer);
        m_pufferVeraltet = false;
    }
    return Puffer;
}

void TFInter::Darstellungx(QImage &bild)
{
    if (bild.isNull())
        return;
    Raster(bild).fuelle(Weiss);
    Polygonfolge(bild, m_z, m_z, m_z.Versatz, ui->CB2->isChecked(), ui->CB3->isChecked(),
                 m_speicher);
}

void TFInter::beschreibeFigur()
{
    // What a screen reader says of the drawing area.
    m_beschreibungAusstehend = false;
    const QString farbe = ui->CB3->isChecked()   ? QStringLiteral(", farbig")
                          : ui->CB2->isChecked() ? QStringLiteral(", rot")
                                                 : QString();
    const QString text = QStringLiteral("%1 Polygone mit %2 Ecken, Verkürzung %3%4")
                             .arg(m_z.Polygonzahl)
                             .arg(m_z.Eckenzahl)
                             .arg(ui->L10->text())
                             .arg(farbe);
    if (ui->PaintBox1->accessibleDescription() != text)
        ui->PaintBox1->setAccessibleDescription(text);
}

void TFInter::setzeFehlerausgabe(Fehleranzeige::Ausgabe ausgabe)
{
    m_fehleranzeige.setzeAusgabe(std::move(ausgabe));
}

void TFInter::setzeTimerzuteilung(std::function<bool()> zuteilung)
{
    Timer1->setZuteilung(std::move(zuteilung));
}

TrackBar *TFInter::balken(Balken b) const
{
    switch (b) {
    case Balken::TB1:
        return ui->TB1;
    case Balken::TB2:
        return ui->TB2;
    case Balken::TB3:
        return ui->TB3;
    }
    return ui->TB1;
}

void TFInter::setzeSichtbar(Gruppe gruppe, bool sichtbar)
{
    Panel *panel = nullptr;
    switch (gruppe) {
    case Gruppe::P23:
        panel = ui->P23;
        break;
    case Gruppe::P24:
        panel = ui->P24;
        break;
    case Gruppe::P21:
        panel = ui->P21;
        break;
    case Gruppe::P28:
        panel = ui->P28;
        break;
    case Gruppe::P25:
        panel = ui->P25;
        break;
    case Gruppe::P19:
        panel = ui->P19;
        break;
    }
    panel->setVisible(sichtbar);
}

void TFInter::setzeHilfekontext(int nummer)
{
    m_hilfekontext = nummer;
}
void TFInter::setzeMinimum(Balken b, int wert)
{
    balken(b)->setMin(wert);
}
void TFInter::setzeMaximum(Balken b, int wert)
{
    balken(b)->setMax(wert);
}
void TFInter::setzeFrequenz(Balken b, int wert)
{
    balken(b)->setFrequency(wert);
}
void TFInter::setzePosition(Balken b, int wert)
{
    balken(b)->setPosition(wert);
}

void TFInter::setzeText(Feld feld, const QString &text)
{
    switch (feld) {
    case Feld::L2:
        ui->s13->setAccessibleName(spinknopfName(text));
        return ui->L2->setCaption(text);
    case Feld::L3:
        ui->s15->setAccessibleName(spinknopfName(text));
        return ui->L3->setCaption(text);
    case Feld::L4:
        return ui->L4->setCaption(text);
    case Feld::L5:
        return ui->L5->setCaption(text);
    case Feld::L7:
        return ui->L7->setCaption(text);
    case Feld::L8:
        return ui->L8->setCaption(text);
    case Feld::L9:
        ui->Rx3->setAccessibleName(spinknopfName(text));
        return ui->L9->setCaption(text);
    case Feld::L10:
        return ui->L10->setCaption(text);
    case Feld::L13:
        return ui->L13->setCaption(text);
    case Feld::L19:
        return ui->L19->setCaption(text);
    case Feld::E1:
        return ui->E1->setText(text);
    case Feld::E2:
        return ui->E2->setText(text);
    case Feld::E3:
        return ui->E3->setText(text);
    case Feld::E4:
        return ui->E4->setText(text);
    case Feld::CB2:
        return ui->CB2->setText(text);
    case Feld::CB3:
        return ui->CB3->setText(text);
    }
}

void TFInter::setzeEingabegruppe(int hoehe)
{
    ui->E1->setGeometry(48, ui->E1->y(), 116, ui->E1->height());
    ui->E2->setGeometry(64, ui->E2->y(), 100, ui->E2->height());
    ui->E3->setGeometry(64, ui->E3->y(), 100, ui->E3->height());
    ui->P25->setFixedHeight(std::clamp(hoehe, 0, QWIDGETSIZE_MAX));
}

void TFInter::setzeHaken(Kasten kasten, bool an)
{
    (kasten == Kasten::CB2 ? ui->CB2 : ui->CB3)->setChecked(an);
}

void TFInter::leereBeschreibung()
{
    ui->M2->clear();
}

void TFInter::fuegeBeschreibungAn(const QString &zeile)
{
    ui->M2->appendPlainText(zeile);
}
