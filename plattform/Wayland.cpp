/*
 * Asks the Wayland compositor for its largest output scale over a short-lived connection of its
 * own. The registry listener binds each suitable output as it is announced, the output's listener
 * raises the maximum in a shared Abfrage, and both run only during the two round trips. That
 * Abfrage is a local of the calling function, so the connection must be closed before it goes out
 * of scope.
 */
#include "plattform/Wayland.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

namespace {

// wl_output announces its scale from version 2 on.
constexpr uint32_t AusgabeMitSkalierung = 2;

struct Abfrage {
    std::vector<wl_output *> ausgaben;
    // Stays 0 when no output reports a scale, the same result as without a compositor.
    int groesste = 0;
};

void geometrie(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *,
               const char *, int32_t)
{
}
void modus(void *, wl_output *, uint32_t, int32_t, int32_t, int32_t) {}
void fertig(void *, wl_output *) {}
void skalierung(void *daten, wl_output *, int32_t faktor)
{
    auto *abfrage = static_cast<Abfrage *>(daten);
    abfrage->groesste = std::max(abfrage->groesste, int(faktor));
}

// Binding at version 2 keeps the later name and description events from arriving, so their entries
// may be null. An event that does arrive needs a handler, even an empty one.
const wl_output_listener AusgabeHoerer = {geometrie, modus, fertig, skalierung, nullptr, nullptr};

void global(void *daten, wl_registry *verzeichnis, uint32_t name, const char *schnittstelle,
            uint32_t version)
{
    if (std::strcmp(schnittstelle, wl_output_interface.name) != 0 || version < AusgabeMitSkalierung)
        return;
    auto *abfrage = static_cast<Abfrage *>(daten);
    auto *ausgabe = static_cast<wl_output *>(
        wl_registry_bind(verzeichnis, name, &wl_output_interface, AusgabeMitSkalierung));
    wl_output_add_listener(ausgabe, &AusgabeHoerer, abfrage);
    abfrage->ausgaben.push_back(ausgabe);
}
void globalEntfernt(void *, wl_registry *, uint32_t) {}

const wl_registry_listener VerzeichnisHoerer = {global, globalEntfernt};

void schweige(const char *, va_list) {}

} // namespace

int GroessteAusgabeskalierung()
{
    // Where no compositor answers, the library says so in English on stderr;
    // what the program cannot start on, it says itself, in German.
    wl_log_set_handler_client(schweige);
    wl_display *anzeige = wl_display_connect(nullptr);
    if (!anzeige)
        return 0;
    Abfrage abfrage;
    wl_registry *verzeichnis = wl_display_get_registry(anzeige);
    wl_registry_add_listener(verzeichnis, &VerzeichnisHoerer, &abfrage);
    // The first round trip brings the outputs, the second their scales.
    if (wl_display_roundtrip(anzeige) >= 0)
        wl_display_roundtrip(anzeige);
    // The proxies belong to the connection and have to go before it.
    for (wl_output *ausgabe : abfrage.ausgaben)
        wl_output_destroy(ausgabe);
    wl_registry_destroy(verzeichnis);
    wl_display_disconnect(anzeige);
    return abfrage.groesste;
}
