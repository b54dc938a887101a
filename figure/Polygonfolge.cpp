#include "figure/Polygonfolge.h"

#include "figure/Geometrie.h"
#include "figure/Raster.h"

#include <algorithm>
#include <cmath>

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
    const long double faktor = f;
    for (int j = 0; j < n; ++j) {
        const long double x0 = aktuell[j].x;
        const long double y0 = aktuell[j].y;
        naechstes[j].x = static_cast<double>((aktuell[j + 1].x - x0) * faktor + x0);
        naechstes[j].y = static_cast<double>((aktuell[j + 1].y - y0) * faktor + y0);
    }
}

void Polygonfolge(QImage &bild, const Figurparameter &parameter, const Startpolygon &start,
                  int versatz, bool rot, bool farbig, Polygonspeicher &speicher)
{
    const int n = GezeichneteEcken(parameter.Eckenzahl, start);
    const double f = Verkuerzungsanteil(parameter.Verkuerzung);
    if (parameter.Polygonzahl < 1 || n < 1)
        return;

    speicher.reserviere(n);
    PunktGenau *aktuell = speicher.aktuell.data();
    PunktGenau *naechstes = speicher.naechstes.data();
    Punkt *schirm = speicher.schirm.data();
    for (int i = 0; i < n; ++i) {
        const Punkt &ecke = start.StartPunkte[static_cast<std::size_t>(i)];
        aktuell[i] = {static_cast<double>(qint64{ecke.x} + versatz), static_cast<double>(ecke.y)};
    }

    Raster raster(bild);
    QRgb farbe = Blau;
    for (int k = 1; k <= parameter.Polygonzahl; ++k) {
        for (int j = 0; j < n; ++j)
            schirm[j] = {RundeBegrenzt(aktuell[j].x), RundeBegrenzt(aktuell[j].y)};
        raster.linie(schirm[n - 1], schirm[0], farbe);
        for (int j = 0; j + 1 < n; ++j)
            raster.linie(schirm[j], schirm[j + 1], farbe);

        aktuell[n] = aktuell[0];
        NaechstesPolygon(aktuell, naechstes, n, f);
        std::swap(aktuell, naechstes);

        if (farbig)
            farbe = Farben[static_cast<std::size_t>(k % 23)];
        else if (rot)
            farbe = Rot;
        else
            farbe = Schwarz;
    }
}
