#include "shell/TFInter.h"
#include "ui_TFInter.h"

#include "controls/Timer.h"
#include "lesson/Lektion.h"
#include "lesson/ListenFehler.h"
#include "lesson/Skript.h"
#include "plattform/Fensterrahmen.h"
#include "shell/Aussehen.h"
#include "shell/Befehlszeile.h"
#include "shell/Hilfefenster.h"
#include "shell/Seitenpanel.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <QStandardPaths>

#include <algorithm>
#include <climits>

namespace {

using Balken = Seitenleiste::Balken;

// The header shows the title that sorts first.
constexpr int Titelindex = 0;
// Before the lesson has set the corner count, the start polygon is a square.
constexpr int StartquadratEcken = 4;

// Screen readers announce the main window and the help as frames, not as plain areas.
QAccessibleInterface *fensterZugang(const QString &klasse, QObject *objekt)
{
    if ((klasse == QLatin1String("TFInter") || klasse == QLatin1String("Hilfefenster")) && objekt &&
        objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(objekt), QAccessible::Window);
    return nullptr;
}

} // namespace

TFInter::TFInter(QWidget *parent)
    // Maximise and close, no minimise; the frame is set up in showEvent. Given
    // here, before the form exists: set later, it rebuilds the whole tree.
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TFInter>())
    , Timer1(new Timer(this))
    , m_rahmen(new Fensterrahmen(this))
    , m_fehleranzeige(this)
{
    static const bool zugang = (QAccessible::installFactory(fensterZugang), true);
    Q_UNUSED(zugang);
    GestalteFenster(*this);
    ui->setupUi(this);
    GestalteHauptfenster(*ui);
    m_seitenpanel = std::make_unique<Seitenpanel>(*ui);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    resize(Entwurfsgroesse);
    setMinimumSize(Mindestgroesse);

    // Screen readers name each track bar after the label above it.
    ui->L2->setBuddy(ui->TB1);
    ui->L3->setBuddy(ui->TB2);
    ui->L9->setBuddy(ui->TB3);

    verbinde();
    richteAktionenEin();
    ladeSkript(Lektionsskript());
}

TFInter::~TFInter()
{
    FormDestroy();
}

void TFInter::verbinde()
{
    connect(ui->P12, &Panel::sizeChanged, this, &TFInter::Neuwert);
    ui->PaintBox1->setBildquelle([this]() -> const QImage & { return Figurbild(); });
    connect(ui->TB1, &TrackBar::changed, this, &TFInter::TB1C);
    connect(ui->TB2, &TrackBar::changed, this, &TFInter::TB2C);
    connect(ui->TB3, &TrackBar::changed, this, &TFInter::TB3C);
    for (const Balken balken : {Balken::Polygonzahl, Balken::Eckenzahl, Balken::Verkuerzung}) {
        SpinButton *knopf = m_seitenpanel->knopf(balken);
        connect(knopf, &SpinButton::topClick, this, [this, balken] { Spinklick(balken, +1); });
        connect(knopf, &SpinButton::bottomClick, this, [this, balken] { Spinklick(balken, -1); });
    }
    connect(ui->CB2, &QCheckBox::toggled, this, &TFInter::CBC);
    connect(ui->CB3, &QCheckBox::toggled, this, &TFInter::CBC);
    connect(ui->D2, &QPushButton::clicked, this, &TFInter::S2C);
    connect(Timer1, &Timer::tick, this, &TFInter::Timer1Timer);
    connect(ui->Rx1, &QSpinBox::valueChanged, this, &TFInter::Rx1C);
    connect(ui->rx2, &QSpinBox::valueChanged, this, &TFInter::Rx2C);
    connect(this, &TFInter::dargestellt, this, &TFInter::aktualisiereHilfe);
}

