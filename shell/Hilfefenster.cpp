#include "shell/Hilfefenster.h"
#include "ui_Hilfefenster.h"

#include "controls/Fliesstextfeld.h"
#include "controls/Formel.h"
#include "controls/Ueberschrift.h"
#include "controls/Verweis.h"
#include "figure/Farben.h"
#include "lesson/Hilfetext.h"
#include "lesson/Hilfewerte.h"
#include "lesson/Lektion.h"
#include "plattform/Fokusuebergabe.h"
#include "shell/Aussehen.h"
#include "shell/Hilfebild.h"
#include "shell/Lektionsquelle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// What a value shows before the window has been given a setting.
const QString OhneWert = QStringLiteral("…");

QString stil(int pixel)
{
    return QStringLiteral(
               "* { font-family: \"Verdana\"; font-size: %1px; color: black; }\n"
               "Ueberschrift { font-size: %2px; font-weight: bold; "
               "color: %5; margin-top: 6px; }\n"
               "Ueberschrift[ebene=\"2\"] { font-size: %3px; }\n"
               "Formel { font-size: %4px; }\n"
               "#Hilfefehler { color: rgb(160, 0, 0); }\n"
               // Where a link of the contents took the keys: the ring of
               // the answers' buttons, its room kept when it is off.
               "Verweis, Ueberschrift { border: %6px solid transparent; }\n"
               "Verweis:focus, Ueberschrift:focus { border-color: %7; }\n"
               "QLabel[rueckmeldung=\"true\"] { font-weight: bold; }\n"
               "#Inhalt { background: white; }\n"
               // The answers' buttons show the side panel's focus
               // ring: a style sheet draws them here, not the
               // panel's style, and the style's own cue is pale.
               // Unfocused, the ring's room is the page's white, so
               // the ring changes every pixel it covers; margin,
               // frame and padding come to 6 and 12 pixels either way.
               "QPushButton { margin: %6px; border: 1px solid rgb(112, 112, 112); "
               "border-radius: 3px; padding: 3px 9px; background: "
               "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(253, 253, 253), "
               "stop: 1 rgb(226, 226, 226)); }\n"
               "QPushButton:checked { background: rgb(195, 211, 234); }\n"
               "QPushButton:focus { margin: 0px; border: %6px solid %7; border-radius: 0px; "
               "padding: 4px 10px; outline: none; }\n"
               // The answer fields the same ring, the same room.
               "QLineEdit { margin: %6px; border: 1px solid rgb(112, 112, 112); "
               "padding: 3px; background: white; }\n"
               "QLineEdit:focus { margin: 0px; border: %6px solid %7; padding: 4px; }")
        .arg(pixel)
        .arg(pixel * 4 / 3)
        .arg(pixel * 7 / 6)
        .arg(pixel * 7 / 6)
        .arg(AlsQColor(Marineblau).name())
        .arg(Fokusbreite)
        .arg(Fokusfarbe.name());
}

// Escapes the text for use inside rich text, so that a "<" or "&" in it shows as a character and
// is not read as markup. The length is passed along because a string view need not end in a null
// character.
QString html(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toHtmlEscaped();
}

// A name without an entry gives the ellipsis, not an error. As m_werte starts out empty, that is
// what each value shows until zeigeWerte() has been called.
QString wert(const std::string &name, const std::map<std::string, std::string> &werte)
{
    const auto gefunden = werte.find(name);
    return gefunden == werte.end() ? OhneWert : html(gefunden->second);
}

