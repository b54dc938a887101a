#pragma once

#include <string>
#include <string_view>

// Puts `inhalt` into the file `pfad` whole or not at all: the bytes go into a
// new file beside the target, which replaces the target only once every byte
// is on the disk. Until then, and after any failure, a file that was there
// stays as it was, and nothing is left beside it.
//
// `pfad` is the name's bytes as the user gave them, passed to the file system
// unchanged. Only a regular file is replaced; a link to one is followed, so
// the link stays and the file it points to gets the new content. A folder, a
// device, a pipe, a socket, or a link to one of them, is refused, and so is a
// link that points nowhere.
//
// Returns an empty text, or what went wrong and what to do, in German (UTF-8,
// with the name's bytes as given).
std::string SpeichereGanz(const std::string &pfad, std::string_view inhalt);
