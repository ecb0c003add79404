/*
 * Exercises a board through its public calls and signals: modes, inserted elements, page order,
 * zoom, selection and failed stroke recognition. Signals are recorded by spies or lambdas
 * connected before the call under test, so both their number and their order can be compared.
 * Tests that need a current page build a new fixture for every row, and picture files go into its
 * temporary folder.
 */
#include "KtTestRegistry.h"

#include "TestFiles.h"

#include "canvas/AudioElement.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/GraphicsRecognitionHandler.h"
#include "canvas/IElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/RemoveAction.h"
#include "canvas/IBoardMode.h"
#include "canvas/RoamingMode.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"
#include "canvas/WebWidgetElement.h"
#include "canvas/WebWidgetInfo.h"

#include "KtGuiWidget/KtScreenProbe.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// A main board with one current slide and a folder for picture files.
struct BoardFixture
{
    // Inserting with true makes the slide current. The insert calls of the board need that:
    // without a current slide they return null, as insertImageFailures() checks.
    BoardFixture()
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        board.resize(800, 600);
        board.insert(slide, true);
    }

    // Declared before the board and so destroyed after it: the picture files stay in place for as
    // long as the board exists.
    QTemporaryDir dir;
    Board board;
    // Belongs to the board once inserted, so the fixture does not delete it.
    Slide* slide;
};

// QtTest runs the private slots in the order declared. A slot ending in _data only fills the table
// for the slot of the same name, which then runs once for each row.
class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void newBoard_data();
    void newBoard();
    void setModeEmitsBeforeAndAfter();
    void setModeRefusesWhatIsNoMode_data();
    void setModeRefusesWhatIsNoMode();
    void roamingModeObject();
    void insertImagePlacesTheTopLeft_data();
    void insertImagePlacesTheTopLeft();
    void insertImageFailures();
    void insertImageWithItsPictureRead();
    void picturesAboveTheLimitAreRefused_data();
    void picturesAboveTheLimitAreRefused();
    void insertDynamicImage();
    void insertTextAndWidget();
    void newTextFont_data();
    void newTextFont();
    void insertFlashReportsNoPlayer();
    void insertSlides();
    void slideDeletedElsewhereLeavesTheBoard();
    void zoomSlide_data();
    void zoomSlide();
    void setSelected();
    void unrecognisedStrokeReportsItsScreenRectangle();
    void audioElement();
};

void TestBoard::newBoard_data()
{
    QTest::addColumn<int>("displayMode");
    QTest::addColumn<int>("sceneModel");
    QTest::addColumn<int>("slideKind");

    QTest::newRow("main board") << 1 << 1 << int(Q_CANVAS_ENUM::SlideKind_Page);
    QTest::newRow("desktop board") << 0 << 0 << int(Q_CANVAS_ENUM::SlideKind_Plain);
    // Plain integers let this row pass 2, which neither of the other rows uses. It must give the
    // same scene model and slide kind as 1.
    QTest::newRow("any other value is a main board") << 2 << 1 << int(Q_CANVAS_ENUM::SlideKind_Page);
}

// Looks at the state of a board before it has any slide, then at what a plain insert changes.
void TestBoard::newBoard()
{
    QFETCH(int, displayMode);
    QFETCH(int, sceneModel);
    QFETCH(int, slideKind);

    Board board(static_cast<Q_CANVAS_ENUM::SceneDisplayMode>(displayMode));
    QCOMPARE(int(board.sceneModel()), sceneModel);
    QVERIFY(board.undoManager());
    QVERIFY(board.boardState());
    QVERIFY(!board.undoManager()->canUndo());
    QVERIFY(!board.undoManager()->canRedo());
    QVERIFY(board.currentSlide() == nullptr);
    QVERIFY(board.elementFrame() == nullptr);
    QCOMPARE(board.getModeType(), Q_CANVAS_ENUM::Mode_Select);
    QVERIFY(board.acceptDrops());
    QVERIFY(board.boardState()->textElement() == nullptr);
    QVERIFY(!board.boardState()->m_bTouchingBoard);
    QVERIFY(!board.boardState()->m_bBusy);

    auto* slide = new Slide;
    // With false the slide gets its kind and its board but does not become current, so
    // currentSlide() is still null below.
    board.insert(slide, false);
    QCOMPARE(slide->m_nSlideKind, slideKind);
    QCOMPARE(slide->board(), &board);
    QVERIFY(board.currentSlide() == nullptr);
}

