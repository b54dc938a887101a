#include "shell/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <private/qlocale_p.h>

namespace {

// The locale Qt calls the system's, German: what Qt's widgets write with it
// (the file dialog's sizes and dates) is German under LANG=C too. Every
// query left unanswered takes the fallback's data, so only that is given.
class DeutschesSystem : public QSystemLocale {
public:
    QVariant query(QueryType, QVariant) const override { return {}; }
    QLocale fallbackLocale() const override { return QLocale(QLocale::German, QLocale::Germany); }
};

} // namespace

QTranslator *LadeQtUebersetzung(QCoreApplication &anwendung, const QLocale &sprache)
{
    auto *uebersetzer = new QTranslator(&anwendung);
    if (!uebersetzer->load(sprache, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Deleted at once, as its parent would otherwise keep it until the application ends.
        delete uebersetzer;
        return nullptr;
    }
    QCoreApplication::installTranslator(uebersetzer);
    return uebersetzer;
}

QTranslator *SprichDeutsch(QCoreApplication &anwendung)
{
    // Qt uses the system locale until the process ends: it lives as long.
    static const DeutschesSystem system;
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    return LadeQtUebersetzung(anwendung, deutsch);
}
