/*
 * Drives a real Board and Slide through Qt Test and checks the results through getters, signals,
 * view transforms and rendered pixels. The tests build their own board, insert a slide into it and
 * then change it, because insertion is what gives the slide its background item and area. They
 * share only a temporary folder and one picture in it, both prepared before the first test runs.
 * Two helpers supply a fixed grid description and a one-to-one rendering of a slide, so expected
 * values can be written as plain coordinates and colours.
 */
#include "KtTestRegistry.h"

#include "TestFiles.h"
#include "canvas/AudioElement.h"
#include "canvas/BackgroundGridData.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/GroupElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/SceneElementFrame.h"
#include "canvas/Slide.h"
#include "canvas/VideoElement.h"
#include "canvas/WebWidgetElement.h"
#include "canvas/WebWidgetInfo.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The page area of a slide: its background layers, how it renders, the zoom re-fit, the valid
// size, and what a slide holds that a page switch must stop or reload.
class TestPageArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs this slot with backgroundTypes by the _data suffix and runs the test once for
    // each row. Renaming one without the other breaks the pairing.
    void backgroundTypes_data();
    void backgroundTypes();
    void pictureIdAndReload();
    void insertGivesThePageArea();
    void renderDrawsBackgroundAndGridButNoFrame();
    void cachedPicturesStillRender();
    void refitMultipliesTheZoom();
    void validSize();
    void touchingFlagFollowsTheContacts();
    void mediaElementsAlsoInGroups();
    void webWidgetLoadsAndRunsScripts();

private:
    // Removes itself and its content when the test object is destroyed, so files written here need
    // no clean-up of their own.
    QTemporaryDir m_dir;
    QString m_png;
};

namespace {

const QColor kPage(24, 116, 205);
const QColor kLine(200, 0, 0);

// Builds the same values on every call, so a test can hand one copy to the slide and compare what
// it reads back with a second copy.
BackgroundGridData crossGrid()
{
    BackgroundGridData grid;
    grid.nGridType = Q_CANVAS_ENUM::Grid_Cross;
    grid.nLineStyle = Q_CANVAS_ENUM::GridLine_Dashed;
    grid.dHorSpacing = grid.dVerSpacing = 40;
    grid.nReserved = 7;
    grid.lineColor = kLine;
    return grid;
}

// The image has the size of the area, so one scene unit becomes one pixel and, for an area
// starting at (0, 0), pixel coordinates equal scene coordinates. The transparent fill keeps
// undrawn pixels distinct from the page colour.
QImage rendered(Slide& slide, const QRectF& area)
{
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    slide.render(&painter, QRectF(image.rect()), area);
    return image;
}

} // namespace

void TestPageArea::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the test functions, so none runs without the
    // folder.
    QVERIFY(m_dir.isValid());
    m_png = writePng(QDir(m_dir.path()), QStringLiteral("bg.png"), QSize(80, 60));
}

// Steps: c colour, p picture, g grid, C clear all, 0/1/2 clear the colour, picture or grid part.
void TestPageArea::backgroundTypes_data()
{
    // Column names and types must match the QFETCH lines of the test. The type numbers combine the
    // layers: 0 none, 1 picture, 2 colour, 3 grid, 4 colour with grid, 5 picture with grid.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hasColor");
    QTest::addColumn<bool>("hasPicture");
    QTest::addColumn<bool>("hasGrid");
    QTest::newRow("no background") << "" << 0 << false << false << false;
    QTest::newRow("colour") << "c" << 2 << true << false << false;
    QTest::newRow("picture") << "p" << 1 << false << true << false;
    QTest::newRow("grid") << "g" << 3 << false << false << true;
    QTest::newRow("colour and grid") << "cg" << 4 << true << false << true;
    // The colour stays stored under the picture, yet the picture decides the type: 5, not 4.
    QTest::newRow("picture over a colour, with grid") << "cpg" << 5 << true << true << true;
    // Order matters here: a picture set after a colour keeps it, but a colour set after a picture
    // drops the picture. The grid survives, which leaves type 4.
    QTest::newRow("a colour takes the picture away") << "pgc" << 4 << true << false << true;
    QTest::newRow("grid part cleared") << "cg2" << 2 << true << false << false;
    QTest::newRow("picture part cleared") << "pg1" << 3 << false << false << true;
    QTest::newRow("colour part cleared") << "cg0" << 3 << false << false << true;
    QTest::newRow("all cleared") << "cpgC" << 0 << false << false << false;
}

