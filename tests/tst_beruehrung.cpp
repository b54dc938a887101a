// A finger on a touch screen works every control as the mouse does: the same
// gesture by mouse in one window and by finger in another leaves both in the
// same state. Holding a spin button repeats until the finger lifts; a long
// press on the drawing area opens its context menu.

#include "Fensterhilfe.h"
#include "Finger.h"
#include "controls/SpinButton.h"
#include "interaction/Bedienregeln.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QMenu>
#include <QPointingDevice>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimer>

#include <functional>

namespace {

// Where a gesture goes: a control, and points in it as fractions of its size.
struct Geste {
    Seitenzugriff::Element element;
    QList<QPointF> weg; // press at the first, move through the rest, lift at the last
};

QPoint punktIn(const QWidget *w, const QPointF &anteil)
{
    return QPoint(int(anteil.x() * (w->width() - 1)), int(anteil.y() * (w->height() - 1)));
}

void mitMaus(Fenster &f, const Geste &g)
{
    QWidget *w = f.seite().element(g.element);
    QTest::mousePress(w, Qt::LeftButton, {}, punktIn(w, g.weg.first()));
    for (const QPointF &p : g.weg.mid(1))
        QTest::mouseMove(w, punktIn(w, p));
    QTest::mouseRelease(w, Qt::LeftButton, {}, punktIn(w, g.weg.last()));
}

void mitFinger(Fenster &f, const Geste &g)
{
    QWidget *w = f.seite().element(g.element);
    QTest::touchEvent(f.w.get(), finger()).press(0, w->mapTo(f.w.get(), punktIn(w, g.weg.first())));
    for (const QPointF &p : g.weg.mid(1))
        QTest::touchEvent(f.w.get(), finger()).move(0, w->mapTo(f.w.get(), punktIn(w, p)));
    QTest::touchEvent(f.w.get(), finger())
        .release(0, w->mapTo(f.w.get(), punktIn(w, g.weg.last())));
}

// What a user can see of the side panel and the figure.
QString stand(Fenster &f)
{
    QStringList teile;
    for (const Parameter parameter : AlleParameter)
        teile << QString::number(f.seite().balken(parameter)->value());
    for (const auto haken : {Seitenzugriff::Haken::Rot, Seitenzugriff::Haken::Farbig})
        teile << (f.seite().haken(haken)->isChecked() ? QStringLiteral("an")
                                                      : QStringLiteral("aus"));
    teile << f.seite().simulation()->text();
    teile << QString::number(
        qHashBits(f.w->Figurbild().constBits(), f.w->Figurbild().sizeInBytes()));
    return teile.join(u' ');
}

} // namespace

Q_DECLARE_METATYPE(Geste)

class tst_Beruehrung : public QObject {
    Q_OBJECT

private slots:
    void wieDieMaus_data();
    void wieDieMaus();
    void spinButtonHalten();
    void langerDruckOeffnetMenue_data();
    void langerDruckOeffnetMenue();
};

void tst_Beruehrung::wieDieMaus_data()
{
    using E = Seitenzugriff::Element;
    QTest::addColumn<Geste>("geste");

    QTest::newRow("dragging the polygon count's thumb")
        << Geste{E::PolygonzahlBalken, {{0.03, 0.3}, {0.2, 0.3}, {0.5, 0.3}, {0.75, 0.3}}};
    QTest::newRow("a tap in the corner count's channel") << Geste{E::EckenzahlBalken, {{0.8, 0.3}}};
    QTest::newRow("a tap in the shortening's channel, left of the thumb")
        << Geste{E::VerkuerzungBalken, {{0.02, 0.3}}};
    QTest::newRow("the upper half of a spin button") << Geste{E::PolygonzahlKnopf, {{0.2, 0.2}}};
    QTest::newRow("the lower half of a spin button") << Geste{E::EckenzahlKnopf, {{0.8, 0.8}}};
    QTest::newRow("red polygons") << Geste{E::Rot, {{0.1, 0.5}}};
    QTest::newRow("coloured polygons") << Geste{E::Farbig, {{0.5, 0.5}}};
    QTest::newRow("Simulation") << Geste{E::Simulation, {{0.5, 0.5}}};
}

