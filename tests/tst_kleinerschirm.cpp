// A projector's screen of 1280 × 720 cannot hold the framed window: it opens
// maximised instead of hanging over the screen's edge. Runs on an offscreen
// screen of that size (tests/offscreen-projektor.json).

#include "Fensterhilfe.h"

#include <QScreen>

class tst_KleinerSchirm : public QObject {
    Q_OBJECT

private slots:
    void oeffnetMaximiert();
};

void tst_KleinerSchirm::oeffnetMaximiert()
{
    Fenster f;
    QCOMPARE(f.w->screen()->availableGeometry().size(), QSize(1280, 720));
    f.zeige();
    QVERIFY(f.w->isMaximized());
    const QRect frei = f.w->screen()->availableGeometry();
    QTRY_VERIFY(frei.contains(f.w->frameGeometry()));
    // The figure follows the size it was given.
    const QSize flaeche = f.kind<QWidget>("P12")->size();
    QCOMPARE(f.w->Figurbild().size(), flaeche);
    QCOMPARE(flaeche, f.w->size() - QSize(175, 29));
}

QTEST_MAIN(tst_KleinerSchirm)
#include "tst_kleinerschirm.moc"
