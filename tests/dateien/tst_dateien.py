#!/usr/bin/env python3
"""Saving as a user meets it: the real program with --speichern (and
--animation and --arbeitsblatt, on the full and the roomy disk), run as the
ordinary user `nobody` (setpriv) and as root, over files and folders the user
protected (mode, another user's file, immutable and append-only flags, a
second name), on a read-only disk and on a full one (small tmpfs mounts of its
own), stopped by SIGTERM, SIGINT, SIGHUP or SIGQUIT while the new file is
being written, with the target swapped meanwhile, and without /proc. Every
run is under a German desktop's locale (LANG=de_DE.UTF-8).

Each case: the exit code, the one German line on standard error naming the
file, the old file byte for byte (or the new one equal to the same figure
written elsewhere), owner and mode, and nothing else in the folder, hidden
files included.

Run as root: python3 tst_dateien.py PROGRAM SPEICHERE. Exits 77 (skipped)
where it does not run as root; a case that this machine cannot make (no
append-only flag on its file system) prints why and is left out. The helpers
come from tests/torlinen_test (on PYTHONPATH).
"""
import grp
import os
import pwd
import random
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

from torlinen_test.gebietsschema import deutsch
from torlinen_test.pruefung import Pruefung, ueberspringe

if os.geteuid() != 0:
    ueberspringe("running as another user, mounting small disks and setting file flags need root")
for werkzeug in ("setpriv", "mount", "umount"):
    if shutil.which(werkzeug) is None:
        ueberspringe(f"{werkzeug} is not installed")

pruefung = Pruefung()
pruefe = pruefung.pruefe
UMGEBUNG = deutsch(dict(os.environ, QT_QPA_PLATFORM="offscreen"))
ENDSIGNALE = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT)

NOBODY = pwd.getpwnam("nobody").pw_uid
NOGROUP = grp.getgrnam("nogroup").gr_gid
try:
    USERS = grp.getgrnam("users").gr_gid
except KeyError:
    USERS = None  # the cases of a group are left out, and say so
ALT = b"die alte Figur\n"
# 200 polygons of 16 corners in colour: a PNG of about 120 KB, more than a
# small disk has left once it is nearly full, less than it holds empty.
FIGUR = ["--polygonzahl", "200", "--eckenzahl", "16", "--farbig"]
# The simulation of 12 octagons in colour as a GIF: about 135 KB, more than a
# nearly full small disk has left, less than it holds empty.
FILM = ["--polygonzahl", "12", "--eckenzahl", "8", "--farbig"]
# Four versions of the worksheet with 200 polygons of 16 corners in colour: a
# PDF of about 135 KB, more than a nearly full small disk has left, less than
# it holds empty.
BLATT = ["--polygonzahl", "200", "--eckenzahl", "16", "--farbig", "--varianten", "4"]
# A save that takes a while (about half a second): the moments to stop it.
GROSS = ["--groesse", "4000x4000", "--polygonzahl", "200", "--eckenzahl", "16"]
ENGLISCH = re.compile(r"\b(error|file|directory|denied|permission|such|space|device|read-only|"
                      r"exists|not|no|failed|cannot|invalid|full|the|of|is)\b", re.IGNORECASE)
FORMFEHLER = re.compile(r"  | \.(?!\w)| ,|\.\.|,,|\bauf (ein|eine) (Ordner|Socket|Verweis|"
                        r"Datenträger|Benutzer)\b|\bauf einen (Gerät|Pipe|Datei)\b")

# In /tmp, which every user may reach, whatever TMPDIR says.
wurzel = tempfile.mkdtemp(prefix="torlinen-dateien-", dir="/tmp")
os.chmod(wurzel, 0o755)
aufraeumen = []  # run in reverse at the end: flags off, disks unmounted

# The programs where nobody may run them, whatever the build folder allows.
werkzeuge = os.path.join(wurzel, "bin")
os.mkdir(werkzeuge)
PROGRAMM = shutil.copy(sys.argv[1], werkzeuge)
SPEICHERE = shutil.copy(sys.argv[2], werkzeuge)


def befehl(benutzer, argv):
    """`argv` as root, as nobody in no other group, or as nobody who also
    belongs to the group users."""
    if benutzer == "nobody":
        return ["setpriv", f"--reuid={NOBODY}", f"--regid={NOGROUP}", "--clear-groups"] + argv
    if benutzer == "nobody in users":
        return ["setpriv", f"--reuid={NOBODY}", f"--regid={NOGROUP}", f"--groups={USERS}"] + argv
    return argv


