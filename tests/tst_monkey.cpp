// Thousands of random user actions on the real window, with the invariants
// of the program checked after each: mouse, keys, wheel and fingers on the
// side panel, the window's shortcuts, the drawing area's context menu, the
// help window and its keys, full screen there and back, and the file and
// print dialogs, each cancelled with Esc. It runs in a fresh working folder
// with a home of its own, ends with Ctrl+Q and then finds no file written.
// Reproducible: the seed is printed, and TORLINEN_SEED=<seed> runs the same
// actions again; TORLINEN_AKTIONEN=<count> runs that many instead of 3000.

#include "Fensterhilfe.h"
#include "Finger.h"
#include "Hilfewert.h"

#include "controls/Aufschrift.h"
#include "controls/SpinButton.h"
#include "controls/SpinEdit.h"
#include "controls/Taktgeber.h"
#include "controls/TrackBar.h"
#include "figure/Dezimaltext.h"
#include "figure/Geometrie.h"
#include "figure/Polygonfolge.h"
#include "lesson/Hilfewerte.h"
#include "shell/Hilfefenster.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int Grundzahl = 3000;
// How often the watcher looks for a dialog or menu that waits for the user.
constexpr int SchauMs = 10;
// Looks after which a dialog that Esc did not close is a finding.
constexpr int Geduld = 100;
// A long press on the drawing area costs a second: only now and then.
constexpr int LangerDruckJe = 30;

// A check inside an action: a broken one is reported with where it happened,
// and the action returns false, so that the test stops at its QVERIFY.
bool stimmt(bool bedingung, const QByteArray &befund)
{
    // The finding goes through "%s", so a percent sign in it is printed and not read as a format.
    if (!bedingung)
        qWarning("%s", befund.constData());
    return bedingung;
}

using Element = Seitenzugriff::Element;
// The controls that take the focus.
constexpr Element Bedienelemente[] = {Element::PolygonzahlBalken,
                                      Element::EckenzahlBalken,
                                      Element::VerkuerzungBalken,
                                      Element::Verzoegerung,
                                      Element::Schrittweite,
                                      Element::Simulation,
                                      Element::Rot,
                                      Element::Farbig};
// Put on the clipboard before a copy. If it is still there afterwards, the window wrote nothing.
const QString Marke = QStringLiteral("vorher");

// The working folder and home the window runs in; whatever it writes lands here.
QTemporaryDir &frischerOrdner()
{
    // Made at the first call, which comes from initMain(), and shared by the later ones. The
    // folder therefore outlives the window and is removed when the program ends.
    static QTemporaryDir ordner;
    return ordner;
}

// The offscreen platform says what it cannot do for a window (raise it, grab
// the keyboard for a menu) each time; hundreds of times a run, they would
// bury any message of the program's own.
QtMessageHandler weitergabe = nullptr;

void ohnePlattformgrenzen(QtMsgType typ, const QMessageLogContext &ort, const QString &text)
{
    // Both the type and the beginning of the text must match; anything else goes on to the handler
    // that was installed before.
    if (typ == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support ")))
        return;
    weitergabe(typ, ort, text);
}

QPoint irgendwoIn(QRandomGenerator &zufall, const QWidget *w)
{
    // bounded() leaves out its upper limit, so a width of 200 gives 0 to 199. The floor of 1 keeps
    // the limit positive for a widget without width or height, which then gets coordinate 0.
    return QPoint(zufall.bounded(std::max(1, w->width())),
                  zufall.bounded(std::max(1, w->height())));
}

// The values the help must show for the side panel's corner count and
// shortening, the drawing area's size and the polygon count's maximum, as
// the help shows them after their titles.
QStringList hilfewerte(int ecken, int verkuerzung, QSize flaeche, int hoechste)
{
    const auto w = Hilfewerte(ecken, verkuerzung, Radius(flaeche.width(), flaeche.height()),
                              hoechste, hoechste);
    QStringList ergebnis;
    // The order of these names must match the order of the titles in the overload below, because
    // befund() compares the two lists position by position.
    for (const char *name : {"q", "phi", "bisEinPixel", "schritte"})
        ergebnis << QString::fromStdString(w.at(name));
    return ergebnis;
}

QStringList hilfewerte(const QWidget &hilfe)
{
    // The third value is cut at its first space, so that a number followed by a word is compared
    // as the bare number.
    return {Hilfewert(hilfe, QStringLiteral("Streckfaktor je Schritt")),
            Hilfewert(hilfe, QStringLiteral("Drehung einer Ecke je Schritt")),
            Hilfewert(hilfe, QStringLiteral("Polygone, bis der Radius")).section(u' ', 0, 0),
            Hilfewert(hilfe, QStringLiteral("Schritte für eine ganze Umdrehung"))};
}

} // namespace

// What waits in an event loop of its own is answered from a timer that runs
// inside that loop: every modal dialog gets an Esc, as from a user who
// cancels it, and the context menu gets what was planned before it opened.
class Aufpasser {
public:
    // The entry to choose, by its index, or -1 for Esc; by mouse or by keys.
    struct Plan {
        // An index past the menu's last entry also ends in Esc, so a plan can be drawn without
        // knowing how long the menu is.
        int eintrag = -1;
        bool mitMaus = false;
    };

    Aufpasser()
    {
        // The timer is also the context object of the connection: when it is destroyed with this
        // object, no call can reach a dead watcher.
        QObject::connect(&m_takt, &QTimer::timeout, &m_takt, [this] { schaue(); });
        m_takt.start(SchauMs);
    }

