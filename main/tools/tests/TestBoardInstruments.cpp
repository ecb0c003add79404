// The board's own instrument windows over a running main window: the window bases (pinches, the
// watched parent, the turned handles), and the ruler window drawing lines onto the page along its
// edges at the mapped place, in one undo step, at zoom 1 and zoomed and scrolled; what a window
// without a board, a tap and a move mode leave on the page; the compass window turning about its
// needle, lengthening, moving and drawing arcs from its pencil end.
#include "pen/DrawingStateMgr.h"
#include "InstrumentWindows.h"
#include "KtTestRegistry.h"

#include "tools/math/KtCompassWidget.h"
#include "tools/math/KtControlButton.h"
#include "tools/math/KtRulerWidget.h"
#include "tools/math/KtToolBase.h"

#include "canvas/ArcFigureElement.h"
#include "canvas/ElementStyle.h"
#include "canvas/LineFigureElement.h"
#include "canvas/UndoManager.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Checks what KtToolBase and KtControlButton do by themselves, without a ruler or compass on top.
// A running board is made only for the pinch row that needs one.
class TestInstrumentBases : public QObject
{
    Q_OBJECT

private slots:
    void pinchReachesTheWidgetWithOrWithoutBoard_data();
    void pinchReachesTheWidgetWithOrWithoutBoard();
    void hiddenWindowIgnoresItsParentsMinimise();
    void visibleWindowFollowsItsParent();
    void setAngleRepaints();
};

void TestInstrumentBases::pinchReachesTheWidgetWithOrWithoutBoard_data()
{
    QTest::addColumn<bool>("withBoard");
    QTest::newRow("without a board") << false;
    QTest::newRow("with a board") << true;
}

void TestInstrumentBases::pinchReachesTheWidgetWithOrWithoutBoard()
{
    QFETCH(bool, withBoard);
    // Declared before the window, so it is destroyed after it and the window never outlives the
    // board it was given.
    std::unique_ptr<RunningBoard> running(withBoard ? new RunningBoard : nullptr);
    KtToolBase window(withBoard ? running->board() : nullptr);
    QPinchGesture pinch;
    // A recognised gesture gets its change flags from Qt; this one is made by hand, so the flag
    // for the scale factor is set here.
    pinch.setChangeFlags(QPinchGesture::ScaleFactorChanged);
    pinch.setScaleFactor(1.5);
    const double zoomBefore = withBoard ? running->page()->getZoomValue() : 0;
    QGestureEvent event({&pinch});
    // Accepted going in, so finding it ignored afterwards shows that the handling really ran.
    event.setAccepted(true);
    QApplication::sendEvent(&window, &event);
    // QWidget's handling leaves a gesture it does not take ignored.
    QVERIFY(!event.isAccepted());
    // Without a board there is no zoom to compare; that row checks that the event gets through
    // with a null board.
    if (withBoard)
        QCOMPARE(running->page()->getZoomValue(), zoomBefore * 1.5);
}

// The window is never shown here. A window that was already hidden must not report its parent's
// minimise, nor the restore after it, or listeners would bring back something the user had put
// away.
void TestInstrumentBases::hiddenWindowIgnoresItsParentsMinimise()
{
    QWidget parent;
    KtToolBase window(nullptr);
    window.setWatchedParent(&parent);
    QVERIFY(window.isWatchingParent());
    QSignalSpy minimized(&window, &KtToolBase::parentMinimized);
    QSignalSpy restored(&window, &KtToolBase::parentMaximized);
    // setWindowState sends the state change event at once, even to a widget that is not shown, so
    // the spies can be read without waiting.
    parent.setWindowState(Qt::WindowMinimized);
    parent.setWindowState(Qt::WindowNoState);
    QCOMPARE(minimized.count(), 0);
    QCOMPARE(restored.count(), 0);
}