def ohne_ende_signale():
    """The child ends on the signals it is sent, whatever this runner ignores."""
    for s in ENDSIGNALE:
        signal.signal(s, signal.SIG_DFL)


def laeuft_als_nobody():
    lauf = subprocess.run(befehl("nobody", [PROGRAMM, "--version"]), capture_output=True,
                          env=UMGEBUNG)
    return lauf.returncode == 0


def speichere(benutzer, ziel, optionen, ordner, art="--speichern"):
    lauf = subprocess.run(befehl(benutzer, [PROGRAMM] + optionen + [art, ziel]),
                          cwd=ordner, capture_output=True, timeout=60,
                          env=UMGEBUNG,
                          preexec_fn=ohne_ende_signale)
    return lauf.returncode, lauf.stderr.decode("utf-8", "replace")


def inhalt(ordner):
    """Every entry of the folder, hidden ones too: name → bytes (None for
    what is not a regular file)."""
    ergebnis = {}
    for name in os.listdir(ordner):
        pfad = os.path.join(ordner, name)
        if os.path.isfile(pfad) and not os.path.islink(pfad):
            with open(pfad, "rb") as f:
                ergebnis[name] = f.read()
        else:
            ergebnis[name] = None
    return ergebnis


def lege_an(pfad, daten=ALT, besitzer=(NOBODY, NOGROUP), modus=0o644):
    with open(pfad, "wb") as f:
        f.write(daten)
    os.chown(pfad, *besitzer)
    os.chmod(pfad, modus)


def flagge(pfad, zeichen):
    """chattr +zeichen on `pfad`, taken off again at the end; False where the
    file system has no such flag."""
    if shutil.which("chattr") is None:
        return False
    if subprocess.run(["chattr", "+" + zeichen, pfad], capture_output=True).returncode != 0:
        return False
    aufraeumen.append(lambda: subprocess.run(["chattr", "-" + zeichen, pfad]))
    return True


def kleine_platte(ordner, groesse="200k"):
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={groesse},mode=0755", "tmpfs", ordner],
                   check=True)
    aufraeumen.append(lambda: subprocess.run(["umount", "-l", ordner]))
    os.chown(ordner, NOBODY, NOGROUP)


def fuelle(ordner, frei):
    """Fills the disk with a file of root's until `frei` bytes are left."""
    platte = os.statvfs(ordner)
    zuviel = platte.f_bavail * platte.f_frsize - frei
    with open(os.path.join(ordner, "fueller"), "wb") as f:
        f.write(b"x" * zuviel)


if not laeuft_als_nobody():
    shutil.rmtree(wurzel, ignore_errors=True)
    ueberspringe("nobody cannot run a program in /tmp here (mounted noexec?)")

# The figure written where nothing is in the way: what a saved file must read back as.
vorlage_ordner = os.path.join(wurzel, "vorlage")
os.mkdir(vorlage_ordner)
for name, optionen in (("figur.png", FIGUR), ("gross.png", GROSS)):
    code, text = speichere("root", os.path.join(vorlage_ordner, name), optionen, vorlage_ordner)
    assert code == 0, text
code, text = speichere("root", os.path.join(vorlage_ordner, "film.gif"), FILM, vorlage_ordner,
                       "--animation")
assert code == 0, text
code, text = speichere("root", os.path.join(vorlage_ordner, "blatt.pdf"), BLATT, vorlage_ordner,
                       "--arbeitsblatt")
assert code == 0, text
VORLAGE = inhalt(vorlage_ordner)


def pdf_text(daten):
    return subprocess.run(["pdftotext", "-", "-"], input=daten, capture_output=True,
                          check=True).stdout


def ganzes_blatt(daten):
    """Whether `daten` is the worksheet the template is, whole: a PDF names the
    moment it was made, so equal in length, from its header to its end mark,
    and in every page's text."""
    vorlage = VORLAGE["blatt.pdf"]
    return (daten is not None and len(daten) == len(vorlage) and daten.startswith(b"%PDF-") and
            daten.endswith(b"%%EOF\n") and pdf_text(daten) == pdf_text(vorlage))