void TestBoard::setModeEmitsBeforeAndAfter()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    QStringList calls;
    // Each handler reads the mode while the signal is being sent. The recorded text therefore
    // shows that the old mode is still set at "before" and the new one is already set at "after":
    // the first change gives "before 1", then "after 6".
    connect(&board, &Board::beforeModeChanged, this, [&] { calls << QStringLiteral("before %1").arg(board.getModeType()); });
    connect(&board, &Board::afterModeChanged, this, [&] { calls << QStringLiteral("after %1").arg(board.getModeType()); });

    board.setMode(Q_CANVAS_ENUM::Mode_Pencil);
    board.setMode(Q_CANVAS_ENUM::Mode_Pencil);  // the same mode again (a new pen colour) is a change too
    board.setMode(0);                            // the desktop mode passes a literal 0
    QCOMPARE(calls, QStringList({QStringLiteral("before 1"), QStringLiteral("after 6"), QStringLiteral("before 6"),
                                 QStringLiteral("after 6"), QStringLiteral("before 6"), QStringLiteral("after 0")}));
    QCOMPARE(board.getModeType(), Q_CANVAS_ENUM::Mode_None);
}

// The first two rows are gaps inside the range of modes, the last two lie outside it at either
// end.
void TestBoard::setModeRefusesWhatIsNoMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("reserved 15") << 15;
    QTest::newRow("reserved 28") << 28;
    QTest::newRow("past the last") << 45;
    QTest::newRow("negative") << -1;
}

void TestBoard::setModeRefusesWhatIsNoMode()
{
    QFETCH(int, mode);
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    // A mode other than the initial Select is set first, so a refused call that fell back to the
    // default would be noticed. The spies are made after this change and count only the refused
    // one.
    board.setMode(Q_CANVAS_ENUM::Mode_Circle);
    QSignalSpy before(&board, &Board::beforeModeChanged);
    QSignalSpy after(&board, &Board::afterModeChanged);
    board.setMode(mode);
    QCOMPARE(before.count(), 0);
    QCOMPARE(after.count(), 0);
    QCOMPARE(board.getModeType(), Q_CANVAS_ENUM::Mode_Circle);
}

void TestBoard::roamingModeObject()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    // A new board selects.
    QVERIFY(board.getMode() && board.getMode()->modeType() == Q_CANVAS_ENUM::Mode_Select);
    board.setMode(Q_CANVAS_ENUM::Mode_Roaming);
    // getMode() returns the base type; the cast proves that the object behind it changed with the
    // mode, not just the number.
    auto* roaming = dynamic_cast<RoamingMode*>(board.getMode());
    QVERIFY(roaming);
    QCOMPARE(roaming->modeType(), Q_CANVAS_ENUM::Mode_Roaming);
    QCOMPARE(roaming->board(), &board);
    roaming->setScalueValue(1.5);
    QCOMPARE(roaming->scalueValue(), 1.5);
    board.setMode(Q_CANVAS_ENUM::Mode_Select);
    // Asks the board for its mode object again instead of using the roaming pointer, which need
    // not outlive the mode change.
    QVERIFY(!dynamic_cast<RoamingMode*>(board.getMode()));
}

void TestBoard::insertImagePlacesTheTopLeft_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<double>("zoom");
    QTest::newRow("page origin") << QPointF(0, 0) << 1.0;
    QTest::newRow("fractional point") << QPointF(760.5, 390.25) << 1.0;
    QTest::newRow("outside the view") << QPointF(-50, 3000) << 1.0;
    QTest::newRow("zoomed view: still a scene point") << QPointF(100, 40) << 2.0;
}

