// Reads the help source as the program will, at build time: any error there
// (an exercise without an answer, an answer field without a tolerance or a
// hint, an unknown value) fails the build, named as FILE:LINE: so that an
// editor jumps to it, instead of showing up only at the top of the help.
//
//     hilfepruefung lesson/Torlinen.hilfe

#include "lesson/Hilfetext.h"
#include "lesson/Hilfewerte.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "Aufruf: hilfepruefung DATEI.hilfe\n";
        return 2;
    }
    std::ifstream datei(argv[1], std::ios::binary);
    if (!datei) {
        std::cerr << argv[1] << ": Die Datei lässt sich nicht lesen.\n";
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    const Hilfetext hilfe = LiesHilfetext(text, Hilfewertnamen());
    for (const Hilfefehler &f : hilfe.fehler)
        std::cerr << argv[1] << ':' << f.zeile << ": " << f.meldung << '\n';
    return hilfe.fehler.empty() ? 0 : 1;
}
