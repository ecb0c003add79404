// The main board in pencil mode answers the repaints that the ink canvas over it asks for at every
// point from a picture of what it painted last. Whatever happens to the page, the board must show
// what it would show without that picture: these tests change the page, repaint it the way the live
// ink does, and compare the board's pixels with a paint of its own.

#include "KtTestRegistry.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"

#include <QGraphicsRectItem>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

InkElement* stroke(const QLineF& line, const QColor& colour)
{
    auto* ink = new InkElement;
    auto* segment = new PolygonInkElement(line, 16, false, false);
    segment->setColor(colour);
    ink->addToGroup(segment);
    segment->setInkElement(ink);
    return ink;
}

// Counts how often the view paints it.
class PaintCount : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        QGraphicsRectItem::paint(painter, option, widget);
    }
    int paints = 0;
};

void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// A shown 400 x 300 main board on a white page of 800 x 600 with three strokes across its view.
struct PencilBoard
{
    PencilBoard()
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        board.resize(400, 300);
        board.setFrameShape(QFrame::NoFrame);
        board.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        board.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        board.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The page's own background item, as every page of the board program has one.
        board.setValidSize(QSize(800, 600));
        board.insert(slide, true);
        // The page's scene rectangle, and the view reaching beside the page, as the board program sets them.
        slide->setValidSize(QSizeF(800, 600));
        board.setSceneRect(-200, 0, 1000, 600);
        board.centerOn(200, 150);
        for (int i = 0; i < 3; ++i) {
            strokes.append(stroke(QLineF(40, 60 + 80 * i, 360, 60 + 80 * i), QColor::fromHsv(120 * i, 255, 200)));
            slide->add(strokes.last(), false);
        }
        board.show();
        (void)QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs);
        settle();
    }

    // What the board paints without its picture.
    QImage painted()
    {
        const int mode = board.getModeType();
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        const QImage image = board.viewport()->grab().toImage();
        board.setMode(mode);
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // What the viewport shows now: its pixels in the window's backing store.
    QImage shown()
    {
        QScreen* screen = board.windowHandle()->screen();
        const QRect area(board.viewport()->mapTo(&board, QPoint()), board.viewport()->size());
        return screen->grabWindow(board.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The repaints of a live stroke from `from` to `to`: the board under each new piece of ink.
    void writeLive(QPoint from, QPoint to)
    {
        constexpr int kSteps = 40;
        for (int i = 1; i <= kSteps; ++i) {
            const QPoint a = from + (to - from) * (i - 1) / kSteps;
            const QPoint b = from + (to - from) * i / kSteps;
            board.viewport()->repaint(QRect(a, b).normalized().adjusted(-12, -12, 12, 12));
            QCoreApplication::processEvents();
        }
    }

    Board board;
    Slide* slide;
    QList<InkElement*> strokes;
};

} // namespace

class TestPencilPicture : public QObject
{
    Q_OBJECT

private slots:
    void showsEveryChange_data();
    void showsEveryChange();
    void liveInkAfterAPenShortcutKeepsTheStrokesUnderIt();
    void pageShownAgain_data();
    void pageShownAgain();
    void pageLeftAtOnce_data();
    void pageLeftAtOnce();
    void grabRightAfterAChange();
};

void TestPencilPicture::showsEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a stroke recoloured") << "recolour";
    QTest::newRow("a stroke moved") << "move";
    QTest::newRow("a stroke taken off the page") << "remove";
    QTest::newRow("a new stroke") << "add";
    QTest::newRow("a stroke beside the page taken off") << "remove beside";
    QTest::newRow("zoomed") << "zoom";
    QTest::newRow("scrolled") << "scroll";
    QTest::newRow("the view's background") << "background";
    QTest::newRow("another page") << "page";
}

void TestPencilPicture::showsEveryChange()
{
    QFETCH(QString, change);
    PencilBoard f;
    // Beside the page, where a zoomed and dragged page lets the pen write.
    InkElement* beside = stroke(QLineF(-150, 100, -20, 100), Qt::darkMagenta);
    f.slide->add(beside, false);
    f.board.centerOn(100, 150);
    f.board.setMode(Q_CANVAS_ENUM::Mode_Pencil);
    settle();
    f.board.viewport()->repaint();
    settle();
    const QImage before = f.shown();

    InkElement* ink = f.strokes[1];
    if (change == "recolour")
        ink->setInkColor(Qt::blue);
    else if (change == "move")
        ink->setPos(0, 30);
    else if (change == "remove")
        f.slide->remove(ink, false);
    else if (change == "add")
        f.slide->add(stroke(QLineF(50, 100, 250, 300), Qt::darkGreen), false);
    else if (change == "remove beside")
        f.slide->remove(beside, false);
    else if (change == "zoom")
        f.board.setTransform(QTransform::fromScale(1.5, 1.5));
    else if (change == "scroll")
        f.board.centerOn(500, 400);
    else if (change == "background")
        f.board.setBackgroundBrush(Qt::yellow);
    else if (change == "page") {
        auto* other = new Slide;
        f.board.insert(other, true);
        other->add(stroke(QLineF(10, 10, 100, 100), Qt::black), false);
    }
    settle();
    // The live ink asks for the whole view, as the canvas does when its strokes are taken in.
    f.board.viewport()->repaint();
    const QImage shown = f.shown();
    const QImage painted = f.painted();
    QVERIFY(painted != before);
    QCOMPARE(shown, painted);
}

