// While a geometry tool lying on the page is dragged, the board answers the repaints of the
// tool's area from a picture of the page without the tool, with the tool painted over it. Whatever
// the drag does, the board must show what it would show without that picture: these tests drag a
// tool that turns at every step over strokes, and compare the board's pixels with a paint of its
// own after every step; and the strokes under the tool must not be painted again at every step,
// nor those under what the tool draws on the page as it turns (as the compasses draw an arc).

#include "KtTestRegistry.h"

#include "canvas/ArcFigureElement.h"
#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

// A stroke that counts how often the view paints it.
class CountedInk : public InkElement
{
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        InkElement::paint(painter, option, widget);
    }
    int paints = 0;
};

CountedInk* stroke(const QLineF& line, const QColor& colour)
{
    auto* ink = new CountedInk;
    auto* segment = new PolygonInkElement(line, 14, false, false);
    segment->setColor(colour);
    ink->addToGroup(segment);
    segment->setInkElement(ink);
    return ink;
}

// A geometry tool that turns about its centre as it is dragged, and changes its colour. One that
// draws stays where it lies and puts an arc about its centre on the page at its second step, as
// the compasses do once their pencil end has turned far enough; the arc grows with each step.
class TurningTool : public QGraphicsRectItem
{
public:
    explicit TurningTool(bool draws)
        : QGraphicsRectItem(-120, -20, 240, 40)
        , m_draws(draws)
    {
        setBrush(QColor(40, 90, 200, 200));
        setTransformOriginPoint(0, 0);
    }
    int type() const override { return Q_CANVAS_ENUM::ElementType_MeasureTool; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override
    {
        ++m_steps;
        if (!m_draws)
            setRotation(rotation() + 7);
        setBrush(QColor::fromHsv(m_steps * 21 % 360, 200, 200, 200));
        if (m_draws && m_steps == 2) {
            m_arc = new ArcFigureElement(110, 0, 0, 6);
            m_arc->setForeground(QColor(200, 30, 30));
            m_arc->setTopLeftPoint(pos() - QPointF(110, 110));
            m_arc->setBottomRightPoint(pos() + QPointF(110, 110));
            qobject_cast<Slide*>(scene())->add(m_arc, true);
        } else if (m_arc) {
            m_arc->setSpanAngle(-7.0 * (m_steps - 2));
        }
        event->accept();
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }

private:
    bool m_draws;
    int m_steps = 0;
    ArcFigureElement* m_arc = nullptr;
};

void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// A shown 400 x 300 main board in select mode on a page with strokes all over its view and the tool
// in the middle.
struct ToolBoard
{
    explicit ToolBoard(double toolZ, bool toolDraws = false)
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        board.resize(400, 300);
        board.setFrameShape(QFrame::NoFrame);
        board.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        board.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        board.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        board.setValidSize(QSize(400, 300));
        board.insert(slide, true);
        slide->setValidSize(QSizeF(400, 300));
        board.setSceneRect(0, 0, 400, 300);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        for (int i = 0; i < 8; ++i) {
            strokes.append(stroke(QLineF(20, 20 + 35 * i, 380, 30 + 35 * i), QColor::fromHsv(40 * i, 255, 200)));
            strokes.last()->setZValue(i + 1);
            slide->add(strokes.last(), true);
        }
        tool = new TurningTool(toolDraws);
        tool->setPos(200, 150);
        tool->setZValue(toolZ);
        slide->addItem(tool);
        board.show();
        (void)QTest::qWaitForWindowExposed(&board);
        settle();
    }

