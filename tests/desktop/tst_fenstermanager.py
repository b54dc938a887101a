#!/usr/bin/env python3
"""The real program under a real window manager (or a Wayland compositor), as
users run it. For one desktop named on the command line:

  openbox | xfwm4 | metacity | mutter   Xvfb with that window manager
  weston                                weston's headless backend with its kiosk
                                        shell, the program on Qt's wayland platform

X11: the actions the window manager offers, the frame centred on the screen, a
maximise requested through the window manager while a simulation runs (the drawing
area grows and is drawn anew, the simulation stops, the user's settings stay),
restoring to where the user had moved it, F11 there and back, the smallest size
where the window manager lets the window be resized (the side panel and the
figure still shown), and closing. Then on screens too small for the window (a
1280 × 720 projector; 1920 × 1080 with --groesse 1900x1000): it opens maximised
and really fills the work area, client and frame. The help (F1), on a screen with room
beside the window (1920 × 1080) and on those without: transient for the main
window, beside it or over the side panel and never over most of the figure,
still above the main window after a click on a track bar there, whose change
its values follow; and a key pressed at once after Esc closed it (an arrow
key, Ctrl+Q) reaches the main window, also while the window manager is too
busy to activate it (held stopped for half a second). Wayland: the program
starts, draws, and survives the compositor's size change.

Run inside its own session bus:
    dbus-run-session -- python3 tst_fenstermanager.py DESKTOP PROGRAM
A desktop that cannot run here is reported in one line and the test exits 77
(skipped), never as passed. The helpers come from tests/torlinen_test (on PYTHONPATH).
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

from torlinen_test.anzeige import Sitzung, beende_alle, fenster_kennung, x
from torlinen_test.gebietsschema import deutsch
from torlinen_test.atspi import ZUGANG_AN, anwendung, baum, finde
from torlinen_test.pruefung import Pruefung, ueberspringe, warte_auf

DESKTOP, PROGRAMM = sys.argv[1], sys.argv[2]
BREITE, HOEHE = 1280, 900
# The smallest client area the user can drag the window to.
KLEINSTE = (566, 420)
# Screens too small for the window, and what the program is started with there.
ZU_KLEIN = [((1280, 720), []), ((1920, 1080), ["--groesse", "1900x1000"])]
R = pyatspi
pruefung = Pruefung(vorsatz=f"{DESKTOP}: ")
pruefe = pruefung.pruefe

# What each window manager offers for the window: maximise always; minimise and
# drag-resizing only where it will not refuse maximise without them.
ERWARTET = {
    # openbox allows no maximise without the resize function, and keeps minimise.
    "openbox": {"MINIMIZE": True, "RESIZE": True},
    "xfwm4": {"MINIMIZE": False, "RESIZE": False},
    # metacity and mutter let any maximisable window be resized.
    "metacity": {"MINIMIZE": False, "RESIZE": True},
    "mutter": {"MINIMIZE": False, "RESIZE": True},
}


def nicht_hier(grund):
    ueberspringe(f"{DESKTOP} cannot run here: {grund}")


def groesse(knoten):
    e = knoten.queryComponent().getExtents(R.DESKTOP_COORDS)
    return e.width, e.height


def klient_von(kennung, umgebung):
    info = x(["xwininfo", "-id", kennung], umgebung)
    werte = {}
    for zeile in info.splitlines():
        teile = zeile.strip().split(":")
        if len(teile) == 2 and teile[1].strip().lstrip("-").isdigit():
            werte[teile[0].strip()] = int(teile[1])
    return werte


def rahmen(kennung, umgebung):
    """The frame's left, right, top and bottom, or None before the window manager sets them."""
    text = x(["xprop", "-id", kennung, "_NET_FRAME_EXTENTS"], umgebung)
    if "=" not in text:
        return None
    return [int(t) for t in text.split("=")[1].split(",")]


