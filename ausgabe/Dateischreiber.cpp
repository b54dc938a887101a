#include "ausgabe/Dateischreiber.h"
#include "lesson/Zitat.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// Pseudo file systems whose magic numbers <linux/magic.h> leaves out.
constexpr unsigned long ConfigfsMagic = 0x62656570;
constexpr unsigned long MqueueMagic = 0x19800202;
constexpr unsigned long FusectlMagic = 0x65735543;

// The signals a user or a session sends to end a program; a save they stop
// must not leave its hidden file behind.
constexpr std::array Endsignale{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// "a/b.svg" gives "a", "b.svg" gives "." and "/b.svg" gives "/", where cutting at the slash would
// leave an empty text.
std::string ordnerVon(const std::string &pfad)
{
    const std::size_t schraeg = pfad.rfind('/');
    if (schraeg == std::string::npos)
        return ".";
    return schraeg == 0 ? "/" : pfad.substr(0, schraeg);
}

std::string blattVon(const std::string &pfad)
{
    const std::size_t schraeg = pfad.rfind('/');
    return schraeg == std::string::npos ? pfad : pfad.substr(schraeg + 1);
}

// A folder's name as a user reads it: the current folder by its real name.
std::string ordnerFuerMeldung(const std::string &ordner)
{
    if (ordner != ".")
        return ordner;
    const std::unique_ptr<char, decltype(&std::free)> hier(::getcwd(nullptr, 0), &std::free);
    return hier ? std::string(hier.get()) : ordner;
}

// What a thing that is no regular file is, as the subject of a sentence and
// after "auf" (German needs both cases: "ein Socket", "auf einen Socket").
struct Art {
    std::string werfall;
    std::string wenfall;
};

Art artVon(mode_t art)
{
    if (S_ISDIR(art))
        return {"ein Ordner", "einen Ordner"};
    if (S_ISCHR(art) || S_ISBLK(art))
        return {"ein Gerät", "ein Gerät"};
    if (S_ISFIFO(art))
        return {"eine Pipe", "eine Pipe"};
    if (S_ISSOCK(art))
        return {"ein Socket", "einen Socket"};
    return {"keine gewöhnliche Datei", "etwas, das keine gewöhnliche Datei ist,"};
}

// What a pseudo file system shows instead of files, or nothing for a file
// system that holds files. tmpfs and ramfs hold real files and are not here.
const char *pseudoInhalt(unsigned long art)
{
    switch (art) {
    case PROC_SUPER_MAGIC:
        return "die Programme und das Betriebssystem";
    case SYSFS_MAGIC:
        return "die Geräte, ihre Treiber und Einstellungen des Betriebssystems";
    case DEVPTS_SUPER_MAGIC:
        return "die Terminals";
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
        return "die Gruppen der Programme";
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
        return "das Betriebssystem für die Fehlersuche";
    case SECURITYFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
        return "die Sicherheitsregeln des Betriebssystems";
    case EFIVARFS_MAGIC:
        return "die Einstellungen der Firmware";
    case PSTOREFS_MAGIC:
        return "die Absturzberichte des Betriebssystems";
    case BPF_FS_MAGIC:
        return "die Programme im Kern des Betriebssystems";
    case ConfigfsMagic:
        return "die Einstellungen des Betriebssystems";
    case MqueueMagic:
        return "die Nachrichten zwischen Programmen";
    case BINFMTFS_MAGIC:
    case NSFS_MAGIC:
    case FusectlMagic:
        return "das Betriebssystem";
    default:
        return nullptr;
    }
}

std::string nichtGespeichert(const std::string &pfad)
{
    return InAnfuehrung(pfad) + " wurde nicht gespeichert.";
}

// What an error of the system means for the user, and what to do.
std::string meldung(int fehler, const std::string &pfad, bool altesBleibt)
{
    const std::string name = InAnfuehrung(pfad);
    const std::string alt = altesBleibt ? " Die Datei, die dort war, ist unverändert." : "";
    switch (fehler) {
    case ENOSPC:
    case EDQUOT:
        return "Der Datenträger ist voll: " + nichtGespeichert(pfad) + alt +
               " Mach Platz frei oder wähle einen anderen Ort.";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung: " + name +
               " darf hier nicht geschrieben werden. Wähle einen anderen Ordner.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt: " + nichtGespeichert(pfad) +
               " Wähle einen anderen Ort.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang: " + name + ". Wähle einen kürzeren.";
    case ENOENT:
        return "Der Ordner " + InAnfuehrung(ordnerFuerMeldung(ordnerVon(pfad))) +
               " existiert nicht. " + nichtGespeichert(pfad) + " Wähle einen vorhandenen Ordner.";
    case ENOTDIR:
        return "Ein Teil des Pfades von " + name +
               " ist kein Ordner, darum wurde die Datei nicht gespeichert. Wähle einen vorhandenen "
               "Ordner.";
    case ELOOP:
        return name + " führt über zu viele Verweise und wurde nicht gespeichert. Wähle einen " +
               "anderen Namen.";
    case EIO:
        return "Der Datenträger meldet einen Schreibfehler: " + nichtGespeichert(pfad) + alt +
               " Versuch es noch einmal oder wähle einen anderen Ort.";
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien: " + nichtGespeichert(pfad) +
               " Versuch es gleich noch einmal.";
    case EEXIST:
        return name + " ist eben erst von einem anderen Programm angelegt worden und wurde " +
               "nicht überschrieben. Versuch es noch einmal.";
    default:
        return name + " wurde nicht gespeichert (Systemfehler " + std::to_string(fehler) + ")." +
               alt;
    }
}

std::string benutzerName(uid_t nummer)
{
    // getpwuid_r with a buffer of its own: getpwuid's shared one may be in use
    // by another thread of the desktop (its file dialog) at the same time.
    std::vector<char> puffer(16384);
    passwd eintrag{};
    passwd *gefunden = nullptr;
    if (::getpwuid_r(nummer, &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden)
        return gefunden->pw_name;
    return std::to_string(nummer);
}

bool inGruppe(gid_t gruppe)
{
    if (gruppe == ::getegid())
        return true;
    const int zahl = ::getgroups(0, nullptr);
    if (zahl <= 0)
        return false;
    std::vector<gid_t> gruppen(static_cast<std::size_t>(zahl));
    const int gelesen = ::getgroups(zahl, gruppen.data());
    for (int i = 0; i < gelesen; ++i)
        if (gruppen[std::size_t(i)] == gruppe)
            return true;
    return false;
}

struct Dateinummer {
    int nummer = -1;
    Dateinummer() = default;
    explicit Dateinummer(int n)
        : nummer(n)
    {
    }
    Dateinummer(const Dateinummer &) = delete;
    Dateinummer &operator=(const Dateinummer &) = delete;
    ~Dateinummer()
    {
        if (nummer >= 0)
            ::close(nummer);
    }
};

// The immutable and append-only flags: through statx, which needs neither
// read permission nor an open file, and where a file system does not report
// them there, through the inode's flags; none where it has neither.
struct Sperren {
    bool unveraenderlich = false;
    bool nurAnhaengen = false;
};

Sperren sperrenVon(const std::string &pfad)
{
    struct statx sx {};
    if (::statx(AT_FDCWD, pfad.c_str(), 0, STATX_BASIC_STATS, &sx) != 0)
        return {};
    constexpr std::uint64_t beide = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    if ((sx.stx_attributes_mask & beide) == beide)
        return {(sx.stx_attributes & STATX_ATTR_IMMUTABLE) != 0,
                (sx.stx_attributes & STATX_ATTR_APPEND) != 0};
    const Dateinummer datei{::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    int flaggen = 0;
    if (datei.nummer < 0 || ::ioctl(datei.nummer, FS_IOC_GETFLAGS, &flaggen) != 0)
        return {};
    return {(flaggen & FS_IMMUTABLE_FL) != 0, (flaggen & FS_APPEND_FL) != 0};
}

// What SpeichereGanz learns about the target while it checks it.
struct Ziel {
    std::string pfad;         // the file that gets the content (a link's target)
    std::string ordner;       // its folder
    std::string blatt;        // the file's name in that folder
    Dateinummer ordnerNummer; // the folder, opened once: nothing after the
                              // check looks it up by its name again
    bool da = false;
    struct stat alt {};
    bool ordnerNurAnhaengen = false;
};

// Whether what is at `blatt` in the folder now is the file the check saw
// (or, where there was none, still nothing): a file put there meanwhile by
// another program is not replaced unseen.
bool unveraendert(const Ziel &ziel)
{
    struct stat jetzt {};
    if (::fstatat(ziel.ordnerNummer.nummer, ziel.blatt.c_str(), &jetzt, AT_SYMLINK_NOFOLLOW) != 0)
        return !ziel.da && errno == ENOENT;
    return ziel.da && jetzt.st_dev == ziel.alt.st_dev && jetzt.st_ino == ziel.alt.st_ino &&
           jetzt.st_nlink == ziel.alt.st_nlink && jetzt.st_uid == ziel.alt.st_uid &&
           (jetzt.st_mode & S_IFMT) == (ziel.alt.st_mode & S_IFMT);
}

std::string veraendertMeldung(const std::string &pfad, bool da)
{
    if (!da)
        return InAnfuehrung(pfad) + " ist während des Speicherns von einem anderen Programm " +
               "angelegt worden und wurde nicht überschrieben. Versuch es noch einmal.";
    return InAnfuehrung(pfad) + " ist während des Speicherns von einem anderen Programm " +
           "geändert worden und wurde nicht überschrieben. Versuch es noch einmal.";
}

// The folder of `pfad`, or the nearest one above it that exists, is a
// pseudo file system: the message, else nothing.
std::string pseudoMeldung(const std::string &ordner, const std::string &pfad)
{
    std::string weg = ordner;
    struct statfs platte {};
    while (::statfs(weg.c_str(), &platte) != 0) {
        if (errno != ENOENT || weg == "/" || weg == ".")
            return {};
        weg = ordnerVon(weg);
    }
    const char *inhalt = pseudoInhalt(static_cast<unsigned long>(platte.f_type));
    if (!inhalt)
        return {};
    return InAnfuehrung(ordnerFuerMeldung(weg)) +
           " ist kein Ordner für Dateien, sondern zeigt das laufende System (" + inhalt +
           "): " + nichtGespeichert(pfad) + " Wähle einen anderen Ordner.";
}

// The name alone: empty, or a folder's.
std::string pruefeName(const std::string &pfad)
{
    if (pfad.empty())
        return "Der Dateiname ist leer. Gib einen Namen wie „blatt.png“ an.";
    if (NenntOrdner(pfad))
        return InAnfuehrung(pfad) + " endet mit „/“: Das ist ein Ordner, kein Dateiname. Gib einen "
                                    "Namen wie „blatt.png“ an.";
    return {};
}

// What is there now decides what may happen: nothing, a regular file (or a
// link to one, whose file gets the new content), or something not to touch.
std::string pruefeBestand(const std::string &pfad, Ziel &ziel)
{
    ziel.pfad = pfad;
    struct stat verweis {};
    if (::lstat(pfad.c_str(), &verweis) == 0) {
        struct stat wirklich {};
        if (::stat(pfad.c_str(), &wirklich) != 0) {
            if (S_ISLNK(verweis.st_mode) && errno == ENOENT)
                return InAnfuehrung(pfad) +
                       " ist ein Verweis auf etwas, das es nicht gibt. Wähle einen anderen Namen.";
            return meldung(errno, pfad, true);
        }
        if (S_ISLNK(verweis.st_mode) && S_ISREG(wirklich.st_mode)) {
            // The link stays; the file it points to gets the new content.
            const std::unique_ptr<char, decltype(&std::free)> aufgeloest(
                ::realpath(pfad.c_str(), nullptr), &std::free);
            if (!aufgeloest)
                return meldung(errno, pfad, true);
            ziel.pfad = aufgeloest.get();
        }
        if (std::string pseudo = pseudoMeldung(ordnerVon(ziel.pfad), pfad); !pseudo.empty())
            return pseudo;
        if (!S_ISREG(wirklich.st_mode)) {
            const Art art = artVon(wirklich.st_mode);
            const std::string wie = S_ISLNK(verweis.st_mode) ? " ist ein Verweis auf " + art.wenfall
                                                             : " ist " + art.werfall;
            return InAnfuehrung(pfad) + wie +
                   " und wird nicht überschrieben. Wähle einen anderen Namen.";
        }
        ziel.da = true;
        ziel.alt = wirklich;
    } else if (errno == ENOENT) {
        if (std::string pseudo = pseudoMeldung(ordnerVon(pfad), pfad); !pseudo.empty())
            return pseudo;
    } else {
        return meldung(errno, pfad, false);
    }
    return {};
}

// The folder: a new file is made in it and takes the old one's name.
std::string pruefeOrdner(const std::string &pfad, Ziel &ziel, const std::string &ordnername)
{
    const Sperren ordnerSperren = sperrenVon(ziel.ordner);
    if (ordnerSperren.unveraenderlich)
        return "Der Ordner " + ordnername +
               " ist gegen jede Änderung gesperrt (unveränderlich): " + nichtGespeichert(pfad) +
               " Wähle einen anderen Ordner.";
    if (::faccessat(AT_FDCWD, ziel.ordner.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM)
            return "Keine Berechtigung: In den Ordner " + ordnername +
                   " darfst du nicht schreiben, darum wurde " + InAnfuehrung(pfad) +
                   " nicht gespeichert. Wähle einen anderen Ordner.";
        return meldung(errno, pfad, ziel.da);
    }
    ziel.ordnerNurAnhaengen = ordnerSperren.nurAnhaengen;
    return {};
}

// The old file: replaced only where changing it in place is allowed too.
std::string pruefeAlteDatei(const std::string &pfad, const Ziel &ziel,
                            const std::string &ordnername)
{
    const std::string name = InAnfuehrung(pfad);
    const Sperren sperren = sperrenVon(ziel.pfad);
    if (sperren.unveraenderlich)
        return name + " ist gegen jede Änderung gesperrt (unveränderlich) und wird nicht " +
               "überschrieben. Wähle einen anderen Namen.";
    if (sperren.nurAnhaengen)
        return name + " darf nur verlängert werden (nur Anhängen erlaubt) und wird nicht " +
               "überschrieben. Wähle einen anderen Namen.";
    if (ziel.ordnerNurAnhaengen)
        return "Im Ordner " + ordnername +
               " darf nur Neues hinzukommen (nur Anhängen erlaubt): " + name +
               " wird nicht ersetzt. Wähle einen neuen Namen.";
    const uid_t ich = ::geteuid();
    // Root may give the new file any owner; anyone else only their own.
    if (ich != 0 && ziel.alt.st_uid != ich)
        return name + " gehört dem Benutzer " + InAnfuehrung(benutzerName(ziel.alt.st_uid)) +
               " und wird nicht überschrieben: Die neue Datei gehörte sonst dir. Wähle einen " +
               "anderen Namen.";
    if (::faccessat(AT_FDCWD, ziel.pfad.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES)
            return name + " ist schreibgeschützt und wird nicht überschrieben. Gib die Datei " +
                   "zum Schreiben frei oder wähle einen anderen Namen.";
        return meldung(errno, pfad, true);
    }
    // Replaced, the other names would keep the old figure; written in place,
    // a stopped save would spoil it under every name. Neither is what the
    // user asked for, so such a file is left alone.
    if (ziel.alt.st_nlink > 1) {
        const std::string weitere = ziel.alt.st_nlink == 2
                                        ? "noch einen zweiten Namen (eine feste Verknüpfung)"
                                        : "noch " + std::to_string(ziel.alt.st_nlink - 1) +
                                              " weitere Namen (feste Verknüpfungen)";
        return name + " hat " + weitere +
               " und wird nicht überschrieben, damit die Datei unter jedem Namen dieselbe " +
               "bleibt. Wähle einen anderen Namen.";
    }
    return {};
}

std::string pruefe(const std::string &pfad, Ziel &ziel)
{
    if (std::string fehler = pruefeName(pfad); !fehler.empty())
        return fehler;
    if (std::string fehler = pruefeBestand(pfad, ziel); !fehler.empty())
        return fehler;
    ziel.ordner = ordnerVon(ziel.pfad);
    const std::string ordnername = InAnfuehrung(ordnerFuerMeldung(ziel.ordner));
    if (std::string fehler = pruefeOrdner(pfad, ziel, ordnername); !fehler.empty())
        return fehler;

    // From here on the folder by its descriptor: a folder renamed or swapped
    // for another one after this does not get the file.
    ziel.blatt = blattVon(ziel.pfad);
    ziel.ordnerNummer.nummer = ::open(ziel.ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (ziel.ordnerNummer.nummer < 0)
        return meldung(errno, pfad, ziel.da);
    if (!unveraendert(ziel))
        return veraendertMeldung(pfad, ziel.da);
    if (!ziel.da)
        return {};
    return pruefeAlteDatei(pfad, ziel, ordnername);
}

bool schreibeAlles(int datei, std::string_view inhalt)
{
    // write may take fewer bytes than offered: of 10 bytes it may take 4, and the next round
    // offers the other 6. Empty content makes no call and counts as written.
    while (!inhalt.empty()) {
        const ssize_t geschrieben = ::write(datei, inhalt.data(), inhalt.size());
        if (geschrieben < 0) {
            // A signal came before any byte was written; the same bytes are offered again.
            if (errno == EINTR)
                continue;
            return false;
        }
        inhalt.remove_prefix(std::size_t(geschrieben));
    }
    return true;
}

// Holds the ending signals back from this thread for a scope: between naming
// the new file and knowing that name, and between linking it and renaming
// it, a signal would leave the name behind. A signal that came meanwhile ends
// the program when the scope closes, with the file system in order; one that
// goes to another thread meets Signalwache's handler.
class Signalsperre {
public:
    Signalsperre()
    {
        sigset_t menge;
        sigemptyset(&menge);
        for (const int signal : Endsignale)
            sigaddset(&menge, signal);
        pthread_sigmask(SIG_BLOCK, &menge, &m_vorher);
    }
    ~Signalsperre() { pthread_sigmask(SIG_SETMASK, &m_vorher, nullptr); }
    Signalsperre(const Signalsperre &) = delete;
    Signalsperre &operator=(const Signalsperre &) = delete;

private:
    sigset_t m_vorher{};
};

// The named hidden file, for the signal handler, which may run in any thread
// of the program: a fixed buffer, since a handler may call nothing that
// allocates, and the folder's descriptor it lies in. The flag is stored
// (release) after the name and before the call that makes the file, so a
// handler that reads it set (acquire) finds the whole name; a name not made
// yet is unlinked in vain, which harms nothing.
char g_nebenname[PATH_MAX + 1];
std::atomic<int> g_nebenordner{-1};
std::atomic<bool> g_nebenAngelegt{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler may only touch lock-free atomics");

void merkeNebenname(int ordner, const std::string &name)
{
    std::memcpy(g_nebenname, name.c_str(), name.size() + 1);
    g_nebenordner.store(ordner, std::memory_order_relaxed);
    g_nebenAngelegt.store(true, std::memory_order_release);
    // Also against the compiler moving the making of the file before this,
    // for a handler in this very thread.
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

void vergissNebenname()
{
    std::atomic_signal_fence(std::memory_order_seq_cst);
    g_nebenAngelegt.store(false, std::memory_order_release);
}

extern "C" void raeumeNebendateiAuf(int signal)
{
    if (g_nebenAngelegt.load(std::memory_order_acquire))
        ::unlinkat(g_nebenordner.load(std::memory_order_relaxed), g_nebenname, 0);
    // SA_RESETHAND put the default back: once this returns, the signal ends
    // the program as it would have without us.
    ::raise(signal);
}

// Removes the named hidden file when an ending signal comes during a save;
// a signal the program ignores (nohup) stays ignored.
class Signalwache {
public:
    Signalwache()
    {
        struct sigaction neu {};
        neu.sa_handler = raeumeNebendateiAuf;
        neu.sa_flags = static_cast<int>(SA_RESETHAND);
        sigemptyset(&neu.sa_mask);
        for (const int signal : Endsignale)
            sigaddset(&neu.sa_mask, signal);
        for (std::size_t i = 0; i < Endsignale.size(); ++i) {
            sigaction(Endsignale[i], nullptr, &m_vorher[i]);
            if (m_vorher[i].sa_handler != SIG_IGN)
                sigaction(Endsignale[i], &neu, nullptr);
        }
    }
    ~Signalwache()
    {
        for (std::size_t i = 0; i < Endsignale.size(); ++i)
            sigaction(Endsignale[i], &m_vorher[i], nullptr);
    }
    Signalwache(const Signalwache &) = delete;
    Signalwache &operator=(const Signalwache &) = delete;

private:
    std::array<struct sigaction, Endsignale.size()> m_vorher{};
};

// A hidden name beside `blatt` in its folder, unlikely to be there already.
std::string nebenname(const std::string &blatt)
{
    static std::mt19937 zufall{std::random_device{}()};
    return "." + blatt.substr(0, 200) + "." + std::to_string(zufall() % 1000000) + ".neu";
}

// The file's entry in /proc, through which an ordinary user links an unnamed
// file (AT_EMPTY_PATH needs a capability they lack).
std::string procEintrag(int datei)
{
    return "/proc/self/fd/" + std::to_string(datei);
}

// Gives the unnamed file `datei` the name `name` in the folder `ordner`.
int verlinke(int datei, int ordner, const std::string &name)
{
    if (::linkat(datei, "", ordner, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    if (errno == EEXIST)
        return -1;
    return ::linkat(AT_FDCWD, procEintrag(datei).c_str(), ordner, name.c_str(), AT_SYMLINK_FOLLOW);
}

// The new name on the disk too, not only the bytes: after a power cut the
// folder shows the new file, not the old one or none. A folder the user may
// not read cannot be opened to sync; a file system that cannot sync folders
// keeps its names its own way.
int synchronisiereOrdner(int ordner)
{
    const Dateinummer lesbar{::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (lesbar.nummer < 0)
        return errno == EACCES ? 0 : errno;
    if (::fsync(lesbar.nummer) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

// An unnamed file in the folder `ordner`: until it is linked, nothing of it
// can be seen, and whatever ends the program takes it along. `datei` stays
// closed where the file system has none or no name could be given to it at
// the end; the answer is errno where opening failed otherwise, else 0.
int oeffneOhneNamen(int ordner, Dateinummer &datei)
{
    datei.nummer = ::openat(ordner, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (datei.nummer < 0)
        return errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL ? errno : 0;
    // Without /proc (a chroot, a small container) an ordinary user could not
    // give it a name at the end: the named way then.
    struct stat eintrag {};
    if (::stat(procEintrag(datei.nummer).c_str(), &eintrag) != 0)
        ::close(std::exchange(datei.nummer, -1));
    return 0;
}

// A hidden named file beside the target, named `neu`, where the folder
// allows one; the signal handler knows the name from the moment the file
// may exist.
std::string legeNebendateiAn(const Ziel &ziel, const std::string &pfad, Dateinummer &datei,
                             std::string &neu)
{
    // Only a new file without a name can join a folder where nothing may be
    // removed: a named one could neither be renamed nor removed there.
    if (ziel.ordnerNurAnhaengen)
        return "Im Ordner " + InAnfuehrung(ordnerFuerMeldung(ziel.ordner)) +
               " darf nur Neues hinzukommen, und dieser Datenträger kann keine Datei ohne " +
               "Namen anlegen: " + nichtGespeichert(pfad) + " Wähle einen anderen Ordner.";
    const int ordner = ziel.ordnerNummer.nummer;
    for (int versuch = 0; versuch < 100 && datei.nummer < 0; ++versuch) {
        neu = nebenname(ziel.blatt);
        if (ziel.ordner.size() + 1 + neu.size() > PATH_MAX)
            return meldung(ENAMETOOLONG, pfad, ziel.da);
        const Signalsperre sperre;
        merkeNebenname(ordner, neu);
        datei.nummer = ::openat(ordner, neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (datei.nummer < 0) {
            const int fehler = errno;
            vergissNebenname();
            if (fehler != EEXIST)
                return meldung(fehler, pfad, ziel.da);
        }
    }
    if (datei.nummer < 0)
        return meldung(EEXIST, pfad, ziel.da);
    return {};
}

// The old file's owner, group and mode on the new one; errno, else 0.
int uebernimmRechte(int datei, const struct stat &alt)
{
    // The owner first: changing it clears the set-user-ID bit, which the
    // mode then puts back.
    struct stat jetzt {};
    if (::fstat(datei, &jetzt) != 0)
        return errno;
    const bool root = ::geteuid() == 0;
    if (root && (alt.st_uid != jetzt.st_uid || alt.st_gid != jetzt.st_gid)) {
        if (::fchown(datei, alt.st_uid, alt.st_gid) != 0)
            return errno;
    } else if (!root && alt.st_gid != jetzt.st_gid && inGruppe(alt.st_gid)) {
        if (::fchown(datei, uid_t(-1), alt.st_gid) != 0)
            return errno;
    }
    if (::fchmod(datei, alt.st_mode & 07777) != 0)
        return errno;
    return 0;
}

// The content on the disk; errno, else 0.
int schreibeUndSichere(int datei, std::string_view inhalt)
{
    // The room first, where the file system can reserve it: a full disk then
    // answers before a byte is written.
    if (!inhalt.empty() && ::fallocate(datei, 0, 0, off_t(inhalt.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    if (!schreibeAlles(datei, inhalt))
        return errno;
    // The disk may take the bytes into its cache and fail them later: only
    // what the disk confirms replaces the old file.
    if (::fsync(datei) != 0)
        return errno;
    return 0;
}

// Gives the written unnamed file the target's name: a new target by a link,
// an old one by a hidden link renamed over it.
std::string benenneOhneNamen(const Ziel &ziel, const std::string &pfad, int datei)
{
    const int ordner = ziel.ordnerNummer.nummer;
    const Signalsperre sperre;
    if (!ziel.da) {
        // A name that appeared meanwhile makes the link fail: nothing
        // is replaced unseen.
        if (verlinke(datei, ordner, ziel.blatt) != 0)
            return meldung(errno, pfad, ziel.da);
        return {};
    }
    // Held back here, a signal may still reach another thread of the
    // program: the handler then removes the name there too.
    const Signalwache nebenwache;
    std::string neu;
    int fehler = EEXIST;
    for (int versuch = 0; versuch < 100 && fehler == EEXIST; ++versuch) {
        neu = nebenname(ziel.blatt);
        if (ziel.ordner.size() + 1 + neu.size() > PATH_MAX)
            return meldung(ENAMETOOLONG, pfad, ziel.da);
        merkeNebenname(ordner, neu);
        fehler = verlinke(datei, ordner, neu) == 0 ? 0 : errno;
        if (fehler != 0)
            vergissNebenname();
    }
    if (fehler != 0)
        return meldung(fehler, pfad, ziel.da);
    if (!unveraendert(ziel)) {
        ::unlinkat(ordner, neu.c_str(), 0);
        vergissNebenname();
        return veraendertMeldung(pfad, ziel.da);
    }
    if (::renameat(ordner, neu.c_str(), ordner, ziel.blatt.c_str()) != 0) {
        fehler = errno;
        ::unlinkat(ordner, neu.c_str(), 0);
        vergissNebenname();
        return meldung(fehler, pfad, ziel.da);
    }
    vergissNebenname();
    return {};
}

} // namespace

bool NenntOrdner(std::string_view pfad)
{
    return pfad.ends_with('/');
}

std::string PruefeZiel(const std::string &pfad)
{
    Ziel ziel;
    return pruefe(pfad, ziel);
}

std::string SpeichereGanz(const std::string &pfad, std::string_view inhalt, Zwischendatei zwischen)
{
    Ziel ziel;
    if (std::string nein = pruefe(pfad, ziel); !nein.empty())
        return nein;
    const int ordner = ziel.ordnerNummer.nummer;
    const auto scheitere = [&](int fehler) { return meldung(fehler, pfad, ziel.da); };

    Dateinummer datei;
    if (zwischen == Zwischendatei::OhneNamen)
        if (const int fehler = oeffneOhneNamen(ordner, datei); fehler != 0)
            return scheitere(fehler);
    const bool ohneNamen = datei.nummer >= 0;

    std::unique_ptr<Signalwache> wache;
    std::string neu;
    if (!ohneNamen) {
        wache = std::make_unique<Signalwache>();
        if (std::string nein = legeNebendateiAn(ziel, pfad, datei, neu); !nein.empty())
            return nein;
    }
    const auto entferne = [&] {
        if (ohneNamen)
            return;
        const Signalsperre sperre;
        ::unlinkat(ordner, neu.c_str(), 0);
        vergissNebenname();
    };
    const auto scheitereNach = [&](int fehler) {
        entferne();
        return scheitere(fehler);
    };

    if (ziel.da)
        if (const int fehler = uebernimmRechte(datei.nummer, ziel.alt); fehler != 0)
            return scheitereNach(fehler);
    if (const int fehler = schreibeUndSichere(datei.nummer, inhalt); fehler != 0)
        return scheitereNach(fehler);

    if (ohneNamen) {
        if (std::string nein = benenneOhneNamen(ziel, pfad, datei.nummer); !nein.empty())
            return nein;
    } else {
        const int nummer = std::exchange(datei.nummer, -1);
        if (::close(nummer) != 0)
            return scheitereNach(errno);
        const Signalsperre sperre;
        if (!unveraendert(ziel)) {
            entferne();
            return veraendertMeldung(pfad, ziel.da);
        }
        if (::renameat(ordner, neu.c_str(), ordner, ziel.blatt.c_str()) != 0)
            return scheitereNach(errno);
        vergissNebenname();
    }
    if (const int fehler = synchronisiereOrdner(ordner); fehler != 0)
        return "Der Datenträger meldet einen Schreibfehler: Ob " + InAnfuehrung(pfad) +
               " gespeichert ist, lässt sich nicht sagen. Versuch es noch einmal oder wähle " +
               "einen anderen Ort.";
    return {};
}