    void planeMenue(Plan plan)
    {
        // A plan serves one menu: schaue() uses it up when the next menu opens.
        m_plan = plan;
        m_geplant = true;
    }
    // Needed after an attempt that opened no menu, or the old plan would be carried out on a later
    // menu that should get a plain Esc.
    void vergissPlan() { m_geplant = false; }

    QStringList gesehen;              // class names of what opened, in order
    QString gewaehlt;                 // the text of the menu entry last chosen
    bool schwarzweissImMenue = false; // the check mark the last menu showed
    QString fehler;                   // the first dialog or menu that stayed open

private:
    void schaue();
    void waehle(QMenu *menue);

    QTimer m_takt;
    Plan m_plan;
    bool m_geplant = false;
    // Up from the choice of an entry until its click begins. Meanwhile schaue() keeps still, or
    // its Esc could close the menu before the click arrives.
    bool m_klickAussteht = false;
    // Becomes null when the widget is destroyed, so a new dialog that happens to get the same
    // address still counts as newly opened.
    QPointer<QWidget> m_offen;
    // Looks at the current m_offen so far; starts again at 0 when another dialog or menu comes up.
    int m_blicke = 0;
};

// One look per timer tick. A modal dialog goes before a popup, and a popup counts only if it is a
// QMenu. The first look at a widget notes its class name, and a menu with a plan waiting is handed
// to waehle(). Otherwise this look and the following ones send Esc until the widget is gone or the
// patience is used up.
void Aufpasser::schaue()
{
    QWidget *offen = QApplication::activeModalWidget();
    if (!offen)
        offen = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!offen || m_klickAussteht)
        return;
    if (offen != m_offen) {
        m_offen = offen;
        m_blicke = 0;
        gesehen << QString::fromLatin1(offen->metaObject()->className());
        if (auto *menue = qobject_cast<QMenu *>(offen); menue && m_geplant) {
            m_geplant = false;
            waehle(menue);
            return;
        }
    }
    // The look that finds the widget already counts as 1, so looks 1 to 100 send Esc and look 101
    // gives up. At 10 ms a look that is about one second.
    if (++m_blicke > Geduld) {
        // Only the first finding is kept; befund() reports it after the action. The widget is then
        // closed by force, because the action is still waiting inside its event loop and could not
        // return to report anything.
        if (fehler.isEmpty())
            fehler = QStringLiteral("Esc leaves %1 open").arg(gesehen.last());
        if (auto *dialog = qobject_cast<QDialog *>(offen))
            dialog->reject();
        else
            offen->close();
        return;
    }
    // A key goes to the focus widget when that lies inside the dialog, as it would from a
    // keyboard. If the focus is elsewhere, nowhere or on the dialog itself, the dialog gets the
    // key.
    QWidget *fokus = QApplication::focusWidget();
    QTest::keyClick(fokus && offen->isAncestorOf(fokus) ? fokus : offen, Qt::Key_Escape);
}

// Carries out the plan on a menu that has just opened, and leaves in schwarzweissImMenue and
// gewaehlt what kontextmenue() checks once the menu has closed. The check mark is read before the
// click, since the click may change it.
void Aufpasser::waehle(QMenu *menue)
{
    const QList<QAction *> eintraege = menue->actions();
    schwarzweissImMenue = std::any_of(eintraege.begin(), eintraege.end(), [](QAction *a) {
        return a->text() == QStringLiteral("Schwarz-weiß") && a->isChecked();
    });
    // Emptied first, so that a menu left with Esc does not show the entry of an earlier one.
    // kontextmenue() takes the empty text as no choice.
    gewaehlt.clear();
    if (m_plan.eintrag < 0 || m_plan.eintrag >= eintraege.size()) {
        QTest::keyClick(menue, Qt::Key_Escape);
        return;
    }
    QAction *eintrag = eintraege.at(m_plan.eintrag);
    gewaehlt = eintrag->text();
    // From a call of its own: an entry that opens a dialog runs the dialog's
    // loop inside the click, and this timer must go on looking there.
    m_klickAussteht = true;
    // The menu may be gone by the time this runs, hence the QPointer and the check on it. The plan
    // is copied, so the click does not depend on what m_plan holds by then.
    QTimer::singleShot(0, &m_takt, [this, menue = QPointer(menue), eintrag, plan = m_plan] {
        // Must come before the click. An entry that opens a dialog keeps the click from returning
        // until the dialog closes, and with the flag still up schaue() would never send that
        // dialog its Esc.
        m_klickAussteht = false;
        if (!menue)
            return;
        if (plan.mitMaus) {
            const QPoint punkt = menue->actionGeometry(eintrag).center();
            QTest::mouseMove(menue, punkt);
            QTest::mouseClick(menue, Qt::LeftButton, {}, punkt);
        } else {
            // The first Down reaches entry 0, so index 2 takes three presses.
            for (int i = 0; i <= plan.eintrag; ++i)
                QTest::keyClick(menue, Qt::Key_Down);
            QTest::keyClick(menue, Qt::Key_Return);
        }
    });
}

// Plays random actions on one window and compares the window with what the test expects.
// zufallsbedienung() draws an action, the action's method carries it out, and befund() then checks
// the invariants. The members from m_schwarzweiss on are the test's own record of choices made in
// the menu and in the help; they change when the test makes such a choice and are never read back
// from the window, so that a choice the window lost or made by itself shows up.
class tst_Monkey : public QObject {
    Q_OBJECT

public:
    static void initMain();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void zufallsbedienung();

private:
    QString befund() const;
    QString geschriebeneDateien() const;

    QWidget *fokusImFenster();
    // Must run before a copy that pruefeKopie() is to judge; kopiere() and kontextmenue() both do
    // so.
    void markiereAblage();
    // The actions that check what they did return false where that broke.
    bool pruefeKopie();
    bool kopiere();
    bool dialog(Qt::Key taste, const char *klasse);
    bool hilfe();
    bool vollbild();
    bool kontextmenue();
    void rad();
    void beruehre();
    bool beende();

