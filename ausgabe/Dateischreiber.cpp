/*
 * Saves bytes by writing a new file and renaming it over the target. SpeichereGanz first examines
 * what lies at the path, and refuses before anything is created; then it fills the new file and
 * swaps it in. The order of mode, bytes, fsync, close and rename carries the promise: a failure
 * before the rename has not touched the old file. Once the new file exists, each failing step goes
 * through one lambda that removes it and lets meldung turn the errno into a German sentence. The
 * new file lies in the target's own folder because rename cannot cross file systems.
 */
#include "ausgabe/Dateischreiber.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string inAnfuehrung(const std::string &text)
{
    return "„" + text + "“";
}

// "a/b.svg" gives "a", "b.svg" gives "." and "/b.svg" gives "/", where cutting at the slash would
// leave an empty text.
std::string ordnerVon(const std::string &pfad)
{
    const std::size_t schraeg = pfad.rfind('/');
    if (schraeg == std::string::npos)
        return ".";
    return schraeg == 0 ? "/" : pfad.substr(0, schraeg);
}

std::string artVon(mode_t art)
{
    if (S_ISDIR(art))
        return "ein Ordner";
    if (S_ISCHR(art) || S_ISBLK(art))
        return "ein Gerät";
    if (S_ISFIFO(art))
        return "eine Pipe";
    if (S_ISSOCK(art))
        return "ein Socket";
    return "keine gewöhnliche Datei";
}

// What an error of the system means for the user, and what to do.
std::string meldung(int fehler, const std::string &pfad, bool altesBleibt)
{
    const std::string name = inAnfuehrung(pfad);
    // Starts with a space so that it can be appended as it is, or be empty.
    const std::string alt = altesBleibt ? " Die Datei, die dort war, ist unverändert." : "";
    switch (fehler) {
    case ENOSPC:
    case EDQUOT:
        return "Der Datenträger ist voll: " + name + " wurde nicht gespeichert." + alt +
               " Mach Platz frei oder wähle einen anderen Ort.";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung: " + name +
               " darf hier nicht geschrieben werden. Wähle einen anderen Ordner.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt: " + name +
               " wurde nicht gespeichert. Wähle einen anderen Ort.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang: " + name + ". Wähle einen kürzeren.";
    // SpeichereGanz takes ENOENT from its lstat as "no file yet", so a missing folder shows only
    // when the new file is opened there; hence the message names the folder.
    case ENOENT:
        return "Der Ordner " + inAnfuehrung(ordnerVon(pfad)) + " existiert nicht.";
    case ENOTDIR:
        return "Ein Teil des Pfades von " + name + " ist kein Ordner.";
    case ELOOP:
        return name + " führt über zu viele Verweise.";
    case EIO:
        return "Der Datenträger meldet einen Schreibfehler: " + name + " wurde nicht gespeichert." +
               alt;
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien: " + name +
               " wurde nicht gespeichert. Versuch es gleich noch einmal.";
    default:
        return name + " wurde nicht gespeichert (Systemfehler " + std::to_string(fehler) + ")." +
               alt;
    }
}

// Closes the descriptor on each early return; a negative number means there is nothing to close.
// The destructor drops the result of close, so the success path closes by hand.
struct Dateinummer {
    int nummer = -1;
    ~Dateinummer()
    {
        if (nummer >= 0)
            ::close(nummer);
    }
};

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

