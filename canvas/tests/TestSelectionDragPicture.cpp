// A large selection moved by its frame is shown from pictures during the move (the page without
// it, and the selection alone drawn moved), and its elements are placed when the move ends. What
// the board shows must be what it shows once they are placed, the placing must be one undo step,
// and anything that changes the page during the move must end the pictures with the elements
// where they were shown. These tests move 60 strokes over other strokes and compare the board's
// pixels during the move with its pixels after the release, and after a full repaint.

#include "KtTestRegistry.h"
#include "ShownBoard.h"

#include "canvas/Board.h"
#include "canvas/ElementFrame.h"
#include "canvas/FrameInternalItemGroup.h"
#include "canvas/InkElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <cstdlib>

namespace {

// A stroke that counts how often it is painted.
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

CountedInk* stroke(const QLineF& line, const QColor& colour, double width)
{
    auto* ink = new CountedInk;
    auto* segment = new PolygonInkElement(line, width, false, false);
    segment->setColor(colour);
    ink->addToGroup(segment);
    segment->setInkElement(ink);
    return ink;
}

void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Whether two pictures look the same: a selection drawn on its own and laid over the page may
// round its antialiased edges one or two steps apart from one painted on the page directly.
bool looksSame(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    constexpr int kRounding = 6;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qRed(lineA[x]) - qRed(lineB[x])) > kRounding || std::abs(qGreen(lineA[x]) - qGreen(lineB[x])) > kRounding
                || std::abs(qBlue(lineA[x]) - qBlue(lineB[x])) > kRounding)
                return false;
        }
    }
    return true;
}

// A shown 400 x 300 board in select mode: five long strokes across the page, and 60 short ones
// over them, selected together.
struct SelectionBoard
{
    explicit SelectionBoard(bool strokeAbove)
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
        , frame(new ElementFrame(&board))
    {
        layOutPlainBoard(board, slide, QSize(400, 300));
        frame->showFrame(false);
        board.setElementFrame(frame);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        for (int i = 0; i < 5; ++i) {
            under.append(stroke(QLineF(10, 30 + 55 * i, 390, 60 + 55 * i), QColor::fromHsv(60 * i, 255, 220), 10));
            slide->add(under.last(), false);
        }
        QList<QGraphicsItem*> chosen;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 10; ++column) {
                const QPointF at(40 + 30 * column, 50 + 35 * row);
                selected.append(stroke(QLineF(at, at + QPointF(18, 6)), QColor::fromHsv(25 * column, 200, 150 + 15 * row), 6));
                slide->add(selected.last(), false);
                chosen.append(selected.last());
            }
        }
        if (strokeAbove) {
            under.append(stroke(QLineF(20, 280, 380, 20), Qt::darkGreen, 8));
            slide->add(under.last(), false);
        }
        board.setSelected(chosen, true);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
        settle();
    }

    // What the board shows now: its pixels on the screen, the frame over the page included.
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
    int selectedPaints() const
    {
        int paints = 0;
        for (const CountedInk* ink : selected)
            paints += ink->paints;
        return paints;
    }
    QList<QRectF> places() const
    {
        QList<QRectF> rects;
        for (const CountedInk* ink : selected)
            rects.append(ink->sceneBoundingRect());
        return rects;
    }

    Board board;
    Slide* slide;
    ElementFrame* frame;
    QList<CountedInk*> under;
    QList<CountedInk*> selected;
};

enum class During { Nothing, PageChanges, SelectionEnds };

} // namespace

Q_DECLARE_METATYPE(During)

class TestSelectionDragPicture : public QObject
{
    Q_OBJECT

private slots:
    void aMoveShowsWhereTheSelectionIsPlaced_data();
    void aMoveShowsWhereTheSelectionIsPlaced();
};

void TestSelectionDragPicture::aMoveShowsWhereTheSelectionIsPlaced_data()
{
    QTest::addColumn<bool>("strokeAbove");
    QTest::addColumn<During>("during");
    QTest::addColumn<bool>("fromPictures");
    QTest::newRow("over other strokes") << false << During::Nothing << true;
    QTest::newRow("a stroke under the selection moves meanwhile") << false << During::PageChanges << false;
    QTest::newRow("the selection ends during the move") << false << During::SelectionEnds << false;
    QTest::newRow("a stroke lies above the selection") << true << During::Nothing << false;
}

void TestSelectionDragPicture::aMoveShowsWhereTheSelectionIsPlaced()
{
    QFETCH(bool, strokeAbove);
    QFETCH(During, during);
    QFETCH(bool, fromPictures);
    SelectionBoard b(strokeAbove);
    QVERIFY(b.frame->getItemGroup());
    QCOMPARE(b.frame->eventSource().size(), b.selected.size());
    const QList<QRectF> before = b.places();
    QSignalSpy afters(b.frame, SIGNAL(transformAfterChanged(QSet<QGraphicsItem*>)));
    constexpr int kSteps = 8;
    const QPoint press = b.board.mapFromScene(b.selected.at(13)->sceneBoundingRect().center());
    const QPoint step(4, 3);
    b.mouse(QEvent::MouseButtonPress, press);
    settle();
    int paintsAfterStart = -1;
    int moved = kSteps;
    for (int i = 1; i <= kSteps; ++i) {
        b.mouse(QEvent::MouseMove, press + step * i);
        settle();
        if (i == 2)
            paintsAfterStart = b.selectedPaints();
        if (i == 4 && during == During::PageChanges)
            b.under.at(1)->setPos(0, 4);
        if (i == 4 && during == During::SelectionEnds) {
            b.board.setSelected(QList<QGraphicsItem*>(b.selected.cbegin(), b.selected.cend()), false);
            moved = i;
            break;
        }
    }
    settle();
    const QImage duringMove = b.shown();
    if (fromPictures)
        QCOMPARE(b.selectedPaints(), paintsAfterStart);
    // Released where the last step was: the elements are placed where they were shown.
    b.mouse(QEvent::MouseButtonRelease, press + step * moved);
    settle();
    const QImage released = b.shown();
    QVERIFY(looksSame(duringMove, released));
    const QList<QRectF> after = b.places();
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(after.at(i), before.at(i).translated(step * moved));
    QCOMPARE(afters.count(), 1);
    // Nothing stale is left where the selection was: a full repaint shows the same.
    b.board.viewport()->update();
    settle();
    QCOMPARE(b.shown(), released);

    // One undo step puts every element back.
    QVERIFY(b.board.undoManager()->canUndo());
    b.board.undoManager()->undo(1);
    QCOMPARE(b.places(), before);
    QCOMPARE(b.board.undoManager()->canUndo(), false);
}

KT_TEST(TestSelectionDragPicture)
#include "TestSelectionDragPicture.moc"