// Follows one minimise and restore of the watched parent, then detaches the window and minimises
// again to show that the watching has ended.
void TestInstrumentBases::visibleWindowFollowsItsParent()
{
    QWidget parent;
    KtToolBase window(nullptr);
    window.setWatchedParent(&parent);
    window.show();
    QSignalSpy minimized(&window, &KtToolBase::parentMinimized);
    QSignalSpy restored(&window, &KtToolBase::parentMaximized);
    parent.setWindowState(Qt::WindowMinimized);
    QCOMPARE(minimized.count(), 1);
    // This mark separates a window hidden along with its parent from one hidden before, and the
    // restore clears it.
    QVERIFY(window.isHiddenWithParent());
    parent.setWindowState(Qt::WindowNoState);
    // parentMaximized is emitted for the return to the normal state too, not only for a maximised
    // parent.
    QCOMPARE(restored.count(), 1);
    QVERIFY(!window.isHiddenWithParent());
    // A null parent ends the watching, so the minimise below leaves the count at 1.
    window.setWatchedParent(nullptr);
    parent.setWindowState(Qt::WindowMinimized);
    QCOMPARE(minimized.count(), 1);
}

namespace {

// Counts the paint events and passes them on, so the button still draws its real picture for the
// pixel checks.
class PaintCountingButton : public KtControlButton
{
public:
    using KtControlButton::KtControlButton;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        KtControlButton::paintEvent(event);
    }
};

} // namespace

void TestInstrumentBases::setAngleRepaints()
{
    PaintCountingButton button;
    QImage picture(20, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    // The diagonal of a 20 x 10 picture is about 22.36, which gives the whole-pixel side of 22.
    button.setImage(picture);
    // The square holds the picture at any turn: twice the half-diagonal.
    QCOMPARE(button.size(), QSize(22, 22));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTRY_VERIFY_WITH_TIMEOUT(button.paints > 0, 10000);
    // Taken after the first paint has arrived, so that the paint of showing the button is not
    // mistaken for the one setAngle asks for.
    const int before = button.paints;
    button.setAngle(90);
    QTRY_VERIFY_WITH_TIMEOUT(button.paints > before, 10000);
    // Turned a quarter, the wide picture now stands upright in the middle.
    const QImage shown = button.grab().toImage();
    // The upright picture covers about x 6 to 16 and y 1 to 21 of the square. The point (11, 3)
    // was outside the lying picture and is now inside; (3, 11) was inside and is now clear. A
    // repaint at the old angle would fail both checks.
    QCOMPARE(QColor(shown.pixel(11, 3)).rgb(), QColor(Qt::black).rgb());
    QVERIFY(qAlpha(shown.pixel(3, 11)) < 10);
}

// Drives the ruler as a pointer does: the hover arms it, the press puts a line on the page along
// the nearer edge, the moves stretch that line and the release ends it. Each test has its own
// world and ruler.
class TestBoardRulerWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void startsOnTheNearerEdge_data();
    void startsOnTheNearerEdge();
    void drawnLine_data();
    void drawnLine();
    void lengthStopsAtItsMinimum();
    void turnsBeyondAFullTurn();
    void moveToolDragsWithoutALine();
    void pressWithoutHoverDrawsNothing();
    void tapLeavesNothing();
    void withoutMainWindowDrawsNothing();
};

namespace {

// Points of the ruler's bar: `along` pixels from its left end, `down` from its top edge.
QPoint onBar(const KtRulerWidget& ruler, int along, int down)
{
    // Holds for a ruler that has not been turned. With the bar at (1215, 762), 60 along and 10
    // down is the window point (1275, 772).
    return ruler.bodyRect().topLeft() + QPoint(along, down);
}

} // namespace

void TestBoardRulerWindow::layout()
{
    InstrumentWorld w;
    KtRulerWidget ruler(w.app());
    // One and a half times a 1920 x 1080 screen and centred on it: (1920 - 2880) / 2 = -480 and
    // (1080 - 1620) / 2 = -270. The bar is centred in the window in turn: (2880 - 450) / 2 = 1215
    // and (1620 - 96) / 2 = 762.
    QCOMPARE(ruler.size(), QSize(2880, 1620));
    QCOMPARE(ruler.pos(), QPoint(-480, -270));
    QCOMPARE(ruler.bodyRect(), QRect(1215, 762, 450, 96));
    QCOMPARE(ruler.angle(), 0.0);
    QVERIFY(ruler.target().board() == w.board());
    // The close handle starts at the pivot, the rotate handle 80 pixels before the right end.
    QCOMPARE(ruler.closeHandle()->x(), ruler.pivot().x());
    QVERIFY(ruler.rotateHandle()->x() < ruler.bodyRect().right() - 40);
    QVERIFY(ruler.inputShape().contains(onBar(ruler, 200, 50)));
    // The window is far larger than its bar, so the input shape has to leave out the empty area
    // around it.
    QVERIFY(!ruler.inputShape().contains(QPoint(100, 100)));
}

