// The ink canvas: where a point lands on the page, how the points of each contact are collected
// into stroke descriptions, the refresh that ends a burst, the desktop board's own preview, the
// binding of the one library to one canvas at a time, and a stroke from the real library.

#include "InkTestSupport.h"

#include "pen/DrawingStateMgr.h"
#include "pen/QuillmarkLib.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "inkcanvas/StrokeDescription.h"
#include "tools/ItemTools/VrRuler.h"
#include "utils/tests/DesignScreen.h"

#include "KtTestImages.h"
#include "KtTestRegistry.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/IElement.h"
#include "canvas/Slide.h"

#include "platform/stylus/FakeStylusSource.h"
#include "platform/stylus/ScreenMetrics.h"

#include <QGraphicsPathItem>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace Platform::Stylus;

// Drives an ink canvas in two ways: by calling its touch slots directly, and by feeding the
// capture library through a fake stylus source or its point callback, whose signals arrive as
// posted events. A press opens a contact, moves extend it, the release turns it into a text in
// finishedStrokes(), and the refresh takes those texts away. Tests that go through the library
// have to send its posted events before they look at what the canvas collected. init() and
// cleanup() wrap each test function and each data row in a new pen scope, whose source the tests
// reach through m_pens.
class TestMultiInkCanvas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pointMapping_data();
    void pointMapping();
    void strokeDescription_data();
    void strokeDescription();
    void contactsCollectSeparately();
    void refreshEndsTheBurst();
    void desktopBoardPreviews();
    void desktopBindingHidesTheLiveInk();
    void oneCanvasHoldsTheSignals();
    void strokeFromTheRealLibrary();
    void paintShowsLiveInkAndCloseUnbinds();
    void windowEvents();
    void geometryToolsAreReachedThroughTheCanvas();

private:
    // Optional so that it can be built and dropped around each test while the test object itself
    // lives on. It is empty outside a test, so only code that runs between init() and cleanup()
    // may use it.
    std::optional<PenTestScope> m_pens;
};

void TestMultiInkCanvas::initTestCase()
{
    // A failure here makes Qt Test skip the test functions of this class, so they can count on the
    // real library.
    QVERIFY(useRealQuillmark());
}

void TestMultiInkCanvas::init()
{
    m_pens.emplace();
}

void TestMultiInkCanvas::cleanup()
{
    // Qt Test calls this after a failed test too. The canvases are locals of the test functions,
    // so they are gone before the source they were bound to.
    m_pens.reset();
}

void TestMultiInkCanvas::pointMapping_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<QPoint>("canvasOffset");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("description");
    // Press and release of the same spot give different numbers: the press turns 10.2 into 12 and
    // 20.7 into 22, while the release rounds 10.2 to 10 and 20.7 to 21.
    QTest::newRow("pressed into the pen's pixel, lifted to the nearest")
        << QPointF(10.2, 20.7) << QPointF(10.2, 20.7) << QPoint() << 1.0 << "12,22,10,21;";
    QTest::newRow("0.1 is pressed into pixel 1") << QPointF(0.1, 0.1) << QPointF(0.1, 0.1) << QPoint() << 1.0 << "1,1,0,0;";
    // The release takes 2.5 to 3 and -2.5 to -2. Rounding halves away from zero would give -3 for
    // the second.
    QTest::newRow("halves are lifted up, also below zero")
        << QPointF(2.5, -2.5) << QPointF(2.5, -2.5) << QPoint() << 1.0 << "4,0,3,-2;";
    // The offset is added to the pixel already chosen: the press at 10 becomes 11, then 11 + 30 =
    // 41 and 11 + 40 = 51; the release stays 10 and gives 40 and 50.
    QTest::newRow("canvas placed off the board's corner")
        << QPointF(10, 10) << QPointF(10, 10) << QPoint(30, 40) << 1.0 << "41,51,40,50;";
    // The press is shifted before the zoom divides it: 11 / 2 = 5.5. Shifting after the division
    // would give 6. The release gives 10 / 2 = 5.
    QTest::newRow("zoomed board") << QPointF(10, 10) << QPointF(10, 10) << QPoint() << 2.0 << "5.5,5.5,5,5;";
}