// Raised or lowered text in a line of running text, in the characters made
// for it, so that it needs no room above or below the line; nothing where
// one of them has no such character.
std::optional<QString> alsZeichen(const std::vector<Formelzeichen> &innen, bool hoch)
{
    // The strings work in pairs: the character at an index in the first has its raised or lowered
    // form at the same index in the second, so a pair must stay equally long and in step. The
    // minus is the mathematical sign; a plain hyphen is not found and makes the whole conversion
    // fail.
    static const QString normal = QStringLiteral("0123456789+−=()nikjxl");
    static const QString oben = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ⁿⁱᵏʲˣˡ");
    static const QString tiefNormal = QStringLiteral("0123456789+−=()aeoxhklmnpstj");
    static const QString unten = QStringLiteral("₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎ₐₑₒₓₕₖₗₘₙₚₛₜⱼ");
    QString ergebnis;
    for (const Formelzeichen &z : innen) {
        // Nested raising or lowering has no characters of its own, and a value's text is only its
        // name, which cannot be looked up here. Either one sends the caller back to tags.
        if (z.art == Formelzeichen::Art::Hoch || z.art == Formelzeichen::Art::Tief ||
            z.art == Formelzeichen::Art::Wert)
            return std::nullopt;
        for (const QChar c : QString::fromStdString(z.text)) {
            // Raised characters sit close: "k − 1" becomes "ᵏ⁻¹".
            if (c.isSpace())
                continue;
            const qsizetype i = (hoch ? normal : tiefNormal).indexOf(c);
            // One character without a counterpart gives up the whole group, so that an exponent is
            // never half characters and half tags. Raised "n+1" becomes "ⁿ⁺¹", but a capital "N"
            // yields nothing.
            if (i < 0)
                return std::nullopt;
            ergebnis += (hoch ? oben : unten).at(i);
        }
    }
    return ergebnis;
}

// A formula's signs in rich text: variables in italics, exponents and
// indices raised and lowered (in running text as characters where it can).
QString formelHtml(const std::vector<Formelzeichen> &zeichen,
                   const std::map<std::string, std::string> &werte, bool imText)
{
    // Calls itself for the contents of exponents and indices, so these can be nested and can hold
    // values. What comes from the text or the values passes through html() before tags are put
    // around it.
    QString ergebnis;
    for (const Formelzeichen &z : zeichen) {
        switch (z.art) {
        case Formelzeichen::Art::Zeichen:
            // No-break spaces keep a formula in running text from being split inside a piece;
            // textHtml() decides where it may break between pieces.
            ergebnis += imText ? html(z.text).replace(u' ', QChar::Nbsp) : html(z.text);
            break;
        case Formelzeichen::Art::Variable:
            ergebnis += QStringLiteral("<i>%1</i>").arg(html(z.text));
            break;
        case Formelzeichen::Art::Wort:
            ergebnis += html(z.text);
            break;
        case Formelzeichen::Art::Wert:
            ergebnis += wert(z.text, werte);
            break;
        case Formelzeichen::Art::Hoch:
        case Formelzeichen::Art::Tief: {
            const bool hoch = z.art == Formelzeichen::Art::Hoch;
            // A raised "2" in running text becomes "²", while in a formula set apart it becomes
            // "<sup>2</sup>". Without a result from alsZeichen(), running text uses the tags too,
            // and the label then needs the wider line spacing set in baue().
            const std::optional<QString> zeichenweise =
                imText ? alsZeichen(z.innen, hoch) : std::nullopt;
            ergebnis += zeichenweise ? *zeichenweise
                                     : QString::fromLatin1(hoch ? "<sup>%1</sup>" : "<sub>%1</sub>")
                                           .arg(formelHtml(z.innen, werte, imText));
            break;
        }
        }
    }
    return ergebnis;
}

