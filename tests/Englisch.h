#pragma once

#include <QRegularExpression>
#include <QString>

// The first English word in a message meant for a German reader, or an empty
// text. The words are the ones Qt's and the C library's own messages are made
// of; none of them is German.
inline QString EnglischesWort(const QString &text)
{
    static const QRegularExpression wort(
        QStringLiteral("\\b(usage|options|missing|unexpected|unknown|value|error|file|directory|"
                       "denied|permission|such|space|device|too|long|the|of|is|not|no|failed|"
                       "cannot|invalid|unable|write|read|open|found|exists|left|disk|full)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return wort.match(text).captured(1);
}
