/*
 * Takes the figure from callbacks the window supplies and carries it to the clipboard, into files
 * and to the printer. Saving and printing pass through figurvorlage(), where the black-and-white
 * check is applied, while copying takes the screen's finished picture. Each save handler asks its
 * dialogs first and then calls a writing method that returns an error text; a non-empty one goes
 * to the error display. The save dialogs share one remembered folder.
 */
#include "shell/Figurexport.h"

#include "ausgabe/Animation.h"
#include "ausgabe/Blattausgabe.h"
#include "controls/Fehleranzeige.h"
#include "lesson/Arbeitsblatt.h"
#include "lesson/Zitat.h"
#include "shell/Aussehen.h"
#include "shell/Fensteraktion.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// The printer's name in quotes as every message quotes a name from outside.
QString druckername(const QPrinter &drucker)
{
    // toStdString() and fromStdString() both use UTF-8, so the conversion itself does not harm
    // umlauts in the name.
    return QString::fromStdString(InAnfuehrung(drucker.printerName().toStdString()));
}

} // namespace

// The window is the Qt parent of this object and of its actions, so it deletes them. The callbacks
// are kept and asked anew at each use, so an export follows the settings of that moment.
Figurexport::Figurexport(QWidget &fenster, Fehleranzeige &fehleranzeige, Bildschirmfigur figur,
                         Bildschirmbild bild, Simulationsquelle simulationslauf)
    : QObject(&fenster)
    , m_fenster(fenster)
    , m_fehleranzeige(fehleranzeige)
    , m_figur(std::move(figur))
    , m_schirmbild(std::move(bild))
    , m_simulation(std::move(simulationslauf))
    , m_kopieren(NeueFensteraktion(fenster, QStringLiteral("Figur kopieren"), QKeySequence::Copy))
    , m_speichern(
          NeueFensteraktion(fenster, QStringLiteral("Figur speichern …"), QKeySequence::Save))
    // No key of its own: a film of up to 400 frames is no everyday copy.
    , m_animation(new QAction(QStringLiteral("Animation speichern …"), &fenster))
    , m_arbeitsblatt(new QAction(QStringLiteral("Arbeitsblatt …"), &fenster))
    , m_drucken(NeueFensteraktion(fenster, QStringLiteral("Drucken …"), QKeySequence::Print))
    // For photocopies: saving and printing draw every polygon black.
    , m_schwarzweiss(new QAction(QStringLiteral("Schwarz-weiß"), &fenster))
{
    // The check has no handler here: figurvorlage() reads its state when something is saved or
    // printed.
    m_schwarzweiss->setCheckable(true);
    connect(m_kopieren, &QAction::triggered, this, &Figurexport::kopiereFigur);
    connect(m_speichern, &QAction::triggered, this, &Figurexport::speichereFigurUnter);
    connect(m_animation, &QAction::triggered, this, &Figurexport::speichereAnimationUnter);
    connect(m_arbeitsblatt, &QAction::triggered, this, &Figurexport::speichereArbeitsblattUnter);
    connect(m_drucken, &QAction::triggered, this, &Figurexport::druckeFigur);
}

QList<QAction *> Figurexport::aktionen() const
{
    return {m_kopieren, m_speichern, m_animation, m_arbeitsblatt, m_drucken, m_schwarzweiss};
}

Figurvorlage Figurexport::figurvorlage() const
{
    // The callback returns by value, so the colour mode is changed in this copy alone.
    Figurvorlage figur = m_figur();
    if (m_schwarzweiss->isChecked())
        figur.parameter.farbmodus = Farbmodus::Schwarzweiss;
    return figur;
}

QString Figurexport::speichereFigur(const QString &pfad) const
{
    return SchreibeFigur(pfad, figurvorlage(), Papierschrift());
}

QString Figurexport::speichereAnimation(const QString &pfad) const
{
    // Step and delay are asked for at the time of writing, not when the dialog opened.
    const Simulationsmass simulationslauf = m_simulation();
    return SchreibeAnimation(pfad, figurvorlage(), simulationslauf.schrittweite,
                             simulationslauf.verzoegerungMs);
}

QString Figurexport::speichereArbeitsblatt(const QString &pfad, int fassungen) const
{
    // Fetched once, so that the parameters, the radius and the view belong to the same figure even
    // if a simulation is running.
    const Figurvorlage figur = figurvorlage();
    // Calling an empty std::function throws. Without setzePolygongrenze() the figure's own polygon
    // count is therefore the limit: a figure with 20 polygons gives 20.
    const int grenze = m_grenze ? m_grenze() : figur.parameter.Polygonzahl;
    return SchreibeArbeitsblatt(pfad,
                                BaueArbeitsblaetter(Arbeitsblattquelle(), figur.parameter,
                                                    fassungen, figur.ansicht.Radius, grenze),
                                figur.ansicht, Papierschrift());
}

void Figurexport::kopiereFigur()
{
    // This is the picture as the screen has it, so the black-and-white check has no effect here. A
    // null picture leaves the clipboard's contents alone.
    const QImage &bild = m_schirmbild();
    if (!bild.isNull())
        QGuiApplication::clipboard()->setImage(bild);
}

QString Figurexport::startordner() const
{
    // The pictures folder at first, then where the last figure went.
    QString ordner = m_letzterOrdner;
    // Empty until a save dialog has been accepted. The pictures folder may be unknown or not
    // exist; then the home folder is used.
    if (ordner.isEmpty()) {
        ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (!QFileInfo(ordner).isDir())
            ordner = QDir::homePath();
    }
    return ordner;
}

