// Start-up as a user sees it: from exec to the window on the screen, measured
// from outside on an Xvfb of its own. The program, the smallest Qt Widgets
// window of the same size and that window with one label run in turn, so
// that all three see the same machine; the result is their medians and the
// program's ratio to the smallest window. The label's window tells how much of
// that ratio any window with text pays before its first picture.

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int Runden = 15;
constexpr int WarteMs = 20000;

// An Xvfb of its own, with a window manager if one is named, and a
// connection that watches the root window for windows being mapped (under a
// window manager: the frame it maps around the program's window).
class Anzeige {
public:
    explicit Anzeige(const char *fenstermanager)
    {
        int rohr[2];
        if (pipe(rohr) != 0)
            return;
        const std::string fd = std::to_string(rohr[1]);
        const char *argumente[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                                   "1280x900x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        if (posix_spawnp(&m_xvfb, "Xvfb", nullptr, nullptr, const_cast<char **>(argumente),
                         environ) != 0)
            return;
        close(rohr[1]);
        char nummer[16] = {};
        pollfd warte{rohr[0], POLLIN, 0};
        if (poll(&warte, 1, WarteMs) > 0 && read(rohr[0], nummer, sizeof nummer - 1) > 0) {
            char name[24];
            std::snprintf(name, sizeof name, ":%d", std::atoi(nummer));
            m_name = name;
        }
        close(rohr[0]);
        if (m_name.empty())
            return;
        m_x = xcb_connect(m_name.c_str(), nullptr);
        if (xcb_connection_has_error(m_x))
            return;
        const xcb_screen_t *schirm = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data;
        if (fenstermanager && !starteFenstermanager(fenstermanager, schirm->root))
            return;
        const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, schirm->root, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(m_x);
        m_bereit = true;
    }
    ~Anzeige()
    {
        if (m_x)
            xcb_disconnect(m_x);
        for (const pid_t p : {m_fenstermanager, m_xvfb}) {
            if (p > 0) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
        }
    }

    bool bereit() const { return m_bereit; }

    // Seconds from spawning `programm` to its first window being mapped; a
    // negative value when it showed none in time.
    double bisZumFenster(const std::string &programm)
    {
        const std::vector<std::string> umgebung = umgebungMitAnzeige();
        const auto start = std::chrono::steady_clock::now();
        const pid_t kind = starte(programm.c_str(), umgebung);
        if (kind <= 0)
            return -1;
        double sekunden = -1;
        pollfd warte{xcb_get_file_descriptor(m_x), POLLIN, 0};
        while (sekunden < 0) {
            xcb_generic_event_t *ereignis = xcb_poll_for_event(m_x);
            if (!ereignis) {
                if (poll(&warte, 1, WarteMs) <= 0)
                    break;
                continue;
            }
            if ((ereignis->response_type & 0x7f) == XCB_MAP_NOTIFY)
                sekunden =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::free(ereignis);
        }
        kill(kind, SIGTERM);
        waitpid(kind, nullptr, 0);
        // Unmap and destroy notifications of the ended program.
        while (xcb_generic_event_t *rest = xcb_poll_for_event(m_x))
            std::free(rest);
        return sekunden;
    }

private:
    std::vector<std::string> umgebungMitAnzeige() const
    {
        std::vector<std::string> umgebung{"DISPLAY=" + m_name, "QT_QPA_PLATFORM=xcb"};
        for (char **e = environ; *e; ++e) {
            const std::string eintrag(*e);
            if (eintrag.rfind("DISPLAY=", 0) != 0 && eintrag.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
                eintrag.rfind("QT_QPA_PLATFORM=", 0) != 0)
                umgebung.push_back(eintrag);
        }
        return umgebung;
    }

    pid_t starte(const char *programm, const std::vector<std::string> &umgebung)
    {
        std::vector<std::string> kopie = umgebung;
        std::vector<char *> zeiger;
        for (std::string &e : kopie)
            zeiger.push_back(e.data());
        zeiger.push_back(nullptr);
        char *argumente[] = {const_cast<char *>(programm), nullptr};
        pid_t kind = 0;
        if (posix_spawnp(&kind, programm, nullptr, nullptr, argumente, zeiger.data()) != 0)
            return 0;
        return kind;
    }

    // Started, and ready once it has announced itself on the root window.
    bool starteFenstermanager(const char *name, xcb_window_t wurzel)
    {
        m_fenstermanager = starte(name, umgebungMitAnzeige());
        if (m_fenstermanager <= 0)
            return false;
        const char pruefung[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_x, xcb_intern_atom(m_x, 0, sizeof pruefung - 1, pruefung), nullptr);
        if (!atom)
            return false;
        bool da = false;
        for (int versuch = 0; versuch < WarteMs / 50 && !da; ++versuch) {
            xcb_get_property_reply_t *wert = xcb_get_property_reply(
                m_x, xcb_get_property(m_x, 0, wurzel, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            da = wert && xcb_get_property_value_length(wert) > 0;
            std::free(wert);
            if (!da)
                usleep(50000);
        }
        std::free(atom);
        return da;
    }

    pid_t m_fenstermanager = 0;
    pid_t m_xvfb = 0;
    std::string m_name;
    xcb_connection_t *m_x = nullptr;
    bool m_bereit = false;
};

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

void startBisFenster(benchmark::State &state, const char *fenstermanager)
{
    Anzeige anzeige(fenstermanager);
    if (!anzeige.bereit()) {
        state.SkipWithError("Xvfb or the window manager did not start");
        return;
    }
    const std::string programme[] = {TORLINEN_PROGRAMM, TORLINEN_KLEINSTES,
                                     TORLINEN_KLEINSTES_MIT_TEXT};
    std::vector<double> zeiten[std::size(programme)];
    // Once each first, so that all find their libraries in the page cache.
    for (const std::string &programm : programme)
        anzeige.bisZumFenster(programm);
    for (auto _ : state) {
        for (int i = 0; i < Runden; ++i) {
            for (std::size_t p = 0; p < std::size(programme); ++p) {
                const double sekunden = anzeige.bisZumFenster(programme[p]);
                if (sekunden < 0) {
                    state.SkipWithError("a window did not appear");
                    return;
                }
                zeiten[p].push_back(sekunden);
            }
        }
        state.SetIterationTime(median(zeiten[0]));
    }
    const double programm = median(zeiten[0]);
    const double kleinstes = median(zeiten[1]);
    const double mitText = median(zeiten[2]);
    state.counters["torlinen_ms"] = 1000 * programm;
    state.counters["smallest_qt_window_ms"] = 1000 * kleinstes;
    state.counters["smallest_with_label_ms"] = 1000 * mitText;
    state.counters["ratio"] = programm / kleinstes;
    state.counters["label_ratio"] = mitText / kleinstes;
    // The goal: the program at most 1.2 times a window that shows one word,
    // since any window with text pays for its first font.
    state.counters["ratio_to_label"] = programm / mitText;
}

} // namespace

BENCHMARK_CAPTURE(startBisFenster, bare, nullptr)
    ->Name("startup/exec_to_window/bare_xvfb")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startBisFenster, openbox, "openbox")
    ->Name("startup/exec_to_window/openbox")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
