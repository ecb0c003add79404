// The board's clock face over the desktop: its numerals' family, the ring's size limits, the
// centre kept on the desktop, the mode icons and pinches over and beside the face.

#include "tools/timer/FaceOverlay.h"
#include "tools/timer/KtClock2.h"

#include "KtTestRegistry.h"
#include "KtTestTextFonts.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QLCDNumber>
#include <QMouseEvent>
#include <QtTest>

namespace {

// Delivers the event straight to the widget through sendEvent, so its effect can be checked on the
// next line without an event loop. The point is in widget coordinates, and the left button is
// named for every type, moves included.
void sendFaceMouse(QWidget& widget, QEvent::Type type, const QPoint& at)
{
    // Qt reports the buttons still down after the event, so a release carries none while a press
    // and a move carry the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

// Each slot builds its own clock, so no radius, centre or mode carries over to the next. The clock
// is never shown: painting, mouse and pinches are driven directly.
class TestBoardFaces : public QObject
{
    Q_OBJECT

private slots:
    void clockNumeralsInArial()
    {
        KtClock2 clock(nullptr);
        // A fixed time keeps the painted face independent of the moment the test runs.
        clock.setTimeSource([] { return QTime(10, 10, 30); });
        const QStringList families = paintedTextFamilies(clock);
        // The count comes first: with an empty list the loop below would check nothing and still
        // pass.
        QCOMPARE(families.size(), 4);
        for (const QString& family : families)
            QCOMPARE(family, QStringLiteral("Arial"));
    }

    void ringDragLimits()
    {
        KtClock2 clock(nullptr);
        const QRect desktop = QApplication::desktop()->geometry();
        QCOMPARE(clock.size(), desktop.size());
        const QPoint c = clock.centre();
        QCOMPARE(c, QPoint(desktop.width() / 2, desktop.height() / 2));
        QCOMPARE(clock.face().radius, 150.0);
        // Half the shorter side is the largest radius that fits the desktop from its middle.
        const int largest = std::min(desktop.width(), desktop.height()) / 2;

        // With radius 150 and ring width 15 the ring runs from 135 to 150, so 143 lies on it and
        // the press starts a resize, not a move.
        sendFaceMouse(clock, QEvent::MouseButtonPress, c + QPoint(143, 0));
        sendFaceMouse(clock, QEvent::MouseMove, c + QPoint(largest - 20, 0));
        const qreal grown = clock.face().radius;
        // The pointer marks the middle of the ring, so half its width is added and the sum cut to
        // a whole number. On a desktop 1080 high: 520 + 7.5 = 527.5, giving 527.
        QCOMPARE(grown, qreal(int(largest - 20 + 7.5)));
        // Proportions follow the radius.
        QCOMPARE(clock.face().ringWidth, 15 * grown / 150);
        // Past half the desktop: refused, the face stays.
        sendFaceMouse(clock, QEvent::MouseMove, c + QPoint(largest + 50, 0));
        // A refused size is not cut down to the limit; the radius keeps its last accepted value
        // and the drag goes on.
        QCOMPARE(clock.face().radius, grown);
        // Inwards it stops at the smallest radius.
        sendFaceMouse(clock, QEvent::MouseMove, c + QPoint(100, 0));
        QCOMPARE(clock.face().radius, grown);
        // The ring has widened with the radius, so the next expected value needs its present
        // width. At radius 527 it is 52.7, and a pointer at 145 gives int(145 + 26.35) = 171.
        const qreal ring = clock.face().ringWidth;
        sendFaceMouse(clock, QEvent::MouseMove, c + QPoint(145, 0));
        QCOMPARE(clock.face().radius, qreal(int(145 + ring / 2)));
        QVERIFY(clock.face().radius >= FaceOverlay::minimumRadius());
        sendFaceMouse(clock, QEvent::MouseButtonRelease, c + QPoint(145, 0));
        QCOMPARE(clock.centre(), c);
    }

    void moveKeepsTheCentreOnTheDesktop()
    {
        KtClock2 clock(nullptr);
        const QRect desktop = QApplication::desktop()->geometry();
        const QPoint c = clock.centre();
        // This point is well inside the ring, so the drag moves the face.
        sendFaceMouse(clock, QEvent::MouseButtonPress, c + QPoint(10, 10));
        sendFaceMouse(clock, QEvent::MouseMove, c + QPoint(60, 30));
        QCOMPARE(clock.centre(), c + QPoint(50, 20));
        // Beyond the left edge the centre stays; the next move counts from the new pointer.
        sendFaceMouse(clock, QEvent::MouseMove, c + QPoint(60 - desktop.width(), 30));
        QCOMPARE(clock.centre(), c + QPoint(50, 20));
        sendFaceMouse(clock, QEvent::MouseMove, c + QPoint(70 - desktop.width(), 30));
        // Only the 10 pixels since the refused move count. Measured from the last accepted
        // pointer, the step would again be almost a desktop's width to the left and be refused
        // too.
        QCOMPARE(clock.centre(), c + QPoint(60, 20));
        sendFaceMouse(clock, QEvent::MouseButtonRelease, c);
    }

    void modeIcons()
    {
        KtClock2 clock(nullptr);
        const QPoint c = clock.centre();
        QVERIFY(!clock.isDigital());
        // The icon's rectangle is relative to the face's centre, so the centre is added to get a
        // widget point.
        const QPoint digital = c + clock.face().digitalIcon().center().toPoint();
        sendFaceMouse(clock, QEvent::MouseButtonPress, digital);
        sendFaceMouse(clock, QEvent::MouseButtonRelease, digital);
        QVERIFY(clock.isDigital());
        // isHidden rather than isVisible: a child of a window that was never shown is not visible
        // even when it is switched on.
        QVERIFY(!clock.display()->isHidden());
        // Digital: no numerals painted.
        QVERIFY(paintedTextFamilies(clock).isEmpty());
        const QPoint analog = c + clock.face().analogIcon().center().toPoint();
        // No release is sent before the checks, so the press alone has to switch the mode.
        sendFaceMouse(clock, QEvent::MouseButtonPress, analog);
        QVERIFY(!clock.isDigital());
        QVERIFY(clock.display()->isHidden());
    }

    void pinchOverAndBesideTheFace()
    {
        KtClock2 clock(nullptr);
        const QPoint c = clock.centre();
        // 200 pixels from the centre is outside the face of radius 150.
        const QPoint beside = c + QPoint(200, 0);
        QVERIFY(!clock.handlePinch(Qt::GestureStarted, 1.0, beside));
        // An update has no effect without an accepted start: a factor of 1.3 would otherwise have
        // made the radius 195.
        QVERIFY(!clock.handlePinch(Qt::GestureUpdated, 1.3, beside));
        QCOMPARE(clock.face().radius, 150.0);
        QVERIFY(!clock.isPinching());

        QVERIFY(clock.handlePinch(Qt::GestureStarted, 1.0, c));
        QVERIFY(clock.isPinching());
        // A mouse move during the pinch is ignored.
        sendFaceMouse(clock, QEvent::MouseButtonPress, c);
        sendFaceMouse(clock, QEvent::MouseMove, c + QPoint(40, 40));
        QCOMPARE(clock.centre(), c);
        QVERIFY(clock.handlePinch(Qt::GestureUpdated, 1.5, c));
        // 150 * 1.5 = 225.
        QCOMPARE(clock.face().radius, 225.0);
        // Below the smallest radius: refused.
        QVERIFY(clock.handlePinch(Qt::GestureUpdated, 0.5, c));
        // The refused update still returns true: the pinch belongs to the clock even when it
        // changes nothing.
        QCOMPARE(clock.face().radius, 225.0);
        // Past half the desktop's height: refused.
        QVERIFY(clock.handlePinch(Qt::GestureUpdated, 2.0, c));
        QCOMPARE(clock.face().radius, 225.0);
        QVERIFY(clock.handlePinch(Qt::GestureFinished, 1.0, c));
        QVERIFY(!clock.isPinching());
    }
};

KT_TEST(TestBoardFaces)
#include "TestBoardFaces.moc"
