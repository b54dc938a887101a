#!/usr/bin/env python3
"""The real program at the scale a desktop asks for, under openbox on Xvfb, one
fresh display per row: the scale set through Xft.dpi (what a desktop set to
125 %, 150 %, 200 % writes), or through Qt's variables, or broken on purpose.

Each row checks the client size (the design's 1001 × 690 times the whole
scale), the frame centred on the screen, that the drawing area's device pixels are the 1× figure (the program's
own file of the same size) with each pixel an s × s block, and that the side
panel's text has grown with the scale; the good rows also maximise and go to
full screen and check the figure there. Last, two screens with different scales
(two RandR monitors on one Xvfb screen): the window dragged from one to the
other while a simulation runs is drawn anew at the new scale.

With "wayland" first, the same under weston instead: the program on Qt's
wayland platform on an output of scale 2 (the figure in 2 × 2 blocks, the text
drawn at the output's resolution, not enlarged), and the platform it picks
itself where XWayland is there too: the compositor's own where the output is
scaled, X11 where it is not.

    python3 tst_skalierung.py [wayland] PROGRAM
TORLINEN_TESTORDNER names a folder that keeps the pictures for a look.
Exits 77 (skipped) where the display servers or the tools are missing.
The helpers come from tests/torlinen_test (on PYTHONPATH).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from torlinen_test.anzeige import Sitzung, beende_alle, fenster_kennung, x
from torlinen_test.gebietsschema import deutsch
from torlinen_test.pruefung import Pruefung, ueberspringe, warte_auf

WAYLAND = sys.argv[1] == "wayland"
PROGRAMM = sys.argv[-1]
ENTWURF = (1001, 690)
# The drawing area in the window, in the design's pixels.
FLAECHE_OBEN, SEITENLEISTE, UNTEN = 27, 175, 2
# The side panel's first label ("Polygonzahl"), from the panel's left edge,
# and the "Simulation" button in the window. The label's strip ends above
# its track bar, whose focus ring, there at the start, would count as ink.
BESCHRIFTUNG = (14, 33, 80, 17)
SIMULATION = (912, 241)
EINSTELLUNGEN = ["--polygonzahl", "30", "--verkuerzung", "0,25", "--farbig"]
GROSS = (3840, 2160)

# name, Xft.dpi, environment, screen, expected scale, also maximise and F11.
# At 2000 dpi openbox's own title bar grows so tall that the window is
# opened maximised (the frame does not fit); the scale is still 3.
ZEILEN = [
    ("100 %", 96, {}, GROSS, 1, True),
    ("125 % stays at 1", 120, {}, GROSS, 1, True),
    ("150 % rounds to 2", 144, {}, GROSS, 2, True),
    ("200 %", 192, {}, GROSS, 2, True),
    ("300 %", 288, {}, GROSS, 3, True),
    ("Xft.dpi 1", 1, {}, GROSS, 1, False),
    ("Xft.dpi 2000: the largest that fits", 2000, {}, GROSS, 3, False),
    ("QT_SCALE_FACTOR=0", 96, {"QT_SCALE_FACTOR": "0"}, GROSS, 1, False),
    ("QT_SCALE_FACTOR=2 forces 2", 96, {"QT_SCALE_FACTOR": "2"}, GROSS, 2, False),
    ("QT_ENABLE_HIGHDPI_SCALING=0 at 200 %", 192, {"QT_ENABLE_HIGHDPI_SCALING": "0"}, GROSS, 1,
     False),
    ("QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=2", 96,
     {"QT_ENABLE_HIGHDPI_SCALING": "0", "QT_SCALE_FACTOR": "2"}, GROSS, 2, False),
    ("QT_SCREEN_SCALE_FACTORS=abc", 192, {"QT_SCREEN_SCALE_FACTORS": "abc"}, GROSS, 2, False),
    ("200 % on a screen that holds only 1", 192, {}, (1920, 1200), 1, False),
]

pruefung = Pruefung()
pruefe = pruefung.pruefe


def unterschied(a, b):
    """How many pixels of two pictures differ, as ImageMagick counts them
    ("0": none; empty where it could not compare)."""
    return subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True,
                          text=True).stderr.strip()


def tintenbreite(bild):
    """The width of the dark ink in `bild`, in its pixels (0: none)."""
    rand = subprocess.run(["convert", bild, "-colorspace", "gray", "-threshold", "50%", "-trim",
                           "-format", "%w", "info:"], capture_output=True, text=True).stdout
    return int(rand) if rand.strip().isdigit() else 0


class Anzeige(Sitzung):
    """Xvfb (kept from resetting, so that the resources stay) with openbox,
    without any of Qt's scale variables of the caller."""

    def __init__(self, breite, hoehe, dpi=None, monitore=()):
        super().__init__(breite, hoehe, noreset=True,
                         ohne=("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                               "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"))
        try:
            if dpi is not None:
                subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {dpi}\n", text=True,
                               env=self.umgebung, check=True)
            for i, monitor in enumerate(monitore):
                subprocess.run(["xrandr", "--setmonitor", *monitor, "screen" if i == 0 else "none"],
                               env=self.umgebung, capture_output=True, check=True)
        except BaseException:
            self.beende()
            raise
        self.bereit = self.fenstermanager(["openbox"])

    def starte_programm(self, umgebung):
        programm = self.starte([PROGRAMM, *EINSTELLUNGEN], dict(self.umgebung, **umgebung),
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        return programm, fenster_kennung(self.umgebung)

    def zentriert(self, kennung, schirm, s):
        """The whole frame centred on the screen, to the window's pixel (Qt
        places a window in window pixels, so at scale s the frame's odd
        device pixels leave the centre up to s device pixels off)."""
        werte = {}
        for zeile in self.x(["xwininfo", "-id", kennung]).splitlines():
            teile = zeile.strip().split(":")
            if len(teile) == 2 and teile[1].strip().lstrip("-").isdigit():
                werte[teile[0].strip()] = int(teile[1])
        text = self.x(["xprop", "-id", kennung, "_NET_FRAME_EXTENTS"])
        if "=" not in text or "Width" not in werte:
            return False
        links, rechts, oben, unten = (int(t) for t in text.split("=")[1].split(","))
        x0 = werte["Absolute upper-left X"] - links
        y0 = werte["Absolute upper-left Y"] - oben
        breite = werte["Width"] + links + rechts
        hoehe = werte["Height"] + oben + unten
        return (abs(x0 - (schirm[0] - breite) // 2) <= max(1, s) and
                abs(y0 - (schirm[1] - hoehe) // 2) <= max(1, s))

    def klient(self, kennung):
        werte = {}
        for zeile in self.x(["xwininfo", "-id", kennung]).splitlines():
            teile = zeile.strip().split(":")
            if len(teile) == 2 and teile[1].strip().lstrip("-").isdigit():
                werte[teile[0].strip()] = int(teile[1])
        return werte.get("Width"), werte.get("Height")


def logisch(anzeige, kennung, s):
    """The window's size in window pixels, rounded as Qt does."""
    b, h = anzeige.klient(kennung)
    return int(b / s + 0.5), int(h / s + 0.5)


def figur_stimmt(anzeige, kennung, s, ordner, name):
    """The drawing area in device pixels equals the 1× figure of the window's
    size, every pixel an s × s block; returns a reason when it does not. (A
    maximised window need not be a whole multiple of s: the area's last
    block may be cut by the window's edge.)"""
    b, h = anzeige.klient(kennung)
    if not b:
        return "no window"
    lb, lh = logisch(anzeige, kennung, s)
    breite, hoehe = lb - SEITENLEISTE, lh - FLAECHE_OBEN - UNTEN
    vorlage = os.path.join(ordner, f"{name}-vorlage.png")
    subprocess.run([PROGRAMM, *EINSTELLUNGEN, "--groesse", f"{breite}x{hoehe}", "--speichern",
                    vorlage], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), check=True,
                   capture_output=True)
    fenster = os.path.join(ordner, f"{name}-fenster.png")
    anzeige.x(["import", "-window", kennung, "-depth", "8", fenster])
    flaeche = os.path.join(ordner, f"{name}-flaeche.png")
    sichtbar = (min(breite * s, b), min(hoehe * s, h - FLAECHE_OBEN * s))
    anzeige.x(["convert", fenster, "-crop", f"{sichtbar[0]}x{sichtbar[1]}+0+{FLAECHE_OBEN * s}",
               "+repage", flaeche])
    # Nearest-neighbour enlargement: each design pixel an s × s block.
    erwartet = os.path.join(ordner, f"{name}-erwartet.png")
    anzeige.x(["convert", vorlage, "-sample", f"{100 * s}%", "-crop",
               f"{sichtbar[0]}x{sichtbar[1]}+0+0", "+repage", erwartet])
    anders = unterschied(flaeche, erwartet)
    return None if anders == "0" else f"{anders} device pixels differ"


def figur_wird(anzeige, kennung, s, ordner, name, sekunden=10):
    """figur_stimmt, given the time a busy machine needs to draw; the last
    reason, or None."""
    gruende = []
    warte_auf(lambda: gruende.append(figur_stimmt(anzeige, kennung, s, ordner, name)) or
              gruende[-1] is None, sekunden)
    return gruende[-1] if gruende else "not checked"


def schriftbreite(anzeige, kennung, s, ordner):
    """The width of the ink of the side panel's first label, in device pixels
    (its width, not its height: eleven letters round less than one line)."""
    bild = os.path.join(ordner, "beschriftung.png")
    links = (logisch(anzeige, kennung, s)[0] - SEITENLEISTE + BESCHRIFTUNG[0]) * s
    ys, bs, hs = (wert * s for wert in BESCHRIFTUNG[1:])
    anzeige.x(["import", "-window", kennung, "-crop", f"{bs}x{hs}+{links}+{ys}", bild])
    return tintenbreite(bild)


def maximiert(anzeige, kennung):
    return "MAXIMIZED_VERT" in anzeige.x(["xprop", "-id", kennung, "_NET_WM_STATE"])


def blockweise(anzeige, kennung, s, ordner):
    """Every s × s block of the drawing area is one colour."""
    b, h = anzeige.klient(kennung)
    breite, hoehe = (b // s - SEITENLEISTE) * s, (h // s - FLAECHE_OBEN - UNTEN) * s
    flaeche = os.path.join(ordner, "block.png")
    anzeige.x(["import", "-window", kennung, "-crop", f"{breite}x{hoehe}+0+{FLAECHE_OBEN * s}",
               "+repage", flaeche])
    grob = os.path.join(ordner, "grob.png")
    anzeige.x(["convert", flaeche, "-sample", f"{100 / s}%", "-sample", f"{100 * s}%", grob])
    anders = unterschied(flaeche, grob)
    return anders == "0"


def zeile(ordner, name, dpi, umgebung, schirm, s, ganz, einfach_breite):
    with Anzeige(*schirm, dpi=dpi) as anzeige:
        if not pruefe(anzeige.bereit, f"{name}: openbox is up"):
            return einfach_breite
        programm, kennung = anzeige.starte_programm(umgebung)
        if not pruefe(kennung is not None, f"{name}: the window is mapped"):
            return einfach_breite
        soll = (ENTWURF[0] * s, ENTWURF[1] * s)
        pruefe(warte_auf(lambda: anzeige.klient(kennung) == soll or
                         dpi == 2000 and maximiert(anzeige, kennung), 10),
               f"{name}: client {soll[0]} × {soll[1]} ({anzeige.klient(kennung)})")
        if not maximiert(anzeige, kennung):
            pruefe(warte_auf(lambda: anzeige.zentriert(kennung, schirm, s), 10),
                   f"{name}: the frame centred on the screen")
        grund = figur_wird(anzeige, kennung, s, ordner, "start")
        pruefe(grund is None, f"{name}: the figure in {s} × {s} blocks of the 1× figure ({grund})")
        breite = schriftbreite(anzeige, kennung, s, ordner)
        if einfach_breite is None:
            einfach_breite = breite
        pruefe(breite > 0 and abs(breite - s * einfach_breite) <= 0.1 * s * einfach_breite,
               f"{name}: the side panel's text {breite} px wide, {s} × {einfach_breite}")
        if ganz:
            anzeige.x(["wmctrl", "-i", "-r", kennung, "-b", "add,maximized_vert,maximized_horz"])
            pruefe(warte_auf(lambda: (anzeige.klient(kennung)[0] or 0) > soll[0], 10),
                   f"{name}: maximised ({anzeige.klient(kennung)})")
            grund = figur_wird(anzeige, kennung, s, ordner, "maximiert")
            pruefe(grund is None, f"{name}: maximised, the figure for the new size ({grund})")
            anzeige.x(["wmctrl", "-i", "-r", kennung, "-b", "remove,maximized_vert,maximized_horz"])
            pruefe(warte_auf(lambda: anzeige.klient(kennung) == soll, 20),
                   f"{name}: restored ({anzeige.klient(kennung)})")
            anzeige.x(["xdotool", "windowactivate", "--sync", kennung])
            anzeige.x(["xdotool", "key", "--window", kennung, "F11"])
            pruefe(warte_auf(lambda: anzeige.klient(kennung) == schirm, 10),
                   f"{name}: F11, full screen ({anzeige.klient(kennung)})")
            grund = figur_wird(anzeige, kennung, s, ordner, "vollbild")
            pruefe(grund is None, f"{name}: full screen, the figure for the new size ({grund})")
        pruefe(programm.poll() is None, f"{name}: the program runs")
        anzeige.beende()
        warnungen = [z for z in programm.stderr.read().splitlines()
                     if z.strip() and "XDG_RUNTIME_DIR" not in z]
        pruefe(not warnungen, f"{name}: nothing alarming on the terminal ({warnungen[:3]})")
        return einfach_breite


def zwei_schirme(ordner):
    # Left 1920 × 1200 at 1, right 2560 × 1600 at 2.
    name = "two screens"
    with Anzeige(4480, 1600, monitore=[("LINKS", "1920/508x1200/318+0+0"),
                                       ("RECHTS", "2560/677x1600/423+1920+0")]) as anzeige:
        if not pruefe(anzeige.bereit, f"{name}: openbox is up"):
            return
        programm, kennung = anzeige.starte_programm({"QT_SCREEN_SCALE_FACTORS": "RECHTS=2"})
        if not pruefe(kennung is not None, f"{name}: the window is mapped"):
            return
        pruefe(warte_auf(lambda: anzeige.klient(kennung) == ENTWURF, 10),
               f"{name}: on the left at 1 ({anzeige.klient(kennung)})")
        links = schriftbreite(anzeige, kennung, 1, ordner)
        anzeige.x(["xdotool", "mousemove", "--window", kennung, *map(str, SIMULATION), "click", "1"])
        time.sleep(0.5)
        anzeige.x(["xdotool", "windowmove", kennung, "2100", "80"])
        pruefe(warte_auf(lambda: anzeige.klient(kennung) == (2002, 1380), 10),
               f"{name}: dragged to the right during a simulation, 2002 × 1380 ({anzeige.klient(kennung)})")
        time.sleep(0.5)
        pruefe(blockweise(anzeige, kennung, 2, ordner),
               f"{name}: the simulation's figure in 2 × 2 blocks")
        # Still simulating: the figure changes from one look to the next.
        eins, zwei = (os.path.join(ordner, f"lauf{i}.png") for i in (1, 2))
        anzeige.x(["import", "-window", kennung, eins])
        time.sleep(0.3)
        anzeige.x(["import", "-window", kennung, zwei])
        anders = unterschied(eins, zwei)
        pruefe(anders not in ("0", ""), f"{name}: the simulation goes on after the move ({anders})")
        rechts = schriftbreite(anzeige, kennung, 2, ordner)
        pruefe(links > 0 and abs(rechts - 2 * links) <= 0.1 * 2 * links,
               f"{name}: the side panel's text drawn anew, {rechts} px wide, 2 × {links}")
        anzeige.x(["xdotool", "windowmove", kennung, "300", "80"])
        pruefe(warte_auf(lambda: anzeige.klient(kennung) == ENTWURF, 10),
               f"{name}: back on the left at 1 ({anzeige.klient(kennung)})")
        time.sleep(0.5)
        pruefe(blockweise(anzeige, kennung, 1, ordner), f"{name}: drawn again at 1")
        pruefe(programm.poll() is None, f"{name}: the program runs")


class Weston:
    """weston's headless backend with its desktop shell (which places a new
    window at random); `breite` × `hoehe` in window pixels."""

    def __init__(self, ordner, skalierung, breite, hoehe, xwayland=False):
        self.laufzeit = tempfile.mkdtemp(dir=ordner)
        os.chmod(self.laufzeit, 0o700)
        self.umgebung = deutsch(dict(os.environ, XDG_RUNTIME_DIR=self.laufzeit, WAYLAND_DISPLAY="wl-0"))
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"):
            self.umgebung.pop(name, None)
        self.protokoll = os.path.join(self.laufzeit, "weston.log")
        befehl = ["weston", "--backend=headless-backend.so", "--use-pixman", "--shell=desktop-shell.so",
                  f"--scale={skalierung}", f"--width={breite}", f"--height={hoehe}",
                  "--socket=wl-0", "--idle-time=0", "--debug", f"--log={self.protokoll}"]
        if xwayland:
            befehl.append("--xwayland")
        self.weston = subprocess.Popen(befehl, env=self.umgebung, cwd=self.laufzeit,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.prozesse = [self.weston]
        self.bereit = warte_auf(lambda: os.path.exists(os.path.join(self.laufzeit, "wl-0")), 15)
        self.x11 = None
        if xwayland and self.bereit:
            def anzeige():
                with open(self.protokoll, errors="replace") as f:
                    for zeile in f:
                        if "xserver listening on display" in zeile:
                            self.x11 = zeile.split()[-1]
                            return True
                return False
            self.bereit = warte_auf(anzeige, 15)

    def starte(self, umgebung, einstellungen=()):
        programm = subprocess.Popen([PROGRAMM, *einstellungen], env=dict(self.umgebung, **umgebung),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.prozesse.insert(0, programm)
        return programm

    def bildschirm(self, ziel):
        """The whole output in device pixels, through weston's screenshooter."""
        for alt in os.listdir(self.laufzeit):
            if alt.startswith("wayland-screenshot"):
                os.remove(os.path.join(self.laufzeit, alt))
        subprocess.run(["weston-screenshooter"], env=self.umgebung, cwd=self.laufzeit,
                       capture_output=True, timeout=30)
        for neu in os.listdir(self.laufzeit):
            if neu.startswith("wayland-screenshot"):
                shutil.move(os.path.join(self.laufzeit, neu), ziel)
                return True
        return False

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.beende()
        return False

    def beende(self):
        beende_alle(self.prozesse)


def blau(bild):
    """Where the pure blue of the first polygon starts in `bild` (x, y), or None."""
    rand = subprocess.run(["convert", bild, "-fill", "black", "+opaque", "#0000FF", "-trim",
                           "-format", "%X %Y", "info:"], capture_output=True, text=True).stdout
    try:
        return tuple(int(t) for t in rand.split())
    except ValueError:
        return None


def wayland(ordner):
    # The window at the design's size somewhere on the output; the figure found
    # by its first, blue polygon.
    breite, hoehe = 1400, 1000
    flaeche = (ENTWURF[0] - SEITENLEISTE, ENTWURF[1] - FLAECHE_OBEN - UNTEN)
    einstellungen = ["--polygonzahl", "30", "--verkuerzung", "0,25"]
    vorlage = os.path.join(ordner, "wayland-vorlage.png")
    subprocess.run([PROGRAMM, *einstellungen, "--speichern", vorlage],
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), check=True,
                   capture_output=True)
    texte = {}
    for s in (1, 2):
        name = f"Wayland, output scale {s}"
        with Weston(ordner, s, breite, hoehe) as weston:
            if not weston.bereit:
                ueberspringe(f"weston's headless backend did not start ({name})")
            programm = weston.starte({"QT_QPA_PLATFORM": "wayland"}, einstellungen)
            bild = os.path.join(ordner, f"wayland-{s}.png")
            erwartet = os.path.join(ordner, f"wayland-{s}-erwartet.png")
            subprocess.run(["convert", vorlage, "-sample", f"{100 * s}%", erwartet], check=True)
            innen = blau(erwartet)
            ecke = []

            def figur_stimmt():
                if not weston.bildschirm(bild):
                    return False
                aussen = blau(bild)
                if not aussen or not innen:
                    return False
                ecke[:] = [aussen[0] - innen[0], aussen[1] - innen[1]]
                teil = os.path.join(ordner, "wayland-flaeche.png")
                subprocess.run(["convert", bild, "-crop",
                                f"{flaeche[0] * s}x{flaeche[1] * s}+{ecke[0]}+{ecke[1]}",
                                "+repage", teil], check=True)
                return unterschied(teil, erwartet) == "0"
            pruefe(warte_auf(figur_stimmt, 20),
                   f"{name}: the figure in {s} × {s} blocks of the 1× figure")
            if ecke:
                texte[s] = os.path.join(ordner, f"wayland-text-{s}.png")
                xs = ecke[0] + (flaeche[0] + BESCHRIFTUNG[0]) * s
                ys = ecke[1] + (BESCHRIFTUNG[1] - FLAECHE_OBEN) * s
                subprocess.run(["convert", bild, "-crop", f"{BESCHRIFTUNG[2] * s}x"
                                f"{BESCHRIFTUNG[3] * s}+{xs}+{ys}", "+repage", texte[s]],
                               check=True)
            pruefe(programm.poll() is None, f"{name}: the program runs")
    if len(texte) == 2:
        # Drawn at the output's resolution: twice as wide, and not the 1× text
        # with its pixels doubled.
        eins, zwei = tintenbreite(texte[1]), tintenbreite(texte[2])
        pruefe(eins > 0 and abs(zwei - 2 * eins) <= 0.1 * 2 * eins,
               f"Wayland: the side panel's text {zwei} px wide at 2, {eins} at 1")
        verdoppelt = os.path.join(ordner, "wayland-text-verdoppelt.png")
        subprocess.run(["convert", texte[1], "-sample", "200%", verdoppelt], check=True)
        anders = unterschied(texte[2], verdoppelt)
        pruefe(anders not in ("0", ""), f"Wayland: the text at 2 is drawn anew, not enlarged ({anders})")

    # Both platforms on offer, none chosen: the program picks.
    if not shutil.which("Xwayland"):
        print("skipped: Xwayland is not installed, the platform choice is not checked")
        return
    for s, erwartet in ((2, "wayland"), (1, "xcb")):
        with Weston(ordner, s, breite, hoehe, xwayland=True) as weston:
            if not pruefe(weston.bereit, f"XWayland at output scale {s}: up"):
                continue
            programm = weston.starte({"DISPLAY": weston.x11})
            time.sleep(3)
            x11_fenster = x(["xdotool", "search", "--name", "^Numerikon: Torlinen$"],
                            dict(weston.umgebung, DISPLAY=weston.x11)).split()
            gewaehlt = "xcb" if x11_fenster else "wayland"
            pruefe(programm.poll() is None and gewaehlt == erwartet,
                   f"output scale {s} with XWayland there too: the program picks {gewaehlt}")


def beamer(ordner, dpi, s):
    """F3 at scale s: the window grows by the side panel's growth (175 → 263
    window pixels), the figure stays the --beamer figure of the design's
    drawing area in s × s blocks, and the side panel's first label is drawn
    half as large again, at the screen's resolution."""
    name = f"Beamer at {dpi} dpi"
    with Anzeige(*GROSS, dpi=dpi) as anzeige:
        if not pruefe(anzeige.bereit, f"{name}: openbox is up"):
            return
        programm, kennung = anzeige.starte_programm({})
        if not pruefe(kennung is not None, f"{name}: the window is mapped"):
            return
        pruefe(warte_auf(lambda: anzeige.klient(kennung) == (ENTWURF[0] * s, ENTWURF[1] * s), 10),
               f"{name}: the design's window ({anzeige.klient(kennung)})")
        vorher = schriftbreite(anzeige, kennung, s, ordner)
        anzeige.x(["xdotool", "windowactivate", "--sync", kennung])
        anzeige.x(["xdotool", "key", "--window", kennung, "F3"])
        soll = ((ENTWURF[0] + 263 - SEITENLEISTE) * s, ENTWURF[1] * s)
        pruefe(warte_auf(lambda: anzeige.klient(kennung) == soll, 10),
               f"{name}: the window {soll[0]} × {soll[1]} ({anzeige.klient(kennung)})")
        breite, hoehe = ENTWURF[0] - SEITENLEISTE, ENTWURF[1] - FLAECHE_OBEN - UNTEN
        vorlage = os.path.join(ordner, "beamer-vorlage.png")
        subprocess.run([PROGRAMM, *EINSTELLUNGEN, "--beamer", "--groesse", f"{breite}x{hoehe}",
                        "--speichern", vorlage], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                       check=True, capture_output=True)
        erwartet = os.path.join(ordner, "beamer-erwartet.png")
        anzeige.x(["convert", vorlage, "-sample", f"{100 * s}%", erwartet])
        flaeche = os.path.join(ordner, "beamer-flaeche.png")

        def gleich():
            fenster = os.path.join(ordner, "beamer-fenster.png")
            anzeige.x(["import", "-window", kennung, "-depth", "8", fenster])
            anzeige.x(["convert", fenster, "-crop",
                       f"{breite * s}x{hoehe * s}+0+{FLAECHE_OBEN * s}", "+repage", flaeche])
            return unterschied(flaeche, erwartet) == "0"
        pruefe(warte_auf(gleich, 10),
               f"{name}: the projector's figure in {s} × {s} blocks ({unterschied(flaeche, erwartet)})")
        bild = os.path.join(ordner, "beamer-beschriftung.png")
        links = (logisch(anzeige, kennung, s)[0] - 263 + BESCHRIFTUNG[0] * 3 // 2) * s
        oben = (FLAECHE_OBEN + (BESCHRIFTUNG[1] - FLAECHE_OBEN) * 3 // 2) * s
        bs, hs = BESCHRIFTUNG[2] * 3 // 2 * s, BESCHRIFTUNG[3] * 3 // 2 * s
        anzeige.x(["import", "-window", kennung, "-crop", f"{bs}x{hs}+{links}+{oben}", bild])
        gross = tintenbreite(bild)
        pruefe(vorher > 0 and abs(gross - 1.5 * vorher) <= 0.1 * 1.5 * vorher,
               f"{name}: the side panel's text {gross} px wide, 1.5 × {vorher}")
        anzeige.x(["xdotool", "key", "--window", kennung, "F3"])
        pruefe(warte_auf(lambda: anzeige.klient(kennung) == (ENTWURF[0] * s, ENTWURF[1] * s), 10),
               f"{name}: F3 again, the design's window ({anzeige.klient(kennung)})")
        pruefe(schriftbreite(anzeige, kennung, s, ordner) == vorher,
               f"{name}: F3 again, the side panel's text as before")
        pruefe(programm.poll() is None, f"{name}: the program runs")


def main():
    if WAYLAND:
        for werkzeug in ("weston", "weston-screenshooter", "convert", "compare", "xdotool"):
            if not shutil.which(werkzeug):
                ueberspringe(f"{werkzeug} is not installed")
        with tempfile.TemporaryDirectory() as ordner:
            ordner = os.environ.get("TORLINEN_TESTORDNER", ordner)
            wayland(ordner)
        return pruefung.ergebnis()
    for werkzeug in ("Xvfb", "openbox", "xrdb", "xrandr", "xdotool", "xwininfo", "wmctrl",
                     "import", "compare"):
        if not shutil.which(werkzeug):
            ueberspringe(f"{werkzeug} is not installed")
    with tempfile.TemporaryDirectory() as ordner:
        ordner = os.environ.get("TORLINEN_TESTORDNER", ordner)
        einfach_breite = None
        for name, dpi, umgebung, schirm, s, ganz in ZEILEN:
            einfach_breite = zeile(ordner, name, dpi, umgebung, schirm, s, ganz, einfach_breite)
        zwei_schirme(ordner)
        for dpi, s in ((96, 1), (192, 2)):
            beamer(ordner, dpi, s)
    return pruefung.ergebnis()


sys.exit(main())