QString textHtml(const Fliesstext &text, const std::map<std::string, std::string> &werte)
{
    QString ergebnis;
    for (const Textstueck &stueck : text) {
        if (!Sichtbar(stueck, werte))
            continue;
        QString teil;
        switch (stueck.art) {
        case Textstueck::Art::Text:
            teil = html(stueck.text);
            break;
        case Textstueck::Art::Wert:
            teil = wert(stueck.text, werte);
            break;
        case Textstueck::Art::Formel:
            // In running text a formula breaks only before a relation sign,
            // so that no line starts with ": n" or "· s".
            for (const Formelstueck &s : stueck.formel.stuecke) {
                const QString anfang =
                    s.zeichen.empty() ? QString() : QString::fromStdString(s.zeichen.front().text);
                const bool vergleich =
                    !anfang.isEmpty() && QStringLiteral("=≈<>≤≥").contains(anfang.front());
                if (s.leerDavor)
                    teil += vergleich ? QChar(u' ') : QChar(QChar::Nbsp);
                teil += formelHtml(s.zeichen, werte, true);
            }
            break;
        }
        if (stueck.kursiv)
            teil = QStringLiteral("<i>%1</i>").arg(teil);
        if (stueck.fett)
            teil = QStringLiteral("<b>%1</b>").arg(teil);
        ergebnis += teil;
    }
    return ergebnis;
}

// Runs of white space shrink to one space and the ends are trimmed, so gaps in the source text do
// not reach the screen reader.
QString gesprochen(const Fliesstext &text, const std::map<std::string, std::string> &werte)
{
    return QString::fromStdString(Gesprochen(text, werte)).simplified();
}