// The position is a scene point and the size is in scene units, so the view's zoom must not enter
// into either. At zoom 2 a picture put at (100, 40) still covers 40 x 30 from (100, 40), not from
// (50, 20).
void TestBoard::insertImagePlacesTheTopLeft()
{
    QFETCH(QPointF, pos);
    QFETCH(double, zoom);

    BoardFixture f;
    f.board.zoomSlide(zoom, f.slide);
    const QString path = writePng(QDir(f.dir.path()), QStringLiteral("photo.png"), QSize(40, 30));
    QSignalSpy added(f.slide, &Slide::elementsAddedEvent);

    QGraphicsItem* item = f.board.insertImage(path, pos);
    QVERIFY(item);
    QCOMPARE(item->sceneBoundingRect(), QRectF(pos, QSizeF(40, 30)));
    QCOMPARE(item->type(), int(Q_CANVAS_ENUM::ElementType_Image));
    auto* picture = dynamic_cast<PictureElemnt*>(item);
    QVERIFY(picture);
    QCOMPARE(picture->imageSource(), path);
    QCOMPARE(picture->property(IElement::Property_SourcePath).toString(), path);
    // The id is not known beforehand, so only its form is checked: 36 characters of lower-case hex
    // digits and dashes, followed by the suffix of the source file.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f-]{36}\\.png$"))
                .match(picture->property(IElement::Property_SourceId).toString())
                .hasMatch());
    QCOMPARE(added.count(), 1);
    // Argument 1 of the signal is the list of added elements. One insert must send one signal
    // holding just this picture.
    QCOMPARE(added.at(0).at(1).value<QList<IElement*>>(), QList<IElement*>{picture});
    QVERIFY(!f.board.undoManager()->canUndo());  // the mode service pushes the step
}

