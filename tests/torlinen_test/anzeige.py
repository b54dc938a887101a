"""A display of the test's own: Xvfb, a window manager on it, and the programs
started there. `Sitzung` is a context manager: leaving its block ends every
process it started (programs first, the window manager, Xvfb last), also when
a check raises or the test is skipped."""
import os
import subprocess

from torlinen_test.gebietsschema import deutsch
from torlinen_test.pruefung import warte_auf

# The desktop's own variables that would send a program elsewhere than to this display.
FREMDE_VARIABLEN = ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")


def x(befehl, umgebung, sekunden=30):
    """The output of an X tool run against the display in `umgebung`; empty
    when it does not answer."""
    try:
        return subprocess.run(befehl, env=umgebung, capture_output=True, text=True,
                              timeout=sekunden).stdout
    except subprocess.TimeoutExpired:
        return ""


def beende_alle(prozesse):
    """Ends `prozesse` in their order: politely, and killed if they linger."""
    for p in prozesse:
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def fenster_kennung(umgebung, sekunden=20):
    """The X window id of the program's main window, once it is mapped, or None."""
    fenster = []
    warte_auf(lambda: fenster.append(x(["xdotool", "search", "--name", "^Numerikon: Torlinen$"],
                                       umgebung).split()) or fenster[-1], sekunden)
    return fenster[-1][0] if fenster and fenster[-1] else None


class Sitzung:
    """Xvfb of `breite` × `hoehe` (24 bits), the environment for programs and
    tools on it (`umgebung`: the caller's as a German desktop's, without `ohne`,
    with `dazu`), and every process started through it."""

    def __init__(self, breite, hoehe, ohne=FREMDE_VARIABLEN, dazu=None, noreset=False,
                 stderr=None):
        # -noreset keeps the server's resources (Xft.dpi) when the last client goes.
        befehl = ["Xvfb", "-displayfd", "1", *(["-noreset"] if noreset else []), "-screen", "0",
                  f"{breite}x{hoehe}x24", "-nolisten", "tcp"]
        self.prozesse = []
        # The window manager's process, once one is started.
        self.fenstermanager_prozess = None
        self.xvfb = subprocess.Popen(befehl, stdout=subprocess.PIPE, stderr=stderr)
        self.prozesse.append(self.xvfb)
        anzeige = ":" + self.xvfb.stdout.readline().decode().strip()
        self.umgebung = deutsch(dict(os.environ, DISPLAY=anzeige))
        for name in ohne:
            self.umgebung.pop(name, None)
        self.umgebung.update(dazu or {})

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.beende()
        return False

    def starte(self, befehl, umgebung=None, **popen):
        """Starts `befehl` on this display (in `umgebung`, by default the
        session's); it is ended before the window manager and Xvfb."""
        prozess = subprocess.Popen(befehl, env=self.umgebung if umgebung is None else umgebung,
                                   **popen)
        self.prozesse.insert(0, prozess)
        return prozess

    def fenstermanager(self, befehl, sekunden=15):
        """Starts the window manager `befehl`; whether it took the display
        (set _NET_SUPPORTING_WM_CHECK on the root) within `sekunden`."""
        self.fenstermanager_prozess = self.starte(befehl, stdout=subprocess.DEVNULL,
                                                  stderr=subprocess.DEVNULL)
        return warte_auf(lambda: "window id" in self.x(["xprop", "-root",
                                                        "_NET_SUPPORTING_WM_CHECK"]), sekunden)

    def x(self, befehl, sekunden=30):
        return x(befehl, self.umgebung, sekunden)

    def beende(self):
        """Ends every process of the session; again is harmless."""
        beende_alle(self.prozesse)