    // Declared before the watcher, so it is destroyed after it. It is null before the run and
    // again after the reset near its end.
    std::unique_ptr<Fenster> m_f;
    std::unique_ptr<Aufpasser> m_aufpasser;
    // The choice of actions and their details draw from this one generator. An added, removed or
    // moved draw changes what follows it, so a seed noted earlier then stands for another run.
    QRandomGenerator m_zufall;
    // Where the run is, as the beginning of the findings that the actions report through stimmt().
    // It must be set before such an action starts.
    QByteArray m_wo;
    // The figure as it was when the clipboard last changed: a running simulation
    // goes on while the menu is open and after the copy.
    QImage m_figurBeimKopieren;
    bool m_schwarzweiss = false;
    bool m_spirale = false;
    bool m_verfolgung = false;
    // The text size the help should have, in pixels. It is kept while the help is closed and must
    // still hold when it opens again.
    int m_schrift = Hilfefenster::Grundschrift;
};

// Qt Test calls this before it builds the application object, so the home and the XDG folders
// already point into the fresh folder when Qt first asks for them. In initTestCase() it would come
// too late for whatever is read at the start.
void tst_Monkey::initMain()
{
    QTemporaryDir &ordner = frischerOrdner();
    const QDir wurzel(ordner.path());
    wurzel.mkpath(QStringLiteral("arbeit"));
    wurzel.mkpath(QStringLiteral("heim"));
    const QByteArray heim = QFile::encodeName(wurzel.filePath(QStringLiteral("heim")));
    qputenv("HOME", heim);
    qputenv("XDG_CONFIG_HOME", heim + "/.config");
    qputenv("XDG_DATA_HOME", heim + "/.local/share");
    qputenv("XDG_STATE_HOME", heim + "/.local/state");
    qputenv("XDG_CACHE_HOME", heim + "/.cache");
    // A file written under a relative name lands in this folder too, where geschriebeneDateien()
    // finds it.
    QDir::setCurrent(wurzel.filePath(QStringLiteral("arbeit")));
}

void tst_Monkey::initTestCase()
{
    // The former handler is kept because ohnePlattformgrenzen() passes on to it whatever it does
    // not drop, and cleanupTestCase() puts it back.
    weitergabe = qInstallMessageHandler(ohnePlattformgrenzen);
}

void tst_Monkey::cleanupTestCase()
{
    qInstallMessageHandler(weitergabe);
}

// Compares the window with its side panel, its help and the test's own record, and returns the
// first difference as text, or nothing if the invariants hold. The list is worked out in full
// before it is searched, so an entry cannot count on an earlier one having passed. It changes
// nothing in the window and draws no random number.
QString tst_Monkey::befund() const
{
    const Fenster &f = *m_f;
    const Seitenzugriff seite = f.seite();
    const Zustand &z = f.w->zustand();
    // The first broken invariant.
    const auto gleich = [](const auto &ist, const auto &soll, const char *was) {
        // An empty text means that the two agree; otherwise the text names the rule that broke,
        // without the values.
        return ist == soll ? QString() : QString::fromLatin1(was);
    };
    const QSize flaeche = seite.zeichenpanel()->size();
    // May be null, so whatever asks the help below tests for that first.
    const Hilfefenster *hilfe = f.w->hilfefenster();
    const bool hilfeOffen = hilfe && hilfe->isVisible();
    const QString knopf =
        z.SimulationLaeuft ? QStringLiteral("Stopp") : QStringLiteral("Simulation");
    QAction *schwarzweiss = nullptr;
    // Looked up by its text, as the menu shows it. If no entry has that text the pointer stays
    // null, and the check below fails instead of being skipped.
    for (QAction *a : seite.malfeld()->actions())
        if (a->text() == QStringLiteral("Schwarz-weiß"))
            schwarzweiss = a;
    // Catches visible dialogs and menus that are neither the active modal widget nor the active
    // popup, which the two checks on those would miss.
    QStringList offen;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (qobject_cast<const QDialog *>(w) || qobject_cast<const QMenu *>(w)))
            offen << QString::fromLatin1(w->metaObject()->className());

    // Some entries depend on the state. The timer's interval is the delay field's value while the
    // simulation runs and 0 when it stands. An area of 0 by 300 still has a height, while its null
    // image measures 0 by 0, so an empty area is compared as 0 by 0. The help's values count only
    // while it is visible; otherwise that entry is empty and passes.
    const QString befunde[] = {
        gleich(z.Aktualisierung, false, "guard still raised"),
        gleich(z.parameter.Polygonzahl, seite.balken(Parameter::Polygonzahl)->position(),
               "Polygonzahl differs from its track bar"),
        gleich(z.parameter.Eckenzahl, seite.balken(Parameter::Eckenzahl)->position(),
               "Eckenzahl differs from its track bar"),
        gleich(z.parameter.Verkuerzung, seite.balken(Parameter::Verkuerzung)->position(),
               "Verkuerzung differs from its track bar"),
        gleich(seite.wertLabel(Parameter::Polygonzahl)->text(),
               QString::number(z.parameter.Polygonzahl), "the polygon count's label"),
        gleich(seite.wertLabel(Parameter::Eckenzahl)->text(),
               QString::number(z.parameter.Eckenzahl), "the corner count's label"),
        gleich(seite.wertLabel(Parameter::Verkuerzung)->text(),
               QString::fromStdString(Verkuerzungstext(z.parameter.Verkuerzung)),
               "the shortening's label"),
        gleich(z.Schrittweite, seite.schrittweite()->value(),
               "Schrittweite differs from its spin edit"),
        gleich(seite.simulation()->text(), knopf, "the simulation button's caption"),
        gleich(seite.timer()->interval(), z.SimulationLaeuft ? seite.verzoegerung()->value() : 0,
               "timer interval"),
        gleich(z.start.StartEcken, std::min(z.parameter.Eckenzahl, MaxStartEcken),
               "start polygon's corners"),
        // A drawing area without pixels has a null image.
        gleich(f.w->Figurbild().size(), flaeche.isEmpty() ? QSize(0, 0) : flaeche, "image size"),
        gleich(f.fehler.size(), qsizetype(0), "an error was shown"),
        gleich(QApplication::activeModalWidget(), nullptr, "a modal dialog is open"),
        gleich(QApplication::activePopupWidget(), nullptr, "a popup is open"),
        gleich(offen, QStringList(), "a dialog or menu is visible"),
        m_aufpasser->fehler,
        gleich(schwarzweiss && schwarzweiss->isChecked() == m_schwarzweiss, true,
               "the menu's black and white entry is not as last chosen"),
        gleich(f.w->figurvorlage().parameter.spirale, m_spirale,
               "the spiral arm is not as last chosen"),
        gleich(f.w->figurvorlage().parameter.verfolgung, m_verfolgung,
               "the pursuit curves are not as last chosen"),
        gleich(f.w->figurvorlage().parameter.farbmodus,
               m_schwarzweiss ? Farbmodus::Schwarzweiss : z.parameter.farbmodus,
               "the figure for paper and files has the wrong colours"),
        gleich(hilfe ? hilfe->schrift() : m_schrift, m_schrift, "the help's text size"),
        hilfeOffen ? gleich(hilfewerte(*hilfe),
                            hilfewerte(seite.balken(Parameter::Eckenzahl)->position(),
                                       seite.balken(Parameter::Verkuerzung)->position(), flaeche,
                                       seite.balken(Parameter::Polygonzahl)->maximum()),
                            "the help's values differ from the side panel's")
                   : QString(),
    };
    // The order of the list decides which of several broken rules is reported.
    for (const QString &b : befunde)
        if (!b.isEmpty())
            return b;
    return {};
}