void TFInter::richteAktionenEin()
{
    // Window-wide, so that the keys work from whichever control has the focus.
    const auto aktion = [this](const QString &text, const QKeySequence &taste, auto handler) {
        auto *neu = new QAction(text, this);
        neu->setShortcut(taste);
        neu->setShortcutContext(Qt::WindowShortcut);
        connect(neu, &QAction::triggered, this, handler);
        addAction(neu);
        return neu;
    };
    QAction *kopieren =
        aktion(QStringLiteral("Figur kopieren"), QKeySequence::Copy, &TFInter::kopiereFigur);
    QAction *speichern = aktion(QStringLiteral("Figur speichern …"),
                                QKeySequence(Qt::CTRL | Qt::Key_S), &TFInter::speichereFigurUnter);
    QAction *drucken = aktion(QStringLiteral("Drucken …"), QKeySequence(Qt::CTRL | Qt::Key_P),
                              &TFInter::druckeFigur);
    // For photocopies: saving and printing draw every polygon black.
    m_schwarzweiss = new QAction(QStringLiteral("Schwarz-weiß"), this);
    m_schwarzweiss->setCheckable(true);
    // The arm the eye follows, drawn over the figure on the screen and in
    // every copy of it.
    m_spirale =
        aktion(QStringLiteral("Spirale zeigen"), QKeySequence(Qt::Key_F2), &TFInter::Darstellung);
    m_spirale->setCheckable(true);
    QAction *hilfe =
        aktion(QStringLiteral("Hilfe"), QKeySequence::HelpContents, &TFInter::zeigeHilfe);
    aktion(QStringLiteral("Vollbild"), QKeySequence(Qt::Key_F11),
           [this] { m_rahmen->schalteVollbild(); });
    // Closes the window where no window manager offers to; from the help too.
    aktion(QStringLiteral("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q), &TFInter::S1C)
        ->setShortcutContext(Qt::ApplicationShortcut);
    ui->PaintBox1->addActions({kopieren, speichern, drucken, m_schwarzweiss, m_spirale, hilfe});
    // The description keeps its own copy of selected text.
    ui->M2->installEventFilter(this);
}

bool TFInter::eventFilter(QObject *objekt, QEvent *event)
{
    if (objekt == ui->M2 && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) &&
        !ui->M2->textCursor().hasSelection())
        return true;
    return QWidget::eventFilter(objekt, event);
}

void TFInter::ladeSkript(const QStringList &skript)
{
    FormCreate(skript);
}

void TFInter::FormCreate(const QStringList &skript)
{
    const auto waechter = m_bedienung.hebeWaechter();
    m_figur.gibFrei();
    m_titelliste.clear();
    m_bedienung.beginne(Skriptitems(skript));
    try {
        listeerstellen(m_bedienung.skript(), m_titelliste);
        m_bedienung.setzeSchrittweite(1);
        m_bedienung.skript().Abschnitt = LektionsAbschnitt;
        Neuwert();
        Darstellung();
    } catch (const ListenFehler &fehler) {
        // The window still opens and works.
        m_fehleranzeige.zeige(QString::fromStdString(fehler.meldung()));
    }
}

void TFInter::Neuwert()
{
    QString fehler;
    {
        const auto waechter = m_bedienung.hebeWaechter();
        try {
            stoppeSimulation();
            m_figur.setzeGroesse(ui->P12->width(), ui->P12->height());
            ui->P14->setCaption(QString::fromStdU16String(m_titelliste.at(Titelindex)));
            // Before the lesson has set the corner count the start is the
            // square; after it, a resize keeps the user's corner count.
            Startpolygon &start = m_bedienung.start();
            const bool ersterLauf = zustand().skript.LetzterAbschnitt.empty();
            if (ersterLauf)
                start = Startpolygon{};
            BaueStartpolygon(start, ersterLauf ? StartquadratEcken : zustand().parameter.Eckenzahl,
                             m_figur.ansicht());
            Skriptlauf(m_bedienung.skript(), m_bedienung.parameter(), *m_seitenpanel);
        } catch (const ListenFehler &e) {
            fehler = QString::fromStdString(e.meldung());
        }
        Darstellung();
    }
    if (!fehler.isEmpty())
        m_fehleranzeige.zeige(fehler);
}

void TFInter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    m_rahmen->richteEin();
    Darstellung();
}

