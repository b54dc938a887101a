/*
 * Completes an error message's punctuation and hands it to a replacement output or a blocking
 * message box.
 */
#include "controls/Fehleranzeige.h"

#include <QCoreApplication>
#include <QMessageBox>

Fehleranzeige::Fehleranzeige(QWidget *fenster)
    : m_fenster(fenster)
{
}

QString Fehleranzeige::Text(const QString &meldung)
{
    // back() needs a non-empty string; "Fehler 5" gains a full stop, "Halt!" does not.
    if (!meldung.isEmpty() && meldung.back() > u'.')
        return meldung + u'.';
    return meldung;
}

void Fehleranzeige::zeige(const QString &meldung) const
{
    const QString titel = QCoreApplication::applicationName();
    const QString text = Text(meldung);
    if (m_ausgabe) {
        m_ausgabe(titel, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, m_fenster);
    box.exec();
}