// Goes through the whole fresh folder, home included, and returns the paths found, relative to it
// and joined by commas. Empty means that nothing unexpected was written. Only files count, so the
// folders that initMain() made do not show up.
QString tst_Monkey::geschriebeneDateien() const
{
    // Qt's file dialog keeps its last folder and side bar in its own file, as
    // on every desktop, and libraries may fill their caches; the figure has
    // no business in either.
    const QDir wurzel(frischerOrdner().path());
    const QString qtDialog = QStringLiteral("heim/.config/QtProject.conf");
    const QString caches = QStringLiteral("heim/.cache/");
    QStringList dateien;
    // Names such as .config begin with a dot; without QDir::Hidden the search would pass over them
    // and what they hold.
    QDirIterator alle(wurzel.path(), QDir::Files | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (alle.hasNext()) {
        const QString pfad = wurzel.relativeFilePath(alle.next());
        // The dialog's file must match in full, whereas anything below the cache folder is let
        // through.
        if (pfad != qtDialog && !pfad.startsWith(caches))
            dateien << pfad;
    }
    return dateien.join(QStringLiteral(", "));
}

// Gives the focus to a control drawn at random and returns the widget that has it afterwards, or
// the window if none has. Asking again matters, since the control drawn may pass the focus on or
// not get it. Each call uses up one random number.
QWidget *tst_Monkey::fokusImFenster()
{
    // As a user who clicks into the main window before pressing a key there.
    QApplication::setActiveWindow(m_f->w.get());
    m_f->seite()
        .element(Bedienelemente[m_zufall.bounded(int(std::size(Bedienelemente)))])
        ->setFocus();
    QWidget *fokus = QApplication::focusWidget();
    return fokus ? fokus : m_f->w.get();
}

// Judges the copy made since markiereAblage(). Without pixels the marker must still be on the
// clipboard. Otherwise the clipboard must hold the picture that the dataChanged handler in
// zufallsbedienung() took at the moment of the copy; comparing with the present figure would fail
// while a simulation runs.
bool tst_Monkey::pruefeKopie()
{
    const QClipboard *ablage = QApplication::clipboard();
    if (m_f->w->Figurbild().isNull())
        return stimmt(ablage->text() == Marke,
                      m_wo + "a copy without pixels changed the clipboard");
    // A missing snapshot means that the clipboard never changed. The conversion is needed because
    // QImage treats pictures of different formats as unequal, even if they look the same.
    return stimmt(!m_figurBeimKopieren.isNull() &&
                      ablage->image().convertToFormat(QImage::Format_RGB32) == m_figurBeimKopieren,
                  m_wo + "the clipboard does not hold the figure");
}

void tst_Monkey::markiereAblage()
{
    // The order counts: setting the text is itself a change of the clipboard and can make the
    // handler take a snapshot. Cleared afterwards, the snapshot can only come from the copy that
    // follows.
    QApplication::clipboard()->setText(Marke);
    m_figurBeimKopieren = QImage();
}

bool tst_Monkey::kopiere()
{
    QWidget *ziel = fokusImFenster();
    markiereAblage();
    QTest::keyClick(ziel, Qt::Key_C, Qt::ControlModifier);
    return pruefeKopie();
}

// Presses Ctrl and the key, and expects exactly one dialog of the given class. The key press
// returns once the dialog is closed, because the dialog's own loop runs inside it and the watcher
// sends the Esc there. So the names added to gesehen by then are those this press caused, and a
// second dialog fails the check as much as none.
bool tst_Monkey::dialog(Qt::Key taste, const char *klasse)
{
    QWidget *ziel = fokusImFenster();
    const qsizetype vorher = m_aufpasser->gesehen.size();
    QTest::keyClick(ziel, taste, Qt::ControlModifier);
    return stimmt(m_aufpasser->gesehen.mid(vorher) == QStringList{QString::fromLatin1(klasse)},
                  m_wo + "no " + klasse + " opened");
}

// Presses F1 in the main window if the help is closed, and one time in four if it is open.
// Otherwise it sends the help a random key from the table and checks the effect, keeping m_schrift
// in step with the keys that change the text size.
bool tst_Monkey::hilfe()
{
    Hilfefenster *h = m_f->w->hilfefenster();
    if (!h || !h->isVisible() || m_zufall.bounded(4) == 0) {
        QTest::keyClick(fokusImFenster(), Qt::Key_F1);
        // Help is demanded only in this one help context. In another one F1 may do as it likes
        // here, and befund() still checks the rest.
        if (m_f->w->hilfekontext() == LektionsHilfekontext)
            return stimmt(m_f->w->hilfefenster() && m_f->w->hilfefenster()->isVisible(),
                          m_wo + "F1 opened no help");
        return true;
    }
    struct Taste {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
    };
    const Taste tasten[] = {
        {Qt::Key_Escape, {}},
        {Qt::Key_Plus, Qt::ControlModifier},
        {Qt::Key_Equal, Qt::ControlModifier},
        {Qt::Key_Minus, Qt::ControlModifier},
        {Qt::Key_0, Qt::ControlModifier},
        {Qt::Key_PageDown, {}},
        {Qt::Key_PageUp, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_End, {}},
        {Qt::Key_Home, {}},
    };
    const Taste &t = tasten[m_zufall.bounded(int(std::size(tasten)))];
    // The help must be the active window first, or the focus widget asked for next would be one of
    // the main window's.
    QApplication::setActiveWindow(h);
    QWidget *fokus = QApplication::focusWidget();
    // "Rolle" here and in rad(), and "Absatz1" below, are object names looked up as text. Renaming
    // them in the help window compiles, but the lookup then returns null.
    QScrollBar *leiste = h->findChild<QScrollArea *>("Rolle")->verticalScrollBar();
    const int vorher = leiste->value();
    QTest::keyClick(fokus && h->isAncestorOf(fokus) ? fokus : h, t.taste, t.mit);
    switch (t.taste) {
    case Qt::Key_Escape:
        if (!stimmt(!h->isVisible(), m_wo + "Esc left the help open"))
            return false;
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        // The expected size is worked out the way the help should do it: one step up, but not past
        // the largest. At the limit a further press must change nothing.
        m_schrift =
            std::min(m_schrift + Hilfefenster::Schriftschritt, Hilfefenster::GroessteSchrift);
        break;
    case Qt::Key_Minus:
        m_schrift =
            std::max(m_schrift - Hilfefenster::Schriftschritt, Hilfefenster::KleinsteSchrift);
        break;
    case Qt::Key_0:
        m_schrift = Hilfefenster::Grundschrift;
        break;
    case Qt::Key_PageDown:
        // Standing still is right only if the text was at its end before the key. Page Up below
        // has the same rule for the beginning.
        if (!stimmt(leiste->value() > vorher || vorher == leiste->maximum(),
                    m_wo + "Page Down did not move the help's text"))
            return false;
        break;
    case Qt::Key_PageUp:
        if (!stimmt(leiste->value() < vorher || vorher == leiste->minimum(),
                    m_wo + "Page Up did not move the help's text"))
            return false;
        break;
    default:
        break;
    }
    // Checked after scrolling keys and Esc too, which must leave the size alone.
    return stimmt(h->findChild<QLabel *>("Absatz1")->font().pixelSize() == m_schrift,
                  m_wo + "the help's text is not at its size");
}

// Switches to full screen and back. Both changes are waited for, since the window system may carry
// them out after the key press has returned.
bool tst_Monkey::vollbild()
{
    TFInter *w = m_f->w.get();
    const Qt::WindowStates vorher = w->windowState();
    const QSize groesse = w->size();
    QTest::keyClick(fokusImFenster(), Qt::Key_F11);
    // As long as Qt Test's own QTRY_ macros wait by default.
    constexpr int Warten = 5000;
    // The state alone would not do: the window must also cover its screen exactly.
    if (!stimmt(QTest::qWaitFor(
                    [&] { return w->isFullScreen() && w->geometry() == w->screen()->geometry(); },
                    Warten),
                m_wo + "F11 did not fill the screen"))
        return false;
    QTest::keyClick(fokusImFenster(), Qt::Key_F11);
    if (!stimmt(QTest::qWaitFor([&] { return w->windowState() == vorher; }, Warten),
                m_wo + "F11 again did not bring the window back"))
        return false;
    // The size is compared only for a window that began in the normal state, without being
    // maximized, minimized or already full screen.
    if (vorher == Qt::WindowNoState)
        return stimmt(QTest::qWaitFor([&] { return w->size() == groesse; }, Warten),
                      m_wo + "back from full screen at another size");
    return true;
}

// Plans a choice, opens the menu by right click or long press, and checks what came of it. The
// watcher works while the click or the wait is still going on, so by the time either returns, the
// menu and any dialog it led to have been answered. gesehen then holds the menu first and a dialog
// after it.
bool tst_Monkey::kontextmenue()
{
    TFInter *w = m_f->w.get();
    QWidget *flaeche = m_f->seite().malfeld();
    if (flaeche->width() < 1 || flaeche->height() < 1)
        return true;
    // The lower limit is included and the upper is not, so the index runs from -1, which is Esc,
    // to 7. Mouse and keys are equally likely.
    m_aufpasser->planeMenue({m_zufall.bounded(-1, 8), m_zufall.bounded(2) == 0});
    const bool langerDruck = m_zufall.bounded(LangerDruckJe) == 0;
    // Mapped to the window, because both the touch and the click below are sent to the window and
    // not to the drawing area.
    const QPoint punkt = flaeche->mapTo(w, irgendwoIn(m_zufall, flaeche));
    const qsizetype vorher = m_aufpasser->gesehen.size();
    const bool schwarzweiss = m_schwarzweiss;
    markiereAblage();
    if (langerDruck) {
        QTest::touchEvent(w, finger()).press(0, punkt);
        // The platform's own time for a long press, plus 200 ms of slack. The menu opens and is
        // answered during this wait.
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
        QTest::touchEvent(w, finger()).release(0, punkt);
    } else {
        // Sent to the window behind the widget: Qt makes the context menu event from a right click
        // when it handles the window's mouse event. A click sent straight to the widget would
        // bring no such event.
        QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, punkt);
    }
    m_aufpasser->vergissPlan();
    const QStringList gesehen = m_aufpasser->gesehen.mid(vorher);
    // value() gives an empty text when nothing opened, so that case fails here without reading
    // past the end of the list.
    if (!stimmt(gesehen.value(0) == QStringLiteral("QMenu"), m_wo + "no context menu opened"))
        return false;
    if (!stimmt(m_aufpasser->schwarzweissImMenue == schwarzweiss,
                m_wo + "the menu's black and white mark is not as last chosen"))
        return false;
    const QString &gewaehlt = m_aufpasser->gewaehlt;
    if (gewaehlt == QStringLiteral("Figur kopieren"))
        return pruefeKopie();
    if (gewaehlt == QStringLiteral("Figur speichern …") ||
        gewaehlt == QStringLiteral("Animation speichern …"))
        return stimmt(gesehen.value(1) == QStringLiteral("QFileDialog"), m_wo + "no file dialog");
    // First the number of versions, which Esc closes before any file dialog.
    if (gewaehlt == QStringLiteral("Arbeitsblatt …"))
        return stimmt(gesehen.value(1) == QStringLiteral("QInputDialog"),
                      m_wo + "no dialog for the versions");
    if (gewaehlt == QStringLiteral("Drucken …"))
        return stimmt(gesehen.value(1) == QStringLiteral("QPrintDialog"), m_wo + "no print dialog");
    // Only the test's record changes here. Whether the window followed is checked by befund()
    // right after this action; the next two entries work the same way.
    if (gewaehlt == QStringLiteral("Schwarz-weiß")) {
        m_schwarzweiss = !m_schwarzweiss;
        return true;
    }
    if (gewaehlt == QStringLiteral("Spirale zeigen")) {
        m_spirale = !m_spirale;
        return true;
    }
    if (gewaehlt == QStringLiteral("Verfolgungskurve zeigen")) {
        m_verfolgung = !m_verfolgung;
        return true;
    }
    if (gewaehlt == QStringLiteral("Beamer"))
        return stimmt(w->zustand().parameter.beamer == w->beameraktion()->isChecked(),
                      m_wo + "the projector's view is not as the menu says");
    if (gewaehlt == QStringLiteral("Hilfe")) {
        if (w->hilfekontext() == LektionsHilfekontext)
            return stimmt(w->hilfefenster() && w->hilfefenster()->isVisible(),
                          m_wo + "the menu opened no help");
        return true;
    }
    // An empty text is a menu left with Esc. Any other text that gets here belongs to an entry
    // this method does not know, so a new menu entry needs a branch of its own above.
    return stimmt(gewaehlt.isEmpty(), m_wo + "an unknown entry: " + gewaehlt.toUtf8());
}

