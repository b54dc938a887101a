#pragma once

class QCoreApplication;
class QLocale;
class QTranslator;

// Qt's own texts (shortcut names such as "Strg+C", the buttons and labels of
// the standard dialogs) in the language of `sprache`, from the translations
// the system has installed. A language without one keeps Qt's English,
// silently. Returns the translator installed (owned by `anwendung`), or null.
QTranslator *LadeQtUebersetzung(QCoreApplication &anwendung, const QLocale &sprache);

// The whole program speaks German, whatever the desktop's language: Qt's own
// texts as above, and Qt's default locale German (Germany), which the file
// dialog's sizes and dates, the spin edits' digits and the title list's
// order follow. Returns the translator, or null where Debian's German
// translation of Qt is missing.
QTranslator *SprichDeutsch(QCoreApplication &anwendung);
