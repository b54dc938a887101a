#include "figure/Polygonfolge.h"

#include "figure/Genau.h"
#include "figure/Raster.h"

#include <algorithm>

void Polygonspeicher::reserviere(int ecken)
{
    const auto noetig = static_cast<std::size_t>(ecken) + 1;
    if (aktuell.size() < noetig) {
        aktuell.resize(noetig);
        naechstes.resize(noetig);
        schirm.resize(noetig);
    }
}

int GezeichneteEcken(int eckenzahl, const Startpolygon &start)
{
    return std::clamp(std::min(eckenzahl, start.StartEcken), 0, MaxStartEcken);
}

void NaechstesPolygon(const PunktGenau *aktuell, PunktGenau *naechstes, int n, double f)
{
    NaechstesPolygonIn<Genau>(aktuell, naechstes, n, f);
}

void Polygonfolge(Bild &bild, const Figurparameter &parameter, const Startpolygon &start,
                  int versatz, Polygonspeicher &speicher, Kanalfolge folge)
{
    Raster raster(bild);
    Polygonfolge(raster, parameter, start, versatz, speicher, folge);
}

void Polygonfolge(Raster &raster, const Figurparameter &parameter, const Startpolygon &start,
                  int versatz, Polygonspeicher &speicher, Kanalfolge folge)
{
    FuerJedesPolygon(parameter, start, versatz, speicher,
                     [&](int k, std::span<const PunktGenau>, std::span<const Punkt> ecken) {
                         const Farbwert farbe = InKanalfolge(Farbe(k, parameter.farbmodus), folge);
                         const std::size_t n = ecken.size();
                         raster.linie(ecken[n - 1], ecken[0], farbe);
                         for (std::size_t j = 0; j + 1 < n; ++j)
                             raster.linie(ecken[j], ecken[j + 1], farbe);
                     });
}
