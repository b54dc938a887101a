#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

// A window's action with its key, owned by `fenster`: window-wide, so that
// the key works from whichever control has the focus. The caller adds it
// where it is to be offered (the window, a menu).
QAction *NeueFensteraktion(QWidget &fenster, const QString &text, const QKeySequence &taste);
