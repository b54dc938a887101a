#!/usr/bin/env python3
"""What a screen reader sees of the real program: its accessible tree over
AT-SPI, after start-up and after a few changes made with keys and clicks.

Run inside its own session bus: dbus-run-session -- python3 tst_zugang.py PROGRAM
It starts its own Xvfb. The helpers come from tests/torlinen_test (on PYTHONPATH).
"""
import subprocess
import sys

import pyatspi

from torlinen_test.atspi import ProgrammMitZugang, anwendung as anwendung_namens, baum, finde
from torlinen_test.pruefung import Pruefung, warte_auf

PROGRAMM = sys.argv[1]
pruefung = Pruefung()
pruefe = pruefung.pruefe


def wert(knoten):
    try:
        return knoten.queryValue().currentValue
    except NotImplementedError:
        return None


def lies(anwendung):
    return list(baum(anwendung))


with ProgrammMitZugang(PROGRAMM) as sitzung:
    umgebung = sitzung.umgebung
    anwendung = anwendung_namens("Torlinen")
    pruefe(anwendung is not None, "the program is on the accessibility bus as 'Torlinen'")
    if anwendung is None:
        sys.exit(1)
    warte_auf(lambda: finde(lies(anwendung), "Numerikon: Torlinen") is not None)
    alle = lies(anwendung)
    R = pyatspi

    pruefe(finde(alle, "Numerikon: Torlinen", R.ROLE_FRAME) is not None, "window named by its caption")
    for name, w in (("Polygonzahl", 1), ("Eckenzahl", 4), ("Verkürzung", 10)):
        balken = finde(alle, name, R.ROLE_SLIDER)
        pruefe(balken is not None, f"track bar named '{name}'")
        if balken is not None:
            pruefe(wert(balken) == w, f"'{name}' reads {w} (got {wert(balken)})")
    verkuerzung = finde(alle, "Verkürzung", R.ROLE_SLIDER)
    pruefe(verkuerzung is not None and verkuerzung.description == "0,1",
           "'Verkürzung' is described as the screen shows it, '0,1'")
    for name in ("Polygonzahl ändern", "Eckenzahl ändern", "Verkürzung ändern",
                 "Verzögerung ändern", "Schrittweite ändern"):
        knopf = finde(alle, name, R.ROLE_PUSH_BUTTON)
        pruefe(knopf is not None, f"spin button '{name}' is a button")
        if knopf is not None:
            aktion = knopf.queryAction()
            namen = [(aktion.getName(i), aktion.getDescription(i)) for i in range(aktion.nActions)]
            pruefe(namen == [("Increase", "erhöhen"), ("Decrease", "verringern")],
                   f"'{name}' offers increase (erhöhen) and decrease (verringern) (got {namen})")
    pruefe(finde(alle, "Beschreibung", R.ROLE_HEADING) is not None, "'Beschreibung' is a heading")
    # Nothing hidden is there: not the edit box group the lesson hides, nor anything in it.
    versteckt = [f"{k.name or '?'} ({k.getRoleName()})" for k in alle
                 if not k.getState().contains(R.STATE_VISIBLE)]
    pruefe(not versteckt, f"no hidden widget in the tree (got {versteckt[:6]})")
    for name, w in (("Verzögerung", 1), ("Schrittweite", 1)):
        feld = finde(alle, name, R.ROLE_SPIN_BUTTON)
        pruefe(feld is not None, f"spin edit named '{name}'")
        if feld is not None:
            pruefe(wert(feld) == w, f"'{name}' reads {w} (got {wert(feld)})")
    pruefe(finde(alle, "Simulation", R.ROLE_PUSH_BUTTON) is not None, "button 'Simulation'")
    for name in ("rote Polygone", "farbige Polygone"):
        haken = finde(alle, name, R.ROLE_CHECK_BOX)
        pruefe(haken is not None and not haken.getState().contains(R.STATE_CHECKED),
               f"check box '{name}', not checked")
    beschreibung = finde(alle, "Beschreibung", R.ROLE_TEXT)
    pruefe(beschreibung is not None, "description text named 'Beschreibung'")
    if beschreibung is not None:
        text = beschreibung.queryText().getText(0, -1)
        pruefe(text.startswith("Torlinen") and "Rollbalken" in text, "description reads the lesson text")
    figur = finde(alle, "Figur")
    pruefe(figur is not None, "drawing area named 'Figur'")
    if figur is not None:
        pruefe(figur.description == "1 Polygon mit 4 Ecken, Verkürzung 0,1",
               f"drawing area described (got '{figur.description}')")

    # A few changes, as a user makes them: keys on the focused first track bar,
    # a click on a check box.
    fenster = subprocess.run(["xdotool", "search", "--name", "^Numerikon: Torlinen$"], env=umgebung,
                             capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", fenster], env=umgebung)
    subprocess.run(["xdotool", "key", "--window", fenster, "Right", "Right", "Prior"], env=umgebung)
    subprocess.run(["xdotool", "mousemove", "--window", fenster, "848", "290", "click", "1"],
                   env=umgebung)
    polygonzahl = finde(lies(anwendung), "Polygonzahl", R.ROLE_SLIDER)
    pruefe(warte_auf(lambda: wert(polygonzahl) == 8), f"'Polygonzahl' reads 8 after three keys (got {wert(polygonzahl)})")
    farbig = finde(lies(anwendung), "farbige Polygone", R.ROLE_CHECK_BOX)
    pruefe(warte_auf(lambda: farbig.getState().contains(R.STATE_CHECKED)), "'farbige Polygone' checked after a click")
    figur = finde(lies(anwendung), "Figur")
    pruefe(warte_auf(lambda: figur.description == "8 Polygone mit 4 Ecken, Verkürzung 0,1, farbig"),
           f"drawing area described anew (got '{figur.description}')")

    # A switch user presses a spin button through its action.
    knopf = finde(lies(anwendung), "Polygonzahl ändern", R.ROLE_PUSH_BUTTON).queryAction()
    knopf.doAction(0)
    pruefe(warte_auf(lambda: wert(polygonzahl) == 9), f"'erhöhen' on 'Polygonzahl ändern' gives 9 (got {wert(polygonzahl)})")
    knopf.doAction(1)
    knopf.doAction(1)
    pruefe(warte_auf(lambda: wert(polygonzahl) == 7), f"'verringern' twice gives 7 (got {wert(polygonzahl)})")

    # F1 opens the help, a window of its own whose headings and text a screen reader reads.
    subprocess.run(["xdotool", "key", "--window", fenster, "F1"], env=umgebung)
    pruefe(warte_auf(lambda: finde(lies(anwendung), "Torlinen – Hilfe", R.ROLE_FRAME) is not None),
           "F1 opens a window 'Torlinen – Hilfe'")
    hilfe = list(baum(finde(lies(anwendung), "Torlinen – Hilfe", R.ROLE_FRAME)))
    ueberschriften = [k.name for k in hilfe if k.getRole() == R.ROLE_HEADING]
    pruefe(ueberschriften[:3] == ["Auf einen Blick", "Bedienung", "Die drei Schieberegler"] and
           {"Warum Spiralen entstehen", "Schritt 1: Quadrate", "Schritt 2: Vielecke",
            "Schritt 3, über die Schule hinaus: komplexe Zahlen", "Probier es aus",
            "Werte deiner Einstellung"} <= set(ueberschriften),
           f"the help's headings are read as headings (got {ueberschriften})")
    # The contents: a link for each heading after it, named by the heading.
    verweise = [k.name for k in hilfe if k.getRole() == R.ROLE_LINK]
    pruefe(verweise == ueberschriften[1:], f"the contents are read as links to the headings (got {verweise})")
    formeln = [k for k in hilfe if k.description == "Formel"]
    pruefe(len(formeln) >= 8 and all(k.name and "<" not in k.name for k in formeln),
           f"the help's formulas are described as formulas and named in words ({len(formeln)} found)")
    pruefe(finde(formeln, "q gleich s Strich geteilt durch s gleich der Wurzel aus der Summe von f zum Quadrat "
                          "und dem Quadrat von eins minus f")
           is not None, "the shrink factor's formula is read in words, its brackets too")
    pruefe(any("Tangens phi gleich f geteilt durch die Differenz eins minus f" in (k.name or "") and
               "φ" not in k.name for k in hilfe),
           "a formula inside a paragraph is read by its spoken form")
    pruefe(any("logarithmische Spirale" in (k.name or "") and "<b>" not in k.name for k in hilfe),
           "the help's text is read as plain text")
    pruefe(finde(hilfe, "6,34°") is not None or finde(hilfe, "−6,34°") is not None or
           any((k.name or "").endswith("°") for k in hilfe), "the turning angle of the current figure is read")

    # An exercise's answer field: reached, typed into with keys, checked with
    # Enter; the feedback is in the tree by name, and the field that keeps
    # the keys is described by it.
    felder = [k for k in hilfe if k.name == "q" and k.getRole() in (R.ROLE_ENTRY, R.ROLE_TEXT)]
    pruefe(len(felder) == 1, f"the first exercise's field 'q' is an entry ({len(felder)} found)")
    if felder:
        felder[0].queryComponent().grabFocus()
        pruefe(warte_auf(lambda: felder[0].getState().contains(R.STATE_FOCUSED)), "the field 'q' takes the focus")
        subprocess.run(["xdotool", "type", "--delay", "20", "abc"], env=umgebung)
        subprocess.run(["xdotool", "key", "Return"], env=umgebung)
        zahl = "Gib eine Zahl ein, zum Beispiel 12,5."
        pruefe(warte_auf(lambda: felder[0].description == zahl),
               f"'abc' gets the hint to type a number (got '{felder[0].description}')")
        subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], env=umgebung)
        subprocess.run(["xdotool", "type", "--delay", "20", "0,7906"], env=umgebung)
        subprocess.run(["xdotool", "key", "Return"], env=umgebung)
        pruefe(warte_auf(lambda: felder[0].description == "Richtig!"),
               f"'0,7906' is the first exercise's q (got '{felder[0].description}')")
        pruefe(finde(list(baum(finde(lies(anwendung), "Torlinen – Hilfe", R.ROLE_FRAME))), "Richtig!") is not None,
               "the feedback line is read as 'Richtig!'")

sys.exit(pruefung.ergebnis())
