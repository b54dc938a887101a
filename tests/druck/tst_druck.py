#!/usr/bin/env python3
"""Printing as a teacher prints: the real program on its own Xvfb under openbox,
Ctrl+P, the print dialog accepted with Return, to a real CUPS server started
here with a cups-pdf queue added by lpadmin. The PDF the queue writes must be
one A4 page in vectors (no picture in it), whose rendering shows the figure's
corners where the screen has them, scaled.

Run as root: python3 tst_druck.py PROGRAM. Exits 77 (skipped) where no CUPS
server of its own can run here, and says why. The helpers come from
tests/torlinen_test (on PYTHONPATH).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from torlinen_test.anzeige import Sitzung, beende_alle
from torlinen_test.pruefung import Pruefung, ueberspringe, warte_auf as warte

PROGRAMM = sys.argv[1]
pruefung = Pruefung()
pruefe = pruefung.pruefe


def lies_ppm(pfad):
    """Width, height and the RGB bytes of a binary PPM."""
    with open(pfad, "rb") as f:
        daten = f.read()
    teile, stelle = [], 0
    while len(teile) < 4:
        while daten[stelle:stelle + 1].isspace():
            stelle += 1
        if daten[stelle:stelle + 1] == b"#":
            stelle = daten.index(b"\n", stelle) + 1
            continue
        ende = stelle
        while not daten[ende:ende + 1].isspace():
            ende += 1
        teile.append(daten[stelle:ende])
        stelle = ende
    return int(teile[1]), int(teile[2]), daten[stelle + 1:]


def blau(breite, hoehe, pixel, bereich=None):
    """The points of the blue first polygon, within `bereich` (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = bereich or (0, 0, breite, hoehe)
    punkte = []
    for y in range(y0, min(y1, hoehe)):
        zeile = pixel[3 * breite * y:3 * breite * (y + 1)]
        for x in range(x0, min(x1, breite)):
            r, g, b = zeile[3 * x], zeile[3 * x + 1], zeile[3 * x + 2]
            if b > 150 and r < 110 and g < 110:
                punkte.append((x, y))
    return punkte


def form(punkte):
    """Aspect of the bounding box, where the top corner stands across it, and
    where the left edge begins down it: what scaling keeps."""
    xs = [p[0] for p in punkte]
    ys = [p[1] for p in punkte]
    links, rechts, oben, unten = min(xs), max(xs), min(ys), max(ys)
    breite, hoehe = rechts - links, unten - oben
    spitze = sum(x for x, y in punkte if y == oben) / len([1 for x, y in punkte if y == oben])
    kante = min(y for x, y in punkte if x <= links + 1)
    return breite / hoehe, (spitze - links) / breite, (kante - oben) / hoehe, breite


if os.geteuid() != 0:
    ueberspringe("a CUPS server of its own needs root")
for werkzeug in ("cupsd", "lpadmin", "pdfimages", "pdftoppm", "Xvfb", "openbox", "xdotool", "import"):
    if not shutil.which(werkzeug):
        ueberspringe(f"{werkzeug} is not installed")
if not os.path.exists("/usr/lib/cups/backend/cups-pdf"):
    ueberspringe("the cups-pdf backend is not installed")

ordner = tempfile.mkdtemp(prefix="torlinen-druck-")
os.chmod(ordner, 0o755)
for unter in ("etc/ppd", "spool/tmp", "cache", "state", "log", "pdf"):
    os.makedirs(os.path.join(ordner, unter))
sockel = os.path.join(ordner, "cups.sock")
with open(os.path.join(ordner, "cupsd.conf"), "w") as f:
    f.write(f"Listen {sockel}\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
            "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n"
            "</Policy>\n")
with open(os.path.join(ordner, "cups-files.conf"), "w") as f:
    f.write(f"ServerRoot {ordner}/etc\nRequestRoot {ordner}/spool\nTempDir {ordner}/spool/tmp\n"
            f"CacheDir {ordner}/cache\nStateDir {ordner}/state\nServerBin /usr/lib/cups\n"
            f"DataDir /usr/share/cups\nAccessLog {ordner}/log/access_log\n"
            f"ErrorLog {ordner}/log/error_log\nPageLog {ordner}/log/page_log\n"
            "SystemGroup root\nFileDevice Yes\n")
# cups-pdf takes its settings from /etc/cups by the name in the queue's
# address: one of this run's own, so that runs at the same time (other build
# folders, other checkouts) do not send each other's pages elsewhere.
warteschlange = f"torlinentest{os.getpid()}"
einstellung = f"/etc/cups/cups-pdf-{warteschlange}.conf"
with open(einstellung, "w") as f:
    f.write(f"Out {ordner}/pdf\nAnonDirName {ordner}/pdf\nLabel 0\n")

cupsd = None
umgebung = dict(os.environ, CUPS_SERVER=sockel, QT_QPA_PLATFORM="xcb")
umgebung.pop("WAYLAND_DISPLAY", None)
try:
    cupsd = subprocess.Popen(["cupsd", "-f", "-c", f"{ordner}/cupsd.conf", "-s", f"{ordner}/cups-files.conf"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not warte(lambda: os.path.exists(sockel) or cupsd.poll() is not None, 10) or cupsd.poll() is not None:
        ueberspringe("cupsd does not start on this machine")
    ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"
    for befehl in (["lpadmin", "-p", "Torlinen-PDF", "-E", "-v", f"cups-pdf:/{warteschlange}", "-P", ppd],
                   ["lpadmin", "-d", "Torlinen-PDF"]):
        ergebnis = subprocess.run(befehl, env=umgebung, capture_output=True, text=True)
        pruefe(ergebnis.returncode == 0, "queue: " + " ".join(befehl[:3]) + " " + ergebnis.stderr.strip())

    with Sitzung(1280, 900, dazu={"CUPS_SERVER": sockel, "QT_QPA_PLATFORM": "xcb"},
                 stderr=subprocess.DEVNULL) as sitzung:
        umgebung = sitzung.umgebung
        sitzung.fenstermanager(["openbox"])
        sitzung.starte([PROGRAMM, "--eckenzahl", "6"], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

        def xdotool(*argumente):
            return subprocess.run(["xdotool", *argumente], env=umgebung, capture_output=True, text=True,
                                  timeout=20).stdout.split()

        fenster = xdotool("search", "--sync", "--name", "^Numerikon: Torlinen$")[0]
        xdotool("windowactivate", "--sync", fenster)
        time.sleep(0.5)
        subprocess.run(["import", "-window", fenster, "-depth", "8", f"{ordner}/schirm.ppm"], env=umgebung,
                       check=True)
        # The drawing area: below the 27-pixel header, left of the 175-pixel side panel.
        schirm = form(blau(*lies_ppm(f"{ordner}/schirm.ppm"), (0, 27, 826, 688)))

        xdotool("key", "ctrl+p")
        pruefe(warte(lambda: bool(xdotool("search", "--name", "^(Drucken|Print)$")), 15), "Ctrl+P opens the print dialog")
        time.sleep(1)
        xdotool("key", "Return")
        def fertig():
            # cups-pdf writes the file in place: complete once poppler reads it.
            for name in os.listdir(f"{ordner}/pdf"):
                if name.endswith(".pdf") and subprocess.run(
                        ["pdfinfo", os.path.join(ordner, "pdf", name)], capture_output=True).returncode == 0:
                    return True
            return False

        pruefe(warte(fertig, 30), "the queue writes the printed page")
        time.sleep(1)
        dateien = [n for n in os.listdir(f"{ordner}/pdf") if n.endswith(".pdf")]
        if dateien:
            pdf = os.path.join(ordner, "pdf", dateien[0])
            bilder = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True).stdout.splitlines()
            pruefe(len(bilder) == 2, f"the page holds no picture, only vectors ({len(bilder) - 2} images)")
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
            pruefe("Pages:           1" in info and "(A4)" in info, "one A4 page")
            subprocess.run(["pdftoppm", "-r", "100", pdf, f"{ordner}/seite"], capture_output=True, check=True)
            seite = lies_ppm(f"{ordner}/seite-1.ppm")
            papier = form(blau(*seite))
            pruefe(all(abs(a - b) < 0.03 for a, b in zip(schirm[:3], papier[:3])),
                   f"the first polygon's corners stand as on the screen, scaled (screen {schirm[:3]}, paper {papier[:3]})")
            pruefe(papier[3] > 2 * schirm[3] * 100 / 96 * 0.3 and papier[3] > seite[0] / 2,
                   f"the figure is as large as the page allows ({papier[3]} of {seite[0]} pixels across)")
finally:
    if cupsd is not None:
        beende_alle([cupsd])
    os.remove(einstellung)
    shutil.rmtree(ordner, ignore_errors=True)

sys.exit(pruefung.ergebnis())