void Figurexport::speichereAnimationUnter()
{
    QFileDialog dialog(&m_fenster, QStringLiteral("Animation speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("GIF-Animation (*.gif)")});
    // Appended to a name typed without an extension: "film" becomes "film.gif".
    dialog.setDefaultSuffix(QStringLiteral("gif"));
    dialog.setDirectory(startordner());
    // The name needs only the parameters, so the screen's figure is asked directly, without the
    // black-and-white check.
    dialog.selectFile(Dateivorschlag(m_figur().parameter) + QStringLiteral(".gif"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString pfad = dialog.selectedFiles().constFirst();
    // Remembered before writing, so the next dialog opens here even if this write fails.
    // Cancelling leaves the folder as it was.
    m_letzterOrdner = QFileInfo(pfad).absolutePath();
    const QString fehler = speichereAnimation(pfad);
    if (!fehler.isEmpty())
        m_fehleranzeige.zeige(fehler);
}

void Figurexport::speichereArbeitsblattUnter()
{
    QInputDialog frage(&m_fenster);
    frage.setWindowTitle(QStringLiteral("Arbeitsblatt"));
    frage.setInputMode(QInputDialog::IntInput);
    frage.setLabelText(QStringLiteral("Fassungen (A, B, …), jede mit anderen Zahlen und ihrer "
                                      "eigenen Seite „Lösungen“:"));
    // The limits hold for this dialog only; speichereArbeitsblatt() passes on the count it is
    // given.
    frage.setIntRange(1, HoechsteFassungen);
    frage.setIntValue(1);
    frage.setOkButtonText(QStringLiteral("Weiter …"));
    frage.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (frage.exec() != QDialog::Accepted)
        return;
    // Cancelling the second dialog drops this count, and nothing is written.
    const int fassungen = frage.intValue();
    QFileDialog dialog(&m_fenster, QStringLiteral("Arbeitsblatt speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PDF-Dokument (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(startordner());
    dialog.selectFile(QStringLiteral("Arbeitsblatt-") + Dateivorschlag(m_figur().parameter) +
                      QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString pfad = dialog.selectedFiles().constFirst();
    m_letzterOrdner = QFileInfo(pfad).absolutePath();
    const QString fehler = speichereArbeitsblatt(pfad, fassungen);
    if (!fehler.isEmpty())
        m_fehleranzeige.zeige(fehler);
}

void Figurexport::speichereFigurUnter()
{
    const QString ordner = startordner();
    QFileDialog dialog(&m_fenster, QStringLiteral("Figur speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PNG-Bild (*.png)"),
                           QStringLiteral("SVG-Zeichnung (*.svg)"),
                           QStringLiteral("PDF-Dokument (*.pdf)")});
    // Matches the first filter in the list; later choices are followed by the handler below.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(ordner);
    dialog.selectFile(Dateivorschlag(m_figur().parameter) + QStringLiteral(".png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        // Cuts the ending out of the filter's text: "SVG-Zeichnung (*.svg)" gives "svg)" after its
        // last dot, and "svg" without the bracket. A filter must therefore end in a single
        // pattern.
        const QString endung = filter.section(u'.', -1).chopped(1);
        dialog.setDefaultSuffix(endung);
        // The suggested name follows the format, as long as it is ours.
        const QStringList gewaehlt = dialog.selectedFiles();
        if (!gewaehlt.isEmpty()) {
            const QFileInfo name(gewaehlt.constFirst());
            if (name.fileName().startsWith(QStringLiteral("Torlinen-")))
                dialog.selectFile(name.completeBaseName() + u'.' + endung);
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString pfad = dialog.selectedFiles().constFirst();
    m_letzterOrdner = QFileInfo(pfad).absolutePath();
    // The figure is fetched only now, so a simulation running behind the dialog is saved as it
    // stands at this moment.
    const QString fehler = speichereFigur(pfad);
    if (!fehler.isEmpty())
        m_fehleranzeige.zeige(fehler);
}

void Figurexport::druckeFigur()
{
    QPrinter drucker(QPrinter::HighResolution);
    // Set before the dialog, so that A4 is the preset and the user can still choose other paper.
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setDocName(Bildunterschrift(m_figur().parameter));
    QPrintDialog dialog(&drucker, &m_fenster);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter maler;
    if (!maler.begin(&drucker)) {
        m_fehleranzeige.zeige(
            QStringLiteral(
                "Der Drucker %1 nimmt keinen Auftrag an. Sieh nach, ob er bereit ist, oder "
                "wähle einen anderen Drucker.")
                .arg(druckername(drucker)));
        return;
    }
    // pageRect() counts from the sheet's corner, but the painter's origin already lies at the
    // printable area's corner. Moving the rectangle to (0, 0) keeps the margins from counting
    // twice: one starting at (100, 120) is shifted by (-100, -120).
    const QRectF seite = drucker.pageRect(QPrinter::DevicePixel);
    ZeichneSeite(maler, seite.translated(-seite.topLeft()), figurvorlage(), Papierschrift());
    // end() finishes the job, and some failures show only then, so the printer's state is asked
    // after it.
    if (!maler.end() || drucker.printerState() == QPrinter::Error)
        m_fehleranzeige.zeige(
            QStringLiteral("Der Druck auf %1 ist fehlgeschlagen. Versuch es noch einmal oder wähle "
                           "einen anderen Drucker.")
                .arg(druckername(drucker)));
}
