// The title list and the script pass over arbitrary lists of items (one item
// a line of the input). Besides "no fault": a list error is only ever a read
// past the last item, and a second pass over the same section sets nothing.

#include "lesson/Lektion.h"
#include "lesson/ListenFehler.h"
#include "lesson/Seitenleiste.h"
#include "lesson/Skript.h"
#include "lesson/Titelliste.h"

#include <QCollator>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

class Zaehler : public Seitenleiste {
public:
    int aufrufe = 0;
    void setzeSichtbar(Gruppe, bool) override { ++aufrufe; }
    void setzeHilfekontext(int) override { ++aufrufe; }
    void setzeMinimum(Balken, int) override { ++aufrufe; }
    void setzeMaximum(Balken, int) override { ++aufrufe; }
    void setzeFrequenz(Balken, int) override { ++aufrufe; }
    void setzePosition(Balken, int) override { ++aufrufe; }
    void setzeText(Feld, const QString &) override { ++aufrufe; }
    void setzeEingabegruppe(int) override { ++aufrufe; }
    void setzeHaken(Kasten, bool) override { ++aufrufe; }
    void leereBeschreibung() override { ++aufrufe; }
    void fuegeBeschreibungAn(const QString &) override { ++aufrufe; }
};

// Runs `lesen`; a list error must name the index just past the last item
// (for an empty script, item 1: the title list starts reading there).
template <typename F> bool ohneFehler(const Skriptcursor &z, F lesen)
{
    try {
        lesen();
        return true;
    } catch (const ListenFehler &f) {
        const qsizetype erwartet = z.Skript.isEmpty() ? 1 : z.Skript.size();
        if (f.index() != erwartet && f.index() != z.Skript.size())
            std::abort();
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    Skriptcursor z;
    Figurparameter parameter;
    z.Skript =
        SkriptAusText(QByteArrayView(reinterpret_cast<const char *>(daten), qsizetype(groesse)));
    z.Abschnitt = LektionsAbschnitt;
    Titelliste titel;
    ohneFehler(z, [&] { listeerstellen(z, titel); });
    // Sorted as the locale sorts text, letter case aside, and no title twice.
    QCollator vergleich;
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    for (qsizetype i = 1; i < titel.count(); ++i) {
        const QString &vorher = titel.titel().at(i - 1);
        const QString &dieser = titel.titel().at(i);
        if (vergleich.compare(vorher, dieser) > 0 ||
            QString::compare(vorher, dieser, Qt::CaseInsensitive) == 0)
            std::abort();
    }

    Zaehler erster;
    if (!ohneFehler(z, [&] { Skriptlauf(z, parameter, erster); }))
        return 0;
    Zaehler zweiter;
    ohneFehler(z, [&] { Skriptlauf(z, parameter, zweiter); });
    if (zweiter.aufrufe != 0)
        std::abort();
    return 0;
}