void TestPageArea::backgroundTypes()
{
    QFETCH(QString, steps);
    QFETCH(int, type);
    QFETCH(bool, hasColor);
    QFETCH(bool, hasPicture);
    QFETCH(bool, hasGrid);

    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    // Set before the insertion, because the slide takes its area from this rectangle when it is
    // inserted.
    board.m_backgroundRect = QRectF(320, 0, 1280, 720);
    auto* slide = new Slide;
    board.insert(slide, 0, true);
    // Matches the left edge of the background area, x 320.
    slide->m_gridOffset = QPoint(320, 0);
    // Applies the letters from left to right. An empty string leaves the slide as inserted, and a
    // letter without a case is passed over silently.
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'c': slide->setBackgroundColor(kPage); break;
        case 'p': slide->setBackgroundImage(m_png, 1280, 720, Q_CANVAS_ENUM::ImageScale_Scaled, 200, QPointF(320, 0), true); break;
        case 'g': slide->switchOnGrid(crossGrid(), 1280, 720); break;
        case 'C': slide->clearAllBackground(); break;
        case '0': slide->clearBackgroundColor(); break;
        case '1': slide->clearBackgroundObject(); break;
        case '2': slide->clearBackgroundGrid(); break;
        }
    }
    QCOMPARE(slide->backgroundType(), type);
    // Without its layer, each getter must return a neutral value: an invalid colour, an empty
    // path, alpha 255 or the default QSize of (-1, -1). This also shows that clearing leaves no
    // remains of the earlier setting.
    QCOMPARE(slide->backgroundColor(), hasColor ? kPage : QColor());
    QCOMPARE(slide->backgroundImagePath(), hasPicture ? m_png : QString());
    QCOMPARE(slide->backgroundImageScaled(), hasPicture);
    QCOMPARE(slide->backgroundImageAlpha(), hasPicture ? 200 : 255);
    QCOMPARE(slide->backgroundImageSize(), hasPicture ? QSize(1280, 720) : QSize(-1, -1));
    // The id is generated for each load, so only its suffix can be predicted.
    QCOMPARE(slide->backgroundImageID().endsWith(QLatin1String(".png")), hasPicture);
    QCOMPARE(slide->backgroundGridInfo(), hasGrid ? crossGrid() : BackgroundGridData());
    // Layers never change the page area.
    QCOMPARE(board.getBackgroundSize(slide), QSize(1280, 720));
}

void TestPageArea::pictureIdAndReload()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    board.insert(slide, 0, true);
    // The last argument asks for a reload. The returned id identifies this load of the picture,
    // not its file.
    const QString first = slide->setBackgroundImage(m_png, 100, 80, Q_CANVAS_ENUM::ImageScale_KeepSize, 255, {}, true);
    // The same picture moved by the alpha slider keeps its id; a reload gives a new one.
    QCOMPARE(slide->setBackgroundImage(m_png, 100, 80, Q_CANVAS_ENUM::ImageScale_KeepSize, 90, {}, false), first);
    QCOMPARE(slide->backgroundImageAlpha(), 90);
    const QString second = slide->setBackgroundImage(m_png, 100, 80, Q_CANVAS_ENUM::ImageScale_Scaled, 90, {}, true);
    QVERIFY(second != first);
    // A stored id may be given back to the picture.
    slide->setBackgroundImageID(QStringLiteral("stored.png"));
    QCOMPARE(slide->backgroundImageID(), QStringLiteral("stored.png"));
}

