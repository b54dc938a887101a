/*
 * Makes a window's child action whose shortcut works only while that window is active.
 */
#include "shell/Fensteraktion.h"

#include <QAction>
#include <QWidget>

QAction *NeueFensteraktion(QWidget &fenster, const QString &text, const QKeySequence &taste)
{
    auto *aktion = new QAction(text, &fenster);
    aktion->setShortcut(taste);
    aktion->setShortcutContext(Qt::WindowShortcut);
    return aktion;
}