void tst_Beruehrung::wieDieMaus()
{
    QFETCH(Geste, geste);
    Fenster maus;
    QVERIFY(maus.zeige());
    Fenster hand;
    QVERIFY(hand.zeige());
    const QString vorher = stand(hand);
    // Each window is read right after its own gesture and one pass of the
    // event loop (as a touch sequence ends with): a simulation the gesture started
    // steps on with the clock, and on a busy machine the other window's
    // gesture takes long enough for many steps.
    mitMaus(maus, geste);
    QCoreApplication::processEvents();
    const QString mitDerMaus = stand(maus);
    mitFinger(hand, geste);
    const QString mitDerHand = stand(hand);
    QCOMPARE(mitDerHand, mitDerMaus);
    QVERIFY2(mitDerHand != vorher, "the gesture changed nothing");
}

void tst_Beruehrung::spinButtonHalten()
{
    // Timing is the behaviour here: held well past the first repeat, and
    // quiet well past a repeat's interval after the lift.
    Fenster f;
    QVERIFY(f.zeige());
    auto *balken = f.seite().balken(Parameter::Polygonzahl);
    auto *knopf = f.seite().spinKnopf(Parameter::Polygonzahl);
    const QPoint oben = knopf->mapTo(f.w.get(), QPoint(2, 2));
    QTest::touchEvent(f.w.get(), finger()).press(0, oben);
    QCOMPARE(balken->value(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(balken->value() >= 5, 3000);
    QTest::touchEvent(f.w.get(), finger()).release(0, oben);
    const int beimHeben = balken->value();
    QTest::qWait(3 * FolgeWiederholungMs);
    QCOMPARE(balken->value(), beimHeben);
}

void tst_Beruehrung::langerDruckOeffnetMenue_data()
{
    QTest::addColumn<int>("halten");
    QTest::addColumn<QPoint>("rutschen");
    QTest::addColumn<bool>("menue");

    const int lang = QGuiApplication::styleHints()->mousePressAndHoldInterval() + 300;
    QTest::newRow("held still") << lang << QPoint() << true;
    QTest::newRow("a tap") << 50 << QPoint() << false;
    QTest::newRow("held, but sliding away") << lang << QPoint(40, 0) << false;
}

void tst_Beruehrung::langerDruckOeffnetMenue()
{
    QFETCH(int, halten);
    QFETCH(QPoint, rutschen);
    QFETCH(bool, menue);
    Fenster f;
    QVERIFY(f.zeige());
    QWidget *flaeche = f.seite().malfeld();
    const QPoint punkt = flaeche->mapTo(f.w.get(), QPoint(200, 150));

    // The menu runs its own loop: it is read and closed from inside it.
    QStringList eintraege;
    QTimer schauen;
    connect(&schauen, &QTimer::timeout, this, [&] {
        if (auto *offen = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *a : offen->actions())
                eintraege << a->text();
            offen->close();
        }
    });
    schauen.start(20);

    QTest::touchEvent(f.w.get(), finger()).press(0, punkt);
    if (!rutschen.isNull()) {
        QTest::qWait(100);
        QTest::touchEvent(f.w.get(), finger()).move(0, punkt + rutschen);
    }
    QTest::qWait(halten);
    QTest::touchEvent(f.w.get(), finger()).release(0, punkt + rutschen);
    QTest::qWait(100);
    if (menue) {
        QVERIFY(eintraege.contains(QStringLiteral("Figur kopieren")));
    } else {
        QCOMPARE(eintraege, QStringList());
    }
}

QTEST_MAIN(tst_Beruehrung)
#include "tst_beruehrung.moc"