// The bar is 96 high, so its middle is at 48: 10 and 20 are nearer the top edge, 86 and 70 nearer
// the bottom one.
void TestBoardRulerWindow::startsOnTheNearerEdge_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("edge");
    QTest::newRow("top edge") << false << 10 << 0;
    QTest::newRow("bottom edge") << false << 86 << 1;
    QTest::newRow("top edge, zoomed and scrolled") << true << 20 << 0;
    QTest::newRow("bottom edge, zoomed and scrolled") << true << 70 << 1;
}

void TestBoardRulerWindow::startsOnTheNearerEdge()
{
    QFETCH(bool, zoomed);
    QFETCH(int, down);
    QFETCH(int, edge);
    InstrumentWorld w(zoomed);
    KtRulerWidget ruler(w.app());
    const QPoint at = onBar(ruler, 100, down);
    // The press draws only when a hover has armed the ruler first.
    hover(&ruler, at);
    sendMouse(&ruler, QEvent::MouseButtonPress, at);
    QCOMPARE(ruler.edge(), edge);
    // Half the board pen (6) outside the edge, at the pointer's x.
    const int y = edge == 0 ? ruler.bodyRect().top() - 3 : ruler.bodyRect().top() + ruler.bodyRect().height() + 3;
    // For the bottom edge y is the top plus the height, because QRect::bottom() is one pixel less:
    // 762 + 96 + 3 = 861, and 762 - 3 = 759 for the top edge.
    const QPoint expected = ruler.mapToGlobal(QPoint(at.x(), y));
    // lineStart is a page position, so it goes through the page's zoom and scroll before it is
    // compared with the screen point.
    QVERIFY2(nearPoint(w.onScreen(ruler.lineStart()), expected),
             qPrintable(QString("start %1,%2").arg(w.onScreen(ruler.lineStart()).x()).arg(w.onScreen(ruler.lineStart()).y())));
    sendMouse(&ruler, QEvent::MouseButtonRelease, at);
}

void TestBoardRulerWindow::drawnLine_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("zoom 1") << false;
    QTest::newRow("zoomed 1.5 and scrolled") << true;
}

void TestBoardRulerWindow::drawnLine()
{
    QFETCH(bool, zoomed);
    InstrumentWorld w(zoomed);
    KtRulerWidget ruler(w.app());
    // Cleared first, so that finding it set at the end shows that drawing the line marked the page
    // as changed.
    w.page()->m_bChanged = false;
    const int stepsBefore = w.undoSteps();
    hover(&ruler, onBar(ruler, 60, 10));
    // The pointer drifts from 10 to 14 pixels down on its way, yet both ends are expected at the
    // same y: the line keeps to the edge, and only the distance along it comes from the pointer.
    dragOn(&ruler, onBar(ruler, 60, 10), onBar(ruler, 360, 14));
    const QList<LineFigureElement*> lines = w.running.elements<LineFigureElement>();
    QCOMPARE(lines.size(), 1);
    const int y = ruler.bodyRect().top() - 3;
    QVERIFY(nearPoint(w.onScreen(lines.first()->line().p1()), ruler.mapToGlobal(QPoint(onBar(ruler, 60, 0).x(), y))));
    QVERIFY(nearPoint(w.onScreen(lines.first()->line().p2()), ruler.mapToGlobal(QPoint(onBar(ruler, 360, 0).x(), y))));
    // The style getters return an optional, so an element without a colour or width fails here as
    // well.
    QCOMPARE(ElementStyle::lineColor(lines.first()), std::optional<QColor>(DrawingStateMgr::instance()->normal().pen.color()));
    QCOMPARE(ElementStyle::lineWidth(lines.first()), std::optional<int>(DrawingStateMgr::instance()->normal().pen.width()));
    QVERIFY(w.page()->m_bChanged);
    // Press, moves and release together add one step, and so the single undo below takes the whole
    // line away.
    QCOMPARE(w.undoSteps(), stepsBefore + 1);
    w.board()->undoManager()->undo(1);
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
}

