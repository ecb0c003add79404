// The flick of a window: a slow drag leaves it, a fast one slides it on and off the desktop's
// edges, and a press stops the slide. The slide's ticks are driven by hand.

#include "tools/timer/KtFormMove.h"

#include "KtTestRegistry.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QElapsedTimer>
#include <QtTest>

// Each test builds its own window and mover, sends mouse events to the window and calls
// on_timeout_slot() itself. The outcome then depends on the number of ticks and not on how fast a
// timer fires.
class TestFormMove : public QObject
{
    Q_OBJECT

private:
    struct Flicked
    {
        // The window is declared before the mover because members are built in this order and the
        // mover takes its address. On destruction the mover goes first.
        QWidget window;
        KtFormMove mover{&window};
        Flicked(const QPoint& at)
        {
            // Without a frame, pos() is the corner of the visible window itself, so positions can
            // be compared with the desktop's edges directly.
            window.setWindowFlags(Qt::FramelessWindowHint);
            window.resize(200, 100);
            window.move(at);
            window.show();
        }
        // Both points are relative to the window. The events follow each other without a wait,
        // which makes the drag fast.
        void flick(const QPoint& from, const QPoint& to)
        {
            QTest::mousePress(&window, Qt::LeftButton, {}, from);
            QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
        }
    };

private slots:
    void slowDragStays()
    {
        Flicked f(QPoint(300, 200));
        QTest::mousePress(&f.window, Qt::LeftButton, {}, QPoint(100, 50));
        QElapsedTimer held;
        held.start();
        // One pixel after a fifth of a second or more is at most 5 pixels a second.
        QVERIFY(QTest::qWaitFor([&] { return held.elapsed() >= 200; }, 10000));
        QTest::mouseRelease(&f.window, Qt::LeftButton, {}, QPoint(101, 50));
        QVERIFY(!f.mover.isSliding());
        QCOMPARE(f.window.pos(), QPoint(300, 200));
    }

    void flickBouncesOffTheLeftEdge()
    {
        Flicked f(QPoint(20, 200));
        f.flick(QPoint(150, 50), QPoint(60, 50));
        QVERIFY(f.mover.isSliding());
        QCOMPARE(f.mover.angle(), 180.0);
        // The window starts 20 pixels from the edge. A smallest x of exactly 0 shows that it
        // reached the edge and was never placed beyond it, even when a step was longer than the
        // space left.
        int leftmost = f.window.x();
        for (int i = 0; i < 20; ++i) {
            f.mover.on_timeout_slot();
            leftmost = std::min(leftmost, f.window.x());
        }
        QCOMPARE(leftmost, 0);
        QCOMPARE(f.window.y(), 200);
        // Mirrored, it now travels right.
        QVERIFY(f.mover.angle() == 0.0 || f.mover.angle() == 360.0);
        const int bounced = f.window.x();
        f.mover.on_timeout_slot();
        QVERIFY(f.window.x() > bounced);
    }

    void flickDownTurnsUpAtTheBottom()
    {
        const QRect desktop = QApplication::desktop()->geometry();
        // The window is 100 high, so this leaves 30 pixels below it, and its top may go down to
        // desktop.height() - 100.
        Flicked f(QPoint(300, desktop.height() - 130));
        f.flick(QPoint(100, 20), QPoint(100, 80));
        // Angles here count with y pointing up: down is 270 and up is 90. This is the reverse of
        // VrGeometryUtils::vectorAngle.
        QCOMPARE(f.mover.angle(), 270.0);
        for (int i = 0; i < 20; ++i) {
            f.mover.on_timeout_slot();
            QVERIFY(f.window.y() <= desktop.height() - 100);
        }
        QCOMPARE(f.mover.angle(), 90.0);
    }

    void slideEndsWithItsSpeed()
    {
        Flicked f(QPoint(300, 200));
        f.flick(QPoint(20, 50), QPoint(120, 50));
        QVERIFY(f.mover.isSliding());
        int ticks = 0;
        // The limit of 2000 keeps a slide that never ends from hanging the test; the check after
        // the loop then fails instead.
        while (f.mover.isSliding() && ticks < 2000) {
            f.mover.on_timeout_slot();
            ++ticks;
        }
        QVERIFY(!f.mover.isSliding());
        QVERIFY2(ticks > 590 && ticks < 610, qPrintable(QString::number(ticks)));
    }

    void pressStopsTheSlide()
    {
        Flicked f(QPoint(300, 200));
        f.flick(QPoint(20, 50), QPoint(120, 50));
        QVERIFY(f.mover.isSliding());
        f.mover.on_timeout_slot();
        QTest::mousePress(&f.window, Qt::LeftButton, {}, QPoint(50, 50));
        // The position is read after the press, so the next tick shows whether the slide still
        // moves the window. isSliding() is checked after that tick, not straight after the press.
        const QPoint held = f.window.pos();
        f.mover.on_timeout_slot();
        QVERIFY(!f.mover.isSliding());
        QCOMPARE(f.window.pos(), held);
        // The release that follows is a new flick, upwards.
        QTest::mouseRelease(&f.window, Qt::LeftButton, {}, QPoint(50, 10));
        QVERIFY(f.mover.isSliding());
        QCOMPARE(f.mover.angle(), 90.0);
    }
};

KT_TEST(TestFormMove)
#include "TestFormMove.moc"
