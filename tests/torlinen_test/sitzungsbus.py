"""Runs a test in a session bus of its own, with a runtime folder of its own:
    python3 -m torlinen_test.sitzungsbus SCRIPT ARGUMENTS...
AT-SPI's bus launcher puts its socket in the user's runtime folder (without
XDG_RUNTIME_DIR in ~/.cache/at-spi), named only by the display's number, so
two tests at once whose Xvfbs took the same number one after the other would
share one accessibility bus and see each other's programs, or none of
their own. The folder goes when the test ends; its exit status is the test's."""
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) < 2:
        print("usage: python3 -m torlinen_test.sitzungsbus SCRIPT ARGUMENTS...", file=sys.stderr)
        return 2
    laufzeit = tempfile.mkdtemp(prefix="torlinen-laufzeit-")
    os.chmod(laufzeit, 0o700)
    try:
        umgebung = dict(os.environ, XDG_RUNTIME_DIR=laufzeit)
        return subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv[1:]],
                              env=umgebung).returncode
    finally:
        shutil.rmtree(laufzeit, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