void TestMultiInkCanvas::pointMapping()
{
    QFETCH(QPointF, press);
    QFETCH(QPointF, release);
    QFETCH(QPoint, canvasOffset);
    QFETCH(double, zoom);
    QFETCH(QString, description);
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main, canvasOffset);
    c.host.setZoom(zoom);
    c.canvas->onTouchPress(1, press, QSize());
    c.canvas->onTouchRelease(1, release, QSize());
    // Press and release without a move make one segment, the pressed point followed by the
    // released one. No refresh is sent before this check, since it would empty the list.
    QCOMPARE(c.canvas->finishedStrokes(), QList<QString>{description});
}

void TestMultiInkCanvas::strokeDescription_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QString>("description");
    // The end of a segment is repeated as the start of the next, so three points make two
    // segments, each closed by a semicolon.
    QTest::newRow("a segment per pair of points")
        << QList<QPointF>{{10, 20}, {15.25, 22}, {18, 30}} << "10,20,15.25,22;15.25,22,18,30;";
    QTest::newRow("a tap is one zero-length segment") << QList<QPointF>{{3, 4}} << "3,4,3,4;";
    // The limit counts digits on both sides of the point: 1234.5678 keeps four before it and two
    // after, and becomes 1234.57.
    QTest::newRow("six significant digits") << QList<QPointF>{{1234.5678, 0}, {1, 2}} << "1234.57,0,1,2;";
    QTest::newRow("no points, no text") << QList<QPointF>{} << QString();
}

void TestMultiInkCanvas::strokeDescription()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(QString, description);
    // The leading :: is needed: inside this member function the plain name would find the test
    // method and not the free function under test.
    QCOMPARE(::strokeDescription(points), description);
}

void TestMultiInkCanvas::contactsCollectSeparately()
{
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    MultiInkCanvas* canvas = c.canvas;
    canvas->onTouchPress(1, {10, 10}, QSize());
    canvas->onTouchPress(2, {100, 100}, QSize());
    canvas->onTouchMove(1, {20, 10}, QSize());
    // A second press of a contact that is collecting adds no point to it.
    canvas->onTouchPress(1, {50, 50}, QSize());
    canvas->onTouchMove(2, {110, 100}, QSize());
    // Contacts that were never pressed add nothing.
    canvas->onTouchMove(3, {70, 70}, QSize());
    canvas->onTouchRelease(3, {70, 70}, QSize());
    QVERIFY(canvas->finishedStrokes().isEmpty());
    canvas->onTouchRelease(2, {120, 100}, QSize());
    canvas->onTouchRelease(1, {30, 10}, QSize());
    // The list follows the order of release, so contact 2 comes first although it was pressed
    // second. Moves are shifted like presses (110 becomes 111) and only the last point is rounded
    // (120 stays 120). The ignored press at 50,50 leaves no trace in the text of contact 1.
    QCOMPARE(canvas->finishedStrokes(),
             (QList<QString>{"101,101,111,101;111,101,120,100;", "11,11,21,11;21,11,30,10;"}));
    // Nothing becomes an element before the refresh.
    QVERIFY(c.host.slide->elements().isEmpty());
}

void TestMultiInkCanvas::refreshEndsTheBurst()
{
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    MultiInkCanvas* canvas = c.canvas;
    QSignalSpy clicks(canvas, &MultiInkCanvas::clickOnInkCanvas_signal);
    BoardState* state = c.host.board->boardState();
    canvas->onTouchPress(1, {10, 10}, QSize());
    QVERIFY(state->m_bTouchingBoard);
    canvas->onTouchPress(2, {20, 20}, QSize());
    canvas->onTouchRelease(1, {10, 10}, QSize());
    canvas->onTouchRelease(2, {20, 20}, QSize());
    // Two contacts were pressed but the click is reported once, for the first press of the burst.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(canvas->finishedStrokes().size(), 2);

    // Called by hand in place of the library's signal. It has to clear the touching flag, take the
    // finished strokes and leave the board with its updates on; a board left without updates would
    // stop repainting.
    canvas->onBeforeRefresh_Slot();
    QVERIFY(!state->m_bTouchingBoard);
    QVERIFY(canvas->finishedStrokes().isEmpty());
    QVERIFY(c.host.board->updatesEnabled());
    canvas->onTouchPress(3, {10, 10}, QSize());
    // The refresh closed the burst, so the next press counts as the first of a new one and clicks
    // again.
    QCOMPARE(clicks.count(), 2);
}

