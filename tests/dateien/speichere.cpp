// Saves a given number of bytes through SpeichereGanz, either way of waiting
// beside the target: the signal test stops it at random moments, and the
// named way is what file systems without unnamed files get.
//
//   speichere ohne-namen|mit-namen ZIEL BYTES
//
// The content is BYTES times the letter "n"; the answer goes to standard
// error; exit 0 when saved, 2 when refused, 1 for a wrong call.

#include "ausgabe/Dateischreiber.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char *argv[])
{
    if (argc != 4)
        return 1;
    const std::string_view weg = argv[1];
    if (weg != "ohne-namen" && weg != "mit-namen")
        return 1;
    const std::string_view zahl = argv[3];
    std::size_t bytes = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), bytes);
    if (fehler != std::errc() || ende != zahl.data() + zahl.size())
        return 1;
    const std::string inhalt(bytes, 'n');
    const std::string antwort = SpeichereGanz(
        argv[2], inhalt, weg == "mit-namen" ? Zwischendatei::MitNamen : Zwischendatei::OhneNamen);
    if (!antwort.empty()) {
        std::fputs((antwort + '\n').c_str(), stderr);
        return 2;
    }
    return 0;
}
