#pragma once

#include <string>
#include <string_view>

// How the new content waits beside the target until it is whole. Without a
// name (O_TMPFILE) nothing can be left behind, whatever ends the program; a
// named hidden file is the way where the file system offers no file without a
// name, and is removed again on SIGINT, SIGTERM, SIGHUP and SIGQUIT.
enum class Zwischendatei { OhneNamen, MitNamen };

// Whether `pfad` names a folder by its form: it ends in "/", whatever is
// there. Such a name is refused before anything else is looked at, on the
// command line as in the dialogs.
bool NenntOrdner(std::string_view pfad);

// Whether `pfad` may be saved to, before anything is made: an empty text, or
// in German why not (the name's bytes as given). SpeichereGanz asks the same
// again; a caller asks first where making the content takes a while.
//
// A file is replaced only where the user could also change it in place (its
// write permission as the system grants it, no immutable or append-only
// flag, a folder that may change), where it has no other name (a hard link)
// and where the new file can keep its owner (root always can; anyone else
// only for a file of their own). Pseudo file systems (/proc, /sys …) are
// refused by name.
std::string PruefeZiel(const std::string &pfad);

// Puts `inhalt` into the file `pfad` whole or not at all: the bytes go into a
// new file beside the target, which replaces the target only once every byte
// is on the disk. Until then, and after any failure, a file that was there
// stays as it was, and nothing is left beside it. The new file keeps the old
// one's mode and owner, and its group where the user may give it.
//
// `pfad` is the name's bytes as the user gave them, passed to the file system
// unchanged. Only a regular file is replaced; a link to one is followed, so
// the link stays and the file it points to gets the new content. A folder, a
// device, a pipe, a socket, or a link to one of them, is refused, and so is a
// link that points nowhere, and whatever PruefeZiel refuses.
//
// `zwischen`: OhneNamen falls back to MitNamen by itself where the file
// system has no files without a name; MitNamen forces that way (for tests).
//
// The folder is opened once after the check and every later step is made
// in it; just before the new file takes the name, what is there is checked
// again, and a file another program changed or put there meanwhile is not
// replaced. Once renamed, the folder too is synced to the disk.
//
// Not reentrant: one save at a time in the whole program (the signal
// handler's one hidden name, the random names' generator and the signal
// handlers are the process's own). Other threads may run meanwhile; an
// ending signal delivered to one of them still removes the hidden file.
//
// Returns an empty text, or what went wrong and what to do, in German (UTF-8,
// with the name's bytes as given).
std::string SpeichereGanz(const std::string &pfad, std::string_view inhalt,
                          Zwischendatei zwischen = Zwischendatei::OhneNamen);
