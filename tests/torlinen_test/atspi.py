"""The program as a screen reader sees it, over AT-SPI: the tree of
accessibles, the application on the bus, and the program on a display of its
own with accessibility on. Needs a session bus (dbus-run-session) and pyatspi."""
import pyatspi

from torlinen_test.anzeige import Sitzung
from torlinen_test.pruefung import warte_auf

# What makes Qt put a program on the accessibility bus without a desktop asking.
ZUGANG_AN = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"}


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


class ProgrammMitZugang(Sitzung):
    """Xvfb (of size `schirm`, "BREITExHOEHE") and `programm` on it on the xcb
    platform with accessibility on, with the `zusaetzlich` variables and the
    command line's `argumente`; as a context manager both end with the block.
    `programm` is the process."""

    def __init__(self, programm, schirm="1280x900", zusaetzlich=None, argumente=()):
        breite, hoehe = schirm.split("x")
        super().__init__(breite, hoehe, dazu=dict(QT_QPA_PLATFORM="xcb", **ZUGANG_AN,
                                                  **(zusaetzlich or {})))
        self.programm = self.starte([programm, *argumente])
