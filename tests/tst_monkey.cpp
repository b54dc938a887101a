// Thousands of random user actions on the real window, with the invariants
// of the program checked after each. Reproducible: the seed is printed, and
// TORLINEN_SEED=<seed> runs the same actions again.

#include "Fensterhilfe.h"

#include "controls/Label.h"
#include "controls/SpinButton.h"
#include "controls/SpinEdit.h"
#include "controls/Timer.h"
#include "controls/TrackBar.h"
#include "figure/Dezimaltext.h"
#include "figure/Polygonfolge.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr int Aktionen = 3000;

} // namespace

class tst_Monkey : public QObject {
    Q_OBJECT

private slots:
    void zufallsbedienung();

private:
    void pruefe(const Fenster &f, int schritt, const char *aktion);
};

void tst_Monkey::pruefe(const Fenster &f, int schritt, const char *aktion)
{
    const Zustand &z = f.w->zustand();
    const QString wo =
        QStringLiteral("after action %1 (%2)").arg(schritt).arg(QLatin1String(aktion));
    // Records the first broken invariant; QFAIL only leaves this lambda, so
    // the caller checks QTest::currentTestFailed().
    const auto gleich = [&](auto ist, auto soll, const char *was) {
        if (ist != soll && !QTest::currentTestFailed())
            QFAIL(qPrintable(wo + QStringLiteral(": ") + QLatin1String(was)));
    };
    gleich(z.Aktualisierung, false, "guard still raised");
    gleich(z.parameter.Polygonzahl, f.kind<TrackBar>("TB1")->position(),
           "Polygonzahl differs from TB1");
    gleich(z.parameter.Eckenzahl, f.kind<TrackBar>("TB2")->position(),
           "Eckenzahl differs from TB2");
    gleich(z.parameter.Verkuerzung, f.kind<TrackBar>("TB3")->position(),
           "Verkuerzung differs from TB3");
    gleich(f.kind<Label>("L7")->text(), QString::number(z.parameter.Polygonzahl), "L7");
    gleich(f.kind<Label>("L8")->text(), QString::number(z.parameter.Eckenzahl), "L8");
    gleich(f.kind<Label>("L10")->text(), Verkuerzungstext(z.parameter.Verkuerzung), "L10");
    gleich(z.Schrittweite, f.kind<SpinEdit>("rx2")->value(), "Schrittweite differs from rx2");
    const QString knopf =
        z.SimulationLaeuft ? QStringLiteral("Stopp") : QStringLiteral("Simulation");
    gleich(f.kind<QPushButton>("D2")->text(), knopf, "D2's caption");
    gleich(f.kind<Timer>("Timer1")->interval(),
           z.SimulationLaeuft ? f.kind<SpinEdit>("Rx1")->value() : 0, "timer interval");
    gleich(z.start.StartEcken, std::min(z.parameter.Eckenzahl, MaxStartEcken),
           "start polygon's corners");
    const QSize flaeche = f.kind<QWidget>("P12")->size();
    // A drawing area without pixels has a null image.
    gleich(f.w->Figurbild().size(), flaeche.isEmpty() ? QSize(0, 0) : flaeche, "image size");
    gleich(f.fehler.size(), qsizetype(0), "an error was shown");
}

void tst_Monkey::zufallsbedienung()
{
    const quint32 saat = qEnvironmentVariableIsSet("TORLINEN_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TORLINEN_SEED"))
                             : QRandomGenerator::global()->generate();
    std::printf("monkey seed %u (TORLINEN_SEED=%u repeats this run)\n", saat, saat);
    std::fflush(stdout);
    QRandomGenerator zufall(saat);

    Fenster f;
    f.zeige();
    const char *knoepfe[] = {"s13", "s15", "Rx3"};
    const char *balken[] = {"TB1", "TB2", "TB3"};
    const Qt::Key tasten[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                              Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    int groessen = 0;
    for (int schritt = 0; schritt < Aktionen; ++schritt) {
        const char *aktion = "";
        switch (zufall.bounded(9)) {
        case 0: {
            aktion = "spin button press";
            auto *knopf = f.kind<SpinButton>(knoepfe[zufall.bounded(3)]);
            const QPoint punkt(zufall.bounded(20), zufall.bounded(20));
            QTest::mousePress(knopf, Qt::LeftButton, {}, punkt);
            // Now and then a hold long enough to repeat.
            QTest::qWait(zufall.bounded(100) == 0 ? 450 + zufall.bounded(200) : 0);
            QTest::mouseRelease(knopf, Qt::LeftButton, {}, punkt);
            break;
        }
        case 1: {
            aktion = "track bar drag";
            auto *b = f.kind<TrackBar>(balken[zufall.bounded(3)]);
            const int y = b->height() / 2;
            const QPoint von(zufall.bounded(b->width()), y);
            QTest::mousePress(b, Qt::LeftButton, {}, von);
            QTest::mouseMove(b, QPoint(zufall.bounded(-20, b->width() + 20), y));
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(zufall.bounded(b->width()), y));
            break;
        }
        case 2: {
            aktion = "track bar key";
            auto *b = f.kind<TrackBar>(balken[zufall.bounded(3)]);
            b->setFocus();
            QTest::keyClick(b, tasten[zufall.bounded(8)]);
            break;
        }
        case 3:
            aktion = "check box click";
            QTest::mouseClick(f.kind<QCheckBox>(zufall.bounded(2) ? "CB2" : "CB3"), Qt::LeftButton,
                              {}, QPoint(6, 8));
            break;
        case 4:
            aktion = "simulation button";
            QTest::mouseClick(f.kind<QPushButton>("D2"), Qt::LeftButton);
            break;
        case 5:
            aktion = "timer ticks";
            QTest::qWait(zufall.bounded(1, 6));
            break;
        case 6: {
            aktion = "spin edit step";
            auto *feld = f.kind<SpinEdit>(zufall.bounded(2) ? "Rx1" : "rx2");
            if (zufall.bounded(2)) {
                const QPoint punkt(zufall.bounded(feld->knopf()->width()),
                                   zufall.bounded(feld->knopf()->height()));
                QTest::mouseClick(feld->knopf(), Qt::LeftButton, {}, punkt);
            } else {
                feld->setFocus();
                QTest::keyClick(feld, zufall.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
            }
            break;
        }
        case 7: {
            aktion = "resize";
            if (zufall.bounded(3) != 0)
                continue;
            const QSize groesse = zufall.bounded(4) == 0
                                      ? QSize(1001, 690)
                                      : QSize(zufall.bounded(0, 4001), zufall.bounded(0, 3001));
            f.w->resize(groesse);
            QCoreApplication::processEvents();
            ++groessen;
            break;
        }
        default:
            aktion = "idle";
            QCoreApplication::processEvents();
            break;
        }
        pruefe(f, schritt, aktion);
        if (QTest::currentTestFailed())
            return;
    }
    std::printf("robustness: monkey seed %u, %d actions, %d sizes, 0 findings\n", saat, Aktionen,
                groessen);
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