void TestPageArea::insertGivesThePageArea()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    int asked = 0;
    // The rectangle comes by reference and the handler fills it in, so the connection has to be
    // direct. It is, because the board and the test live in the same thread.
    connect(&board, &Board::needCurrentBackgroundRect, this, [&asked](QRectF& rect) {
        ++asked;
        rect = QRectF(139.5, 0, 1641, 923);
    });
    auto* slide = new Slide;
    QVERIFY(!slide->backgroundItem());
    board.insert(slide, 0, false);
    QVERIFY(slide->backgroundItem());
    // The board had no background rectangle yet, so the insertion asks for one exactly once.
    QCOMPARE(asked, 1);
    QCOMPARE(slide->backgroundItem()->boundingRect(), QRectF(139.5, 0, 1641, 923));
    // Values above 0x8000FFFF are negative as an int, so the comparison holds only after the cast
    // to unsigned.
    QVERIFY(static_cast<unsigned>(slide->backgroundItem()->type()) > 0x8000FFFFu);
    QVERIFY(!(slide->backgroundItem()->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(board.getBackgroundSize(slide), QSize(1641, 923));
    // The page is authored in the area it first gets.
    QCOMPARE(slide->getRawBackgroundRect(), QRectF(139.5, 0, 1641, 923));

    // With a rectangle already present the board does not ask again, and the counter stays at 1.
    board.m_backgroundRect = QRectF(0, 0, 800, 450);
    auto* second = new Slide;
    board.insert(second, 1, false);
    QCOMPARE(asked, 1);
    QCOMPARE(board.getBackgroundSize(second), QSize(800, 450));
    QCOMPARE(board.getBackgroundSize(nullptr), QSize(800, 450));

    QSignalSpy changed(second, &Slide::rawBackgroundRectChanged);
    // The rectangle read from a file is kept apart: storing it emits nothing. Of the two
    // setRawBackgroundRect calls below, which pass the same rectangle, only one may emit.
    second->setRawBackgroundRectOnRead(QRectF(0, 0, 1920, 1080));
    QCOMPARE(changed.count(), 0);
    second->setRawBackgroundRect(second->getRawBackgroundRectOnRead());
    second->setRawBackgroundRect(QRectF(0, 0, 1920, 1080));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toRectF(), QRectF(0, 0, 1920, 1080));

    // A colour set before the slide is inserted (a page rebuilt from its file): the insertion
    // still gives the page its area, and the colour fills it.
    // A grid laid then is sized to the area the page is going to get.
    auto* rebuilt = new Slide;
    rebuilt->setBackgroundColor(kPage);
    // The size is already known while the slide belongs to no board yet.
    QCOMPARE(board.getBackgroundSize(rebuilt), QSize(800, 450));
    board.insert(rebuilt, 2, false);
    QCOMPARE(board.getBackgroundSize(rebuilt), QSize(800, 450));
    QCOMPARE(rebuilt->getRawBackgroundRect(), QRectF(0, 0, 800, 450));
    QCOMPARE(rendered(*rebuilt, QRectF(0, 0, 800, 450)).pixelColor(400, 225), kPage);
}

