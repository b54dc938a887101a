#include "plattform/Fensterrahmen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <QtMath>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

enum : quint32 {
    HintsFunctions = 1u << 0,
    HintsDecorations = 1u << 1,
    FuncResize = 1u << 1,
    FuncMove = 1u << 2,
    FuncMaximize = 1u << 4,
    FuncClose = 1u << 5,
    DecorBorder = 1u << 1,
    DecorTitle = 1u << 3,
    DecorMenu = 1u << 4,
    DecorMaximize = 1u << 6,
};

// A title bar and border of this many device pixels is assumed before the
// window manager tells the real one (a frame does not grow with the
// program's scale).
constexpr int GeschaetzterRahmen = 40;

struct Frei {
    void operator()(void *p) const { std::free(p); }
};

xcb_connection_t *x11Verbindung()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *verbindung, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, Frei> antwort(xcb_intern_atom_reply(
        verbindung, xcb_intern_atom(verbindung, 0, quint16(qstrlen(name)), name), nullptr));
    return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The actions the window manager offers for the window; empty when no window
// manager has set them (yet).
QList<xcb_atom_t> erlaubteAktionen(xcb_connection_t *verbindung, xcb_window_t fenster)
{
    const xcb_atom_t name = atom(verbindung, "_NET_WM_ALLOWED_ACTIONS");
    const std::unique_ptr<xcb_get_property_reply_t, Frei> antwort(xcb_get_property_reply(
        verbindung, xcb_get_property(verbindung, 0, fenster, name, XCB_ATOM_ATOM, 0, 64), nullptr));
    QList<xcb_atom_t> aktionen;
    if (!antwort || antwort->format != 32)
        return aktionen;
    const auto *werte = static_cast<const xcb_atom_t *>(xcb_get_property_value(antwort.get()));
    const int anzahl = xcb_get_property_value_length(antwort.get()) / 4;
    for (int i = 0; i < anzahl; ++i)
        aktionen << werte[i];
    return aktionen;
}

// Asks the window manager to maximise the window, whatever state it is
// marked with (Qt would not ask again for a window it already holds maximised).
void bitteUmMaximieren(xcb_connection_t *verbindung, xcb_window_t fenster)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, Frei> lage(
        xcb_get_geometry_reply(verbindung, xcb_get_geometry(verbindung, fenster), nullptr));
    if (!lage)
        return;
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = fenster;
    nachricht.type = atom(verbindung, "_NET_WM_STATE");
    nachricht.data.data32[0] = 1; // add
    nachricht.data.data32[1] = atom(verbindung, "_NET_WM_STATE_MAXIMIZED_VERT");
    nachricht.data.data32[2] = atom(verbindung, "_NET_WM_STATE_MAXIMIZED_HORZ");
    nachricht.data.data32[3] = 1; // from an application
    xcb_send_event(verbindung, 0, lage->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&nachricht));
    xcb_flush(verbindung);
}

} // namespace

Fensterrahmen::Fensterrahmen(QWidget *fenster)
    : QObject(fenster)
    , m_fenster(fenster)
{
    m_takt.setInterval(TaktMs);
    connect(&m_takt, &QTimer::timeout, this, &Fensterrahmen::pruefe);
    m_halten.setInterval(TaktMs);
    connect(&m_halten, &QTimer::timeout, this, &Fensterrahmen::halteAufSchirm);
    fenster->installEventFilter(this);
}

bool Fensterrahmen::eventFilter(QObject *objekt, QEvent *event)
{
    // The passing size between two screens' scales is not the user's: kept
    // from the window's layout (which hears of a resize before the window's
    // own filters, hence a filter on the application for those moments), it
    // neither redraws the figure at half its size nor stops a running simulation.
    if (objekt == m_fenster && event->type() == QEvent::Resize && m_zieheUm)
        return true;
    if (objekt == m_fenster && event->type() == QEvent::Resize &&
        m_fenster->windowState() == Qt::WindowNoState && !m_zieheUm &&
        (m_skalierung == 0 || m_fenster->devicePixelRatio() == m_skalierung)) {
        m_skalierung = m_fenster->devicePixelRatio();
        m_groesse = m_fenster->size();
    }
    if (objekt == m_fenster && event->type() == QEvent::WindowStateChange) {
        // Once maximised or full screen, the window's place is the user's and
        // the window manager's: the frame changing on the way back is no new
        // framing, and the size it is read at may still be the maximised one.
        if (m_fenster->windowState() != Qt::WindowNoState)
            m_platzierenVorbei = true;
        const Qt::WindowStates vorher = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        if ((vorher & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
            m_fenster->windowState() == Qt::WindowNoState) {
            m_gehalten = 0;
            m_halten.start();
        }
    }
    return QObject::eventFilter(objekt, event);
}

void Fensterrahmen::halteAufSchirm()
{
    m_gehalten += TaktMs;
    if (m_gehalten >= HaltenMs || m_fenster->windowState() != Qt::WindowNoState)
        m_halten.stop();
    const QScreen *schirm = m_fenster->screen();
    QWindow *fenster = m_fenster->windowHandle();
    if (!schirm || !fenster || m_fenster->windowState() != Qt::WindowNoState)
        return;
    // The title bar first, then as much of the rest as fits.
    const QRect frei = schirm->availableGeometry();
    const QRect rahmen = fenster->frameGeometry();
    const QPoint ziel(std::clamp(rahmen.x(), frei.left(),
                                 std::max(frei.left(), frei.right() + 1 - rahmen.width())),
                      std::clamp(rahmen.y(), frei.top(),
                                 std::max(frei.top(), frei.bottom() + 1 - rahmen.height())));
    if (ziel != rahmen.topLeft())
        fenster->setFramePosition(ziel);
}

void Fensterrahmen::schirmGewechselt()
{
    const qreal skalierung = m_fenster->devicePixelRatio();
    if (skalierung == m_skalierung)
        return;
    m_skalierung = skalierung;
    if (m_fenster->windowState() != Qt::WindowNoState || !m_groesse.isValid())
        return;
    // The new screen's geometry reaches the window after this signal; the
    // size is put right once it has.
    m_zieheUm = true;
    qApp->installEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
            qApp->removeEventFilter(this);
            m_zieheUm = false;
            m_fenster->resize(m_groesse);
        },
        Qt::QueuedConnection);
}

