#include "KtTestRegistry.h"
#include "KtTestImages.h"
#include "TestFiles.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/IElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "platform/ScreenshotFolder.h"

#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The screen of the split: a second screen right of a full-HD one, so that its areas must start
// at the slide's origin and not at the screen's. Small enough for the test platform's screen,
// where touches past its edge are lost, and narrow enough for four areas to squeeze their controls.
const QRect kScreen(1920, 0, 800, 450);
const QColor kBackground(40, 120, 200);  // what writePng fills with
const QColor kRed(255, 0, 0);
const QColor kCloseColour(200, 40, 40);
const QColor kEraserColour(240, 128, 160);
// Below the control strip of every area.
constexpr int kWritingTop = 150;

QList<QGraphicsItem*> areasOf(QGraphicsScene* scene)
{
    QList<QGraphicsItem*> areas;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
        if (item->type() == Q_CANVAS_ENUM::InternalItem_SplitScreenArea)
            areas.append(item);
    std::sort(areas.begin(), areas.end(),
              [](QGraphicsItem* a, QGraphicsItem* b) { return a->sceneBoundingRect().x() < b->sceneBoundingRect().x(); });
    return areas;
}

int pixelsOf(const QImage& image, const QRect& rect, const QColor& colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

// The middle of the pixels of one colour inside a rectangle; a null point when there are none.
QPoint middleOf(const QImage& image, const QRect& rect, const QColor& colour)
{
    qint64 sx = 0, sy = 0, n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) {
                sx += x;
                sy += y;
                ++n;
            }
    return n ? QPoint(int(sx / n), int(sy / n)) : QPoint();
}

// A main board showing a page, then split over a background picture, as the main window does it.
struct SplitFixture
{
    explicit SplitFixture(int type = Q_CANVAS_ENUM::SplitScreen_TwoAreas)
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , page(new Slide)
        , split(new Slide)
        , pageAdded(page, &Slide::elementsAddedEvent)
        , splitAdded(split.data(), &Slide::elementsAddedEvent)
    {
        board.setFrameShape(QFrame::NoFrame);
        board.resize(kScreen.size());
        board.insert(page, true);
        board.show();
        exposed = QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs);
        board.insertSplitSlide(split);
        board.resetTransform();
        board.enterSplitScreenDrawing(static_cast<Q_CANVAS_ENUM::SplitScreenType>(type), kScreen,
                                      writePng(QDir(dir.path()), "background.png", kScreen.size()));
    }

    QWidget* surface() { return board.viewport(); }
    QImage picture() const
    {
        QImage image(kScreen.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        split->render(&painter, QRectF(image.rect()), QRectF(image.rect()));
        return image;
    }
    // The top band of an area, where its controls are.
    QRect controlBand(int area) const
    {
        const QRect rect = areasOf(split).at(area)->sceneBoundingRect().toRect();
        return QRect(rect.left(), 0, rect.width(), kWritingTop);
    }
    void tap(const QPoint& point)
    {
        QTest::mouseClick(surface(), Qt::LeftButton, Qt::NoModifier, point);
    }

    QTemporaryDir dir;
    Board board;
    Slide* page;
    QPointer<Slide> split;
    QSignalSpy pageAdded;
    QSignalSpy splitAdded;
    bool exposed = false;
};

// A mouse drag with the button held on every move (the test library moves the cursor instead).
void drag(QWidget* surface, const QPoint& from, const QPoint& to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &press);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, from + (to - from) * step / 4, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &release);
}

QTouchDevice* touchScreen()
{
    static QTouchDevice* s_device = QTest::createTouchDevice();
    return s_device;
}

} // namespace

// Split-screen drawing: the areas, several pupils writing at once, each area's pen and eraser,
// the close control, and the board as it was afterwards.
class TestSplitScreen : public QObject
{
    Q_OBJECT

private slots:
    void areasDivideTheScreen_data();
    void areasDivideTheScreen();
    void everyAreaDrawsAtOnce_data();
    void everyAreaDrawsAtOnce();
    void contactStaysInTheAreaWhereItStarted();
    void eachAreaHasItsPenAndEraser();
    void closeControlAsksToLeave();
    void leavingShowsThePageAsItWas();
    void boardGoesWithItsSplitSlide();
};

void TestSplitScreen::areasDivideTheScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("areas");
    QTest::newRow("two areas") << int(Q_CANVAS_ENUM::SplitScreen_TwoAreas) << 2;
    QTest::newRow("three areas") << int(Q_CANVAS_ENUM::SplitScreen_ThreeAreas) << 3;
    QTest::newRow("four areas") << int(Q_CANVAS_ENUM::SplitScreen_FourAreas) << 4;
    QTest::newRow("an unknown type gives two") << 3 << 2;
}