void TestBoardRulerWindow::lengthStopsAtItsMinimum()
{
    InstrumentWorld w;
    KtRulerWidget ruler(w.app());
    // geometry() is in the coordinates of the handle's parent, so this point lies in the ruler's
    // window, not in the handle.
    const QPoint grip = ruler.resizeHandle()->geometry().center();
    dragHandle(ruler.resizeHandle(), grip, grip + QPoint(100, 0));
    QCOMPARE(ruler.bodyRect().width(), 550);
    // The handle has moved with the end of the bar, so its place is read again before the second
    // drag.
    const QPoint moved = ruler.resizeHandle()->geometry().center();
    dragHandle(ruler.resizeHandle(), moved, moved - QPoint(700, 0));
    // 550 - 700 would be -150; the length is held at 200.
    QCOMPARE(ruler.bodyRect().width(), 200);
}

// The angle adds up over separate drags and does not wrap at 360: two drags of 270 degrees give
// about 540, and the bounds leave room for pointer positions rounded to whole pixels.
void TestBoardRulerWindow::turnsBeyondAFullTurn()
{
    InstrumentWorld w;
    KtRulerWidget ruler(w.app());
    const QPoint pivot = ruler.pivot();
    // Each drag turns the handle three quarters round the pivot, counter-clockwise on the screen.
    for (int turn = 0; turn < 2; ++turn) {
        const QPoint start = ruler.rotateHandle()->geometry().center();
        const QLineF arm(pivot, start);
        QWidget* handle = ruler.rotateHandle();
        sendMouse(handle, QEvent::MouseButtonPress, handle->mapFrom(&ruler, start));
        // Small steps keep the direction clear. A single jump of 270 degrees ends at the same
        // point as a turn of 90 the other way.
        for (int step = 1; step <= 27; ++step) {
            QLineF turned = arm;
            turned.setAngle(arm.angle() + step * 10);
            // The handle travels with the ruler, so the fixed window point is mapped into the
            // handle anew for each move.
            sendMouse(handle, QEvent::MouseMove, handle->mapFrom(&ruler, turned.p2().toPoint()), Qt::NoButton);
        }
        // Released back at the starting point: the upper bound on the angle also shows that the
        // release adds no turn of its own.
        sendMouse(handle, QEvent::MouseButtonRelease, handle->mapFrom(&ruler, start));
    }
    QVERIFY2(ruler.angle() > 360 && ruler.angle() < 560, qPrintable(QString::number(ruler.angle())));
}

void TestBoardRulerWindow::moveToolDragsWithoutALine()
{
    InstrumentWorld w;
    // With this tool in the shared drawing state, the hover puts the ruler into move mode instead
    // of making it ready to draw.
    DrawingStateMgr::instance()->normal().currentTool = 4;
    KtRulerWidget ruler(w.app());
    const QRect before = ruler.bodyRect();
    const int stepsBefore = w.undoSteps();
    hover(&ruler, onBar(ruler, 60, 10));
    QVERIFY(ruler.isMoveMode());
    dragOn(&ruler, onBar(ruler, 60, 10), onBar(ruler, 160, 50));
    // The bar shifts by the pointer's own way, from (60, 10) to (160, 50), and keeps its size.
    QCOMPARE(ruler.bodyRect(), before.translated(100, 40));
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
    QCOMPARE(w.undoSteps(), stepsBefore);
}

// The same drag as in drawnLine but with no hover before it: the ruler stays unarmed, and neither
// an element nor an undo step appears.
void TestBoardRulerWindow::pressWithoutHoverDrawsNothing()
{
    InstrumentWorld w;
    KtRulerWidget ruler(w.app());
    const int stepsBefore = w.undoSteps();
    dragOn(&ruler, onBar(ruler, 60, 10), onBar(ruler, 360, 10));
    QVERIFY(!ruler.isArmed());
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
    QCOMPARE(w.undoSteps(), stepsBefore);
}