void TestMultiInkCanvas::desktopBoardPreviews()
{
    DrawingStateMgr::instance()->desktop().pen = QPen(QColor(200, 0, 0), 6);
    CanvasOnBoard desktop(Q_CANVAS_ENUM::SceneDisplay_Desktop);
    MultiInkCanvas* canvas = desktop.canvas;
    canvas->onTouchPress(1, {10, 10}, QSize());
    canvas->onTouchPress(2, {10, 100}, QSize());
    canvas->onTouchMove(1, {50, 10}, QSize());
    canvas->onTouchMove(1, {90, 10}, QSize());
    // There is one path item per contact, made at the press, so contact 2 already has one although
    // it has not moved.
    QCOMPARE(desktop.previews().size(), 2);
    QGraphicsPathItem* first = nullptr;
    for (QGraphicsPathItem* path : desktop.previews()) {
        // A path that holds nothing but its starting point counts as empty in Qt. That tells the
        // item of contact 1, which has moved, from that of contact 2 without relying on the order
        // of the list.
        if (!path->path().isEmpty())
            first = path;
    }
    QVERIFY(first);
    QCOMPARE(first->pen().color(), QColor(200, 0, 0));
    QCOMPARE(first->pen().width(), 6);
    QCOMPARE(first->pen().capStyle(), Qt::RoundCap);
    QCOMPARE(first->pen().joinStyle(), Qt::RoundJoin);
    // The preview uses the shifted points: x runs from 10 + 1 to 90 + 1, which is 80 wide, and the
    // level line has no height.
    QCOMPARE(first->path().boundingRect(), QRectF(11, 11, 80, 0));
    // Lifting keeps the preview on the page until the refresh.
    canvas->onTouchRelease(1, {90, 10}, QSize());
    canvas->onTouchRelease(2, {10, 100}, QSize());
    QCOMPARE(desktop.previews().size(), 2);
    canvas->onBeforeRefresh_Slot();
    QVERIFY(desktop.previews().isEmpty());

    CanvasOnBoard main(Q_CANVAS_ENUM::SceneDisplay_Main);
    main.canvas->onTouchPress(1, {10, 10}, QSize());
    main.canvas->onTouchMove(1, {50, 10}, QSize());
    // The same press and move on a main board add no path item: the preview belongs to the desktop
    // board alone.
    QVERIFY(main.previews().isEmpty());
}

void TestMultiInkCanvas::desktopBindingHidesTheLiveInk()
{
    CanvasOnBoard desktop(Q_CANVAS_ENUM::SceneDisplay_Desktop);
    desktop.canvas->attachInkCapture(QColor(0, 0, 255), 8);
    QCOMPARE(m_pens->source.window(), Platform::WindowHandle(desktop.canvas->winId()));
    qint32 transparency = 0;
    quint32 color = 0;
    float width = 0;
    m_pens->source.drawingAttributes()->get_Transparency(&transparency);
    m_pens->source.drawingAttributes()->get_Color(&color);
    m_pens->source.drawingAttributes()->get_Width(&width);
    // 255 is fully transparent, so the library draws its ink unseen and does not double the
    // board's preview.
    QCOMPARE(transparency, 255);
    // The library takes colours with red in the lowest byte, so pure blue arrives as 0xFF0000.
    QCOMPARE(color, 0xFF0000u);
    // Widths reach the library in hundredths of a millimetre: 8 pixels at 96 to the inch are 8 *
    // 2540 / 96 = 211.67, rounded to 212.
    QCOMPARE(width, 212.0f);

    CanvasOnBoard main(Q_CANVAS_ENUM::SceneDisplay_Main);
    main.canvas->attachInkCapture(QColor(0, 0, 255), 8);
    m_pens->source.drawingAttributes()->get_Transparency(&transparency);
    // Binding a main board has to set the transparency back to 0. Otherwise the value of the
    // desktop binding would stay and hide the ink here too.
    QCOMPARE(transparency, 0);
}

