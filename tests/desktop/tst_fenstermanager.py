#!/usr/bin/env python3
"""The real program under a real window manager (or a Wayland compositor), as
users run it. For one desktop named on the command line:

  openbox | xfwm4 | metacity | mutter   Xvfb with that window manager
  weston                                weston's headless backend with its kiosk
                                        shell, the program on Qt's wayland platform

X11: the actions the window manager offers, the frame centred on the screen, a
maximise requested through the window manager while a sweep runs (the drawing
area grows and is drawn anew, the sweep stops, the user's settings stay),
restoring to where the user had moved it, F11 there and back, the smallest size
where the window manager lets the window be resized (the side panel and the
figure still shown), and closing. Then on screens too small for the window (a
1280 × 720 projector; 1920 × 1080 with --groesse 1900x1000): it opens maximised
and really fills the work area, client and frame. Wayland: the program starts,
draws, and survives the compositor's size change.

Run inside its own session bus:
    dbus-run-session -- python3 tst_fenstermanager.py DESKTOP PROGRAM
A desktop that cannot run here is reported in one line and the test exits 77
(skipped), never as passed. The helpers come from tests/torlinen_test (on PYTHONPATH).
"""
import os
import shutil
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

        # The user's settings and a running sweep.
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
               "the sweep runs")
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
               "the size change stopped the sweep")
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
        for (breite, hoehe), argumente in ZU_KLEIN:
            zu_kleiner_schirm(breite, hoehe, argumente)

sys.exit(pruefung.ergebnis())