QLabel *textfeld(const QString &name, QWidget *eltern)
{
    auto *label = new Fliesstextfeld(eltern);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

Hilfefenster::Hilfefenster(QWidget *parent, bool ohneAntworten)
    // A dialog, so that X11 window managers learn whose it is (Qt sets
    // WM_TRANSIENT_FOR only for such types) and keep it above the main
    // window; with the buttons of a window, since it is no question asked.
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::Hilfefenster>())
    , m_ohneAntworten(ohneAntworten)
{
    ui->setupUi(this);
    ui->Rolle->installEventFilter(this);
    baue(Lektionshilfe());
    setzeSchrift(Grundschrift);
    const auto taste = [this](const QKeySequence &folge, auto handler) {
        connect(new QShortcut(folge, this), &QShortcut::activated, this, handler);
    };
    taste(QKeySequence(Qt::Key_Escape), &QWidget::close);
    // Ctrl+Plus, and Ctrl+= where plus needs the shift key.
    for (const QKeySequence &groesser :
         {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        taste(groesser, [this] { setzeSchrift(m_schrift + Schriftschritt); });
    taste(QKeySequence(QKeySequence::ZoomOut),
          [this] { setzeSchrift(m_schrift - Schriftschritt); });
    taste(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { setzeSchrift(Grundschrift); });
}

Hilfefenster::~Hilfefenster() = default;

// Style and picture sizes are applied directly, since setzeSchrift() would return at once for an
// unchanged size and leave new pictures without one. baue() has already filled the text from
// m_werte, but the pictures get their values only from fuelle().
void Hilfefenster::zeigeInhalt(std::string_view hilfetext)
{
    baue(hilfetext);
    setStyleSheet(stil(m_schrift));
    for (Hilfebild *bild : m_bilder)
        bild->setzeSchrift(m_schrift);
    fuelle();
}

void Hilfefenster::baue(std::string_view hilfetext)
{
    leere();
    const Hilfetext text =
        HilfeFuer(LiesHilfetext(hilfetext, Hilfewertnamen()), Oberflaeche::Programm);
    if (!text.fehler.empty())
        zeigeFehler(text.fehler);
    std::map<Blockart, int> zaehler;
    for (const Hilfeblock &block : text.bloecke)
        fuegeAn(block, ++zaehler[block.art]);
    ui->InhaltLayout->addStretch(1);
}

void Hilfefenster::leere()
{
    QVBoxLayout *layout = ui->InhaltLayout;
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_fuellungen.clear();
    m_bilder.clear();
    m_fehler.clear();
}

void Hilfefenster::zeigeFehler(const std::vector<Hilfefehler> &fehler)
{
    for (const Hilfefehler &f : fehler)
        m_fehler << QString::fromStdString(f.meldung);
    // An author sees at once what the file's reader did not understand.
    QLabel *meldung = textfeld(QStringLiteral("Hilfefehler"), ui->Inhalt);
    meldung->setTextFormat(Qt::PlainText);
    meldung->setText(QStringLiteral("Fehler im Hilfetext:\n") + m_fehler.join(QLatin1Char('\n')));
    ui->InhaltLayout->addWidget(meldung);
    qWarning("Fehler im Hilfetext:\n%s", qPrintable(m_fehler.join(QLatin1Char('\n'))));
}

void Hilfefenster::setzeFliesstext(QLabel *label, const Fliesstext &t, const QString &davor,
                                   bool leerVerborgen)
{
    const auto setze = [=](const std::map<std::string, std::string> &werte) {
        const QString gesehen = textHtml(t, werte);
        // What is still raised or lowered as rich text gets half a line
        // more between the lines, as a formula set apart has, so that an
        // exponent never reaches the line above.
        const bool hochTief =
            gesehen.contains(QLatin1String("<sup>")) || gesehen.contains(QLatin1String("<sub>"));
        const QString text =
            hochTief ? QStringLiteral("<p style=\"line-height: 150%\">%1</p>").arg(davor + gesehen)
                     : davor + gesehen;
        // A label given its own text again would lay itself out anew.
        if (label->text() != text)
            label->setText(text);
        const QString name = gesprochen(t, werte);
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
        // A paragraph of values alone that has nothing to say is not there.
        if (leerVerborgen)
            label->setHidden(gesehen.trimmed().isEmpty());
    };
    setze(m_werte);
    if (HatWerte(t))
        m_fuellungen.push_back(setze);
}

void Hilfefenster::fuegeAn(const Hilfeblock &block, int nummer)
{
    QWidget *inhalt = ui->Inhalt;
    QVBoxLayout *layout = ui->InhaltLayout;
    switch (block.art) {
    case Blockart::Ueberschrift: {
        auto *titel = new Ueberschrift(inhalt);
        titel->setObjectName(QStringLiteral("Ueberschrift%1").arg(nummer));
        titel->setProperty("ebene", block.ebene);
        titel->setText(gesprochen(block.inhalt, {}));
        titel->setProperty("anker", QString::fromStdString(block.anker));
        // A link of the contents hands it the keys, so that reading and
        // Tab go on from there; a click leaves them where they are.
        titel->setFocusPolicy(Qt::ClickFocus);
        layout->addWidget(titel);
        break;
    }
    case Blockart::Verzeichnis:
        fuegeVerzeichnisAn(block, nummer);
        break;
    case Blockart::Absatz: {
        QLabel *absatz = textfeld(QStringLiteral("Absatz%1").arg(nummer), inhalt);
        setzeFliesstext(absatz, block.inhalt, QString(), true);
        layout->addWidget(absatz);
        break;
    }
    case Blockart::Liste:
        for (std::size_t i = 0; i < block.punkte.size(); ++i) {
            QLabel *punkt =
                textfeld(QStringLiteral("Liste%1Punkt%2").arg(nummer).arg(i + 1), inhalt);
            punkt->setIndent(0);
            setzeFliesstext(punkt, block.punkte[i], QStringLiteral("•\u00a0"));
            layout->addWidget(punkt);
        }
        break;
    case Blockart::Formel:
        fuegeFormelAn(block, nummer);
        break;
    case Blockart::Bild:
        fuegeBildAn(block, nummer);
        break;
    case Blockart::Aufgabe:
        fuegeAufgabeAn(block, nummer);
        break;
    }
}

void Hilfefenster::fuegeVerzeichnisAn(const Hilfeblock &block, int nummer)
{
    auto *verzeichnis = new QWidget(ui->Inhalt);
    verzeichnis->setObjectName(QStringLiteral("Inhalt%1").arg(nummer));
    verzeichnis->setAccessibleName(QStringLiteral("Inhalt"));
    auto *spalte = new QVBoxLayout(verzeichnis);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    for (std::size_t i = 0; i < block.verzeichnis.size(); ++i) {
        const Verzeichniseintrag &eintrag = block.verzeichnis[i];
        auto *verweis = new Verweis(QString::fromStdString(eintrag.titel), verzeichnis);
        verweis->setObjectName(QStringLiteral("Inhalt%1Verweis%2").arg(nummer).arg(i + 1));
        verweis->setAccessibleDescription(QStringLiteral("Springt zum Abschnitt"));
        // The smaller headings stand under their part, as in the text.
        verweis->setIndent(eintrag.ebene > 1 ? Grundschrift * 2 : 0);
        connect(verweis, &Verweis::gewaehlt, this,
                [this, anker = QString::fromStdString(eintrag.anker)] { springe(anker); });
        spalte->addWidget(verweis);
    }
    ui->InhaltLayout->addWidget(verzeichnis);
}

bool Hilfefenster::springe(const QString &anker)
{
    QWidget *ziel = nullptr;
    for (Ueberschrift *titel : ui->Inhalt->findChildren<Ueberschrift *>())
        if (titel->property("anker").toString() == anker)
            ziel = titel;
    if (!ziel)
        return false;
    // Laid out now, so that the heading's place is its place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ui->Inhalt->layout()->activate();
    ui->Rolle->verticalScrollBar()->setValue(ziel->y() - ui->InhaltLayout->contentsMargins().top());
    ziel->setFocus(Qt::OtherFocusReason);
    return true;
}

void Hilfefenster::fuegeFormelAn(const Hilfeblock &block, int nummer)
{
    auto *formel = new Formel(ui->Inhalt);
    formel->setObjectName(QStringLiteral("Formel%1").arg(nummer));
    const auto setze = [formel, f = block.formel](const std::map<std::string, std::string> &werte) {
        QStringList stuecke;
        QList<bool> leer;
        for (const Formelstueck &s : f.stuecke) {
            stuecke << formelHtml(s.zeichen, werte, false);
            leer << s.leerDavor;
        }
        formel->setzeStuecke(stuecke, leer);
        formel->setAccessibleName(QString::fromStdString(Gesprochen(f, werte)));
    };
    setze(m_werte);
    if (HatWerte(block.formel))
        m_fuellungen.push_back(setze);
    ui->InhaltLayout->addWidget(formel);
}

void Hilfefenster::fuegeBildAn(const Hilfeblock &block, int nummer)
{
    auto *bild = new Hilfebild(block.bild, ui->Inhalt);
    bild->setObjectName(QStringLiteral("Bild%1").arg(nummer));
    m_bilder.push_back(bild);
    ui->InhaltLayout->addWidget(bild);
    if (block.inhalt.empty())
        return;
    QLabel *unterschrift = textfeld(QStringLiteral("Bild%1Text").arg(nummer), ui->Inhalt);
    unterschrift->setAlignment(Qt::AlignHCenter);
    setzeFliesstext(unterschrift, block.inhalt, QString());
    ui->InhaltLayout->addWidget(unterschrift);
}

void Hilfefenster::fuegeAufgabeAn(const Hilfeblock &block, int nummer)
{
    auto *aufgabe = new QWidget(ui->Inhalt);
    aufgabe->setObjectName(QStringLiteral("Aufgabe%1").arg(nummer));
    auto *spalte = new QVBoxLayout(aufgabe);
    spalte->setContentsMargins(0, 0, 0, 0);
    QLabel *frage = textfeld(QStringLiteral("Frage%1").arg(nummer), aufgabe);
    setzeFliesstext(frage, block.inhalt, QStringLiteral("<b>Probier es aus:</b> "));
    spalte->addWidget(frage);
    // The fields check an answer without showing it: a lesson of discovery keeps them.
    for (std::size_t i = 0; i < block.felder.size(); ++i)
        spalte->addWidget(antwortfeld(block.felder[i], nummer, int(i) + 1, aufgabe));
    ui->InhaltLayout->addWidget(aufgabe);
    if (m_ohneAntworten)
        return;
    auto *knopf = new QPushButton(QStringLiteral("Antwort zeigen"), aufgabe);
    knopf->setObjectName(QStringLiteral("AntwortKnopf%1").arg(nummer));
    knopf->setCheckable(true);
    knopf->setAutoDefault(false);
    knopf->setAccessibleDescription(QStringLiteral("Zeigt die Antwort auf die Aufgabe"));
    QLabel *antwort = textfeld(QStringLiteral("Antwort%1").arg(nummer), aufgabe);
    setzeFliesstext(antwort, block.loesung, QString());
    antwort->hide();
    connect(knopf, &QPushButton::toggled, antwort, [knopf, antwort](bool offen) {
        antwort->setVisible(offen);
        knopf->setText(offen ? QStringLiteral("Antwort verbergen")
                             : QStringLiteral("Antwort zeigen"));
    });
    spalte->addWidget(knopf, 0, Qt::AlignLeft);
    spalte->addWidget(antwort);
}

QWidget *Hilfefenster::antwortfeld(const Antwortzeile &zeile, int nummer, int feld,
                                   QWidget *aufgabe)
{
    const QString name = QStringLiteral("Aufgabe%1Feld%2").arg(nummer).arg(feld);
    auto *reihe = new QWidget(aufgabe);
    auto *spalte = new QVBoxLayout(reihe);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto *oben = new QHBoxLayout;
    QLabel *beschriftung = textfeld(name + QStringLiteral("Beschriftung"), reihe);
    setzeFliesstext(beschriftung, zeile.beschriftung, QString(), true);
    auto *eingabe = new QLineEdit(reihe);
    eingabe->setObjectName(name);
    beschriftung->setBuddy(eingabe);
    const std::string gesprochen = Gesprochen(zeile.beschriftung, {});
    eingabe->setAccessibleName(gesprochen.empty() ? QStringLiteral("Deine Antwort")
                                                  : QString::fromStdString(gesprochen));
    auto *pruefen = new QPushButton(QStringLiteral("Prüfen"), reihe);
    pruefen->setObjectName(name + QStringLiteral("Pruefen"));
    pruefen->setAutoDefault(false);
    pruefen->setAccessibleDescription(QStringLiteral("Prüft deine Antwort"));
    spalte->addWidget(beschriftung);
    // As wide as a number needs, not the line.
    oben->addWidget(eingabe);
    oben->addWidget(pruefen);
    oben->addStretch(1);
    spalte->addLayout(oben);
    // Empty until checked; a screen reader hears the line's new name, and
    // the field, which keeps the keys, describes itself by it.
    QLabel *rueckmeldung = textfeld(name + QStringLiteral("Rueckmeldung"), reihe);
    rueckmeldung->setTextFormat(Qt::PlainText);
    rueckmeldung->setProperty("rueckmeldung", true);
    rueckmeldung->hide();
    spalte->addWidget(rueckmeldung);
    const auto zeige = [rueckmeldung, eingabe](const QString &text) {
        rueckmeldung->setText(text);
        rueckmeldung->setAccessibleName(text);
        rueckmeldung->setHidden(text.isEmpty());
        eingabe->setAccessibleDescription(text);
    };
    const auto pruefe = [this, zeige, eingabe, f = zeile.feld] {
        zeige(
            QString::fromStdString(PruefeAntwort(f, eingabe->text().toStdString(), m_werte).text));
    };
    connect(eingabe, &QLineEdit::returnPressed, reihe, pruefe);
    // The keys go back to the field, to mend the answer, whose description
    // now is the feedback.
    connect(pruefen, &QPushButton::clicked, reihe, [pruefe, eingabe] {
        pruefe();
        eingabe->setFocus(Qt::OtherFocusReason);
    });
    // An answer checked against the pupil's own setting says nothing about
    // the next one.
    if (zeile.feld.lebendig)
        m_fuellungen.push_back([zeige, f = zeile.feld, vorher = std::make_shared<std::string>()](
                                   const std::map<std::string, std::string> &werte) {
            const auto wert = werte.find(f.erwartet);
            const std::string jetzt = wert == werte.end() ? std::string() : wert->second;
            if (jetzt != *vorher)
                zeige(QString());
            *vorher = jetzt;
        });
    return reihe;
}

void Hilfefenster::setzeSchrift(int pixel)
{
    // Clamping comes before the comparison, so a step beyond a bound costs nothing: at 32, a
    // request for 34 becomes 32 and returns.
    pixel = std::clamp(pixel, KleinsteSchrift, GroessteSchrift);
    if (pixel == m_schrift)
        return;
    m_schrift = pixel;
    // The block at the top of the view stays there, as far into it as before.
    QScrollBar *leiste = ui->Rolle->verticalScrollBar();
    const int oben = leiste->value();
    QWidget *anker = nullptr;
    double anteil = 0;
    // At the very top no anchor is needed. The stretch has no widget, and hidden paragraphs have
    // no place to hold on to, so both are passed over; in a hidden window nothing qualifies and
    // the scroll bar is left alone.
    for (int i = 0; oben > 0 && i < ui->InhaltLayout->count(); ++i) {
        QWidget *block = ui->InhaltLayout->itemAt(i)->widget();
        if (block && block->isVisible() && block->geometry().bottom() >= oben) {
            anker = block;
            // The share survives a change of height: with the view at 250 and a block at 200 that
            // is 100 high, it is 0.5. If the block then lies at 260 and is 130 high, the view goes
            // to 325. In the gap above a block the share is slightly negative, which works the
            // same way. The lower bound of 1 avoids dividing by zero.
            anteil = double(oben - block->y()) / std::max(1, block->height());
            break;
        }
    }
    setStyleSheet(stil(pixel));
    for (Hilfebild *bild : m_bilder)
        bild->setzeSchrift(pixel);
    if (anker) {
        // Lay out the new size now, not in the next pass of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ui->Inhalt->layout()->activate();
        // Activating the layout can post further requests. They have to be handled before
        // setValue(), which clamps to the scroll bar's range and would use the old height
        // otherwise.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        leiste->setValue(anker->y() + qRound(anteil * anker->height()));
    }
}

QRect Hilfefenster::platzNeben(const QRect &hauptfenster, const QRect &figur, const QRect &schirm,
                               const QSize &groesse)
{
    // As high as it is, within the screen, with its top at the main window's.
    const int hoehe = std::min(groesse.height(), schirm.height());
    const int oben =
        std::clamp(hauptfenster.top(), schirm.top(), schirm.top() + schirm.height() - hoehe);
    const int rechts = schirm.right() - hauptfenster.right();
    const int links = hauptfenster.left() - schirm.left();
    const int breiteste = std::min(groesse.width(), schirm.width());
    const int schmalste = std::min(MindestRahmenbreite, breiteste);
    if (rechts >= schmalste)
        return {hauptfenster.right() + 1, oben, std::min(breiteste, rechts), hoehe};
    if (links >= schmalste) {
        const int breite = std::min(breiteste, links);
        return {hauptfenster.left() - breite, oben, breite, hoehe};
    }
    // No room beside: at the screen's edge on the side panel's side, as narrow
    // as it reads well, so that it covers as little of the figure as it can.
    const int breite = std::max(schmalste, std::min(breiteste, schirm.right() - figur.right()));
    return {schirm.right() + 1 - breite, oben, breite, hoehe};
}

void Hilfefenster::oeffne(const QWidget *figur)
{
    if (!m_platziert && parentWidget()) {
        const QWidget &haupt = *parentWidget()->window();
        const QRect rahmen = haupt.frameGeometry();
        // Before the help has been framed, its frame is taken to be the main window's.
        const QMargins rand(
            haupt.geometry().left() - rahmen.left(), haupt.geometry().top() - rahmen.top(),
            rahmen.right() - haupt.geometry().right(), rahmen.bottom() - haupt.geometry().bottom());
        const QRect figurflaeche =
            figur ? QRect(figur->mapToGlobal(QPoint(0, 0)), figur->size()) : haupt.geometry();
        const QScreen *schirm = haupt.screen();
        const QRect platz =
            platzNeben(rahmen, figurflaeche, schirm ? schirm->availableGeometry() : rahmen,
                       size().grownBy(rand));
        resize(platz.size().shrunkBy(rand));
        move(platz.topLeft());
    }
    m_platziert = true;
    show();
    raise();
    activateWindow();
}

void Hilfefenster::closeEvent(QCloseEvent *event)
{
    // The main window takes the keys at once, not once the window manager has
    // activated it: a key pressed right after Esc would otherwise be lost.
    if (isActiveWindow() && parentWidget())
        UebergibFokus(*parentWidget()->window());
    QWidget::closeEvent(event);
}

void Hilfefenster::zeigeWerte(int ecken, int verkuerzung, int radius, int polygonzahl,
                              int hoechstePolygonzahl)
{
    // A sweep asks at every frame: the labels then change only where the
    // drawn arm and the last area do, and the pictures not at all.
    const std::array<int, 5> eingaben{ecken, verkuerzung, radius, polygonzahl, hoechstePolygonzahl};
    if (eingaben == m_eingaben)
        return;
    m_eingaben = eingaben;
    m_werte = Hilfewerte(ecken, verkuerzung, radius, polygonzahl, hoechstePolygonzahl);
    fuelle();
}

void Hilfefenster::fuelle()
{
    for (const auto &fuellung : m_fuellungen)
        fuellung(m_werte);
    // A corner count of -1 means that no settings have come yet: the texts then show "…", and the
    // pictures are told nothing. The largest polygon count goes into the texts alone.
    if (m_eingaben[0] >= 0)
        for (Hilfebild *bild : m_bilder)
            bild->zeigeWerte(m_eingaben[0], m_eingaben[1], m_eingaben[2]);
}

bool Hilfefenster::eventFilter(QObject *objekt, QEvent *event)
{
    // A page on leaves the last lines of the page before in sight, so the
    // reader does not lose the line they were reading.
    if (objekt == ui->Rolle && event->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent *>(event)->key();
        if (taste == Qt::Key_PageDown || taste == Qt::Key_PageUp) {
            QScrollBar *leiste = ui->Rolle->verticalScrollBar();
            const int zeile = QFontMetrics(ui->Inhalt->font()).lineSpacing();
            // With a view 400 high and lines of 20 the step is 360. In a view only 50 high it
            // would be 10, so it is raised to one line and the key still moves the text
            // noticeably.
            const int schritt = std::max(zeile, ui->Rolle->viewport()->height() - 2 * zeile);
            leiste->setValue(leiste->value() + (taste == Qt::Key_PageDown ? schritt : -schritt));
            // Ends the event here; passed on, the same key would make the scroll area scroll a
            // second time.
            return true;
        }
    }
    return QWidget::eventFilter(objekt, event);
}

void Hilfefenster::hideEvent(QHideEvent *event)
{
    // pos() and move() both count the window frame, so hiding and showing again does not shift the
    // window by the frame's width.
    m_ort = pos();
    m_ortBekannt = true;
    QWidget::hideEvent(event);
}

void Hilfefenster::showEvent(QShowEvent *event)
{
    // Window managers may place a window anew each time it is mapped.
    if (m_ortBekannt && !event->spontaneous())
        move(m_ort);
    QWidget::showEvent(event);
}
