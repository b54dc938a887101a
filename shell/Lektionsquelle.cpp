/*
 * Loads the script and the help text from the program's resources and converts strings between Qt
 * and the standard library. A resource that cannot be opened gives an empty result rather than an
 * error, so callers must cope with empty.
 */
#include "shell/Lektionsquelle.h"

#include "lesson/Lektion.h"

#include <QCollator>
#include <QFile>

#include <memory>

QStringList Lektionsskript()
{
    QFile datei(QStringLiteral(":/lektion/Torlinen.lektion"));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return SkriptAusText(datei.readAll());
}

std::string Lektionshilfe()
{
    QFile datei(QStringLiteral(":/lektion/Torlinen.hilfe"));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll().toStdString();
}

QStringList SkriptAusText(QByteArrayView text)
{
    // The UTF-16 string as argument selects the core's overload; it is not a call of this function
    // to itself.
    return Skriptliste(::SkriptAusText(QString::fromUtf8(text).toStdU16String()));
}

Skripttext Skriptitems(const QStringList &skript)
{
    Skripttext items;
    items.reserve(static_cast<std::size_t>(skript.size()));
    for (const QString &item : skript)
        items.push_back(item.toStdU16String());
    return items;
}

QStringList Skriptliste(const Skripttext &skript)
{
    QStringList liste;
    liste.reserve(static_cast<qsizetype>(skript.size()));
    for (const std::u16string &item : skript)
        liste.push_back(QString::fromStdU16String(item));
    return liste;
}

Titelordnung LokaleTitelordnung()
{
    auto vergleich = std::make_shared<QCollator>();
    vergleich->setCaseSensitivity(Qt::CaseInsensitive);
    const auto sicht = [](std::u16string_view text) {
        return QStringView(text.data(), static_cast<qsizetype>(text.size()));
    };
    // The first function orders by locale, the second decides whether two titles are the same,
    // comparing characters without regard to case. "Äpfel" and "apfel" may thus sort side by side
    // and still be two titles. Copies of the order share one collator.
    return {[vergleich, sicht](std::u16string_view a, std::u16string_view b) {
                return vergleich->compare(sicht(a), sicht(b));
            },
            [sicht](std::u16string_view a, std::u16string_view b) {
                return sicht(a).compare(sicht(b), Qt::CaseInsensitive) == 0;
            }};
}
