#pragma once

#include "figure/Figuransicht.h"
#include "interaction/Animationsaufnahme.h"
#include "interaction/Lektionslauf.h"
#include "lesson/Einstellungsleser.h"
#include "lesson/Lektion.h"
#include "lesson/Seitenleistenstand.h"
#include "lesson/Titelliste.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The lesson as the page runs it: the lesson's flow (Lektionslauf), as the
// desktop's window runs it, with no side panel of widgets to tell: the page
// shows the flow's own record of the side panel (Seitenleistenstand, which keeps
// the track bars' rules) and reports its controls' moves back here; it
// decides nothing itself. Texts are UTF-8.
class Lektionsseite {
public:
    // `skript` is the lesson's script file (UTF-8); `ordnung` sorts its titles.
    Lektionsseite(const std::string &skript, Titelordnung ordnung);

    // The drawing area's size in CSS pixels: the reset, as on the desktop
    // when the drawing area changes size (simulation stopped, view value,
    // start polygon, the script's section, which sets the side panel).
    void setzeGroesse(int breite, int hoehe);

    const Seitenleistenstand &leiste() const { return m_lauf.leiste(); }
    const Zustand &zustand() const { return m_lauf.zustand(); }
    std::string titel() const;
    // A list error of the script (German), empty when it read through.
    const std::string &fehler() const { return m_fehler; }

    // A track bar moved to `lage`: clamped to its range as a track bar
    // does, then taken as the mirror's value. True when the figure changed.
    bool bewege(Parameter balken, int lage) { return m_lauf.bewege(balken, lage).figur; }
    // A small diagonal button: one step up (+1) or down (−1).
    bool stufe(Parameter balken, int schritt) { return m_lauf.stufe(balken, schritt).figur; }
    void setzeHaken(bool rot, bool farbig) { m_lauf.setzeHaken(rot, farbig); }
    void setzeSchrittweite(int schritt) { m_lauf.setzeSchrittweite(schritt); }
    // The simulation's delay in ms, which the page's pacing reads back from stand().
    void setzeVerzoegerung(int ms) { m_lauf.setzeVerzoegerung(ms); }
    // The projector's view: lines three pixels wide and the projector's palette.
    void setzeBeamer(bool an) { m_lauf.setzeBeamer(an); }
    // Returns whether the simulation now runs.
    bool schalteSimulation();
    void stoppeSimulation() { m_lauf.stoppeSimulation(); }
    // The settings of an address made in the core's order (StelleEin): the
    // bars and the check boxes reach the flow; the size, black and white and
    // the arm are the browser's to show (the projector's view is the flow's),
    // and the size must have reached
    // setzeGroesse before, since its reset sets the bars.
    void stelleEin(const Figurwunsch &wunsch);

    // Zurücksetzen (Lektionslauf::setzeZurueck): the lesson's start values at
    // this size; a broken script's message becomes fehler().
    void setzeZurueck();
    // One step of the simulation by hand, on (true) or back; stops a running
    // simulation first. True when the figure changed.
    bool schritt(bool vor) { return m_lauf.schritt(vor).figur; }

    // `ticks` steps of the simulation, one after the other; the number of steps done.
    int simuliereSchritte(int ticks);
    long long schritte() const { return m_schritte; }

    // The figure's pixels for the drawing area, as RGBA bytes row after row
    // (a canvas's ImageData), or empty for an area without pixels: the
    // picture's own memory, valid until the next call that changes it.
    std::span<const std::uint8_t> rgba();
    const Ansicht &ansicht() const { return m_figur.ansicht(); }
    // The part of the picture that its last renewal changed.
    Rechteck geaendert() const { return m_figur.geaendert(); }
    // The same part as the rectangles that hold the changed pixels.
    std::span<const Rechteck> geaenderteTeile() const { return m_figur.geaenderteTeile(); }
    // The spiral arm of the current figure: curve and chain as x, y pairs,
    // both from one computation of the figure's corners.
    struct Spiralzahlen {
        std::vector<double> kurve;
        std::vector<double> kette;
    };
    Spiralzahlen spiralbahn() const;
    // The beetles' pursuit curves of the current figure, each as x, y pairs.
    std::vector<std::vector<double>> verfolgungskurven() const;
    // The figure as SVG from the core's writer.
    std::string svg(bool schwarzweiss, bool spirale, bool verfolgung) const;
    // The animation as the page shows it, arm and curves included, taken frame by
    // frame: the page draws each frame onto a canvas as it draws the figure
    // (the core's pixels of animationsbild(), the arm of
    // animationsspirale()) and hands the canvas's bytes back through
    // animationsleinwand() and nimmAnimationsbild(). Returns the number of
    // frames, 0 for an area without pixels.
    int beginneAnimation(bool schwarzweiss, bool spirale, bool verfolgung, int verzoegerungMs);
    // The frames taken so far; the film is done when it equals the number.
    int animationsbilder() const { return m_aufnahme ? m_aufnahme->aufgenommen() : 0; }
    // The core's pixels of the next frame (RGBA), valid until the next call.
    std::span<const std::uint8_t> animationsbild();
    Spiralzahlen animationsspirale() const;
    // The film's pursuit curves: of the figure it began with, whatever the
    // pupil moves while it is made; the same in every frame, so asked for once.
    std::vector<std::vector<double>> animationsverfolgung() const;
    // The width the film's curves are stroked with (its projector's view).
    bool animationImBeamer() const;
    // Room for the canvas's bytes of the next frame (RGBA).
    std::span<std::uint8_t> animationsleinwand();
    // Takes them (with `leinwand`) or the core's pixels as they are (without
    // the arm): an empty text, or why not, in German.
    std::string nimmAnimationsbild(bool leinwand);
    // The GIF once every frame is taken; empty before. Ends the recording.
    std::vector<std::uint8_t> beendeAnimation();

private:
    Lektionslauf m_lauf;
    Figuransicht m_figur;
    // The animation's own pictures, so that the figure shown stays as it is.
    Figuransicht m_filmbilder;
    Startpolygon m_filmstart;
    std::unique_ptr<Animationsaufnahme> m_aufnahme;
    std::vector<Farbwert> m_leinwand;
    std::string m_fehler;
    long long m_schritte = 0;
};
