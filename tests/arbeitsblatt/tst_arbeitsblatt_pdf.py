#!/usr/bin/env python3
"""The worksheet as a teacher prints it: the real program with --arbeitsblatt
under a German desktop's locale, read back with poppler's tools. Each version
is an A4 page with the tasks in the setting's numbers and a page "Lösungen"
with the answers (two recomputed by hand below), 2 × N pages for N versions,
the figure in vector lines (no raster image in the file); a wrong number of
versions, or versions without a worksheet, is refused with one German line
and exit code 2, and nothing is written.

Run: python3 tst_arbeitsblatt_pdf.py PROGRAM. The helpers come from
tests/torlinen_test (on PYTHONPATH)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from torlinen_test.gebietsschema import deutsch
from torlinen_test.pruefung import Pruefung, ueberspringe

for werkzeug in ("pdftotext", "pdfinfo", "pdfimages"):
    if shutil.which(werkzeug) is None:
        ueberspringe(f"{werkzeug} (poppler-utils) is not installed")

PROGRAMM = os.path.abspath(sys.argv[1])
UMGEBUNG = deutsch(dict(os.environ, QT_QPA_PLATFORM="offscreen"))
pruefung = Pruefung()
pruefe = pruefung.pruefe
ordner = tempfile.mkdtemp(prefix="torlinen-blatt-")


def lauf(*argumente):
    ergebnis = subprocess.run([PROGRAMM, *argumente], cwd=ordner, capture_output=True,
                              env=UMGEBUNG, timeout=120)
    return ergebnis.returncode, ergebnis.stderr.decode("utf-8", "replace")


def seiten(pfad):
    """The text of each page, as pdftotext reads it (blanks made single)."""
    text = subprocess.run(["pdftotext", pfad, "-"], capture_output=True, check=True).stdout
    return [re.sub(r"\s+", " ", s) for s in text.decode("utf-8").split("\f")[:-1]]


def info(pfad):
    aus = subprocess.run(["pdfinfo", pfad], capture_output=True, check=True, text=True).stdout
    return dict(zeile.split(":", 1) for zeile in aus.splitlines() if ":" in zeile)


# Hand-computed, the square at f = 0,25 in the standard drawing area (r = 300):
# s = 600 · sin 45° ≈ 424,3, f · s ≈ 106,1, q = √(0,25² + 0,75²) = √0,625 ≈ 0,7906,
# the first polygon under one pixel the 26th (300 · q^25 < 1).
# Version B takes f = 0,2: f · s = 0,2 · 424,3 ≈ 84,9, q = √(0,04 + 0,64) = √0,68 ≈ 0,8246.
FASSUNGEN = {
    "A": {"f": "0,25", "aufgabe": ["f = 0,25", "s ≈ 424,3", "r = 300"],
          "loesung": ["f · s in Bildpunkten = 106,1", "q = 0,7906", "Nummer des Polygons = 26"]},
    "B": {"f": "0,2", "aufgabe": ["f = 0,2", "s ≈ 424,3"],
          "loesung": ["f · s in Bildpunkten = 84,9", "q = 0,8246"]},
}

try:
    # Without versions: one sheet and its answers.
    ziel = os.path.join(ordner, "blatt.pdf")
    code, text = lauf("--eckenzahl", "4", "--verkuerzung", "0,25", "--polygonzahl", "30",
                      "--arbeitsblatt", ziel)
    pruefe(code == 0 and text == "", f"one sheet: exit code {code}, nothing said ({text!r})")
    einzeln = seiten(ziel)
    pruefe(len(einzeln) == 2, f"one sheet: two pages ({len(einzeln)})")
    pruefe("Fassung" not in "".join(einzeln), "one sheet: names no version")

    ziel = os.path.join(ordner, "fassungen.pdf")
    for n in (2, 4):
        code, text = lauf("--eckenzahl", "4", "--verkuerzung", "0,25", "--polygonzahl", "30",
                          "--farbig", "--arbeitsblatt", ziel, "--varianten", str(n))
        pruefe(code == 0 and text == "", f"{n} versions: exit code {code} ({text!r})")
        liste = seiten(ziel)
        pruefe(len(liste) == 2 * n and int(info(ziel)["Pages"]) == 2 * n,
               f"{n} versions: {2 * n} pages ({len(liste)})")
        groesse = info(ziel)["Page size"]
        pruefe("595" in groesse and "842" in groesse and "A4" in groesse,
               f"{n} versions: A4 ({groesse.strip()})")
        for i in range(n):
            name = "ABCD"[i]
            blatt, loesung = liste[2 * i], liste[2 * i + 1]
            pruefe(f"Fassung {name}" in blatt and f"Fassung {name}" in loesung,
                   f"{n} versions: pages {2 * i + 1} and {2 * i + 2} name version {name}")
            pruefe(all(w in blatt for w in ("Name:", "Klasse:", "Datum:", "Aufgabe 1",
                                            "Aufgabe 5", "Torlinen – 4 Ecken")),
                   f"{n} versions: {name}'s sheet has the fields, the tasks and the caption")
            pruefe(loesung.startswith("Lösungen") and "Lösungen" not in blatt,
                   f"{n} versions: {name}'s answers on a page of their own")
            erwartet = FASSUNGEN.get(name)
            if erwartet:
                fehlt = [w for w in erwartet["aufgabe"] if w not in blatt]
                pruefe(not fehlt and f"Verkürzung {erwartet['f']}," in blatt,
                       f"{n} versions: {name}'s tasks in its numbers (missing {fehlt})")
                fehlt = [w for w in erwartet["loesung"] if w not in loesung]
                pruefe(not fehlt, f"{n} versions: {name}'s answers recomputed by hand (missing {fehlt})")
        # Neighbours with different versions find no common answer sheet.
        antworten = [liste[2 * i + 1].split(" – ", 1)[-1] for i in range(n)]
        pruefe(len(set(antworten)) == n, f"{n} versions: every answer page differs")
        bilder = subprocess.run(["pdfimages", "-list", ziel], capture_output=True, text=True,
                                check=True).stdout.splitlines()[2:]
        pruefe(bilder == [], f"{n} versions: the figures are vectors, no raster image ({bilder})")

    # The same command again gives the same sheets.
    vorher = seiten(ziel)
    lauf("--eckenzahl", "4", "--verkuerzung", "0,25", "--polygonzahl", "30", "--farbig",
         "--arbeitsblatt", ziel, "--varianten", "4")
    pruefe(seiten(ziel) == vorher, "the same command prints the same versions again")

    # Refused: one German line, exit code 2, nothing written.
    ziel = os.path.join(ordner, "nie.pdf")
    for argumente, erwartet in (
            (["--arbeitsblatt", ziel, "--varianten", "0"], "--varianten „0“ liegt nicht zwischen 1 und 4"),
            (["--arbeitsblatt", ziel, "--varianten", "5"], "--varianten „5“ liegt nicht zwischen 1 und 4"),
            (["--arbeitsblatt", ziel, "--varianten", "abc"], "--varianten „abc“ ist keine ganze Zahl"),
            (["--arbeitsblatt", ziel, "--varianten"], "--varianten braucht einen Wert"),
            (["--varianten", "2"], "--varianten gilt nur mit --arbeitsblatt"),
            (["--arbeitsblatt", os.path.join(ordner, "nie.png")], "der Name muss auf .pdf enden"),
            (["--arbeitsblatt", ziel, "--speichern", os.path.join(ordner, "nie.png")],
             "--arbeitsblatt schreibt eine Datei für sich")):
        code, text = lauf(*argumente)
        zeilen = text.splitlines()
        pruefe(code == 2 and len(zeilen) == 1 and zeilen[0].startswith("torlinen: ") and
               erwartet in zeilen[0] and zeilen[0].endswith("."),
               f"refused {' '.join(argumente[-2:])!r}: exit code {code}, {text.strip()!r}")
        pruefe(sorted(os.listdir(ordner)) == ["blatt.pdf", "fassungen.pdf"],
               f"refused {' '.join(argumente[-2:])!r}: nothing written")
finally:
    shutil.rmtree(ordner, ignore_errors=True)

sys.exit(pruefung.ergebnis())