void TestMultiInkCanvas::oneCanvasHoldsTheSignals()
{
    CanvasOnBoard board(Q_CANVAS_ENUM::SceneDisplay_Main);
    CanvasOnBoard desktop(Q_CANVAS_ENUM::SceneDisplay_Desktop);
    desktop.canvas->connectInkSignals(false);
    // Into desktop mode and back out, as the owners switch.
    board.canvas->connectInkSignals(false);
    desktop.canvas->attachInkCapture(DrawingStateMgr::instance()->desktop().pen.color(), DrawingStateMgr::instance()->desktop().pen.width());
    desktop.canvas->connectInkSignals(true);
    desktop.canvas->connectInkSignals(false);
    board.canvas->attachInkCapture(DrawingStateMgr::instance()->normal().pen.color(), DrawingStateMgr::instance()->normal().pen.width());
    board.canvas->connectInkSignals(true);
    // Connecting a canvas that is already connected must still leave one stroke in its list.
    board.canvas->connectInkSignals(true);

    // Phase 1 is a press and phase 3 a release, both of contact 5. The callback is called
    // directly, so no refresh follows and the stroke is still in the list when it is compared.
    strokePointCallback(5, 1, 10, 10, 0, 0);
    strokePointCallback(5, 3, 20, 10, 0, 0);
    QCoreApplication::sendPostedEvents(QuillmarkLib::instance());
    QCOMPARE(board.canvas->finishedStrokes(), QList<QString>{"11,11,20,10;"});
    QVERIFY(desktop.canvas->finishedStrokes().isEmpty());
}

void TestMultiInkCanvas::strokeFromTheRealLibrary()
{
    QuillmarkLib* lib = QuillmarkLib::instance();
    // Connected ahead of the canvas, so it sees the strokes that the refresh is about to take.
    QList<QString> atRefresh;
    MultiInkCanvas* canvas = nullptr;
    QObject context;
    // Qt calls slots in the order of their connection, so this has to come before the canvas is
    // built. The null pointer is not followed, because no refresh is delivered until the posted
    // events are sent below.
    connect(lib, &QuillmarkLib::beforeRefresh_Signal, &context, [&] { atRefresh = canvas->finishedStrokes(); });
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    canvas = c.canvas;
    QCOMPARE(m_pens->source.window(), Platform::WindowHandle(canvas->winId()));
    QSignalSpy clicks(canvas, &MultiInkCanvas::clickOnInkCanvas_signal);

    m_pens->source.down(1, FakeStylusSource::packet({100, 100}));
    m_pens->source.move(1, FakeStylusSource::packet({150, 120}));
    m_pens->source.up(1, FakeStylusSource::packet({200, 140}));
    // Delivers press, move, release and refresh in one go. By the time it returns the refresh has
    // emptied the list, which is why the strokes are compared through atRefresh.
    QCoreApplication::sendPostedEvents(lib);
    QCOMPARE(atRefresh, QList<QString>{"101,101,151,121;151,121,200,140;"});
    QCOMPARE(clicks.count(), 1);
    QVERIFY(canvas->finishedStrokes().isEmpty());
    QVERIFY(!c.host.board->boardState()->m_bTouchingBoard);
}

void TestMultiInkCanvas::paintShowsLiveInkAndCloseUnbinds()
{
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    // The contact is left down on purpose: live ink shows only while a stroke is being written.
    m_pens->source.down(1, FakeStylusSource::packet({100, 100}));
    m_pens->source.move(1, FakeStylusSource::packet({300, 100}));
    QVERIFY(KtTests::paintedPixels(c.canvas->grab().toImage()) > 100);
    c.canvas->close();
    // Closing must take the library off the source, or later packets would still go to a binding
    // whose window is closed.
    QCOMPARE(m_pens->source.sink(), nullptr);
}

