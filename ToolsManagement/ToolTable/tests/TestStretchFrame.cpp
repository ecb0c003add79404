// The resizable frame of the table windows: the grab areas under the pointer, resizing by an edge
// (and its limits), moving by the inside, and the buttons that do nothing.
#include "KtStretchWidget.h"
#include "TableTestWorld.h"

#include "KtTestRegistry.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include <QSignalSpy>
#include <QtTest>

using TableTest::hover;
using TableTest::sendMouse;

// Both enums are column types of the test tables, and addColumn() and QFETCH need them known to
// Qt's meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(KtStretchWidget::StretchRegion)
Q_DECLARE_METATYPE(Qt::CursorShape)

namespace {

// A frame at (100, 100), 300 x 200: its last pixel is (399, 299).
struct Frame
{
    // Members are built in the order they are declared, so the screen is fixed before
    // toolScreenRule() is called for the widget.
    explicit Frame(const QRect& screen = QRect(0, 0, 1920, 1080)) : fixed(screen), widget(toolScreenRule(), nullptr)
    {
        widget.setGeometry(100, 100, 300, 200);
    }

    // Events at global points; the frame's own points are its global ones minus (100, 100) until
    // it moves.
    QPoint local(const QPoint& global) const { return widget.mapFromGlobal(global); }
    // As with real mouse moves, the button that caused the event is none and the held ones are
    // passed apart. With none held, the move is a hover.
    void move(const QPoint& global, Qt::MouseButtons held)
    {
        sendMouse(&widget, QEvent::MouseMove, local(global), Qt::NoButton, held);
    }
    void press(const QPoint& global, Qt::MouseButton button = Qt::LeftButton)
    {
        sendMouse(&widget, QEvent::MouseButtonPress, local(global), button, button);
    }
    // The held buttons no longer include the one just let go, as Qt reports a release.
    void release(const QPoint& global, Qt::MouseButton button = Qt::LeftButton)
    {
        sendMouse(&widget, QEvent::MouseButtonRelease, local(global), button, Qt::NoButton);
    }

    // Keep this above the widget: the widget must be built while the override stands and be gone
    // before it ends.
    ToolScreen::Override fixed;
    KtStretchWidget widget;
};

} // namespace

class TestStretchFrame : public QObject
{
    Q_OBJECT

private slots:
    void grabAreas_data();
    void grabAreas();
    void resizeByEdge_data();
    void resizeByEdge();
    void moveByInside();
    void rightButtonDoesNothing();
    void secondPressResizesTheSameEdge();
};

