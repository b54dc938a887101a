/*
 * Asks the X11 window manager for a restricted frame by writing one property on the window; on
 * other platforms it returns without effect.
 */
#include "controls/Fensterrahmen.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

enum : quint32 {
    // These two bits mark the functions and decorations fields as filled in.
    HintsFunctions = 1u << 0,
    HintsDecorations = 1u << 1,
    FuncMove = 1u << 2,
    FuncMaximize = 1u << 4,
    FuncClose = 1u << 5,
    DecorBorder = 1u << 1,
    DecorTitle = 1u << 3,
    DecorMenu = 1u << 4,
    DecorMaximize = 1u << 6,
};

} // namespace

void Fensterrahmen::setzeEinfach(QWidget *fenster)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *verbindung = x11->connection();
    static constexpr char Name[] = "_MOTIF_WM_HINTS";
    const xcb_intern_atom_cookie_t anfrage = xcb_intern_atom(verbindung, 0, sizeof Name - 1, Name);
    xcb_intern_atom_reply_t *antwort = xcb_intern_atom_reply(verbindung, anfrage, nullptr);
    if (!antwort)
        return;
    // Flags 3, functions 4+16+32 = 52, decorations 2+8+16+64 = 90; the last two fields stay
    // unused.
    const quint32 hinweise[5] = {HintsFunctions | HintsDecorations,
                                 FuncMove | FuncMaximize | FuncClose,
                                 DecorBorder | DecorTitle | DecorMenu | DecorMaximize, 0, 0};
    // winId() creates the native window if there is none yet, so the property has a target.
    xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(fenster->winId()), antwort->atom, antwort->atom,
                        32, 5, hinweise);
    // The caller owns an xcb reply.
    std::free(antwort);
    // xcb buffers requests, so without the flush the change could wait unsent.
    xcb_flush(verbindung);
}
