"""The built program on its own Xvfb with accessibility on, and the pieces a
screen reader's view needs: the tree of accessibles and waiting for a state.
Shared by the screen reader test and the real-window benchmark."""
import os
import subprocess
import time

import pyatspi


def baum(knoten):
    """Every accessible below `knoten`, depth first."""
    yield knoten
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            yield from baum(kind)


def finde(knoten, name, rolle=None):
    """The first of `knoten` called `name` (and of role `rolle`), or None."""
    for k in knoten:
        if k.name == name and (rolle is None or k.getRole() == rolle):
            return k
    return None


def warte_auf(bedingung, sekunden=10):
    ende = time.time() + sekunden
    while time.time() < ende:
        if bedingung():
            return True
        time.sleep(0.1)
    return False


def starte(programm, schirm="1280x900", zusaetzlich=None):
    """Starts Xvfb (of size `schirm`) and `programm` on it with accessibility
    on, with the `zusaetzlich` variables; returns both processes and the
    program's environment (for tools on the same display)."""
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{schirm}x24",
                             "-nolisten", "tcp"], stdout=subprocess.PIPE)
    anzeige = ":" + xvfb.stdout.readline().decode().strip()
    umgebung = dict(os.environ, DISPLAY=anzeige, QT_QPA_PLATFORM="xcb",
                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                    **(zusaetzlich or {}))
    umgebung.pop("WAYLAND_DISPLAY", None)
    return xvfb, subprocess.Popen([programm], env=umgebung), umgebung


def anwendung(name, sekunden=30):
    """The application called `name` on the accessibility bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    gefunden = []

    def da():
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == name:
                gefunden.append(a)
                return True
        return False

    return gefunden[0] if warte_auf(da, sekunden) else None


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


def beende(xvfb, prozess):
    beende_alle([prozess, xvfb])
