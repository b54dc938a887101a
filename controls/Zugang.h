#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

// Gives every widget of class W the accessible interface Z (constructed from
// a W *), for screen readers. Called from W's constructor; the factory is
// installed once.
template <typename W, typename Z> void MeldeZugangAn()
{
    static const bool angemeldet =
        (QAccessible::installFactory(
             [](const QString &klasse, QObject *objekt) -> QAccessibleInterface * {
                 if (klasse == QLatin1String(W::staticMetaObject.className()) && objekt &&
                     objekt->isWidgetType())
                     return new Z(static_cast<W *>(objekt));
                 return nullptr;
             }),
         true);
    Q_UNUSED(angemeldet);
}

// Screen readers announce every widget of class W (a top-level window of the
// program) as a frame, not as a plain area.
template <typename W> void MeldeFensterAn()
{
    static const bool angemeldet =
        (QAccessible::installFactory(
             [](const QString &, QObject *objekt) -> QAccessibleInterface * {
                 if (auto *fenster = qobject_cast<W *>(objekt))
                     return new QAccessibleWidget(fenster, QAccessible::Window);
                 return nullptr;
             }),
         true);
    Q_UNUSED(angemeldet);
}
