#pragma once

#include <QAccessible>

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