void TestBoard::insertImageFailures()
{
    BoardFixture f;
    // The name ends in .png but the content is text, so it is the reading of the picture that has
    // to fail, not a check of the suffix. Closing the file writes the text out before the board
    // opens it.
    QFile notAPicture(QDir(f.dir.path()).filePath(QStringLiteral("notes.png")));
    QVERIFY(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();

    QSignalSpy added(f.slide, &Slide::elementsAddedEvent);
    QVERIFY(f.board.insertImage(notAPicture.fileName(), QPointF()) == nullptr);
    QVERIFY(f.board.insertImage(QDir(f.dir.path()).filePath(QStringLiteral("missing.png")), QPointF()) == nullptr);
    QCOMPARE(added.count(), 0);
    QVERIFY(f.slide->elements().isEmpty());

    // This board never gets a slide. The picture path is valid, so the missing page is what makes
    // the image inserts return null.
    Board empty(Q_CANVAS_ENUM::SceneDisplay_Main);
    const QString path = writePng(QDir(f.dir.path()), QStringLiteral("a.png"), QSize(4, 4));
    QVERIFY(empty.insertImage(path, QPointF()) == nullptr);
    QVERIFY(empty.insertDynamicImage(path, QPointF()) == nullptr);
    QVERIFY(empty.insertHtmlText(QStringLiteral("<b>x</b>"), QPointF()) == nullptr);
    QVERIFY(empty.insertWebWidget(WebWidgetInfo(), QPointF()) == nullptr);
}

void TestBoard::insertImageWithItsPictureRead()
{
    BoardFixture f;
    const QString path = writePng(QDir(f.dir.path()), QStringLiteral("page.png"), QSize(40, 30));
    // Has the same size as the file, so the rectangle cannot tell which of the two was used; the
    // blue pixel does.
    QImage given(40, 30, QImage::Format_RGB32);
    given.fill(Qt::blue);

    // The picture handed in is shown; the file is not read again.
    auto* picture = dynamic_cast<PictureElemnt*>(f.board.insertImage(path, given, QPointF(10, 20)));
    QVERIFY(picture);
    QCOMPARE(picture->sceneBoundingRect(), QRectF(10, 20, 40, 30));
    QCOMPARE(picture->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    QCOMPARE(picture->imageSource(), path);

    // Without a picture the file is read, as by the plain insert.
    auto* read = dynamic_cast<PictureElemnt*>(f.board.insertImage(path, QImage(), QPointF()));
    QVERIFY(read);
    QCOMPARE(read->pixmap().toImage().pixelColor(5, 5), QImage(path).pixelColor(5, 5));

    // A picture above the pixel limit is refused like such a file (one bit a pixel: 12.5 MB).
    const QImage huge(10001, 10000, QImage::Format_Mono);
    // Makes sure the big image was really allocated. A null one would count as "no picture", the
    // file would be read instead, and the insert would succeed for a reason that has nothing to do
    // with the limit.
    QVERIFY(!huge.isNull());
    QVERIFY(f.board.insertImage(path, huge, QPointF()) == nullptr);
    // The two accepted pictures only: the refused one must leave nothing on the slide.
    QCOMPARE(f.slide->elements().size(), 2);
}

// The limit is on the area, not on a side. 10240 x 10240 is 104,857,600 pixels and the strip's
// 32767 x 3100 is 101,577,700, so both are above it although the strip is only 3100 high.
void TestBoard::picturesAboveTheLimitAreRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // 10001 x 10000 is just above 100 million pixels; the files carry a header only.
    const QSize above(10001, 10000);
    QTest::newRow("inserted picture") << "insert" << "big.ppm" << above;
    QTest::newRow("inserted animated picture") << "insert" << "big.gif" << QSize(10240, 10240);
    QTest::newRow("picture record") << "record" << "big.ppm" << above;
    QTest::newRow("animated picture record") << "record" << "big.gif" << QSize(10240, 10240);
    QTest::newRow("long strip") << "record" << "strip.ppm" << QSize(32767, 3100);
    QTest::newRow("background picture") << "background" << "big.ppm" << above;
}

// The "how" column picks the way the picture comes in: a direct insert, a stored record or a page
// background. Each has to refuse it by itself, since the board can be reached through any of the
// three.
void TestBoard::picturesAboveTheLimitAreRefused()
{
    QFETCH(QString, how);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    BoardFixture f;
    const QString path = writePictureHeader(QDir(f.dir.path()), file, size);
    const bool animated = file.endsWith(QLatin1String(".gif"));
    // The suffix decides the element type, so the animated rows go through the animated insert and
    // the animated record.
    const auto type = animated ? Q_CANVAS_ENUM::ElementType_Gif : Q_CANVAS_ENUM::ElementType_Image;
    if (how == QLatin1String("insert")) {
        QVERIFY(animated ? f.board.insertDynamicImage(path, QPointF()) == nullptr
                         : f.board.insertImage(path, QPointF()) == nullptr);
        QVERIFY(f.slide->elements().isEmpty());
    } else if (how == QLatin1String("record")) {
        QVERIFY(f.board.fromJson(QStringLiteral("{\"source\":\"b.ppm\"}"), type, path) == nullptr);
    } else {
        // A colour set beforehand makes "unchanged" visible: a refused picture that still reset
        // the background would lose the yellow.
        f.slide->setBackgroundColor(Qt::yellow);
        QCOMPARE(f.slide->setBackgroundImage(path, 800, 600, Q_CANVAS_ENUM::ImageScale_Scaled, 255, QPointF(), true),
                 QString());
        // The page keeps the background it had.
        QCOMPARE(f.slide->backgroundImagePath(), QString());
        QCOMPARE(f.slide->backgroundColor(), QColor(Qt::yellow));
    }
}

void TestBoard::insertDynamicImage()
{
    BoardFixture f;
    const QString path = writeGif(QDir(f.dir.path()), QStringLiteral("spin.gif"));
    IElement* element = f.board.insertDynamicImage(path, QPointF(12, 34));
    auto* gif = dynamic_cast<DynamicImageElement*>(element);
    QVERIFY(gif);
    QCOMPARE(gif->type(), int(Q_CANVAS_ENUM::ElementType_Gif));
    QCOMPARE(gif->sceneBoundingRect(), QRectF(12, 34, 1, 1));
    QVERIFY(f.slide->elements().contains(element));
    // No event loop runs between the two calls, so this checks only that stop() ends what start()
    // began, not that frames advance.
    gif->start();
    gif->stop();
    QVERIFY(!gif->isRunning());

    // The main window stops and starts the page's animated pictures through this list.
    f.board.insertImage(writePng(QDir(f.dir.path()), QStringLiteral("plain.png"), QSize(4, 4)), QPointF());
    f.board.insertHtmlText(QStringLiteral("caption"), QPointF());
    // The slide now also holds a still picture and a text, so the list has to pick by kind. After
    // the removal it must be empty, even though the slide keeps elements that were taken off it.
    QCOMPARE(f.slide->gifElements(), QList<IElement*>{element});
    f.slide->remove(element, false);
    QVERIFY(f.slide->gifElements().isEmpty());

    const QString png = writePng(QDir(f.dir.path()), QStringLiteral("still.png"), QSize(4, 4));
    // Neither path names a file: the second becomes still.png.missing, next to the still.png that
    // does exist.
    QVERIFY(f.board.insertDynamicImage(QDir(f.dir.path()).filePath(QStringLiteral("none.gif")), QPointF()) == nullptr);
    QVERIFY(f.board.insertDynamicImage(png + QStringLiteral(".missing"), QPointF()) == nullptr);
}

// Covers the two inserts that need no picture file, and how a widget's size follows from its info.
void TestBoard::insertTextAndWidget()
{
    BoardFixture f;
    QSignalSpy added(f.slide, &Slide::elementsAddedEvent);

    TextElement* text = f.board.insertHtmlText(QStringLiteral("<p>Fractions</p>"), QPointF(100, 50));
    QVERIFY(text);
    QCOMPARE(text->pos(), QPointF(100, 50));
    QCOMPARE(text->toPlainText(), QStringLiteral("Fractions"));
    QCOMPARE(text->type(), int(Q_CANVAS_ENUM::ElementType_RichText));

    WebWidgetInfo info;
    info.pagePath = QStringLiteral("/tools/chart/index.html");
    WebWidgetElement* widget = f.board.insertWebWidget(info, QPointF(10, 20));
    QVERIFY(widget);
    QCOMPARE(widget->type(), int(Q_CANVAS_ENUM::ElementType_Widget));
    QCOMPARE(widget->sceneBoundingRect(), QRectF(10, 20, 800, 600));  // -1: the default size
    QVERIFY(widget->clone() == nullptr);

    info.width = 300;
    info.height = 200;
    WebWidgetElement* sized = f.board.insertWebWidget(info, QPointF());
    QCOMPARE(sized->size(), QSizeF(300, 200));
    // Width and height fall back separately: with 300 and -1 the widget is 300 wide and takes the
    // default height of 600.
    info.height = -1;
    WebWidgetElement* widthOnly = f.board.insertWebWidget(info, QPointF());
    QCOMPARE(widthOnly->size(), QSizeF(300, 600));

    // One text and three widgets, each announced by a signal of its own. None of the inserts
    // records an undo step.
    QCOMPARE(added.count(), 4);
    QVERIFY(!f.board.undoManager()->canUndo());
}

// The size grows with the screen relative to 1920 x 1080. At 3840 x 2160 the factor is 2, so 36
// points become 72; at 1280 x 720 it would be two thirds, giving 24, but the size stays at 36.
void TestBoard::newTextFont_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<double>("points");
    QTest::newRow("design screen") << QRect(0, 0, 1920, 1080) << 36.0;
    QTest::newRow("4K screen") << QRect(0, 0, 3840, 2160) << 72.0;
    QTest::newRow("a smaller screen never shrinks it") << QRect(0, 0, 1280, 720) << 36.0;
}

