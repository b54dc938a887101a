#include "controls/Fehleranzeige.h"

#include <QCoreApplication>
#include <QMessageBox>

QString Fehleranzeige::Text(const QString &meldung)
{
    if (!meldung.isEmpty() && meldung.back() > u'.')
        return meldung + u'.';
    return meldung;
}

void Fehleranzeige::zeige(QWidget *eltern, const QString &meldung)
{
    const QString titel = QCoreApplication::applicationName();
    const QString text = Text(meldung);
    if (anzeige()) {
        anzeige()(titel, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, eltern);
    box.exec();
}

void Fehleranzeige::setzeAnzeige(Anzeige neu)
{
    anzeige() = std::move(neu);
}

Fehleranzeige::Anzeige &Fehleranzeige::anzeige()
{
    static Anzeige ersatz;
    return ersatz;
}