# Each case prepares its own folder (owned by nobody, 0755, unless it says
# otherwise) and returns the target's name in it, or None where this machine
# cannot make it (after printing why).
def fremder_ordner(o):
    os.chown(o, 0, 0)
    return "figur.png"


def eigene_nur_lesen(o):
    lege_an(os.path.join(o, "figur.png"), modus=0o444)
    return "figur.png"


def fremde_datei(modus):
    def vorbereiten(o):
        lege_an(os.path.join(o, "figur.png"), besitzer=(0, 0), modus=modus)
        return "figur.png"
    return vorbereiten


def zweiter_name(o):
    lege_an(os.path.join(o, "figur.png"))
    os.link(os.path.join(o, "figur.png"), os.path.join(o, "kopie.png"))
    return "figur.png"


def gesperrt(zeichen, im_ordner, alt_da=True):
    def vorbereiten(o):
        if alt_da:
            lege_an(os.path.join(o, "figur.png"))
        if not flagge(o if im_ordner else os.path.join(o, "figur.png"), zeichen):
            print(f"skip: no flag +{zeichen} here (no chattr, or the file system has none)",
                  flush=True)
            return None
        return "figur.png"
    return vorbereiten


def nur_lesbare_platte(o):
    kleine_platte(o)
    lege_an(os.path.join(o, "figur.png"))
    subprocess.run(["mount", "-o", "remount,ro", o], check=True)
    return "figur.png"


def volle_platte(frei):
    def vorbereiten(o):
        kleine_platte(o)
        lege_an(os.path.join(o, "figur.png"))
        if frei is not None:
            fuelle(o, frei)
        return "figur.png"
    return vorbereiten


def klebriger_ordner(o):
    os.chown(o, 0, 0)
    os.chmod(o, 0o1777)
    lege_an(os.path.join(o, "figur.png"))
    return "figur.png"


def neu_im_eigenen(o):
    return "figur.png"


def von_nobody(o):
    lege_an(os.path.join(o, "figur.png"), modus=0o640)
    return "figur.png"


def in_gruppe(gruppe):
    def vorbereiten(o):
        if gruppe is None:
            print("skip: this machine has no group users", flush=True)
            return None
        lege_an(os.path.join(o, "figur.png"), besitzer=(NOBODY, gruppe), modus=0o664)
        return "figur.png"
    return vorbereiten


def eigene_von_root(o):
    lege_an(os.path.join(o, "figur.png"), besitzer=(0, 0), modus=0o444)
    return "figur.png"


