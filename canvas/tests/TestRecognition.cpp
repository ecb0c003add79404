// Shape recognition: strokes drawn as a hand draws them become the figure they resemble, in the
// given line colour, width and fill, announced and as one undo step; anything else is reported
// with its place on the screen. Mode 43 draws the live stroke and hands its points on.

#include "KtTestRegistry.h"
#include "ShownBoard.h"
#include "KtTestStrokes.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/GraphicsRecognitionHandler.h"
#include "canvas/IsoscelesTriangleFigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "canvas/VerticsPolygonFigureElement.h"

#include <QSignalSpy>
#include <QtTest>

#include <typeinfo>

using namespace Q_CANVAS_ENUM;
using KtTestStrokes::Stroke;
// Lets a stroke travel in a QVariant, which addColumn and QFETCH need. It has to stand at global
// scope and ahead of their first use with this type.
Q_DECLARE_METATYPE(KtTestStrokes::Stroke)

class TestRecognition : public QObject
{
    Q_OBJECT

private slots:
    void strokes_data();
    void strokes();
    void scribbleIsReportedOnTheScreen();
    void noPageNoFigureNoMessage();
    void modeDrawsTheStrokeAndHandsItsPointsOn();
    void modeWithoutAPageDrawsNothing();
};

namespace {

// Two different colours, so that a figure with line and fill exchanged would fail the checks.
const QColor kLine(20, 90, 200);
const QColor kFill(255, 230, 120);
constexpr int kWidth = 5;

// A shown main board with one page and no mode set: most tests here give their strokes straight to
// a handler and need the board for its page, its undo steps and its place on the screen.
struct RecognitionBoard
{
    RecognitionBoard()
        : board(SceneDisplay_Main)
        , slide(new Slide)
    {
        layOutPlainBoard(board, slide);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    }
    // Gives null when the page holds no element, more than one, or one that is not a figure, so a
    // single QVERIFY on the result covers these cases.
    FigureElement* only() const
    {
        return slide->elements().size() == 1 ? dynamic_cast<FigureElement*>(slide->elements().first()) : nullptr;
    }
    Board board;
    Slide* slide;
};

} // namespace

void TestRecognition::strokes_data()
{
    using namespace KtTestStrokes;
    QTest::addColumn<Stroke>("stroke");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<int>("figureType");
    QTest::addColumn<QRectF>("place");
    // The exact class is compared through its type name, because a dynamic_cast would also accept
    // a subclass. Circle and ellipse share a class and are told apart by figureType.
    const QByteArray ellipseClass = typeid(EllipseFigureElement).name();
    const QByteArray lineClass = typeid(LineFigureElement).name();
    const QByteArray polygonClass = typeid(VerticsPolygonFigureElement).name();
    // Place is the box the figure should fill. Here it is the centre 300, 250 less and plus the
    // radius 120: 180 to 420 across and 130 to 370 down.
    QTest::newRow("noisy circle") << ellipse(QPointF(300, 250), 120, 120) << ellipseClass
                                  << int(FigureType_Circle) << QRectF(180, 130, 240, 240);
    QTest::newRow("ellipse") << ellipse(QPointF(350, 250), 220, 100) << ellipseClass << int(FigureType_Ellipse)
                             << QRectF(130, 150, 440, 200);
    QTest::newRow("rectangle") << through({{100, 100}, {500, 100}, {500, 350}, {100, 350}}, true)
                               << QByteArray(typeid(RectangleFigureElement).name()) << int(FigureType_Rectangle)
                               << QRectF(100, 100, 400, 250);
    QTest::newRow("triangle") << through({{300, 80}, {480, 380}, {120, 380}}, true)
                              << QByteArray(typeid(IsoscelesTriangleFigureElement).name())
                              << int(FigureType_IsoscelesTriangle) << QRectF(120, 80, 360, 300);
    // With radius 150 a pentagon standing on a side is 2 * 150 * sin 72°, about 286 wide, and 150
    // + 150 * cos 36°, about 271 high, starting at 260 - 150 = 110.
    QTest::newRow("pentagon") << regularPolygon(QPointF(300, 260), 150, 5) << polygonClass
                              << int(FigureType_Pentagon) << QRectF(157, 110, 286, 271);
    QTest::newRow("hexagon") << regularPolygon(QPointF(300, 260), 150, 6) << polygonClass
                             << int(FigureType_Hexagon) << QRectF(170, 110, 260, 300);
    // For the two line rows place is not an area: its top-left is the expected start and its
    // bottom-right the expected end, so the arrow's box may have a height of 0.
    QTest::newRow("line") << through({{100, 100}, {500, 300}}, false) << lineClass << int(FigureType_Line)
                          << QRectF(100, 100, 400, 200);
    QTest::newRow("arrow") << arrow(QPointF(100, 300), QPointF(500, 300)) << lineClass
                           << int(FigureType_ArrowLine) << QRectF(100, 300, 400, 0);
}