void Fensterrahmen::richteEin()
{
    if (!m_schirmVerbunden && m_fenster->windowHandle()) {
        m_schirmVerbunden = true;
        m_skalierung = m_fenster->devicePixelRatio();
        m_groesse = m_fenster->size();
        connect(m_fenster->windowHandle(), &QWindow::screenChanged, this,
                &Fensterrahmen::schirmGewechselt);
    }
    m_platzierenVorbei = false;
    setzeHinweise(false);
    // A screen that cannot hold the window with its frame gets it maximised
    // rather than hanging over its edge.
    const QScreen *schirm = m_fenster->screen();
    const qreal skalierung = schirm ? schirm->devicePixelRatio() : 1.0;
    const QSize gerahmt = m_fenster->size() + QSize(0, qCeil(GeschaetzterRahmen / skalierung));
    if (schirm && (gerahmt.width() > schirm->availableGeometry().width() ||
                   gerahmt.height() > schirm->availableGeometry().height())) {
        m_fenster->setWindowState(m_fenster->windowState() | Qt::WindowMaximized);
        m_platziert = true;
    } else {
        platziere(false);
    }
    m_gewartet = 0;
    m_aktionenGeprueft = !x11Verbindung();
    m_takt.start();
}

void Fensterrahmen::setzeHinweise(bool mitGroesse)
{
    xcb_connection_t *verbindung = x11Verbindung();
    if (!verbindung)
        return;
    const xcb_atom_t name = atom(verbindung, "_MOTIF_WM_HINTS");
    if (name == XCB_ATOM_NONE)
        return;
    const quint32 hinweise[5] = {HintsFunctions | HintsDecorations,
                                 FuncMove | FuncMaximize | FuncClose |
                                     (mitGroesse ? quint32{FuncResize} : quint32{0}),
                                 DecorBorder | DecorTitle | DecorMenu | DecorMaximize, 0, 0};
    xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(m_fenster->winId()), name, name, 32, 5, hinweise);
    xcb_flush(verbindung);
}

void Fensterrahmen::pruefe()
{
    m_gewartet += TaktMs;
    const bool abgelaufen = m_gewartet >= WarteMs;
    if (!m_aktionenGeprueft) {
        xcb_connection_t *verbindung = x11Verbindung();
        const auto fenster = static_cast<xcb_window_t>(m_fenster->winId());
        const QList<xcb_atom_t> aktionen = erlaubteAktionen(verbindung, fenster);
        if (!aktionen.isEmpty()) {
            m_aktionenGeprueft = true;
            // Maximise matters more than no drag-resizing.
            if (!aktionen.contains(atom(verbindung, "_NET_WM_ACTION_MAXIMIZE_HORZ")) &&
                !aktionen.contains(atom(verbindung, "_NET_WM_ACTION_MAXIMIZE_VERT"))) {
                setzeHinweise(true);
                // Such a window manager marks a window that asks to be mapped
                // maximised as maximised, but leaves it at its size while the
                // hints still refuse resizing: asked again after the new
                // hints, it really maximises it.
                if (m_fenster->windowState() & Qt::WindowMaximized)
                    bitteUmMaximieren(verbindung, fenster);
            }
        }
    }
    // Placed again when the frame changes, as it does when the hints gain the
    // resize function, until the window is first maximised or full screen.
    const QWindow *fenster = m_fenster->windowHandle();
    const QMargins rand = fenster ? fenster->frameMargins() : QMargins();
    if (!m_platzierenVorbei && !rand.isNull() && (!m_platziert || rand != m_platziertMit)) {
        m_platziertMit = rand;
        platziere(true);
    } else if (!m_platziert && abgelaufen) {
        platziere(false);
    }
    if (abgelaufen)
        m_takt.stop();
}

void Fensterrahmen::platziere(bool rahmenBekannt)
{
    const QScreen *schirm = m_fenster->screen();
    QWindow *fenster = m_fenster->windowHandle();
    if (!schirm || !fenster || m_fenster->windowState() != Qt::WindowNoState)
        return;
    const QRect frei = schirm->availableGeometry();
    // The window's own frame geometry: the widget learns of the frame later.
    const QSize gerahmt = fenster->frameGeometry().size();
    if (rahmenBekannt) {
        m_platziert = true;
        if (gerahmt.width() > frei.width() || gerahmt.height() > frei.height()) {
            m_fenster->showMaximized();
            return;
        }
    }
    fenster->setFramePosition(QPoint(frei.x() + (frei.width() - gerahmt.width()) / 2,
                                     frei.y() + (frei.height() - gerahmt.height()) / 2));
}

void Fensterrahmen::schalteVollbild()
{
    if (!m_fenster->isFullScreen()) {
        m_vorVollbild = m_fenster->windowState();
        m_rahmenVorVollbild = m_fenster->geometry();
        m_fenster->showFullScreen();
        return;
    }
    m_fenster->setWindowState(m_vorVollbild);
    // Some window managers keep the full screen's size on the way back.
    if (m_vorVollbild == Qt::WindowNoState)
        m_fenster->setGeometry(m_rahmenVorVollbild);
}