void TestSplitScreen::areasDivideTheScreen()
{
    QFETCH(int, type);
    QFETCH(int, areas);
    SplitFixture f(type);

    // The split slide is shown in place of the page, which stays the board's current page.
    QCOMPARE(f.board.scene(), f.split.data());
    QCOMPARE(f.board.currentSlide(), f.page);
    QCOMPARE(f.board.slides(), QList<Slide*>{f.page});
    QVERIFY(f.board.boardState()->m_bBusy);

    const QList<QGraphicsItem*> found = areasOf(f.split);
    QCOMPARE(found.size(), areas);
    const qreal width = qreal(kScreen.width()) / areas;
    const QImage image = f.picture();
    for (int i = 0; i < areas; ++i) {
        QCOMPARE(found[i]->sceneBoundingRect(), QRectF(i * width, 0, width, kScreen.height()));
        // An internal item, never taken for a page element.
        QVERIFY(quint32(found[i]->type()) > 0x8000FFFFu);
        QVERIFY(dynamic_cast<IElement*>(found[i]) == nullptr);
        // The background picture lies under each area.
        QCOMPARE(image.pixelColor(int(i * width + width / 2), kScreen.height() - 20).rgb(), kBackground.rgb());
    }
    QCOMPARE(quint32(found[0]->type()), 0x80010006u);
}

void TestSplitScreen::everyAreaDrawsAtOnce_data()
{
    areasDivideTheScreen_data();
}

void TestSplitScreen::everyAreaDrawsAtOnce()
{
    QFETCH(int, type);
    QFETCH(int, areas);
    SplitFixture f(type);
    QVERIFY(f.exposed);
    const int width = kScreen.width() / areas;
    auto start = [&](int i) { return QPoint(i * width + 20, 200 + i * 40); };

    // One finger in every area, all down together: each writes its own stroke.
    QTest::QTouchEventSequence press = QTest::touchEvent(f.surface(), touchScreen());
    for (int i = 0; i < areas; ++i)
        press.press(i, start(i), f.surface());
    press.commit();
    QVERIFY(f.board.boardState()->m_bTouchingBoard);
    for (int step = 1; step <= 4; ++step) {
        QTest::QTouchEventSequence move = QTest::touchEvent(f.surface(), touchScreen());
        for (int i = 0; i < areas; ++i)
            move.move(i, start(i) + QPoint(step * (width - 60) / 4, 0), f.surface());
    }
    QTest::QTouchEventSequence release = QTest::touchEvent(f.surface(), touchScreen());
    for (int i = 0; i < areas; ++i)
        release.release(i, start(i) + QPoint(width - 60, 0), f.surface());
    release.commit();
    QVERIFY(!f.board.boardState()->m_bTouchingBoard);

    const QImage image = f.picture();
    for (int i = 0; i < areas; ++i) {
        const QRect line(i * width, start(i).y() - 1, width, 3);
        QVERIFY2(pixelsOf(image, line, Qt::black) > width / 2, qPrintable(QStringLiteral("area %1").arg(i)));
    }
    Platform::saveScreenshot(image, QStringLiteral("split-screen-%1-areas.png").arg(areas));
    // Nothing of it is a page element: no record, no undo step, the page untouched.
    QCOMPARE(f.splitAdded.size(), 0);
    QCOMPARE(f.pageAdded.size(), 0);
    QVERIFY(f.split->elements().isEmpty());
    QVERIFY(f.page->elements().isEmpty());
    QVERIFY(!f.board.undoManager()->canUndo());
}

void TestSplitScreen::contactStaysInTheAreaWhereItStarted()
{
    SplitFixture f;
    const int middle = kScreen.width() / 2;
    QTest::touchEvent(f.surface(), touchScreen()).press(0, QPoint(middle - 100, 400), f.surface());
    QTest::touchEvent(f.surface(), touchScreen()).move(0, QPoint(middle + 200, 400), f.surface());
    QTest::touchEvent(f.surface(), touchScreen()).release(0, QPoint(middle + 200, 400), f.surface());

    const QImage image = f.picture();
    QVERIFY(pixelsOf(image, QRect(middle - 95, 399, 90, 3), Qt::black) > 80);
    // Past the edge of its area the stroke is not painted over the neighbour's.
    QCOMPARE(pixelsOf(image, QRect(middle + 4, 395, 200, 11), Qt::black), 0);
}

