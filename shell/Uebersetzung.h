#pragma once

class QCoreApplication;
class QLocale;
class QTranslator;

// Qt's own texts (shortcut names such as "Strg+C", the buttons and labels of
// the standard dialogs) in the language of `sprache`, from the translations
// the system has installed. A language without one keeps Qt's English,
// silently. Returns the translator installed (owned by `anwendung`), or null.
QTranslator *LadeQtUebersetzung(QCoreApplication &anwendung, const QLocale &sprache);
