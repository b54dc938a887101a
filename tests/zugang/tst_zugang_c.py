#!/usr/bin/env python3
"""The real program on a desktop without a German locale (LANG=C), as a screen
reader sees it: the shortening is heard as the screen shows it, and Qt's own
save dialog speaks German as the program does. A session of its own: the
accessibility bus ends with the display it was started for.

Run inside its own session bus: dbus-run-session -- python3 tst_zugang_c.py PROGRAM
"""
import subprocess
import sys

import pyatspi as R

from torlinen_test.atspi import ProgrammMitZugang, anwendung as anwendung_namens, baum, finde
from torlinen_test.pruefung import Pruefung, warte_auf

PROGRAMM = sys.argv[1]
pruefung = Pruefung()
pruefe = pruefung.pruefe


def lies(anwendung):
    return list(baum(anwendung))


with ProgrammMitZugang(PROGRAMM, zusaetzlich={"LANG": "C"},
                       argumente=["--eckenzahl", "6", "--verkuerzung", "0,05"]) as sitzung:
    umgebung = sitzung.umgebung
    anwendung = anwendung_namens("Torlinen")
    pruefe(anwendung is not None, "the program is on the accessibility bus")
    if anwendung is None:
        sys.exit(pruefung.ergebnis())
    warte_auf(lambda: finde(lies(anwendung), "Verkürzung", R.ROLE_SLIDER) is not None)
    verkuerzung = finde(lies(anwendung), "Verkürzung", R.ROLE_SLIDER)
    pruefe(verkuerzung is not None and verkuerzung.description == "0,05",
           f"'Verkürzung' is described as '0,05' (got "
           f"'{verkuerzung.description if verkuerzung else None}')")
    figur = finde(lies(anwendung), "Figur")
    pruefe(figur is not None and figur.description == "1 Polygon mit 6 Ecken, Verkürzung 0,05",
           f"the drawing area is described with 0,05 (got '{figur.description if figur else None}')")
    fenster = subprocess.run(["xdotool", "search", "--name", "^Numerikon: Torlinen$"], env=umgebung,
                             capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", fenster], env=umgebung)
    subprocess.run(["xdotool", "key", "--window", fenster, "ctrl+s"], env=umgebung)
    pruefe(warte_auf(lambda: finde(lies(anwendung), "Figur speichern", R.ROLE_DIALOG) is not None),
           "Ctrl+S opens the dialog 'Figur speichern'")
    dialog = finde(lies(anwendung), "Figur speichern", R.ROLE_DIALOG)
    knoepfe = {k.name for k in baum(dialog) if k.getRole() == R.ROLE_PUSH_BUTTON} if dialog else set()
    pruefe({"Speichern", "Abbrechen"} <= knoepfe and not {"Save", "Cancel"} & knoepfe,
           f"the dialog's buttons are German (got {sorted(knoepfe)})")

sys.exit(pruefung.ergebnis())