void TestBoardRulerWindow::tapLeavesNothing()
{
    InstrumentWorld w;
    KtRulerWidget ruler(w.app());
    const int stepsBefore = w.undoSteps();
    hover(&ruler, onBar(ruler, 60, 10));
    sendMouse(&ruler, QEvent::MouseButtonPress, onBar(ruler, 60, 10));
    // The press already puts the line on the page, so the release has something to take away
    // again.
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 1);
    sendMouse(&ruler, QEvent::MouseButtonRelease, onBar(ruler, 60, 10));
    // The line never followed the pointer: it would be a dot at the page's origin.
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
    // The line is removed without a trace in the undo history; otherwise an undo after a tap would
    // seem to do nothing.
    QCOMPARE(w.undoSteps(), stepsBefore);
}

void TestBoardRulerWindow::withoutMainWindowDrawsNothing()
{
    InstrumentWorld w;
    QWidget* window = w.running.world.app.mainWindow;
    // The main window is gone only while the ruler is constructed, which is when it looks for its
    // board. The pointer is put back right after, so the rest of the world finds its window again.
    w.running.world.app.mainWindow = nullptr;
    // Has to stand before the constructor that prints the warning. It also fails the test if the
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "ruler has no board to draw on: it draws nothing");
    KtRulerWidget ruler(w.app());
    w.running.world.app.mainWindow = window;
    // Still null with the main window back in place: the board is not looked up again.
    QVERIFY(!ruler.target().board());
    hover(&ruler, onBar(ruler, 60, 10));
    dragOn(&ruler, onBar(ruler, 60, 10), onBar(ruler, 360, 10));
    QCOMPARE(w.running.elements<LineFigureElement>().size(), 0);
}

// Drives the compass by the part that is pressed: the hinge turns it, the pencil end turns it and
// draws an arc, a leg moves the window and the resize handle changes the length. The needle stays
// the fixed point of each turn.
class TestCompassWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void hingeTurnsWithoutDrawing();
    void arcFromThePencilEnd_data();
    void arcFromThePencilEnd();
    void lengthKeepsItsLimits();
    void legPressMovesTheWindow();
    void hingePressAfterPencilHoverDrawsNothing();
    void tapLeavesNothing();
    void withoutMainWindowDrawsNothing();
};

namespace {

// Turns the compass by `steps` steps of `degrees` about its needle, the pointer far out on the
// line from the needle through `from` so that whole pixels hardly change the angles.
void turnCompass(KtCompassWidget& compass, const QPoint& from, double degrees, int steps)
{
    // The needle is read once, before the press, and serves as the centre for all the steps.
    const QPointF needle = compass.needlePoint();
    QLineF arm(needle, from);
    // At 1000 pixels a rounding error of half a pixel is about 0.03 degrees; at the pencil end it
    // would be about four times that. The arm keeps the direction of the press, so the longer
    // reach adds no turn.
    arm.setLength(1000);
    // No release is sent here: the callers send it, so they can look at the sweep while the turn
    // is still going on.
    sendMouse(&compass, QEvent::MouseButtonPress, from);
    for (int i = 1; i <= steps; ++i) {
        QLineF turned = arm;
        turned.setAngle(arm.angle() + i * degrees);
        sendMouse(&compass, QEvent::MouseMove, turned.p2().toPoint(), Qt::NoButton);
    }
}

} // namespace

void TestCompassWindow::layout()
{
    InstrumentWorld w;
    KtCompassWidget compass(w.app(), nullptr);
    // A square of twice the screen's width, centred on the screen: (1920 - 3840) / 2 = -960 and
    // (1080 - 3840) / 2 = -1380.
    QCOMPARE(compass.size(), QSize(3840, 3840));
    QCOMPARE(compass.pos(), QPoint(-960, -1380));
    QCOMPARE(compass.needlePoint(), QPointF(1780, 1919));
    // The compass starts 280 long, and the last pixel counts: 1780 + 280 - 1 = 2059.
    QCOMPARE(compass.pencilPoint(), QPointF(2059, 1919));
    QCOMPARE(compass.labelText(), QStringLiteral("0.0") + QChar(0x00B0));
    // The close handle between the needle holder and the hinge, the resize handle between the
    // hinge and the pencil holder, both on the centre line.
    const QRect close = compass.closeHandle()->geometry();
    const QRect resize = compass.resizeHandle()->geometry();
    // The bounds leave 40 pixels at each end of the compass and 16 on either side of the hinge's
    // centre, so the handles cover neither the pressable ends nor the hinge.
    QVERIFY(close.left() >= 1780 + 40 - 1 && close.right() < compass.hingeCentre().x() - 16);
    QVERIFY(resize.left() > compass.hingeCentre().x() + 16 && resize.right() <= 1780 + 280 - 41);
    QVERIFY(qAbs(close.center().y() - 1919) <= 1 && qAbs(resize.center().y() - 1919) <= 1);
}

