"""Checks as the tests of the real program report them: one line per check
("ok   …" or "FAIL …"), the failures counted, and a test that cannot run here
skipped with exit code 77 and a reason, never reported as passed."""
import sys
import time


class Pruefung:
    """The checks of one test run; `vorsatz` comes before every line (the
    desktop's name where one script runs under several)."""

    def __init__(self, vorsatz=""):
        self.vorsatz = vorsatz
        self.fehler = []

    def pruefe(self, bedingung, text):
        """Reports `text` as passed or failed; returns `bedingung`, so that a
        caller can stop where later checks would make no sense."""
        print(("ok   " if bedingung else "FAIL ") + self.vorsatz + text, flush=True)
        if not bedingung:
            self.fehler.append(text)
        return bedingung

    def ergebnis(self):
        """Prints how many failed; the exit code: 1 if any did, else 0."""
        print(f"{self.vorsatz}{len(self.fehler)} failed", flush=True)
        return 1 if self.fehler else 0


def ueberspringe(grund):
    """Ends the test as skipped: CTest's SKIP_RETURN_CODE is 77."""
    print(f"skipped: {grund}", flush=True)
    sys.exit(77)


def warte_auf(bedingung, sekunden=10):
    """Whether `bedingung` came true within `sekunden`, asked every tenth of
    a second: what a busy machine needs, without a fixed wait."""
    ende = time.time() + sekunden
    while time.time() < ende:
        if bedingung():
            return True
        time.sleep(0.1)
    return False
