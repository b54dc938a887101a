#include "plattform/Fokusuebergabe.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

void UebergibFokus(QWidget &fenster)
{
    // A window that is not on the screen cannot take the input focus.
    if (!fenster.isVisible() || fenster.isMinimized())
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, without a connection of its own.
    xcb_connection_t *verbindung = QGuiApplication::platformName() == QLatin1String("xcb") && x11
                                       ? x11->connection()
                                       : nullptr;
    if (verbindung) {
        // Should the window go, the focus falls back to its parent (the root),
        // as the window manager would have it.
        xcb_set_input_focus(verbindung, XCB_INPUT_FOCUS_PARENT,
                            static_cast<xcb_window_t>(fenster.winId()), XCB_CURRENT_TIME);
        xcb_flush(verbindung);
    }
    fenster.activateWindow();
}