void TestBoard::newTextFont()
{
    QFETCH(QRect, screen);
    QFETCH(double, points);
    KtScreenProbe::setScreenOverride(screen);
    // QCOMPARE leaves the function at once when it fails. The guard still clears the override
    // then, so a failing row cannot pass its screen on to later tests.
    const auto restore = qScopeGuard([] { KtScreenProbe::clearScreenOverride(); });
    // Made after the override is set, because the font is expected to follow the screen in place
    // at construction.
    TextElement text;
    QCOMPARE(text.font().family(), QStringLiteral("Arial"));
    QCOMPARE(text.font().pointSizeF(), points);
}

void TestBoard::insertFlashReportsNoPlayer()
{
    BoardFixture f;
    QSignalSpy noPlayer(&f.board, &Board::signal_AxFlashNotSetup);
    f.board.insertFlash(QStringLiteral("/lessons/movie.swf"), false);
    QCOMPARE(noPlayer.count(), 1);
    QVERIFY(f.slide->elements().isEmpty());
    // No result is compared for these two calls; they only have to return when there is no player
    // to hide or show.
    f.board.hideFlashPlayers();
    f.board.showFlashPlayers();
}

void TestBoard::insertSlides()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    QStringList calls;
    // All four handlers write to one list, so the order between inserting, inserted and the change
    // of the current slide is checked as well.
    connect(&board, &Board::slideInserting, this, [&](int from, int to) { calls << QStringLiteral("inserting %1 %2").arg(from).arg(to); });
    connect(&board, &Board::slideInserted, this, [&](int from, int to) { calls << QStringLiteral("inserted %1 %2").arg(from).arg(to); });
    connect(&board, &Board::beforeSlideChanged, this, [&] { calls << QStringLiteral("before"); });
    connect(&board, &Board::afterSlideChanged, this, [&] { calls << QStringLiteral("after"); });

    auto* first = new Slide;
    auto* second = new Slide;
    auto* third = new Slide;
    board.insert(first, 0, false);
    board.insert(second, 99, false);  // clamped to the end
    // Position 1 lies between the two slides already there, which gives first, third, second.
    board.insert(third, 1, true);
    QCOMPARE(board.slides(), (QList<Slide*>{first, third, second}));
    QCOMPARE(board.m_slides, board.slides());
    QCOMPARE(board.currentSlide(), third);
    QCOMPARE(board.scene(), third);
    // The second number is the position really used: 99 is clamped to 1 while the board holds one
    // slide, and the third slide goes to 1 too. Only that last insert passes true, so "before" and
    // "after" come once, after its "inserted".
    QCOMPARE(calls, QStringList({QStringLiteral("inserting -1 0"), QStringLiteral("inserted -1 0"),
                                 QStringLiteral("inserting -1 1"), QStringLiteral("inserted -1 1"),
                                 QStringLiteral("inserting -1 1"), QStringLiteral("inserted -1 1"),
                                 QStringLiteral("before"), QStringLiteral("after")}));

    QCOMPARE(board.getSlideById(second->getID()), second);
    QVERIFY(board.getSlideById(QStringLiteral("no such page")) == nullptr);

    board.insert(first, true);  // already there: nothing
    QCOMPARE(board.slides().size(), 3);
    Board other(Q_CANVAS_ENUM::SceneDisplay_Desktop);
    other.insert(second, true);  // owned by the first board: refused
    QVERIFY(other.slides().isEmpty());
    QCOMPARE(second->board(), &board);

    auto* appended = new Slide;
    board.insert(appended, true);  // the two-argument form appends and shows it
    QCOMPARE(board.slides().last(), appended);
    QCOMPARE(board.currentSlide(), appended);

    calls.clear();
    // Turns null when the slide is deleted. The deletion may wait for the event loop, so the last
    // check uses QTRY_VERIFY, which keeps processing events until the pointer is null or time runs
    // out.
    QPointer<Slide> removed = appended;
    board.remove(appended);
    QCOMPARE(calls, QStringList({QStringLiteral("before"), QStringLiteral("after")}));
    // Three other slides are left, yet none of them takes over: removing the current slide leaves
    // the board without one.
    QVERIFY(board.currentSlide() == nullptr);
    QVERIFY(!board.slides().contains(appended));
    QTRY_VERIFY(!removed);
}