// Turns the wheel at a random point of a random control, or of the help's text if that is open. It
// checks nothing itself; befund() does so afterwards.
void tst_Monkey::rad()
{
    QList<QWidget *> ziele;
    for (const Element element :
         {Element::PolygonzahlBalken, Element::EckenzahlBalken, Element::VerkuerzungBalken,
          Element::Verzoegerung, Element::Schrittweite})
        ziele << m_f->seite().element(element);
    if (Hilfefenster *h = m_f->w->hilfefenster(); h && h->isVisible())
        ziele << h->findChild<QScrollArea *>("Rolle")->viewport();
    QWidget *ziel = ziele.at(m_zufall.bounded(int(ziele.size())));
    // Qt counts 120 for one notch of a common wheel, so these are one or two notches, half a
    // notch, and a small step as from a finer device.
    const int rasten[] = {120, -120, 240, -240, 60, -60, 15};
    const int raste = rasten[m_zufall.bounded(int(std::size(rasten)))];
    // Listing no modifier three times makes three turns in five plain, and leaves one in five each
    // for Ctrl and Shift.
    const Qt::KeyboardModifiers mit[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                         Qt::ControlModifier, Qt::ShiftModifier};
    const bool quer = m_zufall.bounded(6) == 0;
    const QPoint punkt = irgendwoIn(m_zufall, ziel);
    // The empty point says that there is no distance in pixels, as with a plain wheel, which
    // leaves the angle as the only measure.
    QWheelEvent drehung(punkt, ziel->mapToGlobal(punkt), QPoint(),
                        quer ? QPoint(raste, 0) : QPoint(0, raste), Qt::NoButton,
                        mit[m_zufall.bounded(int(std::size(mit)))], Qt::NoScrollPhase, false);
    QApplication::sendEvent(ziel, &drehung);
}

