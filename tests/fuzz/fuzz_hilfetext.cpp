// The help's markup reader over arbitrary text. Besides "no fault": every
// error names a line of the input and says so first, blocks come in the
// order of their lines, and what a screen reader hears of each block can
// be made with any values; an answer field's kept source reads back, and
// the checker praises only a number, whatever is typed.

#include "lesson/Antwortpruefung.h"
#include "lesson/Hilfetext.h"
#include "lesson/Hilfewerte.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char *>(daten), groesse);
    const int zeilen = int(std::count(text.begin(), text.end(), '\n')) + 1;
    const Hilfetext h = LiesHilfetext(text, Hilfewertnamen());
    for (const Hilfefehler &f : h.fehler)
        if (f.zeile < 1 || f.zeile > zeilen ||
            f.meldung.rfind("Zeile " + std::to_string(f.zeile) + ": ", 0) != 0)
            std::abort();
    int vorher = 0;
    static const auto werte = Hilfewerte(7, 63, 300, 200, 200);
    for (const Hilfeblock &b : h.bloecke) {
        if (b.zeile < vorher || b.zeile < 1 || b.zeile > zeilen)
            std::abort();
        vorher = b.zeile;
        Gesprochen(b.inhalt, werte);
        Gesprochen(b.loesung, werte);
        Gesprochen(b.formel, werte);
        for (const Fliesstext &p : b.punkte)
            Gesprochen(p, werte);
        if (b.art == Blockart::Formel && b.formel.stuecke.empty())
            std::abort();
        for (const Antwortzeile &z : b.felder) {
            Gesprochen(z.beschriftung, werte);
            std::string fehler;
            if (!LiesAntwortfeld(z.feld.quelle, fehler))
                std::abort();
            const std::string_view getippt = text.substr(0, 40);
            if (PruefeAntwort(z.feld, getippt, werte).art == Rueckmeldung::Art::Richtig &&
                !LiesSchuelerzahl(getippt))
                std::abort();
        }
    }
    // Each front end's text: no block of the other's part, every anchor its
    // own and every line of a table of contents one of them.
    for (const Oberflaeche o : {Oberflaeche::Programm, Oberflaeche::Seite}) {
        const Hilfetext teil = HilfeFuer(h, o);
        std::vector<std::string> anker;
        for (const Hilfeblock &b : teil.bloecke) {
            if (b.nur != Oberflaeche::Alle && b.nur != o)
                std::abort();
            if (b.art == Blockart::Ueberschrift) {
                if (b.anker.empty() ||
                    std::find(anker.begin(), anker.end(), b.anker) != anker.end())
                    std::abort();
                anker.push_back(b.anker);
            }
        }
        for (const Hilfeblock &b : teil.bloecke)
            for (const Verzeichniseintrag &e : b.verzeichnis)
                if (std::find(anker.begin(), anker.end(), e.anker) == anker.end())
                    std::abort();
    }
    if (const auto zahl = LiesSchuelerzahl(text); zahl && !std::isfinite(*zahl))
        std::abort();
    return 0;
}