void TestBoard::slideDeletedElsewhereLeavesTheBoard()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    board.insert(slide, true);
    // The null item is skipped when the step collects its items, so the step holds nothing. It is
    // there only to give the undo stack an entry that has to be gone after the slide's deletion.
    board.undoManager()->push(new RemoveAction(slide, nullptr));
    // Deletes the slide directly instead of through remove(). The board has to notice by itself
    // and drop the slide from its list, its scene and its undo stack.
    delete slide;
    QVERIFY(board.slides().isEmpty());
    QVERIFY(board.currentSlide() == nullptr);
    QVERIFY(board.scene() == nullptr);
    QVERIFY(!board.undoManager()->canUndo());
}

// Stored zooms stay between 0.1 and 4.0: a request for 0.01 becomes 0.1 and one for 9.0 becomes
// 4.0.
void TestBoard::zoomSlide_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("stored");
    QTest::newRow("100 %") << 1.0 << 1.0;
    QTest::newRow("250 %") << 2.5 << 2.5;
    QTest::newRow("below 10 % is clamped") << 0.01 << 0.1;
    QTest::newRow("above 400 % is clamped") << 9.0 << 4.0;
}

void TestBoard::zoomSlide()
{
    QFETCH(double, zoom);
    QFETCH(double, stored);

    BoardFixture f;
    QList<qreal> reported;
    // The receivers read m11 themselves when the signal comes: it must be set by then.
    connect(&f.board, &Board::singal_zoomValueChanged, this, [&](qreal value) {
        // A failing QCOMPARE returns from the lambda only, before the value is added to the list.
        QCOMPARE(f.board.transform().m11(), value);
        reported << value;
    });
    f.board.zoomSlide(zoom, f.slide);
    QCOMPARE(f.slide->getZoomValue(), stored);
    QCOMPARE(f.board.transform().m11(), stored);
    QCOMPARE(f.board.transform().m22(), stored);
    QCOMPARE(f.slide->getZoomMatrix().m11(), stored);
    // One call sends one signal, and it carries the clamped value, not the requested one.
    QCOMPARE(reported, QList<qreal>{stored});

    // Another slide keeps its own zoom and gets it back when shown.
    auto* other = new Slide;
    // Showing a new slide must bring the view back to 1.0; otherwise the zoom of the first slide
    // would carry over to it.
    f.board.insert(other, true);
    QCOMPARE(f.board.transform().m11(), 1.0);
    f.board.setSlide(f.slide);
    QCOMPARE(f.board.transform().m11(), stored);
}