// A new file beside `ziel`, made for us alone; its name is hidden and unlikely
// to be there already. The mode is the usual one for a new file (the umask
// applies); an old file's mode is put back by the caller.
int legeNebendateiAn(const std::string &ziel, std::string &name)
{
    static std::mt19937 zufall{std::random_device{}()};
    const std::string ordner = ordnerVon(ziel);
    const std::size_t schraeg = ziel.rfind('/');
    const std::string blatt = schraeg == std::string::npos ? ziel : ziel.substr(schraeg + 1);
    for (int versuch = 0; versuch < 100; ++versuch) {
        // For "/" the folder part is dropped, or the name would begin with two slashes. Cutting
        // the leaf at 200 bytes keeps the new name to 1 + 200 + 1 + 6 + 4 = 212 bytes, below the
        // usual limit of 255.
        name = (ordner == "/" ? "" : ordner) + "/." + blatt.substr(0, 200) + "." +
               std::to_string(zufall() % 1000000) + ".neu";
        // O_EXCL makes open fail when the name is taken, so a file already there is never opened
        // or emptied. Only that case draws another number; any other error goes back at once.
        const int datei = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (datei >= 0 || errno != EEXIST)
            return datei;
    }
    return -1;
}

} // namespace

std::string SpeichereGanz(const std::string &pfad, std::string_view inhalt)
{
    if (pfad.empty())
        return "Der Dateiname ist leer.";
    if (pfad.back() == '/')
        return inAnfuehrung(pfad) + " endet mit „/“: Das ist ein Ordner, kein Dateiname.";

    // What is there now decides what may happen.
    std::string ziel = pfad;
    bool altesDa = false;
    mode_t alterModus = 0;
    struct stat verweis {};
    // lstat looks at the link itself and stat at what it leads to; both are needed to tell a
    // dangling link from a free name.
    if (::lstat(pfad.c_str(), &verweis) == 0) {
        struct stat wirklich {};
        if (::stat(pfad.c_str(), &wirklich) != 0) {
            if (S_ISLNK(verweis.st_mode) && errno == ENOENT)
                return inAnfuehrung(pfad) +
                       " ist ein Verweis auf etwas, das es nicht gibt. Wähle einen anderen Namen.";
            return meldung(errno, pfad, true);
        }
        if (!S_ISREG(wirklich.st_mode)) {
            const std::string art = artVon(wirklich.st_mode);
            const std::string wie =
                S_ISLNK(verweis.st_mode) ? " ist ein Verweis auf " + art : " ist " + art;
            return inAnfuehrung(pfad) + wie +
                   " und wird nicht überschrieben. Wähle einen anderen Namen.";
        }
        // Without the resolved path the rename would replace the link itself, and the new file
        // would lie in the link's folder instead of the target's.
        if (S_ISLNK(verweis.st_mode)) {
            // The link stays; the file it points to gets the new content.
            const std::unique_ptr<char, decltype(&std::free)> aufgeloest(
                ::realpath(pfad.c_str(), nullptr), &std::free);
            if (!aufgeloest)
                return meldung(errno, pfad, true);
            ziel = aufgeloest.get();
        }
        altesDa = true;
        alterModus = wirklich.st_mode & 07777;
    } else if (errno != ENOENT) {
        return meldung(errno, pfad, false);
    }

    std::string neu;
    Dateinummer datei{legeNebendateiAn(ziel, neu)};
    if (datei.nummer < 0)
        return meldung(errno, pfad, altesDa);
    // Takes the error as a value because unlink may overwrite errno before the message is built.
    const auto scheitere = [&](int fehler) {
        ::unlink(neu.c_str());
        return meldung(fehler, pfad, altesDa);
    };
    if (altesDa && ::fchmod(datei.nummer, alterModus) != 0)
        return scheitere(errno);
    if (!schreibeAlles(datei.nummer, inhalt))
        return scheitere(errno);
    // The disk may take the bytes into its cache and fail them later: only
    // what the disk confirms replaces the old file.
    if (::fsync(datei.nummer) != 0)
        return scheitere(errno);
    // The number is taken out first, so the destructor cannot close it again, even when this close
    // fails.
    const int nummer = std::exchange(datei.nummer, -1);
    if (::close(nummer) != 0)
        return scheitere(errno);
    if (::rename(neu.c_str(), ziel.c_str()) != 0)
        return scheitere(errno);
    return {};
}