// A pen colour shortcut puts the board into pencil mode, which starts a fresh picture; the
// repaints of the next stroke then find the picture holding part of each area they ask for.
void TestPencilPicture::liveInkAfterAPenShortcutKeepsTheStrokesUnderIt()
{
    PencilBoard f;
    const QImage expected = f.painted();
    f.board.setMode(Q_CANVAS_ENUM::Mode_Pencil);
    settle();
    f.writeLive(QPoint(200, 20), QPoint(210, 280));
    f.writeLive(QPoint(60, 280), QPoint(340, 30));
    QCOMPARE(f.shown(), expected);
    // And a whole repaint, as at the end of the stroke.
    f.board.viewport()->repaint();
    QCOMPARE(f.shown(), expected);
}

// The picture of a page left is kept for going back to it; whatever changed on the page meanwhile,
// or just before it was left, must show when it comes back.
void TestPencilPicture::pageShownAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("beforeLeaving");
    QTest::newRow("nothing changed") << "" << false;
    QTest::newRow("a stroke recoloured while away") << "recolour" << false;
    QTest::newRow("a stroke taken off while away") << "remove" << false;
    QTest::newRow("a new stroke while away") << "add" << false;
    QTest::newRow("a stroke recoloured just before leaving") << "recolour" << true;
    QTest::newRow("zoomed while away") << "zoom" << false;
}

void TestPencilPicture::pageShownAgain()
{
    QFETCH(QString, change);
    QFETCH(bool, beforeLeaving);
    PencilBoard f;
    f.board.setMode(Q_CANVAS_ENUM::Mode_Pencil);
    settle();
    f.board.viewport()->repaint();
    settle();
    const QImage first = f.shown();
    auto* other = new Slide;
    f.board.insert(other, false);
    other->add(stroke(QLineF(10, 10, 100, 100), Qt::black), false);

    auto changePage = [&] {
        if (change == "recolour")
            f.strokes[1]->setInkColor(Qt::blue);
        else if (change == "remove")
            f.slide->remove(f.strokes[1], false);
        else if (change == "add")
            f.slide->add(stroke(QLineF(50, 100, 250, 300), Qt::darkGreen), false);
        else if (change == "zoom")
            f.board.zoomSlide(1.5, f.slide);
    };
    if (beforeLeaving)
        changePage();
    f.board.setSlide(other);
    f.board.viewport()->repaint();
    settle();
    if (!beforeLeaving)
        changePage();
    settle();
    f.board.setSlide(f.slide);
    f.board.viewport()->repaint();
    const QImage shown = f.shown();
    QCOMPARE(shown, f.painted());
    QCOMPARE(shown == first, change.isEmpty());
}

// A page left right after its first paint, before the loop is idle again (a quick page step),
// comes back from the picture of that paint, unless it changed while away.
void TestPencilPicture::pageLeftAtOnce_data()
{
    QTest::addColumn<bool>("changedWhileAway");
    QTest::newRow("nothing changed") << false;
    QTest::newRow("a stroke recoloured while away") << true;
}

void TestPencilPicture::pageLeftAtOnce()
{
    QFETCH(bool, changedWhileAway);
    PencilBoard f;
    auto* counted = new PaintCount(300, 20, 40, 40);
    counted->setBrush(Qt::red);
    f.slide->addItem(counted);
    auto* other = new Slide;
    f.board.insert(other, true);
    f.board.setMode(Q_CANVAS_ENUM::Mode_Pencil);
    f.board.viewport()->repaint();
    settle();
    // The first paint of the page in pencil mode, and away at once.
    f.board.setSlide(f.slide);
    f.board.viewport()->repaint();
    const QImage first = f.shown();
    f.board.setSlide(other);
    f.board.viewport()->repaint();
    if (changedWhileAway)
        f.strokes[1]->setInkColor(Qt::blue);
    settle();
    const int paintsBefore = counted->paints;
    f.board.setSlide(f.slide);
    f.board.viewport()->repaint();
    const QImage shown = f.shown();
    QCOMPARE(counted->paints == paintsBefore, !changedWhileAway);
    QCOMPARE(shown == first, !changedWhileAway);
    QCOMPARE(shown, f.painted());
}

// A grab of the board taken in the same turn of the loop as a change, before the scene has
// reported it, shows the change.
void TestPencilPicture::grabRightAfterAChange()
{
    PencilBoard f;
    f.board.setMode(Q_CANVAS_ENUM::Mode_Pencil);
    f.board.viewport()->repaint();
    settle();
    const QImage before = f.board.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    f.strokes[1]->setInkColor(Qt::blue);
    const QImage grabbed = f.board.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(grabbed != before);
    QCOMPARE(grabbed, f.painted());
}

KT_TEST(TestPencilPicture)
#include "TestPencilPicture.moc"