void TestBoard::setSelected()
{
    BoardFixture f;
    auto* a = new TextElement;
    auto* b = new TextElement;
    auto* c = new TextElement;
    // The elements have to be in the scene before they are selected, as selectedItems() reports
    // only items of that scene.
    f.slide->add({a, b, c}, false);

    f.board.setSelected(a, true);
    QCOMPARE(f.slide->selectedItems(), QList<QGraphicsItem*>{a});
    f.board.setSelected(QList<QGraphicsItem*>{b, c}, true);  // exactly these
    QCOMPARE(f.slide->selectedItems().size(), 2);
    QVERIFY(!a->isSelected());
    // Unselecting takes away just the item given: of b and c, c stays selected.
    f.board.setSelected(b, false);
    QCOMPARE(f.slide->selectedItems(), QList<QGraphicsItem*>{c});
    // A null item with true selects nothing and clears what was selected.
    f.board.setSelected(nullptr, true);
    QVERIFY(f.slide->selectedItems().isEmpty());
}

void TestBoard::unrecognisedStrokeReportsItsScreenRectangle()
{
    BoardFixture f;
    // The expected rectangle is in screen coordinates, so the board is shown to give its viewport
    // a place on the screen.
    f.board.show();
    GraphicsRecognitionHandler handler(&f.board, f.slide, Qt::black, Qt::transparent, 3);
    QSignalSpy failed(&handler, &GraphicsRecognitionHandler::cannotRecognize);
    const std::vector<QPointF> points{QPointF(10, 10), QPointF(60, 40), QPointF(30, 90)};
    handler.recognizePoints(points);
    QCOMPARE(failed.count(), 1);
    // The points span x 10 to 60 and y 10 to 90, which gives the scene rectangle (10, 10, 50, 80).
    // It is mapped to the view and then moved by the viewport's top-left on the screen.
    const QRect expected = f.board.mapFromScene(QRectF(10, 10, 50, 80)).boundingRect().translated(
        f.board.viewport()->mapToGlobal(QPoint(0, 0)));
    QCOMPARE(failed.at(0).at(0).toRect(), expected);
    QVERIFY(f.slide->elements().isEmpty());
}

void TestBoard::audioElement()
{
    BoardFixture f;
    auto* audio = new AudioElement(&f.board, QStringLiteral("/lessons/bell.wav"), true);
    audio->setPos(922, 504);
    f.slide->add(audio, false);
    // The 74 x 71 size is the element's own; only the position was set here.
    QCOMPARE(audio->sceneBoundingRect(), QRectF(922, 504, 74, 71));
    QCOMPARE(audio->type(), int(Q_CANVAS_ENUM::ElementType_Audio));
    QCOMPARE(audio->mediaDetail().strFilePath, QStringLiteral("/lessons/bell.wav"));
    QVERIFY(!audio->isPlaying());
    audio->setPlayerVisible(false);
    audio->stopPlay();  // nothing plays: nothing happens
    QVERIFY(!audio->isPlayerVisible());

    // A copy gets a new id but plays the same file, so the two can lie on a page side by side.
    auto* copy = dynamic_cast<AudioElement*>(audio->clone());
    QVERIFY(copy);
    QVERIFY(copy->id() != audio->id());
    QCOMPARE(copy->mediaDetail().strFilePath, audio->mediaDetail().strFilePath);
    // The copy was never added to a slide, so the test has to delete it; the original stays with
    // its slide.
    delete copy;
}

KT_TEST(TestBoard)
#include "TestBoard.moc"
