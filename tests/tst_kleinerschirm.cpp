// A projector's screen of 1280 × 720 cannot hold the framed window: it opens
// maximised instead of hanging over the screen's edge. Runs on an offscreen
// screen of that size (tests/offscreen-projektor.json).

#include "Fensterhilfe.h"

#include <QScreen>
#include <QWindow>

class tst_KleinerSchirm : public QObject {
    Q_OBJECT

private slots:
    void oeffnetMaximiert();
    void wiederhergestelltAufDemSchirm();
    void beamerPasstAufDenSchirm();
};

void tst_KleinerSchirm::oeffnetMaximiert()
{
    Fenster f;
    QCOMPARE(f.w->screen()->availableGeometry().size(), QSize(1280, 720));
    QVERIFY(f.zeige());
    QVERIFY(f.w->isMaximized());
    const QRect frei = f.w->screen()->availableGeometry();
    QTRY_VERIFY(frei.contains(f.w->frameGeometry()));
    // The figure follows the size it was given.
    const QSize flaeche = f.seite().zeichenpanel()->size();
    QCOMPARE(f.w->Figurbild().size(), flaeche);
    QCOMPARE(flaeche, f.w->size() - QSize(175, 29));
}

void tst_KleinerSchirm::wiederhergestelltAufDemSchirm()
{
    // Brought back from maximised, the window keeps its title bar on the
    // screen and as much of itself as fits, wherever it was put.
    Fenster f;
    QVERIFY(f.zeige());
    QVERIFY(f.w->isMaximized());
    const QRect frei = f.w->screen()->availableGeometry();
    f.w->showNormal();
    f.w->windowHandle()->setFramePosition(QPoint(300, 700));
    QTRY_VERIFY(!f.w->isMaximized());
    QTRY_VERIFY2(f.w->frameGeometry().top() == frei.top() && f.w->frameGeometry().left() >= 0 &&
                     f.w->frameGeometry().right() <= frei.right(),
                 qPrintable(QStringLiteral("frame at %1, %2")
                                .arg(f.w->frameGeometry().x())
                                .arg(f.w->frameGeometry().y())));
}

void tst_KleinerSchirm::beamerPasstAufDenSchirm()
{
    // The projector's larger side panel on the projector's screen: the window
    // stays maximised on it, the drawing area gives way, and every control
    // of the side panel is whole inside the window; off, as before.
    Fenster f;
    QVERIFY(f.zeige());
    QVERIFY(f.w->isMaximized());
    const QSize vorher = f.seite().zeichenpanel()->size();
    QTest::keyClick(f.seite().balken(Parameter::Polygonzahl), Qt::Key_F3);
    QVERIFY(f.w->zustand().parameter.beamer);
    QVERIFY(f.w->isMaximized());
    const QRect frei = f.w->screen()->availableGeometry();
    QTRY_VERIFY(frei.contains(f.w->frameGeometry()));
    QTRY_COMPARE(f.seite().zeichenpanel()->size(), f.w->size() - QSize(263, 29));
    QCOMPARE(f.w->Figurbild().size(), f.seite().zeichenpanel()->size());
    for (QWidget *w : f.seite().seitenleiste()->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const QRect box(w->mapTo(f.w.get(), QPoint(0, 0)), w->size());
        QVERIFY2(f.w->rect().contains(box), qPrintable(w->objectName()));
    }
    QTest::keyClick(f.seite().balken(Parameter::Polygonzahl), Qt::Key_F3);
    QTRY_COMPARE(f.seite().zeichenpanel()->size(), vorher);
}

QTEST_MAIN(tst_KleinerSchirm)
#include "tst_kleinerschirm.moc"