# name, user, preparation, exit code, the message ({z} the target, {o} its
# folder) or None, and for a saved file its owner, group and mode.
FAELLE = [
    ("a folder nobody may not write into", "nobody", fremder_ordner, 2,
     "Keine Berechtigung: In den Ordner „{o}“ darfst du nicht schreiben, darum wurde „{z}“ "
     "nicht gespeichert.", None),
    ("nobody's own file, read-only (0444)", "nobody", eigene_nur_lesen, 2,
     "„{z}“ ist schreibgeschützt und wird nicht überschrieben.", None),
    ("root's file (0644) in nobody's folder", "nobody", fremde_datei(0o644), 2,
     "„{z}“ gehört dem Benutzer „root“ und wird nicht überschrieben", None),
    ("root's file anyone may write (0666) in nobody's folder", "nobody", fremde_datei(0o666), 2,
     "„{z}“ gehört dem Benutzer „root“ und wird nicht überschrieben", None),
    ("a file with a second name", "nobody", zweiter_name, 2,
     "„{z}“ hat noch einen zweiten Namen (eine feste Verknüpfung) und wird nicht überschrieben",
     None),
    ("an immutable file", "nobody", gesperrt("i", im_ordner=False), 2,
     "„{z}“ ist gegen jede Änderung gesperrt (unveränderlich)", None),
    ("an append-only file", "nobody", gesperrt("a", im_ordner=False), 2,
     "„{z}“ darf nur verlängert werden (nur Anhängen erlaubt)", None),
    ("an old file in an append-only folder", "nobody", gesperrt("a", im_ordner=True), 2,
     "Im Ordner „{o}“ darf nur Neues hinzukommen (nur Anhängen erlaubt): „{z}“ wird nicht ersetzt.",
     None),
    ("a new file in an immutable folder", "nobody", gesperrt("i", im_ordner=True, alt_da=False), 2,
     "Der Ordner „{o}“ ist gegen jede Änderung gesperrt (unveränderlich): „{z}“ wurde nicht "
     "gespeichert.", None),
    ("a read-only disk", "nobody", nur_lesbare_platte, 2,
     "Der Datenträger ist schreibgeschützt: „{z}“ wurde nicht gespeichert.", None),
    ("a full disk, 64 KiB free", "nobody", volle_platte(64 * 1024), 2,
     "Der Datenträger ist voll: „{z}“ wurde nicht gespeichert. Die Datei, die dort war, ist "
     "unverändert.", None),
    ("a full disk as root, 64 KiB free", "root", volle_platte(64 * 1024), 2,
     "Der Datenträger ist voll: „{z}“ wurde nicht gespeichert.", None),
    # Saved: what each user may do.
    ("a small disk with room enough", "nobody", volle_platte(None), 0, None,
     (NOBODY, NOGROUP, 0o644)),
    ("a new file in an append-only folder", "nobody",
     gesperrt("a", im_ordner=True, alt_da=False), 0, None, (NOBODY, NOGROUP, 0o644)),
    ("nobody's own file in a sticky folder anyone may write", "nobody", klebriger_ordner, 0, None,
     (NOBODY, NOGROUP, 0o644)),
    ("a new file in nobody's folder", "nobody", neu_im_eigenen, 0, None, (NOBODY, NOGROUP, None)),
    ("nobody's file in a group nobody belongs to keeps it", "nobody in users", in_gruppe(USERS),
     0, None, (NOBODY, USERS, 0o664)),
    ("nobody's file in a group nobody has left takes nobody's group", "nobody", in_gruppe(USERS),
     0, None, (NOBODY, NOGROUP, 0o664)),
    ("root over nobody's file keeps its owner, group and mode", "root", von_nobody, 0, None,
     (NOBODY, NOGROUP, 0o640)),
    ("a file with a second name, as root", "root", zweiter_name, 2,
     "„{z}“ hat noch einen zweiten Namen (eine feste Verknüpfung) und wird nicht überschrieben",
     None),
    ("root over its own read-only file, as root may write it", "root", eigene_von_root, 0, None,
     (0, 0, 0o444)),
]


def pruefe_meldung(fall, text, erwartet, vorsatz="torlinen: "):
    """The one German line; `vorsatz` "" for the helper, which prints the
    writer's answer bare."""
    zeilen = text.splitlines()
    pruefe(len(zeilen) == 1 and zeilen[0].startswith(vorsatz) and erwartet in zeilen[0],
           f"{fall}: the message ({text.strip()!r})")
    # The form tests/Meldung.h checks in the C++ tests, for what these cases
    # alone produce: a sentence's end, no doubled or stray spaces, and the
    # accusative after "auf".
    eigene = re.sub(r"„[^“]*“", "„“", zeilen[0] if zeilen else "")
    form = FORMFEHLER.search(eigene)
    pruefe(eigene.endswith(".") and form is None,
           f"{fall}: the message's form" + (f" (not: {form.group(0)!r})" if form else ""))
    wort = ENGLISCH.search(text.replace("torlinen", ""))
    pruefe(wort is None, f"{fall}: the message is German" + (f" (not: {wort.group(1)})" if wort else ""))


