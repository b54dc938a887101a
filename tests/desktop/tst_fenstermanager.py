#!/usr/bin/env python3
"""The real program under a real window manager (or a Wayland compositor), as
users run it. For one desktop named on the command line:

  openbox | xfwm4 | metacity | mutter   Xvfb with that window manager
  weston                                weston's headless backend with its kiosk
                                        shell, the program on Qt's wayland platform

X11: the actions the window manager offers, the frame centred on the screen, a
maximise requested through the window manager while a sweep runs (the drawing
area grows and is drawn anew, the sweep stops, the user's settings stay),
restoring to where the user had moved it, F11 there and back, and closing. Wayland: the program starts,
draws, and survives the compositor's size change.

Run inside its own session bus:
    dbus-run-session -- python3 tst_fenstermanager.py DESKTOP PROGRAM
A desktop that cannot run here is reported in one line and the test exits 77
(skipped), never as passed.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "zugang"))
from atspi_fenster import anwendung, baum, beende_alle, finde, warte_auf, x  # noqa: E402

DESKTOP, PROGRAMM = sys.argv[1], sys.argv[2]
BREITE, HOEHE = 1280, 900
R = pyatspi
fehler = []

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


def pruefe(bedingung, text):
    print(("ok   " if bedingung else "FAIL ") + f"{DESKTOP}: {text}")
    if not bedingung:
        fehler.append(text)


def nicht_hier(grund):
    print(f"skipped: {DESKTOP} cannot run here: {grund}")
    sys.exit(77)


def groesse(knoten):
    e = knoten.queryComponent().getExtents(R.DESKTOP_COORDS)
    return e.width, e.height


def x11(ordner):
    if not shutil.which(DESKTOP):
        nicht_hier(f"{DESKTOP} is not installed")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{BREITE}x{HOEHE}x24",
                             "-nolisten", "tcp"], stdout=subprocess.PIPE)
    anzeige = ":" + xvfb.stdout.readline().decode().strip()
    umgebung = dict(os.environ, DISPLAY=anzeige)
    umgebung.pop("WAYLAND_DISPLAY", None)
    umgebung.pop("QT_QPA_PLATFORM", None)
    wm_befehl = {
        "openbox": ["openbox"],
        "xfwm4": ["xfwm4", "--compositor=off"],
        "metacity": ["metacity", "--no-composite"],
        "mutter": ["mutter", "--x11", "--replace"],
    }[DESKTOP]
    wm = subprocess.Popen(wm_befehl, env=umgebung, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    prozesse = [xvfb, wm]
    if not warte_auf(lambda: "window id" in x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                              umgebung), 15):
        for p in prozesse:
            p.kill()
        nicht_hier("no window manager came up on the display")

    umgebung_programm = dict(umgebung, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    programm = subprocess.Popen([PROGRAMM], env=umgebung_programm)
    prozesse.insert(0, programm)
    try:
        fenster = []
        warte_auf(lambda: fenster.append(x(["xdotool", "search", "--name",
                                             "^Numerikon: Torlinen$"], umgebung).split()) or
                  fenster[-1], 20)
        pruefe(bool(fenster and fenster[-1]), "the window is mapped")
        if not fenster or not fenster[-1]:
            return
        kennung = fenster[-1][0]

        def aktionen():
            return x(["xprop", "-id", kennung, "_NET_WM_ALLOWED_ACTIONS"], umgebung)

        def klient():
            info = x(["xwininfo", "-id", kennung], umgebung)
            werte = {}
            for zeile in info.splitlines():
                teile = zeile.strip().split(":")
                if len(teile) == 2 and teile[1].strip().lstrip("-").isdigit():
                    werte[teile[0].strip()] = int(teile[1])
            return werte

        def rahmen():
            text = x(["xprop", "-id", kennung, "_NET_FRAME_EXTENTS"], umgebung)
            if "=" not in text:
                return None
            return [int(t) for t in text.split("=")[1].split(",")]

        # The allowed actions, once the window manager has settled them.
        pruefe(warte_auf(lambda: "MAXIMIZE_HORZ" in aktionen() and "MAXIMIZE_VERT" in aktionen(),
                         10), f"maximise offered ({aktionen().strip()})")
        time.sleep(1)
        for aktion, da in ERWARTET[DESKTOP].items():
            pruefe((f"_NET_WM_ACTION_{aktion}" in aktionen()) == da,
                   f"{aktion.lower()} {'offered' if da else 'not offered'}, as this window manager allows")

        # The whole frame centred on the screen (no panels: the screen is the available area).
        def zentriert():
            k, r = klient(), rahmen()
            if not r or "Width" not in k:
                return False
            links, rechts, oben, unten = r
            rx, ry = k["Absolute upper-left X"] - links, k["Absolute upper-left Y"] - oben
            rb, rh = k["Width"] + links + rechts, k["Height"] + oben + unten
            return abs(rx - (BREITE - rb) // 2) <= 1 and abs(ry - (HOEHE - rh) // 2) <= 1
        pruefe(warte_auf(zentriert, 10), f"frame centred (client {klient()}, frame {rahmen()})")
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

        x(["wmctrl", "-i", "-c", kennung], umgebung)
        try:
            programm.wait(10)
            pruefe(programm.returncode == 0, "closing the window ends the program")
        except subprocess.TimeoutExpired:
            pruefe(False, "closing the window ends the program")
    finally:
        beende_alle(prozesse)


def wayland(ordner):
    if not shutil.which("weston"):
        nicht_hier("weston is not installed")
    laufzeit = os.path.join(ordner, "laufzeit")
    os.mkdir(laufzeit, 0o700)
    umgebung = dict(os.environ, XDG_RUNTIME_DIR=laufzeit)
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
        umgebung, WAYLAND_DISPLAY="torlinen-0", QT_QPA_PLATFORM="wayland",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1"))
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
        programm.terminate()
        programm.wait(10)
        weston.terminate()
        weston.wait(10)


with tempfile.TemporaryDirectory() as ordner:
    if DESKTOP == "weston":
        wayland(ordner)
    else:
        x11(ordner)

print(f"{DESKTOP}: {len(fehler)} failed")
sys.exit(1 if fehler else 0)
