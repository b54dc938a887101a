#include "shell/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator *LadeQtUebersetzung(QCoreApplication &anwendung, const QLocale &sprache)
{
    auto *uebersetzer = new QTranslator(&anwendung);
    if (!uebersetzer->load(sprache, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return nullptr;
    }
    QCoreApplication::installTranslator(uebersetzer);
    return uebersetzer;
}

QTranslator *SprichDeutsch(QCoreApplication &anwendung)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    return LadeQtUebersetzung(anwendung, deutsch);
}