// Points are drawn inside the control and mapped to the window, which receives the touch and has
// to find the control itself. One time in five a second finger is down as well. Like rad(), this
// leaves the checks to befund().
void tst_Monkey::beruehre()
{
    // A tap, a slide or two fingers on a control, as the window gets them.
    const Element ziele[] = {Element::PolygonzahlBalken,
                             Element::EckenzahlBalken,
                             Element::VerkuerzungBalken,
                             Element::PolygonzahlKnopf,
                             Element::EckenzahlKnopf,
                             Element::VerkuerzungKnopf,
                             Element::Rot,
                             Element::Farbig,
                             Element::Simulation};
    TFInter *w = m_f->w.get();
    QWidget *ziel = m_f->seite().element(ziele[m_zufall.bounded(int(std::size(ziele)))]);
    const auto irgendwo = [&] { return ziel->mapTo(w, irgendwoIn(m_zufall, ziel)); };
    const bool zwei = m_zufall.bounded(5) == 0;
    QPoint eins = irgendwo();
    const QPoint zweiter = irgendwo();
    // The temporary object that touchEvent() returns sends its points when the statement ends.
    // Both presses must therefore stand in one statement to arrive as one event.
    if (zwei)
        QTest::touchEvent(w, finger()).press(0, eins).press(1, zweiter);
    else
        QTest::touchEvent(w, finger()).press(0, eins);
    // Makes 0 to 3 moves; with none and one finger it is a tap. The second finger never moves, but
    // is named as stationary so that the event still holds both.
    for (int zuege = m_zufall.bounded(4); zuege > 0; --zuege) {
        eins = irgendwo();
        if (zwei)
            QTest::touchEvent(w, finger()).move(0, eins).stationary(1);
        else
            QTest::touchEvent(w, finger()).move(0, eins);
    }
    // Every finger put down is lifted again, or the next action would begin with a touch still
    // going on.
    if (zwei)
        QTest::touchEvent(w, finger()).release(0, eins).release(1, zweiter);
    else
        QTest::touchEvent(w, finger()).release(0, eins);
}

