#!/usr/bin/env python3
"""The simulation as a user sees it: the built program in a real window on its
own Xvfb, with the accessibility bus on, simulating the heaviest figure
(200 polygons, 16 corners, 1 %) at a 1 ms delay and step 1 for a few seconds.

Ticks are read from outside, from the track bar's accessible value; processor
time from /proc, of the program and of its X server (Xvfb draws what the
program puts on the screen, as a browser's own processes do for a page).
Prints one line: "messung:" ticks_per_second cpu_percent us_per_tick
xserver_cpu_percent.

Run inside its own session bus, with tests/ on PYTHONPATH:
    PYTHONPATH=tests dbus-run-session -- python3 fenster_messung.py PROGRAM [SECONDS [SCALE]]
With SCALE the window is shown at that whole scale (QT_SCALE_FACTOR) on a
3840 × 2160 screen.
"""
import os
import sys
import time

import pyatspi

# The tests' helpers, from tests/ on PYTHONPATH (bench_fenster sets it).
from torlinen_test.atspi import ProgrammMitZugang, anwendung, baum

PROGRAMM = sys.argv[1]
SEKUNDEN = float(sys.argv[2]) if len(sys.argv) > 2 else 5.0
SKALIERUNG = sys.argv[3] if len(sys.argv) > 3 else None
MINIMUM, MAXIMUM = 1, 200


def prozesszeit(pid):
    """User and system time of the process in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        felder = f.read().rsplit(")", 1)[1].split()
    return (int(felder[11]) + int(felder[12])) / os.sysconf("SC_CLK_TCK")


def schritte(von, richtung, nach):
    """How many simulation ticks of step 1 lead from `von` (going `richtung`) to
    `nach`, and the direction after them: the fewest that fit."""
    p, d = von, richtung
    for n in range(2 * (MAXIMUM - MINIMUM) + 1):
        if p == nach:
            return n, d
        p += d
        if p >= MAXIMUM or p <= MINIMUM:
            d = -d
    raise RuntimeError(f"no simulation leads from {von} to {nach}")


def main():
    if SKALIERUNG:
        sitzung = ProgrammMitZugang(PROGRAMM, "3840x2160", {"QT_SCALE_FACTOR": SKALIERUNG})
    else:
        sitzung = ProgrammMitZugang(PROGRAMM)
    with sitzung:
        programm = sitzung.programm
        fenster = anwendung("Torlinen")
        if fenster is None:
            sys.exit("the program did not appear on the accessibility bus")
        knoten = list(baum(fenster))

        def finde(name, rolle):
            for k in knoten:
                if k.name == name and k.getRole() == rolle:
                    return k
            sys.exit(f"no {name}")

        tb1 = finde("Polygonzahl", pyatspi.ROLE_SLIDER).queryValue()
        finde("Eckenzahl", pyatspi.ROLE_SLIDER).queryValue().currentValue = 16
        finde("Verkürzung", pyatspi.ROLE_SLIDER).queryValue().currentValue = 1
        knopf = finde("Simulation", pyatspi.ROLE_PUSH_BUTTON).queryAction()
        time.sleep(0.5)

        lage, richtung, ticks = int(tb1.currentValue), 1, 0
        knopf.doAction(0)
        # Timed from the first tick seen to the last sample, so that the
        # start's own latency does not count against the pace.
        while int(tb1.currentValue) == lage:
            time.sleep(0.001)
        start = time.monotonic()
        vorher = prozesszeit(programm.pid)
        xvorher = prozesszeit(sitzung.xvfb.pid)
        while time.monotonic() - start < SEKUNDEN:
            time.sleep(0.1)  # fewer than 199 ticks apart: each reading is unambiguous
            neu = int(tb1.currentValue)
            jetzt = time.monotonic()
            n, richtung = schritte(lage, richtung, neu)
            ticks, lage = ticks + n, neu
        dauer = jetzt - start
        cpu = prozesszeit(programm.pid) - vorher
        xcpu = prozesszeit(sitzung.xvfb.pid) - xvorher
        knopf.doAction(0)
        print(f"messung: {ticks / dauer:.1f} {100 * cpu / dauer:.2f} {1e6 * cpu / max(ticks, 1):.1f} "
              f"{100 * xcpu / dauer:.2f}")


main()