def gerahmt(kennung, umgebung):
    """The whole frame's x, y, width and height, or None."""
    k, r = klient_von(kennung, umgebung), rahmen(kennung, umgebung)
    if not r or "Width" not in k:
        return None
    links, rechts, oben, unten = r
    return (k["Absolute upper-left X"] - links, k["Absolute upper-left Y"] - oben,
            k["Width"] + links + rechts, k["Height"] + oben + unten)


def arbeitsflaeche(umgebung):
    text = x(["xprop", "-root", "_NET_WORKAREA"], umgebung)
    if "=" not in text:
        return None
    return tuple(int(t) for t in text.split("=")[1].split(",")[:4])


FENSTERMANAGER = {
    "openbox": ["openbox"],
    "xfwm4": ["xfwm4", "--compositor=off"],
    "metacity": ["metacity", "--no-composite"],
    "mutter": ["mutter", "--x11", "--replace"],
}


def programm_starten(sitzung, argumente=()):
    return sitzung.starte([PROGRAMM, *argumente], dict(sitzung.umgebung, **ZUGANG_AN))


def x11(ordner):
    if not shutil.which(DESKTOP):
        nicht_hier(f"{DESKTOP} is not installed")
    with Sitzung(BREITE, HOEHE) as sitzung:
        if not sitzung.fenstermanager(FENSTERMANAGER[DESKTOP]):
            nicht_hier("no window manager came up on the display")
        umgebung = sitzung.umgebung
        programm = programm_starten(sitzung)
        kennung = fenster_kennung(umgebung)
        pruefe(kennung is not None, "the window is mapped")
        if kennung is None:
            return

        def aktionen():
            return x(["xprop", "-id", kennung, "_NET_WM_ALLOWED_ACTIONS"], umgebung)

        def klient():
            return klient_von(kennung, umgebung)

        # The allowed actions, once the window manager has settled them.
        pruefe(warte_auf(lambda: "MAXIMIZE_HORZ" in aktionen() and "MAXIMIZE_VERT" in aktionen(),
                         10), f"maximise offered ({aktionen().strip()})")
        time.sleep(1)
        for aktion, da in ERWARTET[DESKTOP].items():
            pruefe((f"_NET_WM_ACTION_{aktion}" in aktionen()) == da,
                   f"{aktion.lower()} {'offered' if da else 'not offered'}, as this window manager allows")

        # The whole frame centred on the screen (no panels: the screen is the available area).
        def zentriert():
            g = gerahmt(kennung, umgebung)
            if not g:
                return False
            rx, ry, rb, rh = g
            return abs(rx - (BREITE - rb) // 2) <= 1 and abs(ry - (HOEHE - rh) // 2) <= 1
        pruefe(warte_auf(zentriert, 10),
               f"frame centred (client {klient()}, frame {rahmen(kennung, umgebung)})")
        pruefe(klient().get("Width") == 1001 and klient().get("Height") == 690,
               "client area 1001 × 690")

        # The user's settings and a running simulation.
        app = anwendung("Torlinen")
        pruefe(app is not None, "the program is on the accessibility bus")
        if app is None:
            return
        knoten = list(baum(app))
        polygonzahl = finde(knoten, "Polygonzahl", R.ROLE_SLIDER).queryValue()
        verkuerzung = finde(knoten, "Verkürzung", R.ROLE_SLIDER).queryValue()
        rot = finde(knoten, "rote Polygone", R.ROLE_CHECK_BOX)
        figur = finde(knoten, "Figur")
        polygonzahl.currentValue = 30
        verkuerzung.currentValue = 25
        rot.queryAction().doAction(0)
        pruefe(warte_auf(lambda: rot.getState().contains(R.STATE_CHECKED)), "'rote Polygone' checked")
        finde(knoten, "Simulation", R.ROLE_PUSH_BUTTON).queryAction().doAction(0)
        pruefe(warte_auf(lambda: finde(list(baum(app)), "Stopp", R.ROLE_PUSH_BUTTON) is not None),
               "the simulation runs")
        vorher = groesse(figur)

        # Moved by the user in its first seconds, while the program may still
        # be placing it; it must come back there from maximised.
        def ort():
            k = klient()
            return k.get("Absolute upper-left X"), k.get("Absolute upper-left Y")
        mitte = ort()
        x(["wmctrl", "-i", "-r", kennung, "-e", "0,40,30,-1,-1"], umgebung)
        pruefe(warte_auf(lambda: ort() != mitte, 10), f"moved by the user ({mitte} → {ort()})")
        hierhin = ort()

        x(["wmctrl", "-i", "-r", kennung, "-b", "add,maximized_vert,maximized_horz"], umgebung)
        pruefe(warte_auf(lambda: groesse(figur)[0] > vorher[0] and groesse(figur)[1] > vorher[1], 10),
               f"maximised through the window manager, the drawing area grows ({vorher} → {groesse(figur)})")
        pruefe(warte_auf(lambda: finde(list(baum(app)), "Simulation", R.ROLE_PUSH_BUTTON) is not None),
               "the size change stopped the simulation")
        knoten = list(baum(app))
        lage = int(polygonzahl.currentValue)
        pruefe(lage > 1 and finde(knoten, str(lage), R.ROLE_LABEL) is not None,
               f"'Polygonzahl' kept and labelled ({lage})")
        pruefe(int(verkuerzung.currentValue) == 25 and finde(knoten, "0,25", R.ROLE_LABEL) is not None,
               "'Verkürzung' kept at 0,25")
        pruefe(rot.getState().contains(R.STATE_CHECKED), "'rote Polygone' still checked")

        # Drawn anew for the new size: the first polygon's top corner where the
        # geometry puts it, (c + offset, c - r) in the drawing area.
        b, h = groesse(figur)
        massstab = min(b / 400, h / 400)
        c = round(200 * massstab)
        r = min(b // 2 - 30, h // 2 - 30)
        versatz = int((b // 2 - c) / 50) * 50
        bild = os.path.join(ordner, "maximiert.png")
        e = figur.queryComponent().getExtents(R.DESKTOP_COORDS)

        def blau_oben():
            x(["import", "-window", "root", "-crop",
               f"5x5+{e.x + c + versatz - 2}+{e.y + c - r - 2}", bild], umgebung)
            farben = x(["convert", bild, "-format", "%c", "histogram:info:-"], umgebung)
            return "#0000FF" in farben
        pruefe(warte_auf(blau_oben, 10), "the figure is drawn for the new size")

        x(["wmctrl", "-i", "-r", kennung, "-b", "remove,maximized_vert,maximized_horz"], umgebung)
        pruefe(warte_auf(lambda: klient().get("Width") == 1001 and klient().get("Height") == 690, 10),
               f"restored to 1001 × 690 ({klient().get('Width')} × {klient().get('Height')})")
        time.sleep(0.5)
        pruefe(klient().get("Width") == 1001 and ort() == hierhin,
               f"still 1001 wide and back where the user put it ({hierhin}: {ort()})")

        # F11 there and back, as a fallback and for a projector.
        x(["xdotool", "windowactivate", "--sync", kennung], umgebung)
        x(["xdotool", "key", "--window", kennung, "F11"], umgebung)
        pruefe(warte_auf(lambda: klient().get("Width") == BREITE and klient().get("Height") == HOEHE, 10),
               "F11: full screen")
        x(["xdotool", "key", "--window", kennung, "F11"], umgebung)
        pruefe(warte_auf(lambda: klient().get("Width") == 1001 and klient().get("Height") == 690, 10),
               "F11 again: back to 1001 × 690")

        # Made as small as the window manager lets the user make it, the window
        # still shows the side panel's controls and the figure.
        if "_NET_WM_ACTION_RESIZE" in aktionen():
            x(["xdotool", "windowsize", kennung, "100", "100"], umgebung)
            pruefe(warte_auf(lambda: (klient().get("Width"), klient().get("Height")) == KLEINSTE, 10),
                   f"dragged smaller, it stops at {KLEINSTE[0]} × {KLEINSTE[1]} "
                   f"({klient().get('Width')} × {klient().get('Height')})")
            time.sleep(0.5)
            k = klient()
            innen = (k.get("Absolute upper-left X", 0), k.get("Absolute upper-left Y", 0),
                     k.get("Width", 0), k.get("Height", 0))
            knoten = list(baum(app))
            for name, rolle in [("Polygonzahl", R.ROLE_SLIDER), ("Eckenzahl", R.ROLE_SLIDER),
                                ("Verkürzung", R.ROLE_SLIDER), ("Simulation", R.ROLE_PUSH_BUTTON),
                                ("rote Polygone", R.ROLE_CHECK_BOX),
                                ("farbige Polygone", R.ROLE_CHECK_BOX), ("Beschreibung", None),
                                ("Figur", None)]:
                teil = finde(knoten, name, rolle)
                a = teil.queryComponent().getExtents(R.DESKTOP_COORDS) if teil else None
                pruefe(a is not None and a.width > 0 and a.height > 0 and a.x >= innen[0] and
                       a.y >= innen[1] and a.x + a.width <= innen[0] + innen[2] and
                       a.y + a.height <= innen[1] + innen[3],
                       f"at the smallest size '{name}' is within the window")
            e = figur.queryComponent().getExtents(R.DESKTOP_COORDS)
            pruefe(e.width >= 300 and e.height >= 300,
                   f"at the smallest size the drawing area is {e.width} × {e.height}")

            def gezeichnet():
                x(["import", "-window", "root", "-crop", f"{e.width}x{e.height}+{e.x}+{e.y}", bild],
                  umgebung)
                farben = x(["convert", bild, "-format", "%c", "histogram:info:-"], umgebung)
                weiss = sum(int(z.split(":")[0]) for z in farben.splitlines()
                            if "#FFFFFF" in z and ":" in z)
                return e.width * e.height - weiss > 600
            pruefe(warte_auf(gezeichnet, 10), "at the smallest size the figure is drawn")

        x(["wmctrl", "-i", "-c", kennung], umgebung)
        try:
            programm.wait(10)
            pruefe(programm.returncode == 0, "closing the window ends the program")
        except subprocess.TimeoutExpired:
            pruefe(False, "closing the window ends the program")


HILFE = "Torlinen – Hilfe"
# The narrowest frame the help is given beside the main window.
HILFE_MINDESTBREITE = 400
# The header above the drawing area and the side panel beside it, in pixels.
KOPF, SEITENLEISTE = 29, 175


def hilfe_kennung(umgebung, sekunden=10):
    """The X window id of the mapped help window, or None."""
    fenster = []
    warte_auf(lambda: fenster.append(x(["xdotool", "search", "--onlyvisible", "--name", "Hilfe$"],
                                       umgebung).split()) or fenster[-1], sekunden)
    return fenster[-1][0] if fenster and fenster[-1] else None


def fenster_id(text):
    """The window ids in an xprop line of windows, as numbers."""
    return [int(t.strip(), 16) for t in text.split("#", 1)[1].split(",")] if "#" in text else []


def stapel(umgebung):
    """The managed windows from bottom to top, as the window manager stacks them."""
    return fenster_id(x(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], umgebung))


def aktiv(umgebung):
    ids = fenster_id(x(["xprop", "-root", "_NET_ACTIVE_WINDOW"], umgebung))
    return ids[0] if ids else None


def anwendung_von(programm, sekunden=30):
    """The program's application on the accessibility bus, by its process, and
    what the bus listed at the last look."""
    gefunden, gesehen = [], []

    def da():
        desktop = R.Registry.getDesktop(0)
        gesehen.clear()
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            try:
                # The process first: a program gone before may still give its name.
                prozess = a.get_process_id() if a is not None else None
                gesehen.append((a.name, prozess))
                if prozess == programm.pid and a.name == "Torlinen":
                    gefunden.append(a)
                    return True
            except Exception as fehler:
                # An application that has gone answers with an error.
                gesehen.append(str(fehler)[:60])
        return False
    return (gefunden[0] if warte_auf(da, sekunden) else None), gesehen


def angehalten(sitzung, tasten):
    """Presses `tasten` at once while the window manager is held stopped for
    half a second: as busy, it activates no window in that time."""
    wm = sitzung.fenstermanager_prozess
    wm.send_signal(signal.SIGSTOP)
    try:
        x(["xdotool", "key", *tasten], sitzung.umgebung)
        time.sleep(0.5)
    finally:
        wm.send_signal(signal.SIGCONT)


def oeffne_hilfe(kennung, app, umgebung, wie):
    """F1 in the main window; the help's window id and its accessible frame
    (where `app` is given), or Nones."""
    x(["xdotool", "windowactivate", "--sync", kennung], umgebung)
    warte_auf(lambda: aktiv(umgebung) == int(kennung), 5)
    x(["xdotool", "key", "F1"], umgebung)
    hilfe = hilfe_kennung(umgebung)
    pruefe(hilfe is not None, f"{wie}: F1 opens the help")
    if hilfe is None:
        return None, None
    transient = fenster_id(x(["xprop", "-id", hilfe, "WM_TRANSIENT_FOR"], umgebung))
    pruefe(transient == [int(kennung)], f"{wie}: the help is transient for the main window ({transient})")
    pruefe(warte_auf(lambda: gerahmt(hilfe, umgebung) is not None, 10), f"{wie}: the help is framed")
    pruefe(warte_auf(lambda: aktiv(umgebung) == int(hilfe), 5), f"{wie}: the help is active")
    if app is None:
        return hilfe, None
    warte_auf(lambda: finde(list(baum(app)), HILFE, R.ROLE_FRAME) is not None, 10)
    return hilfe, finde(list(baum(app)), HILFE, R.ROLE_FRAME)


def klick_bleibt_darunter(kennung, hilfe, wo, umgebung, wie):
    """A real click at `wo` into the main window leaves the help above it."""
    # As a user, not in the help's first moment: openbox let a click that
    # came right after it had mapped and focused the help activate nothing.
    time.sleep(1)
    x(["xdotool", "mousemove", str(wo[0]), str(wo[1]), "click", "1"], umgebung)
    pruefe(warte_auf(lambda: aktiv(umgebung) == int(kennung), 5),
           f"{wie}: the click at {wo} activates the main window {int(kennung):#x} "
           f"(active: {aktiv(umgebung) or 0:#x}, under the pointer: "
           f"{x(['xdotool', 'getmouselocation'], umgebung).strip()})")
    # A window manager that restacks late must not pass: above at every look
    # for the next two seconds.
    darueber = lambda s: int(kennung) in s and int(hilfe) in s and s.index(int(hilfe)) > s.index(int(kennung))
    ende = time.monotonic() + 2
    s = stapel(umgebung)
    while darueber(s) and time.monotonic() < ende:
        time.sleep(0.1)
        s = stapel(umgebung)
    pruefe(darueber(s), f"{wie}: after a click into the main window the help stays above it (stacking {s})")


def hilfe_daneben(breite, hoehe):
    """A screen with room beside the window: the help opens there, stays above
    the main window while a track bar there is moved and follows it; keys
    pressed at once after Esc reach the main window."""
    wie = f"{breite} × {hoehe}"
    with Sitzung(breite, hoehe) as sitzung:
        if not pruefe(sitzung.fenstermanager(FENSTERMANAGER[DESKTOP]),
                      f"{wie}: the window manager comes up"):
            return
        umgebung = sitzung.umgebung
        programm = programm_starten(sitzung)
        kennung = fenster_kennung(umgebung)
        pruefe(kennung is not None, f"{wie}: the window is mapped (the program "
               f"{'runs' if programm.poll() is None else f'ended with {programm.returncode}'})")
        app, gesehen = anwendung_von(programm) if kennung else (None, [])
        pruefe(app is not None, f"{wie}: the program {programm.pid} is on the accessibility bus "
               f"(listed: {gesehen})")
        if kennung is None or app is None:
            return
        warte_auf(lambda: gerahmt(kennung, umgebung) is not None, 10)
        time.sleep(1)
        haupt = gerahmt(kennung, umgebung)
        hilfe, frame = oeffne_hilfe(kennung, app, umgebung, wie)
        if hilfe is None or frame is None:
            return
        h = gerahmt(hilfe, umgebung)
        pruefe(h is not None and haupt[0] + haupt[2] - 1 <= h[0] and h[0] + h[2] <= breite and
               h[2] >= HILFE_MINDESTBREITE and h[1] >= 0 and h[1] + h[3] <= hoehe,
               f"{wie}: the help opens beside the main window, on the screen "
               f"(main window {haupt}, help {h})")

        # A track bar in the main window, clicked in its channel right of the
        # handle: the help stays above and shows the new corner count's values.
        knoten = list(baum(app))
        eckenzahl = finde(knoten, "Eckenzahl", R.ROLE_SLIDER)
        wert = eckenzahl.queryValue()
        vorher_wert = int(wert.currentValue)
        texte = [k.name for k in baum(frame)]
        e = eckenzahl.queryComponent().getExtents(R.DESKTOP_COORDS)
        # On the channel's line, where the track bar has taken clicks all along.
        wo = (e.x + e.width * 4 // 5, e.y + e.height // 3)
        klick_bleibt_darunter(kennung, hilfe, wo, umgebung, wie)
        pruefe(warte_auf(lambda: int(wert.currentValue) > vorher_wert, 5),
               f"{wie}: the click at {wo} into 'Eckenzahl' "
               f"({e.x}, {e.y}, {e.width} × {e.height}) moved it "
               f"({vorher_wert} → {int(wert.currentValue)})")
        pruefe(warte_auf(lambda: [k.name for k in baum(frame)] != texte, 5),
               f"{wie}: the help's values follow the track bar")

        # Esc in the help and at once an arrow key: the focused track bar takes
        # it. The pointer rests on the help, as a reader's does: once the help
        # has gone it points at no window, and nothing sends the key to the
        # main window but the program itself.
        x(["xdotool", "windowactivate", "--sync", hilfe], umgebung)
        hx, hy, hb, hh = gerahmt(hilfe, umgebung)
        x(["xdotool", "mousemove", str(hx + hb // 2), str(hy + hh // 2)], umgebung)
        pruefe(warte_auf(lambda: aktiv(umgebung) == int(hilfe), 5), f"{wie}: the help activated again")
        schritt = int(wert.currentValue)
        angehalten(sitzung, ["Escape", "Right"])
        pruefe(warte_auf(lambda: hilfe_kennung(umgebung, 0) is None, 5), f"{wie}: Esc closes the help")
        pruefe(warte_auf(lambda: int(wert.currentValue) == schritt + 1, 5),
               f"{wie}: an arrow key pressed at once after Esc moves the track bar "
               f"({schritt} → {int(wert.currentValue)})")

        # F1 again, Esc and at once Ctrl+Q: the program ends.
        hilfe, frame = oeffne_hilfe(kennung, app, umgebung, f"{wie}, again")
        if hilfe is None:
            return
        angehalten(sitzung, ["Escape", "ctrl+q"])
        try:
            programm.wait(10)
            pruefe(programm.returncode == 0,
                   f"{wie}: Ctrl+Q pressed at once after Esc ends the program")
        except subprocess.TimeoutExpired:
            pruefe(False, f"{wie}: Ctrl+Q pressed at once after Esc ends the program")


def zu_kleiner_schirm(breite, hoehe, argumente):
    """A screen too small for the framed window: it opens maximised, and its
    client area and frame fill the work area."""
    wie = f"{breite} × {hoehe}" + (f" with {' '.join(argumente)}" if argumente else "")
    with Sitzung(breite, hoehe) as sitzung:
        if not pruefe(sitzung.fenstermanager(FENSTERMANAGER[DESKTOP]),
                      f"{wie}: the window manager comes up"):
            return
        umgebung = sitzung.umgebung
        programm_starten(sitzung, argumente)
        kennung = fenster_kennung(umgebung)
        pruefe(kennung is not None, f"{wie}: the window is mapped")
        if kennung is None:
            return

        def fuellt():
            g, a = gerahmt(kennung, umgebung), arbeitsflaeche(umgebung)
            return g is not None and a is not None and all(abs(u - v) <= 2 for u, v in zip(g, a))
        pruefe(warte_auf(fuellt, 10),
               f"{wie}: opened maximised, client and frame fill the work area "
               f"(frame {gerahmt(kennung, umgebung)}, work area {arbeitsflaeche(umgebung)})")
        zustand = x(["xprop", "-id", kennung, "_NET_WM_STATE"], umgebung)
        pruefe("_NET_WM_STATE_MAXIMIZED_VERT" in zustand and "_NET_WM_STATE_MAXIMIZED_HORZ" in zustand,
               f"{wie}: marked maximised")
        time.sleep(1)
        pruefe(fuellt(), f"{wie}: still filling it a second later")

        # No room beside: the help covers the side panel and not most of the
        # drawing area (the client area less the header and the side panel).
        hilfe = oeffne_hilfe(kennung, None, umgebung, wie)[0]
        if hilfe is None:
            return
        h = gerahmt(hilfe, umgebung)
        k = klient_von(kennung, umgebung)
        f = (k["Absolute upper-left X"], k["Absolute upper-left Y"] + KOPF,
             k["Width"] - SEITENLEISTE, k["Height"] - KOPF)
        ueber = max(0, min(f[0] + f[2], h[0] + h[2]) - max(f[0], h[0])) if h else f[2]
        pruefe(h is not None and h[0] + h[2] == breite and h[0] < f[0] + f[2] and
               2 * ueber < f[2] and h[1] >= 0 and h[1] + h[3] <= hoehe,
               f"{wie}: the help opens at the screen's edge over the side panel, over "
               f"{ueber} of the drawing area's {f[2]} pixels (help {h})")
        klick_bleibt_darunter(kennung, hilfe, (f[0] + f[2] // 4, f[1] + f[3] // 2), umgebung, wie)


def wayland(ordner):
    if not shutil.which("weston"):
        nicht_hier("weston is not installed")
    laufzeit = os.path.join(ordner, "laufzeit")
    os.mkdir(laufzeit, 0o700)
    umgebung = deutsch(dict(os.environ, XDG_RUNTIME_DIR=laufzeit))
    umgebung.pop("DISPLAY", None)
    # The kiosk shell makes every window fill the output: a size the compositor imposes.
    weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--shell=kiosk-shell.so",
                               f"--width={BREITE}", f"--height={HOEHE}", "--socket=torlinen-0",
                               "--idle-time=0"], env=umgebung,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not warte_auf(lambda: os.path.exists(os.path.join(laufzeit, "torlinen-0")), 15):
        weston.kill()
        nicht_hier("weston's headless backend did not start")
    programm = subprocess.Popen([PROGRAMM], env=dict(
        umgebung, WAYLAND_DISPLAY="torlinen-0", QT_QPA_PLATFORM="wayland", **ZUGANG_AN))
    try:
        app = anwendung("Torlinen")
        pruefe(app is not None, "the program starts on Qt's wayland platform")
        if app is None:
            return
        figur = finde(list(baum(app)), "Figur")
        pruefe(figur is not None and figur.description.startswith("1 Polygon mit 4 Ecken"),
               "the figure is there and described")
        pruefe(warte_auf(lambda: groesse(figur) == (BREITE - 175, HOEHE - 29), 10),
               f"the compositor's size change reaches the drawing area ({groesse(figur)})")
        time.sleep(1)
        pruefe(programm.poll() is None, "the program survives the size change")
    finally:
        beende_alle([programm, weston])


with tempfile.TemporaryDirectory() as ordner:
    if DESKTOP == "weston":
        wayland(ordner)
    else:
        x11(ordner)
        hilfe_daneben(1920, 1080)
        for (breite, hoehe), argumente in ZU_KLEIN:
            zu_kleiner_schirm(breite, hoehe, argumente)

sys.exit(pruefung.ergebnis())