void TestStretchFrame::grabAreas_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<KtStretchWidget::StretchRegion>("region");
    QTest::addColumn<Qt::CursorShape>("cursor");
    const QRect hd(0, 0, 1920, 1080);
    QTest::newRow("5 in: left edge") << hd << QPoint(105, 150) << KtStretchWidget::Left << Qt::SizeHorCursor;
    // The band is inclusive: 110 - 100 = 10 is still the edge, while 111 in the next row is
    // inside.
    QTest::newRow("10 in: still the left edge") << hd << QPoint(110, 150) << KtStretchWidget::Left << Qt::SizeHorCursor;
    QTest::newRow("11 in: inside") << hd << QPoint(111, 150) << KtStretchWidget::NoRegion << Qt::ArrowCursor;
    QTest::newRow("top-left corner square") << hd << QPoint(120, 120) << KtStretchWidget::TopLeft << Qt::SizeFDiagCursor;
    QTest::newRow("corner bound inclusive") << hd << QPoint(130, 130) << KtStretchWidget::TopLeft << Qt::SizeFDiagCursor;
    // The point lies 5 from the left edge and 299 - 290 = 9 from the bottom, so it fits both the
    // left band and the corner square. The corner must be tested first.
    QTest::newRow("corner before the left edge") << hd << QPoint(105, 290) << KtStretchWidget::BottomLeft
                                                 << Qt::SizeBDiagCursor;
    QTest::newRow("bottom-right corner") << hd << QPoint(399, 299) << KtStretchWidget::BottomRight
                                         << Qt::SizeFDiagCursor;
    QTest::newRow("top-right corner") << hd << QPoint(395, 101) << KtStretchWidget::TopRight << Qt::SizeBDiagCursor;
    // The far sides are measured from the last pixel: 399 - 389 = 10 here, and 299 - 289 = 10 for
    // the bottom edge below.
    QTest::newRow("right edge") << hd << QPoint(389, 200) << KtStretchWidget::Right << Qt::SizeHorCursor;
    QTest::newRow("top edge") << hd << QPoint(250, 110) << KtStretchWidget::Top << Qt::SizeVerCursor;
    QTest::newRow("bottom edge") << hd << QPoint(250, 289) << KtStretchWidget::Bottom << Qt::SizeVerCursor;
    // At 31 from both sides the point is past the corner's 30 and past the bands of 10, so nothing
    // is grabbed.
    QTest::newRow("past the corner square") << hd << QPoint(131, 131) << KtStretchWidget::NoRegion
                                            << Qt::ArrowCursor;
    // Twice the design screen: bands of 20 and corners of 60.
    const QRect uhd(0, 0, 3840, 2160);
    QTest::newRow("4K: 20 in is the left edge") << uhd << QPoint(120, 200) << KtStretchWidget::Left << Qt::SizeHorCursor;
    QTest::newRow("4K: 21 in is inside") << uhd << QPoint(121, 200) << KtStretchWidget::NoRegion << Qt::ArrowCursor;
    QTest::newRow("4K: corner of 60") << uhd << QPoint(160, 160) << KtStretchWidget::TopLeft << Qt::SizeFDiagCursor;
}

void TestStretchFrame::grabAreas()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, point);
    QFETCH(KtStretchWidget::StretchRegion, region);
    QFETCH(Qt::CursorShape, cursor);
    Frame frame(screen);
    // A hover alone sets the region and the cursor; no press is needed.
    frame.move(point, Qt::NoButton);
    QCOMPARE(frame.widget.region(), region);
    QCOMPARE(frame.widget.cursor().shape(), cursor);
}

void TestStretchFrame::resizeByEdge_data()
{
    // Hovered and pressed at `from`, then moved through `to` (the last point is the one checked).
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QList<QPoint>>("to");
    QTest::addColumn<QRect>("asked");     // the rectangle of the last step's signal
    QTest::addColumn<QRect>("geometry");  // the frame afterwards
    // A left or top edge takes the pointer's own coordinate, so the pointer at 60 gives a left of
    // 60 and the right edge stays at 399.
    QTest::newRow("left edge out to 60") << QPoint(105, 150) << QList<QPoint>{{60, 150}}
                                         << QRect(QPoint(60, 100), QPoint(399, 299))
                                         << QRect(QPoint(60, 100), QPoint(399, 299));
    // 399 - 300 is not above the minimum width of 150: the left edge stays at 200, the right at 399.
    QTest::newRow("left edge past the minimum") << QPoint(105, 150) << QList<QPoint>{{200, 150}, {300, 150}}
                                                << QRect(QPoint(200, 100), QPoint(399, 299))
                                                << QRect(QPoint(200, 100), QPoint(399, 299));
    // Each side is judged by itself: 399 - 330 = 69 is too narrow, so the left edge stays at 200,
    // while the bottom still follows the pointer from 319 to 339.
    QTest::newRow("bottom-left corner to the right") << QPoint(105, 295) << QList<QPoint>{{200, 320}, {330, 340}}
                                                     << QRect(QPoint(200, 100), QPoint(399, 339))
                                                     << QRect(QPoint(200, 100), QPoint(399, 339));
    // The right edge follows the pointer; the minimum size holds the frame, the signal asks less.
    QTest::newRow("right edge below the minimum") << QPoint(395, 200) << QList<QPoint>{{150, 200}}
                                                  << QRect(QPoint(100, 100), QPoint(149, 299))
                                                  << QRect(100, 100, 150, 200);
    QTest::newRow("top-right corner") << QPoint(395, 105) << QList<QPoint>{{450, 80}}
                                      << QRect(QPoint(100, 80), QPoint(449, 299))
                                      << QRect(QPoint(100, 80), QPoint(449, 299));
}

