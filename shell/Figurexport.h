#pragma once

#include "ausgabe/Figurausgabe.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class Fehleranzeige;
class QAction;
class QWidget;

// The figure leaving the screen: onto the clipboard, into a file and onto
// paper, in black and white when the user asks for it (for photocopies).
// It makes the window's actions for these, with their keys, and keeps what
// they need between two uses: the "Schwarz-weiß" choice and the folder the
// last figure went to. Problems go to the window's error display; a running
// simulation goes on while a dialog is open.
class Figurexport : public QObject {
    Q_OBJECT

public:
    // The figure as the screen shows it (with the spiral arm when the screen
    // has it), and the picture the drawing area shows, brought up to date.
    using Bildschirmfigur = std::function<Figurvorlage()>;
    using Bildschirmbild = std::function<const QImage &()>;
    // The simulation's step and delay as the side panel has them, for the animation.
    struct Simulationsmass {
        int schrittweite = 1;
        int verzoegerungMs = 0;
    };
    using Simulationsquelle = std::function<Simulationsmass()>;

    Figurexport(QWidget &fenster, Fehleranzeige &fehleranzeige, Bildschirmfigur figur,
                Bildschirmbild bild, Simulationsquelle simulationslauf);

    // The side panel's largest polygon count, which the worksheet's source may name.
    using Polygongrenze = std::function<int()>;
    void setzePolygongrenze(Polygongrenze grenze) { m_grenze = std::move(grenze); }

    // Copy, save, the animation, the worksheet, print and the "Schwarz-weiß"
    // check, in the context menu's order.
    QList<QAction *> aktionen() const;
    QAction *schwarzweiss() const { return m_schwarzweiss; }

    // The figure as it goes onto paper and into files.
    Figurvorlage figurvorlage() const;
    // Writes it to `pfad` (PNG, SVG or PDF by the name); what went wrong, or empty.
    QString speichereFigur(const QString &pfad) const;
    // The simulation of that figure as an animated GIF (SchreibeAnimation) in the
    // side panel's step and delay; what went wrong, or empty.
    QString speichereAnimation(const QString &pfad) const;
    // The worksheet of that figure's setting in `fassungen` versions
    // (SchreibeArbeitsblatt); what went wrong, or empty.
    QString speichereArbeitsblatt(const QString &pfad, int fassungen) const;

    // Ctrl+C: the drawing area's picture on the clipboard (nothing when the
    // area has no pixels).
    void kopiereFigur();
    // Ctrl+S and Ctrl+P: the platform's file and print dialogs.
    void speichereFigurUnter();
    void speichereAnimationUnter();
    // Asks for the number of versions, then for the PDF's name.
    void speichereArbeitsblattUnter();
    void druckeFigur();

private:
    // Where a save dialog opens: the pictures folder, later the last one used.
    QString startordner() const;

    QWidget &m_fenster;
    Fehleranzeige &m_fehleranzeige;
    Bildschirmfigur m_figur;
    Bildschirmbild m_schirmbild;
    Simulationsquelle m_simulation;
    Polygongrenze m_grenze;
    QAction *m_kopieren;
    QAction *m_speichern;
    QAction *m_animation;
    QAction *m_arbeitsblatt;
    QAction *m_drucken;
    QAction *m_schwarzweiss;
    QString m_letzterOrdner;
};