void TestCompassWindow::hingeTurnsWithoutDrawing()
{
    InstrumentWorld w;
    KtCompassWidget compass(w.app(), nullptr);
    const int stepsBefore = w.undoSteps();
    hover(&compass, compass.hingeCentre().toPoint());
    // Ten steps of 37 degrees make 370. The angle wraps at a full turn and the compass reads 10,
    // unlike the ruler, whose angle goes on counting.
    turnCompass(compass, compass.hingeCentre().toPoint(), 37, 10);
    sendMouse(&compass, QEvent::MouseButtonRelease, compass.hingeCentre().toPoint());
    QVERIFY2(qAbs(compass.angle() - 10) < 1, qPrintable(QString::number(compass.angle())));
    QCOMPARE(compass.labelText().left(3), QStringLiteral("10."));
    // The needle must not drift, even after more than a full turn.
    QCOMPARE(compass.needlePoint(), QPointF(1780, 1919));
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 0);
    QCOMPARE(w.undoSteps(), stepsBefore);
}

void TestCompassWindow::arcFromThePencilEnd_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<double>("degrees");
    QTest::newRow("a full turn counter-clockwise") << false << 10.0;
    QTest::newRow("a full turn clockwise") << false << -10.0;
    QTest::newRow("counter-clockwise, zoomed and scrolled") << true << 10.0;
}

// A full turn is the hard case: start and end fall on the same point, so the sweep has to be added
// up step by step with its sign, and must not collapse to 0.
void TestCompassWindow::arcFromThePencilEnd()
{
    QFETCH(bool, zoomed);
    QFETCH(double, degrees);
    InstrumentWorld w(zoomed);
    KtCompassWidget compass(w.app(), nullptr);
    w.page()->m_bChanged = false;
    const int stepsBefore = w.undoSteps();
    // 270 along a compass of 280 is within the pencil end, and the hover there readies it to draw.
    const QPoint pencil = compass.alongCompass(270);
    hover(&compass, pencil);
    turnCompass(compass, pencil, degrees, 36);
    // Checked before the release, while the turn is in progress: 36 steps of 10 degrees make 360,
    // or -360 clockwise.
    QVERIFY(qAbs(compass.sweepAngle() - 36 * degrees) < 2);
    sendMouse(&compass, QEvent::MouseButtonRelease, pencil);
    const QList<ArcFigureElement*> arcs = w.running.elements<ArcFigureElement>();
    QCOMPARE(arcs.size(), 1);
    QVERIFY2(qAbs(arcs.first()->spanAngle() - 36 * degrees) < 2, qPrintable(QString::number(arcs.first()->spanAngle())));
    // Centred under the needle, whatever the zoom and scroll.
    const QPointF centre = arcs.first()->graphicsItem()->mapToScene(arcs.first()->centre());
    // The arc's centre is in its item's own coordinates, so it has been taken to the scene first
    // and goes from there to the screen.
    QVERIFY(nearPoint(w.onScreen(centre), compass.mapToGlobal(compass.needlePoint().toPoint())));
    QCOMPARE(ElementStyle::lineColor(arcs.first()), std::optional<QColor>(DrawingStateMgr::instance()->normal().pen.color()));
    QVERIFY(w.page()->m_bChanged);
    // However many moves the turn took, the arc is one step to undo.
    QCOMPARE(w.undoSteps(), stepsBefore + 1);
    w.board()->undoManager()->undo(1);
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 0);
}

void TestCompassWindow::lengthKeepsItsLimits()
{
    InstrumentWorld w;
    KtCompassWidget compass(w.app(), nullptr);
    QPoint grip = compass.resizeHandle()->geometry().center();
    dragHandle(compass.resizeHandle(), grip, grip - QPoint(300, 0));
    // 280 - 300 would be negative, so the length is held at its minimum of 189.
    QCOMPARE(compass.length(), 189);
    // Read again because the handle has moved with the shorter compass.
    grip = compass.resizeHandle()->geometry().center();
    dragHandle(compass.resizeHandle(), grip, grip + QPoint(3000, 0), 3);
    // 189 + 3000 is far past the limit, and the length is held at 1920, half the side of the
    // window.
    QCOMPARE(compass.length(), 1920);
}