void TestPageArea::renderDrawsBackgroundAndGridButNoFrame()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.m_backgroundRect = QRectF(0, 0, 200, 100);
    auto* slide = new Slide;
    board.insert(slide, 0, true);
    slide->setBackgroundColor(kPage);
    slide->switchOnGrid(crossGrid(), 200, 100);
    // The frame is made visible with a 6 pixel black pen. Half of the pen falls inside the
    // rectangle, so pixel (1, 1) would be black if render drew the frame.
    auto* frame = new SceneElementFrame(false);
    slide->setSceneElementFrame(frame);
    QCOMPARE(slide->sceneElementFrame(), frame);
    frame->setRect(0, 0, 200, 100);
    frame->setPen(QPen(Qt::black, 6));
    frame->setVisible(true);

    const QImage image = rendered(*slide, QRectF(0, 0, 200, 100));
    QCOMPARE(QColor(image.pixel(20, 20)), kPage);
    QCOMPARE(QColor(image.pixel(1, 1)), kPage);  // where the frame's outline would be
    // The line is dashed, so the test counts matching pixels along the row instead of relying on a
    // single one that might fall in a gap.
    int lineDots = 0;
    for (int x = 0; x < 200; ++x)
        lineDots += QColor(image.pixel(x, 40)) == kLine;
    QVERIFY2(lineDots > 50, "the dashed horizontal grid line at y 40 is drawn");
    // Lies between the horizontal lines at y 40 and 80 and left of the vertical line at x 40.
    QCOMPARE(QColor(image.pixel(20, 55)), kPage);
    // Grid type 3, the default, is on but draws no line.
    slide->switchOnGrid(BackgroundGridData(), 200, 100);
    QCOMPARE(slide->backgroundType(), int(Q_CANVAS_ENUM::Background_ColorGrid));
    QCOMPARE(QColor(rendered(*slide, QRectF(0, 0, 200, 100)).pixel(100, 40)), kPage);
}

void TestPageArea::cachedPicturesStillRender()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.m_backgroundRect = QRectF(0, 0, 200, 100);
    auto* slide = new Slide;
    board.insert(slide, 0, true);
    slide->setBackgroundImage(m_png, 100, 100, Q_CANVAS_ENUM::ImageScale_Scaled, 255, QPointF(0, 0), true);
    auto* picture = new PictureElemnt(m_png);
    picture->setPos(150, 20);
    slide->add(picture, true);

    // Caching empties the pixmaps held by the elements, so render has to get the picture without
    // relying on them.
    slide->cacheAllPixmp();
    QVERIFY(picture->pixmap().isNull());
    // A thumbnail or export of a page left earlier still shows its pictures.
    const QImage image = rendered(*slide, QRectF(0, 0, 200, 100));
    const QColor blue(40, 120, 200);
    QCOMPARE(QColor(image.pixel(50, 50)), blue);
    QCOMPARE(QColor(image.pixel(170, 40)), blue);
    // Caches once more after the render, so the reload has to restore the pixmap from the cache.
    slide->cacheAllPixmp();
    slide->reloadAllPixmapFromCache();
    QVERIFY(!picture->pixmap().isNull());
}

void TestPageArea::refitMultipliesTheZoom()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    board.insert(slide, 0, true);
    QList<qreal> reported;
    // Checks at the moment of the signal that the view scale equals the reported zoom times the
    // re-fit factor. A failed QCOMPARE returns from the lambda only, which leaves the list short
    // and fails the last comparison too.
    connect(&board, &Board::singal_zoomValueChanged, this, [&](qreal zoom) {
        QCOMPARE(board.transform().m11(), zoom * slide->getZoomMatrixOnValidSizeChanged().m11());
        reported << zoom;
    });
    board.zoomSlide(2.0, slide);
    board.zoomSlideOnValidSizeChanged(QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1280, 720));
    // The user's zoom of 2 is multiplied by the width ratio 1280 / 1920, giving about 1.333. The
    // height ratio 720 / 1080 is the same.
    QCOMPARE(board.transform().m11(), 2.0 * 1280 / 1920);
    QCOMPARE(board.transform().m22(), 2.0 * 1280 / 1920);
    QCOMPARE(slide->getZoomMatrix().m11(), 2.0 * 1280 / 1920);
    // Nothing to fit from an empty rectangle.
    board.zoomSlideOnValidSizeChanged(QRectF(), QRectF(0, 0, 800, 450));
    QCOMPARE(board.transform().m11(), 2.0 * 1280 / 1920);
    board.resetZoomSlideOnValidSizeChanged();
    QCOMPARE(board.transform().m11(), 2.0);
    // The signal carries the user's zoom without the re-fit factor, hence 2.0 each time. Four
    // calls give three reports; the one with the empty rectangle changes nothing.
    QCOMPARE(reported, (QList<qreal>{2.0, 2.0, 2.0}));
}