void TFInter::FormDestroy()
{
    m_titelliste.clear();
    m_bedienung.beginne({});
    m_figur.gibFrei();
}

void TFInter::Darstellung()
{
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

Figurparameter TFInter::figurparameter() const
{
    Figurparameter parameter = zustand().parameter;
    parameter.spirale = m_spirale && m_spirale->isChecked();
    return parameter;
}

const QImage &TFInter::Figurbild()
{
    return m_figur.bild(figurparameter(), zustand().start);
}

void TFInter::beschreibeFigur()
{
    m_beschreibungAusstehend = false;
    const QString text = QString::fromStdString(Figurbeschreibung(zustand().parameter));
    if (ui->PaintBox1->accessibleDescription() != text)
        ui->PaintBox1->setAccessibleDescription(text);
}

bool TFInter::uebernimm(Balken balken)
{
    if (!m_bedienung.uebernimm(balken, m_seitenpanel->balken(balken)->position()))
        return false;
    m_seitenpanel->zeigeWert(balken, Werttext(balken, m_bedienung.wert(balken)));
    return true;
}

void TFInter::TB1C()
{
    if (uebernimm(Balken::Polygonzahl))
        Darstellung();
}

void TFInter::TB2C()
{
    if (!uebernimm(Balken::Eckenzahl))
        return;
    BaueStartpolygon(m_bedienung.start(), zustand().parameter.Eckenzahl, m_figur.ansicht());
    Darstellung();
}

void TFInter::TB3C()
{
    if (uebernimm(Balken::Verkuerzung))
        Darstellung();
}

void TFInter::Spinklick(Balken balken, int schritt)
{
    // The track bar clamps the position; its own handler does the rest.
    TrackBar *bar = m_seitenpanel->balken(balken);
    bar->setPosition(
        static_cast<int>(std::clamp<qint64>(qint64{bar->position()} + schritt, INT_MIN, INT_MAX)));
}

void TFInter::CBC()
{
    m_bedienung.setzeFarbmodus(FarbmodusAus(ui->CB2->isChecked(), ui->CB3->isChecked()));
    Darstellung();
}

void TFInter::S2C()
{
    if (!m_bedienung.schalteSimulation()) {
        stoppeSimulation();
        return;
    }
    if (starteTimer(ui->Rx1->value()))
        ui->D2->setText(QStringLiteral("Stopp"));
}

void TFInter::Timer1Timer()
{
    ui->TB1->setPosition(
        m_bedienung.schwenke(ui->TB1->position(), ui->TB1->minimum(), ui->TB1->maximum()));
}

void TFInter::Rx1C()
{
    // While stopped, the new delay is taken at the next start.
    if (Timer1->interval() != 0)
        starteTimer(ui->Rx1->value());
}

void TFInter::Rx2C()
{
    m_bedienung.setzeSchrittweite(ui->rx2->value());
}

void TFInter::S1C()
{
    stoppeSimulation();
    if (m_hilfe)
        m_hilfe->close();
    close();
}

void TFInter::stoppeSimulation()
{
    m_bedienung.stoppeSimulation();
    Timer1->setInterval(0);
    ui->D2->setText(QStringLiteral("Simulation"));
}

bool TFInter::starteTimer(int ms)
{
    if (Timer1->setInterval(ms))
        return true;
    // No timer to be had: the simulation does not claim to run, says so, and
    // the next click tries again.
    stoppeSimulation();
    m_fehleranzeige.zeige(QStringLiteral("Nicht genügend Timer verfügbar"));
    return false;
}

int TFInter::hilfekontext() const
{
    return m_seitenpanel->hilfekontext();
}

void TFInter::zeigeHilfe()
{
    if (hilfekontext() != LektionsHilfe)
        return;
    if (!m_hilfe)
        m_hilfe = new Hilfefenster(this);
    m_hilfe->oeffne();
    aktualisiereHilfe();
}

void TFInter::aktualisiereHilfe()
{
    if (m_hilfe && m_hilfe->isVisible())
        m_hilfe->zeigeWerte(zustand().parameter.Eckenzahl, zustand().parameter.Verkuerzung,
                            ansicht().Radius, ui->TB1->maximum());
}

void TFInter::kopiereFigur()
{
    const QImage &bild = Figurbild();
    if (!bild.isNull())
        QGuiApplication::clipboard()->setImage(bild);
}

Figurvorlage TFInter::figurvorlage() const
{
    Figurvorlage figur{figurparameter(), zustand().start, ansicht()};
    if (m_schwarzweiss->isChecked())
        figur.parameter.farbmodus = Farbmodus::Schwarzweiss;
    return figur;
}

QString TFInter::speichereFigur(const QString &pfad) const
{
    return SchreibeFigur(pfad, figurvorlage(), Papierschrift());
}

void TFInter::speichereFigurUnter()
{
    // The pictures folder at first, then where the last figure went.
    QString ordner = m_letzterOrdner;
    if (ordner.isEmpty()) {
        ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (!QFileInfo(ordner).isDir())
            ordner = QDir::homePath();
    }
    QFileDialog dialog(this, QStringLiteral("Figur speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PNG-Bild (*.png)"),
                           QStringLiteral("SVG-Zeichnung (*.svg)"),
                           QStringLiteral("PDF-Dokument (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(ordner);
    dialog.selectFile(Dateivorschlag(zustand().parameter) + QStringLiteral(".png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        const QString endung = filter.section(u'.', -1).chopped(1);
        dialog.setDefaultSuffix(endung);
        // The suggested name follows the format, as long as it is ours.
        const QStringList gewaehlt = dialog.selectedFiles();
        if (!gewaehlt.isEmpty()) {
            const QFileInfo name(gewaehlt.constFirst());
            if (name.fileName().startsWith(QStringLiteral("Torlinen-")))
                dialog.selectFile(name.completeBaseName() + u'.' + endung);
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString pfad = dialog.selectedFiles().constFirst();
    m_letzterOrdner = QFileInfo(pfad).absolutePath();
    const QString fehler = speichereFigur(pfad);
    if (!fehler.isEmpty())
        m_fehleranzeige.zeige(fehler);
}

void TFInter::druckeFigur()
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setDocName(Bildunterschrift(zustand().parameter));
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter maler;
    if (!maler.begin(&drucker)) {
        m_fehleranzeige.zeige(
            QStringLiteral("Der Drucker „%1“ nimmt keinen Auftrag an").arg(drucker.printerName()));
        return;
    }
    const QRectF seite = drucker.pageRect(QPrinter::DevicePixel);
    ZeichneSeite(maler, seite.translated(-seite.topLeft()), figurvorlage(), Papierschrift());
    if (!maler.end() || drucker.printerState() == QPrinter::Error)
        m_fehleranzeige.zeige(
            QStringLiteral("Der Druck auf „%1“ ist fehlgeschlagen").arg(drucker.printerName()));
}

void TFInter::stelleEin(const Einstellungen &e)
{
    if (e.groesse)
        resize(width() - ui->P12->width() + e.groesse->width(),
               height() - ui->P12->height() + e.groesse->height());
    if (e.eckenzahl)
        ui->TB2->setPosition(*e.eckenzahl);
    if (e.verkuerzung)
        ui->TB3->setPosition(*e.verkuerzung);
    if (e.polygonzahl)
        ui->TB1->setPosition(*e.polygonzahl);
    ui->CB2->setChecked(e.rot);
    ui->CB3->setChecked(e.farbig);
    m_schwarzweiss->setChecked(e.schwarzweiss);
    if (m_spirale->isChecked() != e.spirale)
        m_spirale->trigger();
}

void TFInter::setzeFehlerausgabe(Fehleranzeige::Ausgabe ausgabe)
{
    m_fehleranzeige.setzeAusgabe(std::move(ausgabe));
}

void TFInter::setzeTimerzuteilung(std::function<bool()> zuteilung)
{
    Timer1->setZuteilung(std::move(zuteilung));
}