void TestMultiInkCanvas::windowEvents()
{
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    // No mouse event passes the canvas.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.canvas, &press);
    // QWidget's own mouse handlers ignore the event, which Qt then offers to the parent. Accepting
    // it keeps it from the board below.
    QVERIFY(press.isAccepted());
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.canvas, &move);
    QVERIFY(move.isAccepted());

    QList<QDropEvent*> drops;
    connect(c.canvas, &MultiInkCanvas::sgDrop, c.canvas, [&](QDropEvent* event) { drops.append(event); });
    QMimeData data;
    data.setText(QStringLiteral("a file"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.canvas, &enter);
    // Qt sends a drop only to a widget that accepted the drag when it entered.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.canvas, &drop);
    // The signal hands on the event itself, so a receiver can work with it only during the call.
    // Here just the address is compared.
    QCOMPARE(drops, QList<QDropEvent*>{&drop});

    QSignalSpy shows(c.canvas, &MultiInkCanvas::sgShowNeeded);
    c.canvas->onHandEraserEnd();
    QCOMPARE(shows.count(), 1);
    QCOMPARE(shows.at(0).at(0).toBool(), true);
}

// The pencil draws everywhere but on a geometry tool lying on the page: a contact pressed on the
// ruler's shape (not on its bounding box) drags with the ruler, which draws its line, and the
// pencil draws nothing for it; a contact pressed meanwhile elsewhere still draws.
void TestMultiInkCanvas::geometryToolsAreReachedThroughTheCanvas()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    QuillmarkLib* lib = QuillmarkLib::instance();
    // Points an earlier test left unreported reach no canvas of this one.
    QCoreApplication::sendPostedEvents(lib);
    CanvasOnBoard c(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* ruler = new VrRuler;
    ruler->setPos(200, 300);
    // Turned by 45 degrees, the ruler leaves empty corners in its upright bounding box, which the
    // last part of the test needs.
    ruler->rotateBy(-45);
    c.host.slide->addItem(ruler);
    // Goes from the ruler through scene, viewport and screen to the canvas, so the packets hit the
    // ruler wherever it is placed and turned.
    auto onCanvas = [&](const QPointF& onRuler) { return c.canvas->mapFromGlobal(c.host.board->viewport()->mapToGlobal(
                                                      c.host.board->mapFromScene(ruler->mapToScene(onRuler)))); };
    auto count = [&](int type) {
        int n = 0;
        for (IElement* e : c.host.slide->elements())
            n += e->graphicsItem()->type() == type;
        return n;
    };

    // Along the ruler's top edge, with a second contact drawing beside it meanwhile.
    m_pens->source.down(1, FakeStylusSource::packet(onCanvas({150, 20})));
    m_pens->source.down(2, FakeStylusSource::packet({600, 500}));
    m_pens->source.move(1, FakeStylusSource::packet(onCanvas({250, 20})));
    m_pens->source.move(2, FakeStylusSource::packet({650, 520}));
    m_pens->source.move(1, FakeStylusSource::packet(onCanvas({350, 20})));
    m_pens->source.up(1, FakeStylusSource::packet(onCanvas({350, 20})));
    m_pens->source.up(2, FakeStylusSource::packet({700, 540}));
    QCoreApplication::sendPostedEvents(lib);
    QCOMPARE(count(Q_CANVAS_ENUM::ElementType_Figure), 1);
    QCOMPARE(count(Q_CANVAS_ENUM::ElementType_Ink), 1);
    QCOMPARE(c.canvas->finishedStrokes().size(), 0);
    // The flag has to fall as well when one of the contacts of the burst went to the ruler.
    QVERIFY(!c.host.board->boardState()->m_bTouchingBoard);

    // The corner of the turned ruler's bounding box lies beside the ruler: the pencil draws there.
    const QPointF corner = ruler->sceneBoundingRect().topLeft() + QPointF(3, 3);
    // Checks the premise first: if this point were on the ruler's shape, the ink counted below
    // would prove nothing.
    QVERIFY(!ruler->contains(ruler->mapFromScene(corner)));
    const QPoint cornerOnCanvas = c.canvas->mapFromGlobal(c.host.board->viewport()->mapToGlobal(c.host.board->mapFromScene(corner)));
    m_pens->source.down(3, FakeStylusSource::packet(cornerOnCanvas));
    m_pens->source.up(3, FakeStylusSource::packet(cornerOnCanvas + QPoint(10, 0)));
    QCoreApplication::sendPostedEvents(lib);
    QCOMPARE(count(Q_CANVAS_ENUM::ElementType_Ink), 2);
    QCOMPARE(count(Q_CANVAS_ENUM::ElementType_Figure), 1);
}

KT_TEST(TestMultiInkCanvas)
#include "TestMultiInkCanvas.moc"