void TestCompassWindow::legPressMovesTheWindow()
{
    InstrumentWorld w;
    KtCompassWidget compass(w.app(), nullptr);
    const QPoint before = compass.pos();
    const QPoint leg = compass.alongCompass(70, 10);
    hover(&compass, leg);
    // The pointer moves on the screen; the window moves under it.
    const QPoint start = compass.mapToGlobal(leg);
    // The window slides under the pointer, so each later point is mapped from the screen at the
    // moment it is sent. Window points worked out beforehand would be off by the distance already
    // moved.
    sendMouse(&compass, QEvent::MouseButtonPress, leg);
    for (int i = 1; i <= 5; ++i)
        sendMouse(&compass, QEvent::MouseMove, compass.mapFromGlobal(start + QPoint(10, 6) * i), Qt::NoButton);
    sendMouse(&compass, QEvent::MouseButtonRelease, compass.mapFromGlobal(start + QPoint(50, 30)));
    // Five steps of (10, 6) make (50, 30), with nothing lost or counted twice.
    QCOMPARE(compass.pos(), before + QPoint(50, 30));
    // The needle's place is given within the window, so it stays the same although it has moved on
    // the screen.
    QCOMPARE(compass.needlePoint(), QPointF(1780, 1919));
    QCOMPARE(compass.angle(), 0.0);
}

// The pointer hovers over the pencil end but presses the hinge with no hover in between, as a
// touch can. The press has to judge its own point: a stale hover would draw an arc here.
void TestCompassWindow::hingePressAfterPencilHoverDrawsNothing()
{
    InstrumentWorld w;
    KtCompassWidget compass(w.app(), nullptr);
    const int stepsBefore = w.undoSteps();
    hover(&compass, compass.alongCompass(270));
    turnCompass(compass, compass.hingeCentre().toPoint(), 10, 9);
    sendMouse(&compass, QEvent::MouseButtonRelease, compass.hingeCentre().toPoint());
    // Nine steps of 10 degrees: the compass does turn, so the missing arc is not due to a press
    // that was ignored.
    QVERIFY(qAbs(compass.angle() - 90) < 1);
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 0);
    QCOMPARE(w.undoSteps(), stepsBefore);
}

void TestCompassWindow::tapLeavesNothing()
{
    InstrumentWorld w;
    KtCompassWidget compass(w.app(), nullptr);
    const int stepsBefore = w.undoSteps();
    const QPoint pencil = compass.alongCompass(270);
    hover(&compass, pencil);
    sendMouse(&compass, QEvent::MouseButtonPress, pencil);
    // As with the ruler, the element is there from the press on, and the release of a press
    // without a turn takes it back.
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 1);
    sendMouse(&compass, QEvent::MouseButtonRelease, pencil);
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 0);
    QCOMPARE(w.undoSteps(), stepsBefore);
}

void TestCompassWindow::withoutMainWindowDrawsNothing()
{
    InstrumentWorld w;
    QWidget* window = w.running.world.app.mainWindow;
    // Null only during construction, as in the ruler's test of the same name, so that the compass
    // finds no board and keeps none.
    w.running.world.app.mainWindow = nullptr;
    QTest::ignoreMessage(QtWarningMsg, "compass has no board to draw on: it draws nothing");
    KtCompassWidget compass(w.app(), nullptr);
    w.running.world.app.mainWindow = window;
    const QPoint pencil = compass.alongCompass(270);
    hover(&compass, pencil);
    // The same gesture that draws an arc elsewhere: without a board it must run through to the
    // release and leave the page as it was.
    turnCompass(compass, pencil, 10, 9);
    sendMouse(&compass, QEvent::MouseButtonRelease, pencil);
    QCOMPARE(w.running.elements<ArcFigureElement>().size(), 0);
}

// The moc output is included after these lines because the Q_OBJECT classes are defined in a
// source file, and it needs their full definitions.
KT_TEST(TestInstrumentBases)
KT_TEST(TestBoardRulerWindow)
KT_TEST(TestCompassWindow)
#include "TestBoardInstruments.moc"