def pruefe_fall(nummer, fall, benutzer, vorbereiten, code_soll, meldung, eigner, film=False,
                blatt=False):
    """`film`: the simulation as an animation, into "film.gif" beside the case's
    old file, instead of the figure; `blatt`: the worksheet, into "blatt.pdf"."""
    ordner = os.path.join(wurzel, f"fall{nummer}" + ("-film" if film else "") +
                          ("-blatt" if blatt else ""))
    os.mkdir(ordner)
    os.chown(ordner, NOBODY, NOGROUP)
    ziel_name = vorbereiten(ordner)
    if ziel_name is None:
        return
    if film or blatt:
        ziel_name = "film.gif" if film else "blatt.pdf"
        lege_an(os.path.join(ordner, ziel_name))
    ziel = os.path.join(ordner, ziel_name)
    vorher = inhalt(ordner)
    if film:
        code, text = speichere(benutzer, ziel, FILM, ordner, "--animation")
    elif blatt:
        code, text = speichere(benutzer, ziel, BLATT, ordner, "--arbeitsblatt")
    else:
        code, text = speichere(benutzer, ziel, FIGUR, ordner)
    nachher = inhalt(ordner)
    pruefe(code == code_soll, f"{fall}: exit code {code}")
    if meldung is not None:
        pruefe_meldung(fall, text, meldung.format(z=ziel, o=ordner))
        pruefe(nachher == vorher, f"{fall}: the folder as it was, the old file byte for byte")
        return
    pruefe(text == "", f"{fall}: nothing on standard error ({text.strip()!r})")
    if blatt:
        neu = nachher.pop(ziel_name, None)
        vorher.pop(ziel_name, None)
        pruefe(ganzes_blatt(neu) and nachher == vorher,
               f"{fall}: the new worksheet reads back whole, nothing beside it")
    else:
        erwartet = dict(vorher, **{ziel_name: VORLAGE["film.gif" if film else "figur.png"]})
        pruefe(nachher == erwartet, f"{fall}: the new file reads back whole, nothing beside it")
    info = os.stat(ziel)
    uid, gid, modus = eigner
    pruefe((info.st_uid, info.st_gid) == (uid, gid), f"{fall}: owner {info.st_uid}:{info.st_gid}")
    if modus is not None:
        pruefe(stat.S_IMODE(info.st_mode) == modus, f"{fall}: mode {oct(info.st_mode)}")


def pruefe_pseudo():
    for ziel, ordner in (("/proc/figur.png", "/proc"), ("/proc/fehlt/figur.png", "/proc"),
                         ("/sys/figur.svg", "/sys")):
        code, text = speichere("nobody", ziel, FIGUR, wurzel)
        pruefe(code == 2, f"{ziel}: exit code {code}")
        pruefe_meldung(ziel, text, f"„{ordner}“ ist kein Ordner für Dateien, sondern zeigt das "
                                   f"laufende System")
        pruefe(not os.path.exists(ziel), f"{ziel}: nothing made there")


def pruefe_benannt_im_anhangordner():
    """Where nothing may be removed, a named hidden file could be neither
    renamed nor removed: that way refuses before it makes one."""
    fall = "a named hidden file in an append-only folder"
    ordner = os.path.join(wurzel, "anhaengen-benannt")
    os.mkdir(ordner)
    os.chown(ordner, NOBODY, NOGROUP)
    if not flagge(ordner, "a"):
        print("skip: no flag +a here (no chattr, or the file system has none)", flush=True)
        return
    ziel = os.path.join(ordner, "neu.png")
    lauf = subprocess.run(befehl("nobody", [SPEICHERE, "mit-namen", ziel, "1000"]),
                          capture_output=True, timeout=60, env=UMGEBUNG)
    pruefe(lauf.returncode == 2, f"{fall}: exit code {lauf.returncode}")
    text = lauf.stderr.decode("utf-8", "replace")
    pruefe(f"Im Ordner „{ordner}“ darf nur Neues hinzukommen" in text and f"„{ziel}“" in text,
           f"{fall}: the message ({text.strip()!r})")
    pruefe(os.listdir(ordner) == [], f"{fall}: nothing in the folder ({os.listdir(ordner)})")


def neue_datei_benannt(prozess, ordner):
    """True once the named hidden file is in the folder."""
    return any(name.endswith(".neu") for name in os.listdir(ordner))


def neue_datei_offen(prozess, ordner):
    """True once the process holds a file of the folder open: the new file,
    which without a name shows as "ORDNER/#NNN (deleted)"."""
    try:
        for nummer in os.listdir(f"/proc/{prozess.pid}/fd"):
            try:
                ziel = os.readlink(f"/proc/{prozess.pid}/fd/{nummer}")
            except OSError:
                continue
            if ziel.startswith(ordner + "/"):
                return True
    except FileNotFoundError:
        pass
    return False


def warte_auf(prozess, ordner, bereit):
    """Waits until `bereit` says the new file is there, or the process has
    ended: True for the first."""
    while prozess.poll() is None:
        if bereit(prozess, ordner):
            return True
    return False


