#include "lesson/Lektion.h"

#include <QFile>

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
    if (text.isEmpty())
        return {};
    if (text.endsWith('\n'))
        text.chop(1);
    QStringList items = QString::fromUtf8(text).split(u'\n');
    // A file saved with Windows line breaks reads the same.
    for (QString &item : items)
        if (item.endsWith(u'\r'))
            item.chop(1);
    return items;
}
