/*
 * Carries out the lesson's calls on the form's controls. The constructor fills tables with
 * pointers to the widgets, and an enumeration value serves as the index into them, so the tables
 * and the enumerations in Seitenleiste must keep the same order. Texts go through setzeText, which
 * chooses the call by the kind of control and hands the shortening's value to zeigeWert.
 */
#include "shell/Seitenpanel.h"
#include "ui_TFInter.h"

#include <algorithm>

namespace {

// A spin button is named after the parameter it changes, which the lesson
// script names.
QString spinknopfName(const QString &parameter)
{
    return parameter + QStringLiteral(" ändern");
}

// Joins lambdas into one callable with an overload for each, so that std::visit picks the one that
// takes the stored pointer type.
template <typename... F> struct Ueberladen : F... {
    using F::operator()...;
};

} // namespace

Seitenpanel::Seitenpanel(Ui::TFInter &ui)
    : ui(ui)
    // In the order of the enumerations in Seitenleiste.
    , m_gruppe{ui.P23, ui.P24, ui.P21, ui.P28, ui.P25, ui.P19}
    , m_balken{ui.TB1, ui.TB2, ui.TB3}
    , m_knopf{ui.s13, ui.s15, ui.Rx3}
    , m_feld{ui.L2, ui.L7, ui.L3,  ui.L8, ui.L9,  ui.L10, ui.L4,  ui.E1,
             ui.L5, ui.E2, ui.L19, ui.E3, ui.L13, ui.E4,  ui.CB2, ui.CB3}
    , m_kasten{ui.CB2, ui.CB3}
{
    // The buttons of the spin edits, named after them as the track bars' are.
    for (SpinEdit *feld : {ui.Rx1, ui.rx2})
        feld->knopf()->setAccessibleName(spinknopfName(feld->accessibleName()));
    // Letters typed into the first edit box turn to upper case.
    QObject::connect(ui.E1, &QLineEdit::textEdited, ui.E1, [e1 = ui.E1](const QString &text) {
        // setText moves the cursor to the end, so its place is put back. It does not emit
        // textEdited, so this handler does not call itself.
        const int cursor = e1->cursorPosition();
        e1->setText(text.toUpper());
        e1->setCursorPosition(cursor);
    });
}

void Seitenpanel::zeigeWert(Balken b, const std::string &text)
{
    zeigeWert(b, QString::fromStdString(text));
}

void Seitenpanel::zeigeWert(Balken b, const QString &text)
{
    constexpr Feld werte[] = {Feld::PolygonzahlWert, Feld::EckenzahlWert, Feld::VerkuerzungWert};
    // std::get throws std::bad_variant_access if the entry is not a Label, so these three fields
    // must stay labels in m_feld.
    std::get<Label *>(m_feld[index(werte[index(b)])])->setCaption(text);
    if (b == Balken::Verkuerzung)
        balken(b)->setAccessibleDescription(text);
}

void Seitenpanel::setzeSichtbar(Gruppe gruppe, bool sichtbar)
{
    m_gruppe[index(gruppe)]->setVisible(sichtbar);
}

void Seitenpanel::setzeMinimum(Balken b, int wert)
{
    balken(b)->setMin(wert);
}

void Seitenpanel::setzeMaximum(Balken b, int wert)
{
    balken(b)->setMax(wert);
}

void Seitenpanel::setzeFrequenz(Balken b, int wert)
{
    balken(b)->setFrequency(wert);
}

void Seitenpanel::setzePosition(Balken b, int wert)
{
    balken(b)->setPosition(wert);
}

void Seitenpanel::setzeText(Feld feld, const std::string &utf8)
{
    const QString text = QString::fromStdString(utf8);
    if (feld == Feld::VerkuerzungWert)
        return zeigeWert(Balken::Verkuerzung, text);
    std::visit(Ueberladen{[&](Label *l) { l->setCaption(text); },
                          [&](QLineEdit *e) { e->setText(text); },
                          [&](QCheckBox *c) { c->setText(text); }},
               m_feld[index(feld)]);
    // A parameter's name also renames its spin button: "Ecken" gives "Ecken ändern". Other fields
    // match none of the three.
    constexpr Feld namen[] = {Feld::PolygonzahlName, Feld::EckenzahlName, Feld::VerkuerzungName};
    for (std::size_t b = 0; b < m_knopf.size(); ++b)
        if (feld == namen[b])
            m_knopf[b]->setAccessibleName(spinknopfName(text));
}

void Seitenpanel::setzeEingabegruppe(int hoehe)
{
    // The boxes share a right edge: 48 + 116 and 64 + 100 both give 164.
    ui.E1->setGeometry(48, ui.E1->y(), 116, ui.E1->height());
    ui.E2->setGeometry(64, ui.E2->y(), 100, ui.E2->height());
    ui.E3->setGeometry(64, ui.E3->y(), 100, ui.E3->height());
    // A negative height becomes 0, and QWIDGETSIZE_MAX is the most Qt allows.
    ui.P25->setFixedHeight(std::clamp(hoehe, 0, QWIDGETSIZE_MAX));
}

void Seitenpanel::setzeHaken(Kasten kasten, bool an)
{
    m_kasten[index(kasten)]->setChecked(an);
}

void Seitenpanel::leereBeschreibung()
{
    ui.M2->clear();
}

void Seitenpanel::fuegeBeschreibungAn(const std::string &zeile)
{
    ui.M2->appendPlainText(QString::fromStdString(zeile));
}