def unterbrich(art, argv, ziel, bereit, ganz, mal=20, hoechstens=90):
    """Starts the save as nobody over an old file and, once the new file is
    there (`bereit`), sends it SIGTERM, SIGINT, SIGHUP or SIGQUIT: a save that
    signal ended leaves the old file unchanged and nothing else in the folder.
    A save that was done before the signal came (a busy machine lets the test
    look late, or delivers the signal after the new file took the old one's
    place but before the program ended) must have put the whole new file
    (`ganz`) in its place, and nothing else. It tries until `mal` saves were
    stopped, or the test proves nothing; at most `hoechstens` times."""
    ordner = os.path.dirname(ziel)
    zufall = random.Random(35)
    gestoppt = 0
    versuche = 0
    for versuch in range(hoechstens):
        if gestoppt == mal:
            break
        versuche += 1
        lege_an(ziel)
        signal_nummer = zufall.choice(ENDSIGNALE)
        prozess = subprocess.Popen(befehl("nobody", argv), cwd=ordner, stderr=subprocess.PIPE,
                                   env=UMGEBUNG, preexec_fn=ohne_ende_signale)
        rechtzeitig = warte_auf(prozess, ordner, bereit)
        if rechtzeitig:
            prozess.send_signal(signal_nummer)
        prozess.communicate(timeout=60)
        stand = inhalt(ordner)
        name = os.path.basename(ziel)
        name_signal = signal.Signals(signal_nummer).name
        if prozess.returncode in (0, -signal_nummer) and set(stand) == {name} and \
                stand[name] != ALT and ganz(stand[name]):
            continue
        if not pruefe(rechtzeitig and prozess.returncode == -signal_nummer,
                      f"{art}, try {versuch + 1}: {name_signal} sent while the new file was "
                      f"written ended the save (seen in time: {rechtzeitig}, exit "
                      f"{prozess.returncode})"):
            return
        gestoppt += 1
        if not pruefe(stand == {name: ALT},
                      f"{art}, try {versuch + 1}: after {name_signal} the old file as it was, "
                      f"nothing else ({sorted(stand)})"):
            return
    pruefe(gestoppt == mal, f"{art}: {gestoppt} saves stopped while the new file was written, "
                            f"{mal} wanted, in {versuche} tries")


def angehalten(prozess, sekunden=10):
    """Stops `prozess` (SIGSTOP) and waits until it has stopped: True, or
    False where it ended first."""
    if prozess.poll() is not None:
        return False
    prozess.send_signal(signal.SIGSTOP)
    ende = time.time() + sekunden
    while time.time() < ende:
        try:
            with open(f"/proc/{prozess.pid}/stat") as f:
                zustand = f.read().rsplit(")", 1)[1].split()[0]
        except (FileNotFoundError, ProcessLookupError):
            return False
        if zustand in ("T", "t"):
            return True
        if zustand in ("Z", "X"):
            return False
        time.sleep(0.001)
    return False


def pruefe_vertauscht(art, argv, ziel, bereit, vorsatz, mal=10):
    """Another program puts a file of its own in the target's place while
    the save runs: it is not replaced, the message says why, and nothing is
    left beside it. On a busy machine the save may be done before the swap:
    then the other program's file stands alone as well, and the try is made
    again, up to `mal` times."""
    ordner = os.path.dirname(ziel)
    anderes = b"die Figur eines anderen Programms\n"
    for versuch in range(mal):
        lege_an(ziel)
        prozess = subprocess.Popen(befehl("nobody", argv), cwd=ordner, stderr=subprocess.PIPE,
                                   env=UMGEBUNG, preexec_fn=ohne_ende_signale)
        rechtzeitig = warte_auf(prozess, ordner, bereit)
        # The save is held while the other program swaps the file (a busy
        # machine could otherwise let the swap fall between the save's last
        # look at the target and its rename, which nothing can see).
        if rechtzeitig and angehalten(prozess):
            lege_an(ziel + ".anders", daten=anderes)
            os.rename(ziel + ".anders", ziel)
        prozess.send_signal(signal.SIGCONT)
        _, fehler = prozess.communicate(timeout=60)
        text = fehler.decode("utf-8", "replace")
        stand = inhalt(ordner)
        if prozess.returncode == 0 and text == "" and stand == {os.path.basename(ziel): anderes} and \
                versuch + 1 < mal:
            print(f"{art}, try {versuch + 1}: the save was done before the swap; again", flush=True)
            continue
        # Held between its last look at the target and its rename (a moment
        # no save can close), it rightly took the place: again. A save that
        # never sees a swap fails on the last try.
        if prozess.returncode == 0 and text == "" and list(stand) == [os.path.basename(ziel)] and \
                versuch + 1 < mal:
            print(f"{art}, try {versuch + 1}: held after its last look at the target; again", flush=True)
            continue
        pruefe(rechtzeitig and prozess.returncode == 2, f"{art}: exit code {prozess.returncode}")
        pruefe_meldung(art, text, f"„{ziel}“ ist während des Speicherns von einem anderen Programm "
                                  f"geändert worden und wurde nicht überschrieben.", vorsatz)
        pruefe(stand == {os.path.basename(ziel): anderes},
               f"{art}: the other program's file byte for byte, nothing else ({sorted(stand)})")
        return