    // What the board paints without its pictures.
    QImage painted() { return board.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // What the viewport shows now: its pixels in the window's backing store.
    QImage shown()
    {
        QScreen* screen = board.windowHandle()->screen();
        const QRect area(board.viewport()->mapTo(&board, QPoint()), board.viewport()->size());
        return screen->grabWindow(board.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    void mouse(QEvent::Type type, const QPoint& at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, board.viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(board.viewport(), &event);
    }
    // The paints of the strokes within a scene rectangle, but for the topmost, which the board
    // lifts with the tool and paints over its picture (see ToolDragPicture).
    int strokePaints(const QRectF& within) const
    {
        int paints = 0;
        for (const CountedInk* ink : strokes)
            if (ink != strokes.last() && ink->sceneBoundingRect().intersects(within))
                paints += ink->paints;
        return paints;
    }

    Board board;
    Slide* slide;
    QList<CountedInk*> strokes;
    TurningTool* tool = nullptr;
};

} // namespace

class TestToolDragPicture : public QObject
{
    Q_OBJECT

private slots:
    void dragShowsWhatTheViewPaints_data();
    void dragShowsWhatTheViewPaints();
    void strokesUnderTheToolAreNotPaintedAgain_data();
    void strokesUnderTheToolAreNotPaintedAgain();
};

void TestToolDragPicture::dragShowsWhatTheViewPaints_data()
{
    QTest::addColumn<double>("toolZ");
    QTest::addColumn<bool>("changeBeside");
    QTest::addColumn<bool>("changeUnder");
    QTest::addColumn<bool>("draws");
    QTest::newRow("tool on top") << 100.0 << false << false << false;
    QTest::newRow("a stroke beside the tool changes") << 100.0 << true << false << false;
    QTest::newRow("a stroke under the tool changes colour") << 100.0 << false << true << false;
    QTest::newRow("tool under the strokes") << 0.0 << false << false << false;
    QTest::newRow("tool draws an arc on the page") << 100.0 << false << false << true;
    QTest::newRow("tool draws, a stroke under the arc changes") << 100.0 << false << true << true;
    QTest::newRow("tool under the strokes draws") << 0.0 << false << false << true;
}

void TestToolDragPicture::dragShowsWhatTheViewPaints()
{
    QFETCH(double, toolZ);
    QFETCH(bool, changeBeside);
    QFETCH(bool, changeUnder);
    QFETCH(bool, draws);
    ToolBoard b(toolZ, draws);
    b.mouse(QEvent::MouseButtonPress, QPoint(200, 150));
    settle();
    for (int step = 1; step <= 12; ++step) {
        b.mouse(QEvent::MouseMove, QPoint(200 + step, 150));
        if (changeBeside && step == 5)
            b.strokes.first()->setPos(0, 3);
        if (changeUnder && step == 7)
            b.strokes.at(4)->setOpacity(0.4);
        settle();
        QCOMPARE(b.shown(), b.painted());
    }
    b.mouse(QEvent::MouseButtonRelease, QPoint(212, 150));
    settle();
    QCOMPARE(b.shown(), b.painted());
}

void TestToolDragPicture::strokesUnderTheToolAreNotPaintedAgain_data()
{
    QTest::addColumn<bool>("draws");
    QTest::newRow("tool turns") << false;
    QTest::newRow("tool draws an arc as it turns") << true;
}

void TestToolDragPicture::strokesUnderTheToolAreNotPaintedAgain()
{
    QFETCH(bool, draws);
    ToolBoard b(100, draws);
    // A turning tool sweeps new parts of the page at each step: the strokes under where it lay are
    // counted. Under a tool that draws, no stroke is painted again.
    const QRectF counted = draws ? QRectF(0, 0, 400, 300) : QRectF(60, 110, 280, 80);
    b.mouse(QEvent::MouseButtonPress, QPoint(200, 150));
    // The first steps draw the picture of the page under the tool and under the arc begun.
    for (int step = 1; step <= 4; ++step) {
        b.mouse(QEvent::MouseMove, QPoint(200 + step, 150));
        settle();
    }
    const int before = b.strokePaints(counted);
    for (int step = 5; step <= 20; ++step) {
        b.mouse(QEvent::MouseMove, QPoint(200 + step, 150));
        settle();
    }
    // Each step repainted the tool's and the arc's area; the strokes there came from the picture.
    QCOMPARE(b.strokePaints(counted), before);
    QCOMPARE(b.shown(), b.painted());
    b.mouse(QEvent::MouseButtonRelease, QPoint(220, 150));
    settle();
    QCOMPARE(b.shown(), b.painted());
}

KT_TEST(TestToolDragPicture)
#include "TestToolDragPicture.moc"