void TestPageArea::validSize()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.setValidSize(QSize(1920, 923));
    auto* slide = new Slide;
    board.insert(slide, 0, true);
    QCOMPARE(board.updateValidSize(slide), QRectF(0, 0, 1920, 923));
    // Tests containment, not equality, as the scene rectangle may be larger than the valid area.
    QVERIFY(slide->sceneRect().contains(QRectF(0, 0, 1920, 923)));
    board.setValidSize(QSize(2560, 1300));
    board.updateValidSize();
    QCOMPARE(board.m_validRect, QRectF(0, 0, 2560, 1300));
    QVERIFY(slide->sceneRect().contains(QRectF(0, 0, 2560, 1300)));
}

void TestPageArea::touchingFlagFollowsTheContacts()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.resize(400, 300);
    board.insert(new Slide, 0, true);
    BoardState* state = board.boardState();
    // Mouse events go to the viewport, because a QGraphicsView receives them there and not on the
    // view itself.
    QTest::mousePress(board.viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(state->m_bTouchingBoard);
    QTest::mouseRelease(board.viewport(), Qt::LeftButton, {}, QPoint(60, 50));
    QVERIFY(!state->m_bTouchingBoard);
    QVERIFY(!state->m_bBusy);
}

void TestPageArea::mediaElementsAlsoInGroups()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    board.insert(slide, 0, true);
    auto* sound = new AudioElement(&board, m_png, true);
    auto* video = new VideoElement(&board, MediaDetail());
    auto* group = new GroupElement;
    // The group joins the slide while still empty and gets the video afterwards, so the search
    // must look at its current children. The picture and the group itself are not counted, which
    // leaves two.
    slide->add(QList<IElement*>{sound, group, new PictureElemnt(m_png)}, true);
    group->addToGroup(video);
    const QList<IElement*> media = slide->mediaElements();
    QCOMPARE(media.size(), 2);
    QVERIFY(media.contains(sound) && media.contains(video));
}

void TestPageArea::webWidgetLoadsAndRunsScripts()
{
    QFile page(m_dir.filePath(QStringLiteral("tool.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><script>var language = 0; function setLanguage(l) { language = l; return l; }"
               "</script></head><body>tool</body></html>");
    // Closing flushes the text to disk before the widget loads the page.
    page.close();
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    board.insert(new Slide, 0, true);
    // The spy must exist before the insertion, or a load that completes during that call would be
    // missed.
    QSignalSpy loaded(&board, &Board::signal_WebWidgetElementLoadCompleted);
    WebWidgetInfo info;
    info.pagePath = page.fileName();
    info.height = 300;
    WebWidgetElement* widget = board.insertWebWidget(info, QPointF(10, 10));
    QVERIFY(widget);
    // No width was set in the info, so the widget has to supply 800 itself.
    QCOMPARE(widget->info().width, 800.0);
    // Waits up to ten seconds, but only if the signal has not come yet; waiting after it had
    // arrived would time out.
    QVERIFY(loaded.count() > 0 || loaded.wait(10000));
    QCOMPARE(loaded.at(0).at(0).value<WebWidgetElement*>(), widget);
    QCOMPARE(widget->evaluateJavascript(QStringLiteral("setLanguage(1025)")).toInt(), 1025);
    // Reads the variable set by the previous call, which shows that both scripts run in the same
    // page and its state lasts between them.
    QCOMPARE(widget->evaluateJavascript(QStringLiteral("language")).toInt(), 1025);
}

// The class is declared in a .cpp file with Q_OBJECT, so the moc file has to be included below,
// after the class definition.
KT_TEST(TestPageArea)
#include "TestPageArea.moc"