def pruefe_ohne_proc():
    """Without /proc an ordinary user cannot name a file made without a
    name: the save takes the named way and arrives whole."""
    fall = "a save where /proc is missing"
    if shutil.which("unshare") is None:
        print("skip: unshare is not installed", flush=True)
        return
    ordner = os.path.join(wurzel, "ohne-proc")
    os.mkdir(ordner)
    os.chown(ordner, NOBODY, NOGROUP)
    ziel = os.path.join(ordner, "figur.png")
    lege_an(ziel)
    innen = " ".join(befehl("nobody", [SPEICHERE, "ohne-namen", ziel, "100000"]))
    lauf = subprocess.run(["unshare", "--mount", "--propagation", "private", "sh", "-c",
                           f"mount -t tmpfs leer /proc && exec {innen}"],
                          capture_output=True, timeout=60, env=UMGEBUNG)
    text = lauf.stderr.decode("utf-8", "replace")
    pruefe(lauf.returncode == 0 and text == "", f"{fall}: exit {lauf.returncode} ({text.strip()!r})")
    stand = inhalt(ordner)
    pruefe(stand == {"figur.png": b"n" * 100000},
           f"{fall}: the new file whole, nothing beside it ({sorted(stand)})")


try:
    for nummer, (fall, benutzer, vorbereiten, code, meldung, eigner) in enumerate(FAELLE):
        pruefe_fall(nummer, fall, benutzer, vorbereiten, code, meldung, eigner)
    # The animation on the small disk: smaller and larger than the room left.
    for nummer, (fall, benutzer, vorbereiten, code, meldung, eigner) in enumerate(FAELLE):
        if "disk" in fall and "read-only" not in fall:
            pruefe_fall(nummer, "the animation: " + fall, benutzer, vorbereiten, code, meldung,
                        eigner, film=True)
    # The worksheet likewise.
    for nummer, (fall, benutzer, vorbereiten, code, meldung, eigner) in enumerate(FAELLE):
        if "disk" in fall and "read-only" not in fall:
            pruefe_fall(nummer, "the worksheet: " + fall, benutzer, vorbereiten, code, meldung,
                        eigner, blatt=True)
    pruefe_pseudo()
    pruefe_benannt_im_anhangordner()

    pruefe_ohne_proc()

    # The real program: the file waits without a name until it is whole.
    ordner = os.path.join(wurzel, "gestoppt")
    os.mkdir(ordner)
    os.chown(ordner, NOBODY, NOGROUP)
    ziel = os.path.join(ordner, "gross.png")
    argv = [PROGRAMM] + GROSS + ["--speichern", ziel]
    unterbrich("the program", argv, ziel, neue_datei_offen,
               lambda daten: daten.startswith(b"\x89PNG") and daten.endswith(b"IEND\xaeB`\x82"))
    pruefe_vertauscht("the program, the target swapped", argv, ziel, neue_datei_offen, "torlinen: ")

    # The named hidden file, as a file system without unnamed files gets it:
    # 128 MB, synced, so that the signal comes while it is being written.
    ordner = os.path.join(wurzel, "benannt")
    os.mkdir(ordner)
    os.chown(ordner, NOBODY, NOGROUP)
    ziel = os.path.join(ordner, "gross.png")
    argv = [SPEICHERE, "mit-namen", ziel, str(128 * 1024 * 1024)]
    unterbrich("a named hidden file", argv, ziel, neue_datei_benannt,
               lambda daten: len(daten) == 128 * 1024 * 1024 and daten.count(b"n") == len(daten))
    pruefe_vertauscht("a named hidden file, the target swapped", argv, ziel, neue_datei_benannt, "")
finally:
    for schritt in reversed(aufraeumen):
        schritt()
    shutil.rmtree(wurzel, ignore_errors=True)

sys.exit(pruefung.ergebnis())