void TestSplitScreen::eachAreaHasItsPenAndEraser()
{
    SplitFixture f;
    const int middle = kScreen.width() / 2;
    const QImage before = f.picture();
    // The right-hand pupil picks red; the left-hand one keeps black.
    const QPoint red = middleOf(before, f.controlBand(1), kRed);
    QVERIFY(!red.isNull());
    f.tap(red);
    drag(f.surface(), QPoint(middle + 50, 300), QPoint(middle + 250, 300));
    drag(f.surface(), QPoint(50, 300), QPoint(250, 300));

    QImage image = f.picture();
    QVERIFY(pixelsOf(image, QRect(middle + 60, 299, 180, 3), kRed) > 150);
    QCOMPARE(pixelsOf(image, QRect(middle + 60, 299, 180, 3), Qt::black), 0);
    QVERIFY(pixelsOf(image, QRect(60, 299, 180, 3), Qt::black) > 150);
    QCOMPARE(f.splitAdded.size(), 0);

    // The left-hand eraser takes the left stroke away and leaves the right one.
    const QPoint eraser = middleOf(image, f.controlBand(0), kEraserColour);
    QVERIFY(!eraser.isNull());
    f.tap(eraser);
    drag(f.surface(), QPoint(150, 280), QPoint(150, 320));
    image = f.picture();
    QCOMPARE(pixelsOf(image, QRect(60, 299, 180, 3), Qt::black), 0);
    QVERIFY(pixelsOf(image, QRect(middle + 60, 299, 180, 3), kRed) > 150);
}

void TestSplitScreen::closeControlAsksToLeave()
{
    SplitFixture f(Q_CANVAS_ENUM::SplitScreen_ThreeAreas);
    const QImage image = f.picture();
    // One close control, in the last area.
    QVERIFY(middleOf(image, f.controlBand(0), kCloseColour).isNull());
    const QPoint close = middleOf(image, f.controlBand(2), kCloseColour);
    QVERIFY(!close.isNull());

    // The board program asks and leaves from its slot, inside the press on the close control.
    QSignalSpy asked(&f.board, &Board::signal_ExitSplitScreen);
    connect(&f.board, &Board::signal_ExitSplitScreen, this, [&] {
        f.board.exitSplitScreenDrawing();
        f.board.removeSplitSlide();
    });
    QTest::touchEvent(f.surface(), touchScreen()).press(0, close, f.surface());
    QTest::touchEvent(f.surface(), touchScreen()).release(0, close, f.surface());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(f.board.scene(), f.page);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.split.isNull());
}

void TestSplitScreen::leavingShowsThePageAsItWas()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.resize(kScreen.size());
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    auto* page = new Slide;
    board.insert(page, true);
    board.zoomSlide(1.5, page);
    const QRectF pageArea(-100, -50, 3000, 2000);
    board.setSceneRect(pageArea);
    const Qt::Alignment alignment = board.alignment();

    // Without a split slide there is nothing to split.
    board.enterSplitScreenDrawing(Q_CANVAS_ENUM::SplitScreen_TwoAreas, kScreen, QString());
    QVERIFY(!board.boardState()->m_bBusy);

    QPointer<Slide> split = new Slide;
    board.insertSplitSlide(split);
    board.resetTransform();
    board.enterSplitScreenDrawing(Q_CANVAS_ENUM::SplitScreen_FourAreas, kScreen, QStringLiteral("/missing.png"));
    QCOMPARE(areasOf(split).size(), 4);  // white areas without the picture
    QCOMPARE(board.sceneRect(), QRectF(QPointF(0, 0), QSizeF(kScreen.size())));
    // A finger still down when the split ends.
    QTest::touchEvent(board.viewport(), touchScreen()).press(0, QPoint(100, 300), board.viewport());
    QVERIFY(board.boardState()->m_bTouchingBoard);

    board.exitSplitScreenDrawing();
    QVERIFY(!board.boardState()->m_bBusy);
    QVERIFY(areasOf(split).isEmpty());
    board.removeSplitSlide();
    QCOMPARE(board.scene(), page);
    QCOMPARE(board.currentSlide(), page);
    QCOMPARE(board.transform().m11(), 1.5);
    QCOMPARE(board.sceneRect(), pageArea);
    QCOMPARE(board.alignment(), alignment);
    QCOMPARE(board.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(split.isNull());

    board.updateTouchOperator(false);
    QVERIFY(!board.boardState()->m_bTouchingBoard);
    board.removeSplitSlide();  // nothing left to remove
    QCOMPARE(board.scene(), page);
}

void TestSplitScreen::boardGoesWithItsSplitSlide()
{
    QPointer<Slide> split = new Slide;
    {
        Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
        board.insert(new Slide, true);
        board.insertSplitSlide(split);
        board.enterSplitScreenDrawing(Q_CANVAS_ENUM::SplitScreen_ThreeAreas, kScreen, QString());
        // A second split slide replaces the first, which goes.
        QPointer<Slide> second = new Slide;
        board.insertSplitSlide(second);
        QVERIFY(!board.boardState()->m_bBusy);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(split.isNull());
        split = second;
        board.enterSplitScreenDrawing(Q_CANVAS_ENUM::SplitScreen_TwoAreas, kScreen, QString());
    }
    QVERIFY(split.isNull());
}

KT_TEST(TestSplitScreen)
#include "TestSplitScreen.moc"