// Runs one row on a fresh board. The handler is given the whole stroke at once, without mouse
// input, and its effect is read from the page, the signals and the undo manager.
void TestRecognition::strokes()
{
    QFETCH(Stroke, stroke);
    QFETCH(QByteArray, className);
    QFETCH(int, figureType);
    QFETCH(QRectF, place);
    RecognitionBoard b;
    QSignalSpy added(b.slide, &Slide::elementsAddedEvent);
    GraphicsRecognitionHandler handler(&b.board, b.slide, kLine, kFill, kWidth);
    // Connected before recognizePoints, since a spy records just what is emitted after it is made.
    QSignalSpy failed(&handler, &GraphicsRecognitionHandler::cannotRecognize);
    handler.recognizePoints(stroke);
    QCOMPARE(failed.size(), 0);
    FigureElement* figure = b.only();
    QVERIFY(figure);
    QCOMPARE(QByteArray(typeid(*figure).name()), className);
    QCOMPARE(figure->figureType(), figureType);
    QCOMPARE(figure->pen().color(), kLine);
    QCOMPARE(figure->pen().widthF(), double(kWidth));
    // A line has no area to fill, so it must ignore the fill colour it was offered, while the
    // other figures take it as a solid fill.
    const bool line = className == QByteArray(typeid(LineFigureElement).name());
    QCOMPARE(figure->fillType(), line ? int(FillType_None) : int(FillType_Solid));
    if (!line)
        QCOMPARE(figure->backgroundColor(), kFill);
    if (auto* l = dynamic_cast<LineFigureElement*>(figure)) {
        // Direction counts: the figure's first point must lie near the stroke's start, within 6,
        // which a line stored from end to start would fail.
        QVERIFY(QLineF(l->line().p1(), place.topLeft()).length() < 6);
        QVERIFY(QLineF(l->line().p2(), place.bottomRight()).length() < 6);
        QCOMPARE(l->endArrow(), figureType == FigureType_ArrowLine ? int(ArrowEnd_Arrow) : int(ArrowEnd_None));
    } else {
        // In the stroke's place, within the noise of the hand.
        const QRectF drawn = figure->mapRectToScene(figure->boundingRect())
                                 .adjusted(kWidth, kWidth, -kWidth, -kWidth);
        QVERIFY2(qAbs(drawn.left() - place.left()) < 10 && qAbs(drawn.right() - place.right()) < 10
                     && qAbs(drawn.top() - place.top()) < 10 && qAbs(drawn.bottom() - place.bottom()) < 10,
                 qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                                .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
    }
    // One announcement, and a single undo that both empties the page and leaves nothing more to
    // undo, show that adding the figure was one step.
    QCOMPARE(added.size(), 1);
    b.board.undoManager()->undo(1);
    QVERIFY(b.slide->elements().isEmpty());
    QVERIFY(!b.board.undoManager()->canUndo());
}

void TestRecognition::scribbleIsReportedOnTheScreen()
{
    RecognitionBoard b;
    // Moved off the screen's corner so that a box reported in page coordinates would not pass for
    // one in screen coordinates.
    b.board.move(40, 30);
    for (const Stroke& stroke : {KtTestStrokes::scribble(QRectF(200, 150, 300, 200)),
                                 KtTestStrokes::through({{100, 100}, {300, 300}, {320, 120}, {150, 320}}, false)}) {
        // A new handler and spy for each stroke, so the count of 1 belongs to that stroke alone.
        GraphicsRecognitionHandler handler(&b.board, b.slide, kLine, kFill, kWidth);
        QSignalSpy failed(&handler, &GraphicsRecognitionHandler::cannotRecognize);
        handler.recognizePoints(stroke);
        QCOMPARE(failed.size(), 1);
        QVERIFY(b.slide->elements().isEmpty());
        QVERIFY(!b.board.undoManager()->canUndo());
        // The stroke's box on the screen: the page at the view's top-left, at zoom 1.
        const QRectF sceneBox = QPolygonF(QVector<QPointF>(stroke.begin(), stroke.end())).boundingRect();
        // The page box is rounded outwards to whole pixels and shifted by the viewport's origin on
        // the screen. The second stroke spans 100 to 320 both ways, so its expected box is about
        // 220 wide. The centre may be off by 1 pixel and the width by 2 to allow for other
        // rounding.
        const QRect expected = sceneBox.toAlignedRect().translated(b.board.viewport()->mapToGlobal(QPoint(0, 0)));
        const QRect reported = failed.first().first().toRect();
        QVERIFY2(qAbs(reported.center().x() - expected.center().x()) <= 1
                     && qAbs(reported.center().y() - expected.center().y()) <= 1,
                 qPrintable(QStringLiteral("reported at %1,%2").arg(reported.x()).arg(reported.y())));
        QVERIFY(qAbs(reported.width() - expected.width()) <= 2);
    }
}

// No slide is ever given to this board. The first stroke would become a circle on a page and the
// second would be reported there; without one, neither leaves a message or an undo step.
void TestRecognition::noPageNoFigureNoMessage()
{
    Board board(SceneDisplay_Main);
    for (const Stroke& stroke : {KtTestStrokes::ellipse(QPointF(300, 250), 120, 120),
                                 KtTestStrokes::scribble(QRectF(200, 150, 300, 200))}) {
        GraphicsRecognitionHandler handler(&board, board.currentSlide(), kLine, kFill, kWidth);
        QSignalSpy failed(&handler, &GraphicsRecognitionHandler::cannotRecognize);
        handler.recognizePoints(stroke);
        QCOMPARE(failed.size(), 0);
        QVERIFY(!board.undoManager()->canUndo());
    }
}

void TestRecognition::modeDrawsTheStrokeAndHandsItsPointsOn()
{
    RecognitionBoard b;
    b.board.boardState()->setInkColor(QColor(0, 150, 0));
    b.board.boardState()->setInkThickness(6);
    b.board.setMode(Mode_ShapeRecognition);
    QSignalSpy finished(&b.board, &Board::finishGeometryRecognition);
    bool busyMeanwhile = false;
    bool touchingMeanwhile = false;
    // The slot runs inside the emission, during mouseRelease, so it sees the board's flags as they
    // stand while the points are handed on. Reading them after the release would show both already
    // cleared.
    connect(&b.board, &Board::finishGeometryRecognition, this, [&](std::vector<QPointF>&) {
        busyMeanwhile = b.board.boardState()->m_bBusy;
        touchingMeanwhile = b.board.boardState()->m_bTouchingBoard;
    });
    // Counts the page's items of the preview type; each comparison adds 0 or 1.
    auto previews = [&] {
        int count = 0;
        for (QGraphicsItem* item : b.slide->items())
            count += item->type() == InternalItem_StrokePreview;
        return count;
    };
    QWidget* viewport = b.board.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 100));
    for (const QPoint& p : {QPoint(200, 120), QPoint(300, 200)}) {
        QMouseEvent move(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
    }
    // Two moves have gone by and there is still one preview item, so the live stroke is one item
    // that grows and not one per move. Nothing is handed on until the release.
    QCOMPARE(previews(), 1);
    QCOMPARE(finished.size(), 0);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(finished.size(), 1);
    QVERIFY(busyMeanwhile);
    QVERIFY2(touchingMeanwhile, "the contact counts as down until its points are handed on");
    QVERIFY(!b.board.boardState()->m_bBusy);
    QVERIFY(!b.board.boardState()->m_bTouchingBoard);
    QCOMPARE(previews(), 0);
    QVERIFY2(b.slide->elements().isEmpty(), "the stroke is never an element");
}

void TestRecognition::modeWithoutAPageDrawsNothing()
{
    // Unlike RecognitionBoard this board gets no page from layOutPlainBoard. It is sized by hand
    // so that both contacts, at 50 and 200, fall inside the viewport.
    Board board(SceneDisplay_Main);
    board.resize(400, 300);
    board.setMode(Mode_ShapeRecognition);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    QSignalSpy finished(&board, &Board::finishGeometryRecognition);
    QTest::mousePress(board.viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(board.viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    // Without a page the whole contact is ignored, so its points are not handed on either.
    QCOMPARE(finished.size(), 0);
}

KT_TEST(TestRecognition)
#include "TestRecognition.moc"
