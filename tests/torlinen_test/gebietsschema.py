"""The locale the program's users run it in: a German desktop sets LANG to
de_DE.UTF-8 and nothing that overrides it. A locale the C library does not
have falls back to C without a word, and a test would then try nothing: so
a missing one ends the test as failed, never as skipped."""
import os
import subprocess
import sys

DEUTSCH = "de_DE.UTF-8"
# Variables that would win over LANG.
VORRANGIG = ("LC_ALL", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES", "LC_CTYPE", "LANGUAGE")


def pruefe_vorhanden(name=DEUTSCH):
    """Ends the test with exit code 1 unless the C library has the locale `name`."""
    ergebnis = subprocess.run(["locale", "decimal_point"], env=dict(os.environ, LC_ALL=name),
                              capture_output=True, text=True)
    if ergebnis.returncode != 0 or ergebnis.stderr.strip():
        print(f"FAIL the locale {name} is not installed (Debian's locales-all, script/bootstrap): "
              f"{ergebnis.stderr.strip()}", flush=True)
        sys.exit(1)


def deutsch(umgebung):
    """`umgebung` as a German desktop's."""
    pruefe_vorhanden()
    umgebung = dict(umgebung, LANG=DEUTSCH)
    for name in VORRANGIG:
        umgebung.pop(name, None)
    return umgebung