void TestStretchFrame::resizeByEdge()
{
    QFETCH(QPoint, from);
    QFETCH(QList<QPoint>, to);
    QFETCH(QRect, asked);
    QFETCH(QRect, geometry);
    Frame frame;
    QSignalSpy resized(&frame.widget, &KtStretchWidget::on_resizeWidget_signal);
    QSignalSpy moved(&frame.widget, &KtStretchWidget::on_moveWidget_signal);
    // The hover comes before the press because it is what chooses the region that the press then
    // drags.
    frame.move(from, Qt::NoButton);
    frame.press(from);
    for (const QPoint& point : to)
        frame.move(point, Qt::LeftButton);
    // One signal for each move, also for a move in which the minimum holds the edge back.
    QCOMPARE(resized.count(), to.size());
    QCOMPARE(resized.last().at(0).toRect(), asked);
    QCOMPARE(frame.widget.geometry(), geometry);
    QCOMPARE(moved.count(), 0);
    frame.release(to.last());
    // The arrow returns on release although the pointer may still be over the edge.
    QCOMPARE(frame.widget.cursor().shape(), Qt::ArrowCursor);
}

void TestStretchFrame::moveByInside()
{
    Frame frame;
    QSignalSpy moved(&frame.widget, &KtStretchWidget::on_moveWidget_signal);
    QSignalSpy resized(&frame.widget, &KtStretchWidget::on_resizeWidget_signal);
    frame.move(QPoint(250, 200), Qt::NoButton);
    QCOMPARE(frame.widget.region(), KtStretchWidget::NoRegion);
    frame.press(QPoint(250, 200));
    // The pointer goes 10 right and 30 down, and the frame with it. The pointer's local point is
    // (150, 100) before and after, so the grabbed spot stays under it.
    frame.move(QPoint(260, 230), Qt::LeftButton);
    QCOMPARE(frame.widget.pos(), QPoint(110, 130));
    QCOMPARE(frame.widget.size(), QSize(300, 200));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(resized.count(), 0);
    frame.release(QPoint(260, 230));
    QVERIFY(!frame.widget.isPressed());
}

void TestStretchFrame::rightButtonDoesNothing()
{
    Frame frame;
    QSignalSpy moved(&frame.widget, &KtStretchWidget::on_moveWidget_signal);
    QSignalSpy resized(&frame.widget, &KtStretchWidget::on_resizeWidget_signal);
    // Once on the left edge and once inside, so that neither resizing nor moving may start. The
    // geometry is checked after both rounds, and the second one needs the frame still in place.
    for (const QPoint& at : {QPoint(105, 150), QPoint(250, 200)}) {
        frame.move(at, Qt::NoButton);
        frame.press(at, Qt::RightButton);
        QVERIFY(!frame.widget.isPressed());
        frame.move(at + QPoint(-40, 30), Qt::RightButton);
        frame.release(at + QPoint(-40, 30), Qt::RightButton);
    }
    QCOMPARE(frame.widget.geometry(), QRect(100, 100, 300, 200));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(resized.count(), 0);
}

void TestStretchFrame::secondPressResizesTheSameEdge()
{
    Frame frame;
    frame.move(QPoint(105, 150), Qt::NoButton);
    frame.press(QPoint(105, 150));
    frame.move(QPoint(60, 150), Qt::LeftButton);
    frame.release(QPoint(60, 150));
    // The cursor is the arrow again, but the region stays until the next hover move.
    QCOMPARE(frame.widget.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(frame.widget.region(), KtStretchWidget::Left);
    // No hover comes in between, so this press works with the region kept from the first drag.
    // Only the left edge moves, from 60 to 40.
    frame.press(QPoint(60, 150));
    frame.move(QPoint(40, 150), Qt::LeftButton);
    QCOMPARE(frame.widget.geometry(), QRect(QPoint(40, 100), QPoint(399, 299)));
}

KT_TEST(TestStretchFrame)
#include "TestStretchFrame.moc"