// Quits from the main window or, if the help is open, half of the time from there. Both windows
// must be hidden afterwards. They can still be asked because m_f keeps the window until
// zufallsbedienung() resets it.
bool tst_Monkey::beende()
{
    Hilfefenster *h = m_f->w->hilfefenster();
    QWidget *ziel = fokusImFenster();
    // Ctrl+Q works from the help too.
    if (h && h->isVisible() && m_zufall.bounded(2) == 0) {
        QApplication::setActiveWindow(h);
        ziel = QApplication::focusWidget() && h->isAncestorOf(QApplication::focusWidget())
                   ? QApplication::focusWidget()
                   : h;
    }
    QTest::keyClick(ziel, Qt::Key_Q, Qt::ControlModifier);
    return stimmt(!m_f->w->isVisible(), m_wo + "Ctrl+Q left the window open") &&
           stimmt(!h || !h->isVisible(), m_wo + "Ctrl+Q left the help open");
}

// The run itself: seed, window and watcher, then the loop of actions, then the end with Ctrl+Q and
// the search for files. QVERIFY leaves a function by a plain return, which would stop only the
// helper it stands in. That is why the helpers return a bool and the QVERIFY stands here.
void tst_Monkey::zufallsbedienung()
{
    const quint32 saat = qEnvironmentVariableIsSet("TORLINEN_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TORLINEN_SEED"))
                             : QRandomGenerator::global()->generate();
    // At least one action is run: a count of 0, a negative one or a text that is no number gives
    // 1.
    const int Aktionen = qEnvironmentVariableIsSet("TORLINEN_AKTIONEN")
                             ? std::max(1, qEnvironmentVariableIntValue("TORLINEN_AKTIONEN"))
                             : Grundzahl;
    // Printed and flushed before the window exists, so that the seed is known even if the run
    // crashes.
    std::printf("monkey seed %u (TORLINEN_SEED=%u repeats this run)\n", saat, saat);
    std::fflush(stdout);
    QVERIFY2(frischerOrdner().isValid(), "no fresh folder to run in");
    m_zufall.seed(saat);
    QRandomGenerator &zufall = m_zufall;

    m_f = std::make_unique<Fenster>();
    // Needed before the first action, since a modal dialog without a watcher would wait for ever.
    m_aufpasser = std::make_unique<Aufpasser>();
    Fenster &f = *m_f;
    // Takes the figure at the moment of the change, for pruefeKopie(). The connection lasts longer
    // than the window, hence the test of m_f: a change after the reset gives a null picture.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { m_figurBeimKopieren = m_f ? m_f->w->Figurbild() : QImage(); });
    QVERIFY(f.zeige());
    const Qt::Key tasten[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                              Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    int groessen = 0;
    for (int schritt = 0; schritt < Aktionen; ++schritt) {
        const char *aktion = "";
        // For actions that check something themselves: it also sets m_wo, which their findings
        // begin with. The other actions set only the name, which is enough for the message after
        // befund().
        const auto heisst = [&](const char *name) {
            aktion = name;
            m_wo = QStringLiteral("after action %1 (%2): ")
                       .arg(schritt)
                       .arg(QLatin1String(name))
                       .toUtf8();
        };
        // Draws 0 to 16. The help has two of the 17 numbers, and 16 alone falls to the default,
        // which wheel and touch share, so each of those comes about once in 34 draws. A new case
        // needs a higher limit here, and it changes what a given seed does.
        switch (zufall.bounded(17)) {
        case 0: {
            aktion = "spin button press";
            auto *knopf = f.seite().spinKnopf(AlleParameter[zufall.bounded(3)]);
            const QPoint punkt(zufall.bounded(20), zufall.bounded(20));
            // One press in a hundred is held for 450 to 649 ms; the others are released at once.
            QTest::mousePress(knopf, Qt::LeftButton, {}, punkt);
            // Now and then a hold long enough to repeat.
            QTest::qWait(zufall.bounded(100) == 0 ? 450 + zufall.bounded(200) : 0);
            QTest::mouseRelease(knopf, Qt::LeftButton, {}, punkt);
            break;
        }
        case 1: {
            aktion = "track bar drag";
            auto *b = f.seite().balken(AlleParameter[zufall.bounded(3)]);
            const int y = b->height() / 2;
            const QPoint von(zufall.bounded(b->width()), y);
            QTest::mousePress(b, Qt::LeftButton, {}, von);
            // The drag may go up to 20 pixels past the left end and 19 past the right, where the
            // position must stay within its range. The release is inside again.
            QTest::mouseMove(b, QPoint(zufall.bounded(-20, b->width() + 20), y));
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(zufall.bounded(b->width()), y));
            break;
        }
        case 2: {
            aktion = "track bar key";
            auto *b = f.seite().balken(AlleParameter[zufall.bounded(3)]);
            b->setFocus();
            QTest::keyClick(b, tasten[zufall.bounded(8)]);
            break;
        }
        case 3:
            aktion = "check box click";
            QTest::mouseClick(f.seite().haken(zufall.bounded(2) ? Seitenzugriff::Haken::Rot
                                                                : Seitenzugriff::Haken::Farbig),
                              Qt::LeftButton, {}, QPoint(6, 8));
            break;
        case 4:
            aktion = "simulation button";
            QTest::mouseClick(f.seite().simulation(), Qt::LeftButton);
            break;
        case 5:
            aktion = "timer ticks";
            // Lets 1 to 5 ms pass in the event loop, so that a running simulation's timer can
            // fire.
            QTest::qWait(zufall.bounded(1, 6));
            break;
        case 6: {
            aktion = "spin edit step";
            auto *feld = zufall.bounded(2) ? f.seite().verzoegerung() : f.seite().schrittweite();
            if (zufall.bounded(2)) {
                const QPoint punkt(zufall.bounded(feld->knopf()->width()),
                                   zufall.bounded(feld->knopf()->height()));
                QTest::mouseClick(feld->knopf(), Qt::LeftButton, {}, punkt);
            } else {
                feld->setFocus();
                QTest::keyClick(feld, zufall.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
            }
            break;
        }
        case 7: {
            aktion = "resize";
            // Two draws in three do nothing. The continue belongs to the loop, so such a step
            // skips befund() as well but still counts as an action.
            if (zufall.bounded(3) != 0)
                continue;
            // One time in four a fixed size, otherwise a width from 0 to 4000 and a height from 0
            // to 3000. The zeros are wanted: they lead to the cases without pixels that befund()
            // and pruefeKopie() provide for.
            const QSize groesse = zufall.bounded(4) == 0
                                      ? QSize(1001, 690)
                                      : QSize(zufall.bounded(0, 4001), zufall.bounded(0, 3001));
            f.w->resize(groesse);
            // Handles the events the new size has caused before befund() compares the picture with
            // the drawing area.
            QCoreApplication::processEvents();
            ++groessen;
            break;
        }
        case 8:
            aktion = "idle";
            QCoreApplication::processEvents();
            break;
        case 9:
            heisst("Ctrl+C");
            QVERIFY(kopiere());
            break;
        case 10:
            heisst("Ctrl+S, cancelled");
            QVERIFY(dialog(Qt::Key_S, "QFileDialog"));
            break;
        case 11:
            heisst("Ctrl+P, cancelled");
            QVERIFY(dialog(Qt::Key_P, "QPrintDialog"));
            break;
        case 12:
        case 13:
            heisst("F1 or a key in the help");
            QVERIFY(hilfe());
            break;
        case 14:
            heisst("F11 there and back");
            // Three times in four nothing happens, because going there and back waits for the
            // window system twice.
            if (zufall.bounded(4) != 0)
                continue;
            QVERIFY(vollbild());
            break;
        case 15:
            heisst("context menu");
            QVERIFY(kontextmenue());
            break;
        default:
            if (zufall.bounded(2)) {
                heisst("wheel");
                rad();
            } else {
                heisst("touch");
                beruehre();
            }
            break;
        }
        // Runs after each action that was not skipped, so a finding points to the action just done
        // and not to one long before.
        const QString b = befund();
        QVERIFY2(b.isEmpty(), qPrintable(QStringLiteral("after action %1 (%2): %3")
                                             .arg(schritt)
                                             .arg(QLatin1String(aktion), b)));
    }
    m_wo = "after Ctrl+Q: ";
    QVERIFY(beende());
    // The window is closed but not yet destroyed, so the same invariants can be asked once more:
    // quitting must not disturb the state or leave a dialog behind.
    const QString b = befund();
    QVERIFY2(b.isEmpty(), qPrintable(QStringLiteral("after Ctrl+Q: ") + b));
    // The window goes before the search, so that a file written during its destruction is found
    // too.
    m_f.reset();
    const QString dateien = geschriebeneDateien();
    QVERIFY2(dateien.isEmpty(), qPrintable(QStringLiteral("files written: ") + dateien));
    // The "0 findings" can be fixed text, because a failed check returns before this line is
    // reached.
    std::printf("robustness: monkey seed %u, %d actions, %d sizes, %lld dialogs and menus, "
                "0 findings\n",
                saat, Aktionen, groessen, static_cast<long long>(m_aufpasser->gesehen.size()));
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
