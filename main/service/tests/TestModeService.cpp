// The mode service: what each tool setter writes into the chosen board's state and which mode it
// sets, the insertions with their undo steps, and the main window's reaction to mode changes.
#include "testsupport/CoreFixtures.h"
#include "pen/DrawingStateMgr.h"
#include "KtTestRegistry.h"
#include "KtTestStrokes.h"
#include "KtTestViewInput.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "service/ModeService.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/FigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using Setter = std::function<void(ModeService&, Q_CANVAS_ENUM::SceneDisplayMode)>;
// Needed to carry the callables through the data column, which keeps values as QVariant.
Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(KtTestStrokes::Stroke)

namespace {

const QColor kColor(200, 10, 20);
// Half transparent, so a setter that loses the alpha channel fails the comparison.
const QColor kFill(0, 0, 255, 128);
constexpr qreal kWidth = 7.9;   // thickness 7 where it is truncated

// Everything a setter may write into a board state.
struct StateSnapshot
{
    QColor ink;
    int inkThickness = 0;
    QColor figureLine;
    QColor figureFill;
    int figureThickness = 0;
    QColor brush;
    // Floating point, unlike the two thicknesses above: the brush keeps 7.9 where the pen and the
    // figure line are cut to 7.
    double brushThickness = 0;
    QSizeF eraser;
    QColor pixelFill;
    double recognitionFontSize = 0;
    // The path is compared but the image key is not, because the key differs on each call and has
    // a test of its own.
    QString inkImagePath;

    // Copies the values, so later changes to the board state do not reach a snapshot already
    // taken.
    explicit StateSnapshot(const BoardState& s)
        : ink(s.inkColor()), inkThickness(s.inkThickness()), figureLine(s.figureForegroundColor()),
          figureFill(s.figureBackgroundColor()), figureThickness(s.figureThickness()), brush(s.writingBrushColor()),
          brushThickness(s.writingBrushThickness()), eraser(s.pointEraserSize()), pixelFill(s.m_pixelFillColor),
          recognitionFontSize(s.textRecognitionFontSize()), inkImagePath(s.inkImagePath()) {}

    // The state after the writes named in `writes` ("ink figure fill ...").
    StateSnapshot written(const QString& writes) const
    {
        StateSnapshot s = *this;
        // Whole words are compared, so "pixelfill" does not trigger "fill". With "figure fill" the
        // line colour, thickness 7 and the fill change, and the ink keeps its preset values. An
        // empty string gives an unchanged copy, and a misspelt word is ignored without notice.
        const QStringList parts = writes.split(' ', Qt::SkipEmptyParts);
        if (parts.contains("ink")) { s.ink = kColor; s.inkThickness = 7; }
        if (parts.contains("figure")) { s.figureLine = kColor; s.figureThickness = 7; }
        if (parts.contains("fill")) s.figureFill = kFill;
        if (parts.contains("brush")) { s.brush = kColor; s.brushThickness = kWidth; }
        if (parts.contains("eraser")) s.eraser = QSizeF(33, 33);
        if (parts.contains("pixelfill")) s.pixelFill = kColor;
        if (parts.contains("recognition")) s.recognitionFontSize = 48;
        if (parts.contains("texture")) s.inkImagePath = "/textures/chalk.png";
        return s;
    }

    // Comparing the whole state also catches a setter that writes more than it should. A field
    // added to the snapshot has to appear here, in the constructor and, if a setter writes it, in
    // written().
    bool operator==(const StateSnapshot& o) const
    {
        return ink == o.ink && inkThickness == o.inkThickness && figureLine == o.figureLine
               && figureFill == o.figureFill && figureThickness == o.figureThickness && brush == o.brush
               && brushThickness == o.brushThickness && eraser == o.eraser && pixelFill == o.pixelFill
               && recognitionFontSize == o.recognitionFontSize && inkImagePath == o.inkImagePath;
    }
};

// A board state whose every field differs from what the setters write.
void presetState(BoardState& s)
{
    // Were a starting value equal to the one a setter writes, a missing write would go unseen.
    // Hence ink thickness 2 against 7, and eraser size 5 against 33.
    s.setInkColor(Qt::green);
    s.setInkThickness(2);
    s.setFigureForegroundColor(Qt::yellow);
    s.setFigureBackgroundColor(Qt::cyan);
    s.setFigureThickness(3);
    s.setWritingBrushColor(Qt::magenta);
    s.setWritingBrushThickness(4.5);
    s.setPointEraserSize(QSizeF(5, 5));
    s.m_pixelFillColor = Qt::gray;
    s.setTextRecognitionFontSize(11);
}

// A main window with a page, desktop mode when asked for, and an initialised mode service.
struct World
{
    // Declared before the window, which is constructed with the log and the application and is
    // therefore destroyed before them.
    QStringList log;
    FakeApplication app;
    std::unique_ptr<RecordingMainWindow> window;
    std::unique_ptr<KtDesktopMode_Two> desktop;
    // Last member, so it is destroyed first, while the windows and boards it worked with still
    // exist.
    ModeService service;

    // Order matters: the application is given its window, service and desktop mode, and the board
    // its page, before the service is initialised. Without desktop mode the pointer stays null,
    // which is how the board choice test gets its fourth case.
    explicit World(bool withDesktop = true)
    {
        window = std::make_unique<RecordingMainWindow>(&app, log);
        window->setGeometry(0, 0, 1920, 1080);
        app.mainWindow = window.get();
        app.modeService = &service;
        if (withDesktop) {
            desktop = std::make_unique<KtDesktopMode_Two>(&app);
            app.desktopMode = desktop.get();
        }
        board()->insert(new Slide, true);
        service.setApplication(&app);
        service.initialize();
        // Forgets the calls made during setup, so a test can compare the log with an exact list.
        log.clear();
    }

    Board* board() const { return window->getBoard(); }
};

// Writes a real file, because inserting a picture whose file is missing returns null. The path is
// good for as long as the temporary directory lives.
QString writePicture(const QTemporaryDir& dir, const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

} // namespace

// The tests build a World of their own, so boards and undo stacks are not shared between them. The
// message box and the drawing state manager are singletons and do carry over, which is why the
// tests that touch them hide the box or restore a default DrawingState at the end.
class TestModeService : public QObject
{
    Q_OBJECT

private slots:
    void setters_data();
    void setters();
    void boardChoice_data();
    void boardChoice();
    void textureKeysAreNewEachTime();
    void pixelFillStaysUntilAnotherTool();
    void insertedPictureAndSoundAreCentredAndUndoable();
    void insertionThatMakesNothingLeavesNoUndoStep();
    void mainWindowFollowsTheMainBoardsMode_data();
    void mainWindowFollowsTheMainBoardsMode();
    void failedRecognitionIsToldOverTheStroke();
    void recognitionDrawsTheShapeInTheShapePen_data();
    void recognitionDrawsTheShapeInTheShapePen();
    void scribbleIsToldOverItself();
    void recognitionWithoutAPage();
};

// Each row names a setter, the number of the mode it must set and the words for written(). The
// modes are plain numbers instead of enum names, so renumbering the enum makes rows fail.
void TestModeService::setters_data()
{
    using namespace Q_CANVAS_ENUM;
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("writes");

    // Wraps a member function taking colour, width and display mode. The explicit Setter matters,
    // since a bare lambda would not have the type of the column.
    auto pen = [](void (ModeService::*f)(const QColor&, qreal, SceneDisplayMode)) {
        return Setter([f](ModeService& s, SceneDisplayMode d) { (s.*f)(kColor, kWidth, d); });
    };
    // The same for setters that also take a fill. They are all handed kFill, and the rows without
    // the word fill prove that it is ignored.
    auto shape = [](void (ModeService::*f)(const QColor&, qreal, const QColor&, SceneDisplayMode)) {
        return Setter([f](ModeService& s, SceneDisplayMode d) { (s.*f)(kColor, kWidth, kFill, d); });
    };

    QTest::newRow("select") << Setter([](ModeService& s, SceneDisplayMode d) { s.onSelect(d); }) << 1 << "";
    QTest::newRow("roaming") << Setter([](ModeService& s, SceneDisplayMode d) { s.onRoaming(d); }) << 2 << "";
    QTest::newRow("text") << Setter([](ModeService& s, SceneDisplayMode d) { s.onEditor(d); }) << 3 << "";
    QTest::newRow("pixel eraser") << Setter([](ModeService& s, SceneDisplayMode d) { s.onPixelEraser(33, d); })
                                  << 4 << "eraser";
    QTest::newRow("object eraser") << Setter([](ModeService& s, SceneDisplayMode d) { s.onObjectEraser(d); }) << 5
                                   << "";
    QTest::newRow("pencil") << pen(&ModeService::onPencil) << 6 << "ink";
    QTest::newRow("writing brush: width not truncated") << pen(&ModeService::onWritingBrush) << 7 << "brush";
    QTest::newRow("texture pen")
        << Setter([](ModeService& s, SceneDisplayMode d) { s.onTexturePen(kColor, kWidth, "/textures/chalk.png", d); })
        << 8 << "ink texture";
    QTest::newRow("highlighter") << pen(&ModeService::onHighlighter) << 9 << "ink";
    QTest::newRow("laser pen") << pen(&ModeService::onLaserPen) << 10 << "ink";
    QTest::newRow("pixel fill") << Setter([](ModeService& s, SceneDisplayMode d) { s.onPixelFill(kColor, d); })
                                << 11 << "pixelfill";
    QTest::newRow("line") << pen(&ModeService::onLine) << 12 << "figure";
    QTest::newRow("dotted line") << pen(&ModeService::onDottedLine) << 13 << "figure";
    QTest::newRow("dash-dot line") << pen(&ModeService::onDashDotLine) << 14 << "figure";
    QTest::newRow("arrow line") << pen(&ModeService::onArrowLine) << 16 << "figure";
    QTest::newRow("start-arrow line") << pen(&ModeService::onStartArrowLine) << 18 << "figure";
    QTest::newRow("double-arrow line") << pen(&ModeService::onDoubleArrowLine) << 20 << "figure";
    QTest::newRow("dotted double-arrow line") << pen(&ModeService::onDottedDoubleArrowLine) << 21 << "figure";
    QTest::newRow("circle") << shape(&ModeService::onCircle) << 22 << "figure fill";
    QTest::newRow("ellipse") << shape(&ModeService::onEllipse) << 23 << "figure fill";
    QTest::newRow("rectangle") << shape(&ModeService::onSquare) << 24 << "figure fill";
    QTest::newRow("trapezoid") << shape(&ModeService::onTrapezoid) << 25 << "figure fill";
    QTest::newRow("parallelogram") << shape(&ModeService::onParallelogram) << 26 << "figure fill";
    QTest::newRow("isosceles triangle: fill ignored") << shape(&ModeService::onIsoscelesTriangle) << 27 << "figure";
    QTest::newRow("pentagon: fill ignored") << shape(&ModeService::onPentagon) << 29 << "figure";
    QTest::newRow("hexagon: fill ignored") << shape(&ModeService::onHexagon) << 30 << "figure";
    QTest::newRow("octagon: fill ignored") << shape(&ModeService::onOctagon) << 31 << "figure";
    QTest::newRow("star") << shape(&ModeService::onStar) << 32 << "figure fill";
    QTest::newRow("wavy line") << pen(&ModeService::onWavyLine) << 33 << "figure";
    QTest::newRow("arc line") << pen(&ModeService::onArcLine) << 34 << "figure";
    QTest::newRow("cube") << shape(&ModeService::onCube) << 35 << "figure fill";
    QTest::newRow("cone") << shape(&ModeService::onCone) << 36 << "figure fill";
    QTest::newRow("cylinder") << shape(&ModeService::onCylinder) << 37 << "figure fill";
    QTest::newRow("diamond") << shape(&ModeService::onDiamond) << 38 << "figure fill";
    QTest::newRow("dihedron") << shape(&ModeService::onDihedron) << 39 << "figure fill";
    QTest::newRow("hemisphere") << shape(&ModeService::onHemisphere) << 40 << "figure fill";
    QTest::newRow("triangular pyramid") << shape(&ModeService::onTriangularPyramid) << 41 << "figure fill";
    QTest::newRow("sphere") << shape(&ModeService::onSphere) << 42 << "figure fill";
    QTest::newRow("shape recognition: ink, fill ignored") << shape(&ModeService::onShapeRecognition) << 43 << "ink";
    // The caller passes no font size, yet 48 is expected in the state.
    QTest::newRow("handwriting: the main window's font size")
        << Setter([](ModeService& s, SceneDisplayMode d) { s.onHandWritingePen(kColor, kWidth, d, nullptr); })
        << 44 << "ink recognition";
}

// Takes a snapshot of the preset state, calls the setter and compares the live state with the
// snapshot plus the named writes. A setter passes if it makes those changes and no others among
// the recorded fields.
void TestModeService::setters()
{
    QFETCH(Setter, setter);
    World world;
    // A reference to the board's own state, so the second snapshot sees what the setter wrote.
    BoardState& state = *world.board()->boardState();
    presetState(state);
    const StateSnapshot before(state);
    // Starts from a mode no row expects, so a setter that leaves the mode alone cannot pass by
    // chance.
    world.board()->setMode(Q_CANVAS_ENUM::Mode_None);

    setter(world.service, Q_CANVAS_ENUM::SceneDisplay_Main);

    QTEST(int(world.board()->getModeType()), "mode");
    QFETCH(QString, writes);
    QVERIFY(StateSnapshot(state) == before.written(writes));
}

// The display mode selects the board: 1 and 2 lead to the main one, 0 to the desktop one. If the
// desktop one does not exist, the call must do nothing, and in particular must not fall back to
// the main board.
void TestModeService::boardChoice_data()
{
    QTest::addColumn<bool>("withDesktop");
    QTest::addColumn<int>("displayMode");
    QTest::addColumn<bool>("mainChanged");
    QTest::addColumn<bool>("desktopChanged");
    QTest::newRow("1: main board") << true << 1 << true << false;
    QTest::newRow("2: also the main board") << true << 2 << true << false;
    QTest::newRow("0: desktop board") << true << 0 << false << true;
    QTest::newRow("0 before desktop mode exists: nothing") << false << 0 << false << false;
}

// Mode and ink colour of the main board are held to the same column, so a setter that reached one
// board with the mode and another with the colour would fail.
void TestModeService::boardChoice()
{
    QFETCH(bool, withDesktop);
    QFETCH(int, displayMode);
    World world(withDesktop);
    Board* desktopBoard = world.desktop ? world.desktop->board() : nullptr;

    world.service.onPencil(kColor, kWidth, static_cast<Q_CANVAS_ENUM::SceneDisplayMode>(displayMode));

    QTEST(world.board()->getModeType() == Q_CANVAS_ENUM::Mode_Pencil, "mainChanged");
    QTEST(world.board()->boardState()->inkColor() == kColor, "mainChanged");
    // The null check comes first, so without desktop mode the expression is false, as the row
    // expects.
    QTEST(desktopBoard && desktopBoard->getModeType() == Q_CANVAS_ENUM::Mode_Pencil, "desktopChanged");
}

// Two calls with identical arguments must still give different keys, so equal textures cannot be
// recognised by comparing keys. The key is a lower-case UUID without braces, followed by .png.
void TestModeService::textureKeysAreNewEachTime()
{
    World world;
    BoardState& state = *world.board()->boardState();
    world.service.onTexturePen(kColor, 3, "/textures/chalk.png", Q_CANVAS_ENUM::SceneDisplay_Main);
    const QString first = state.inkImageKey();
    world.service.onTexturePen(kColor, 3, "/textures/chalk.png", Q_CANVAS_ENUM::SceneDisplay_Main);
    const QString second = state.inkImageKey();

    const QRegularExpression key("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png$");
    QVERIFY2(key.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(key.match(second).hasMatch(), qPrintable(second));
    QVERIFY(first != second);
}

// Finishing one fill leaves the tool active, so several areas can be filled in a row. The service
// still remembers the mode that was set when the fill was chosen, here roaming.
void TestModeService::pixelFillStaysUntilAnotherTool()
{
    World world;
    world.service.onRoaming(Q_CANVAS_ENUM::SceneDisplay_Main);
    world.service.onPixelFill(kColor, Q_CANVAS_ENUM::SceneDisplay_Main);
    emit world.board()->finishPixelFill();
    QCOMPARE(world.board()->getModeType(), Q_CANVAS_ENUM::Mode_PixelFill);

    // Called directly, the slot puts back the mode from before the fill.
    world.service.onFinishPixelFill();
    QCOMPARE(world.board()->getModeType(), Q_CANVAS_ENUM::Mode_Roaming);
}

// A null point asks for the centre of the 1920 x 1080 view. For a 400 x 300 picture that gives
// (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390.
void TestModeService::insertedPictureAndSoundAreCentredAndUndoable()
{
    QTemporaryDir dir;
    World world;
    // Starts with the pencil, so the change to the select tool after the insertion is visible.
    world.service.onPencil(kColor, 3, Q_CANVAS_ENUM::SceneDisplay_Main);
    UndoManager* stack = world.board()->undoManager();

    QGraphicsItem* picture = world.service.insertImage(writePicture(dir, "photo.png", QSize(400, 300)), QPointF(), true);
    QVERIFY(picture);
    QCOMPARE(picture->sceneBoundingRect().topLeft(), QPointF(760, 390));
    QVERIFY(picture->isSelected());
    QVERIFY(stack->canUndo());
    // The centre toolbar took the select tool, and applied it.
    QCOMPARE(world.board()->getModeType(), Q_CANVAS_ENUM::Mode_Select);

    // The file bell.wav is not created: unlike a picture, a sound gets its element without the
    // file being there.
    world.service.insertAudio(dir.filePath("bell.wav"), QPointF());
    Slide* slide = world.board()->currentSlide();
    QCOMPARE(slide->elements().size(), 2);
    // The view's centre is (960, 540), so the item starts 38 left of it and 36 above, half of a 76
    // x 72 item.
    QCOMPARE(slide->elements().last()->graphicsItem()->pos(), QPointF(922, 504));

    // Picture and sound are separate steps, so two are undone and then two redone.
    stack->undo(2);
    QVERIFY(slide->elements().isEmpty());
    stack->redo(2);
    QCOMPARE(slide->elements().size(), 2);
}

// An undo step for an insertion that failed would make the next undo appear to do nothing. The
// cases are a missing file, a missing page and a missing board.
void TestModeService::insertionThatMakesNothingLeavesNoUndoStep()
{
    QTemporaryDir dir;
    World world;
    QVERIFY(world.service.insertImage(dir.filePath("missing.png"), QPointF(10, 10), true) == nullptr);
    world.service.insertDynamicImage(dir.filePath("missing.gif"), QPointF(10, 10));
    QVERIFY(!world.board()->undoManager()->canUndo());

    // Without a page a sound has nowhere to go.
    world.board()->setSlide(nullptr);
    world.service.insertAudio(dir.filePath("bell.wav"), QPointF());
    QVERIFY(!world.board()->undoManager()->canUndo());

    // Before initialisation the service has no board.
    ModeService fresh;
    // The picture exists this time, so the null result comes from the missing board and not from
    // the file.
    QVERIFY(fresh.insertImage(writePicture(dir, "photo.png", QSize(4, 3)), QPointF(), false) == nullptr);
    // Nothing to compare here: the call just has to return without touching a board that is not
    // there.
    fresh.onPencil(kColor, 3, Q_CANVAS_ENUM::SceneDisplay_Main);
}

// The calls are listed in the order in which they must occur. Pencil and writing brush both stop
// the animations, but the ink canvas is shown for the pencil alone among these rows.
void TestModeService::mainWindowFollowsTheMainBoardsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("pencil shows the ink canvas")
        << 6 << QStringList{"stopGifAnimations", "showMultiInkCanvas 1"};
    QTest::newRow("writing brush") << 7 << QStringList{"stopGifAnimations", "showMultiInkCanvas 0"};
    QTest::newRow("any other") << 1 << QStringList{"startGifAnimations", "showMultiInkCanvas 0"};
}

void TestModeService::mainWindowFollowsTheMainBoardsMode()
{
    QFETCH(int, mode);
    World world;
    DrawingStateMgr::instance()->normal().pen = QPen(Qt::blue, 4);

    world.board()->setMode(mode);

    // Compares the whole log, so an additional or repeated call fails as well as a missing one.
    QTEST(world.log, "calls");
    // The board pen is handed to the live ink unchanged.
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(Qt::blue));
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.width(), 4);
    // The manager outlives the test, so the blue pen has to be cleared for those that follow.
    DrawingStateMgr::instance()->normal() = DrawingState();
}

// The message is centred on the rectangle by its text size. With a text 200 wide, x would be 100 +
// (600 - 200) / 2 = 300. The expected position is measured in the box's own font, so it holds
// whatever font the system supplies.
void TestModeService::failedRecognitionIsToldOverTheStroke()
{
    World world;
    const QRect stroke(100, 200, 600, 400);
    world.service.onCannotRecognizeGraphics(stroke);

    KtTimeMsgBox* box = KtTimeMsgBox::instance();
    const QFontMetrics metrics(box->font());
    const QString text = "Sorry,identification failed";
    QVERIFY(box->isVisible());
    QCOMPARE(box->pos(), QPoint(int(100 + (600 - metrics.horizontalAdvance(text)) * 0.5),
                                int(200 + (400 - metrics.height()) * 0.5)));
    // The box is shared, and later tests check that it is hidden.
    box->hide();
}

namespace {

const QColor kShapeLine(20, 120, 60);
const QColor kShapeFill(250, 220, 100);
constexpr int kShapeWidth = 5;

// The board record's shape pen and fill, which recognised figures take; shape recognition chosen
// with another colour for its live ink.
void chooseRecognition(World& world)
{
    // Set in the shared manager, so tests using this helper put back a default DrawingState when
    // they end. The black, red and 3 passed below differ from these values, so a figure drawn with
    // the live ink's settings would be noticed.
    DrawingStateMgr::instance()->normal().shapePen = QPen(kShapeLine, kShapeWidth);
    DrawingStateMgr::instance()->normal().shapeFillColor = kShapeFill;
    world.service.onShapeRecognition(Qt::black, 3, Qt::red, Q_CANVAS_ENUM::SceneDisplay_Main);
    QCOMPARE(int(world.board()->getModeType()), int(Q_CANVAS_ENUM::Mode_ShapeRecognition));
}

} // namespace

// Strokes are generated point lists, given together with the figure they must become. The flag of
// through() is true for the outlines and false for the open line. The triangle's corners lie
// symmetrically about x = 400, 220 to either side, which makes it isosceles.
void TestModeService::recognitionDrawsTheShapeInTheShapePen_data()
{
    using namespace KtTestStrokes;
    QTest::addColumn<Stroke>("stroke");
    QTest::addColumn<int>("figureType");
    QTest::newRow("noisy circle") << ellipse(QPointF(400, 300), 150, 150) << int(Q_CANVAS_ENUM::FigureType_Circle);
    QTest::newRow("ellipse") << ellipse(QPointF(500, 300), 260, 110) << int(Q_CANVAS_ENUM::FigureType_Ellipse);
    QTest::newRow("rectangle") << through({{150, 100}, {650, 100}, {650, 420}, {150, 420}}, true)
                               << int(Q_CANVAS_ENUM::FigureType_Rectangle);
    QTest::newRow("triangle") << through({{400, 80}, {620, 420}, {180, 420}}, true)
                              << int(Q_CANVAS_ENUM::FigureType_IsoscelesTriangle);
    QTest::newRow("pentagon") << regularPolygon(QPointF(400, 300), 180, 5) << int(Q_CANVAS_ENUM::FigureType_Pentagon);
    QTest::newRow("line") << through({{100, 400}, {600, 150}}, false) << int(Q_CANVAS_ENUM::FigureType_Line);
    QTest::newRow("arrow") << arrow(QPointF(150, 300), QPointF(650, 250)) << int(Q_CANVAS_ENUM::FigureType_ArrowLine);
}

// Sends the stroke through the view as input, so the path from drawing to recognition to insertion
// is covered. The result must be one figure in the shape pen, announced once and removable with a
// single undo.
void TestModeService::recognitionDrawsTheShapeInTheShapePen()
{
    QFETCH(KtTestStrokes::Stroke, stroke);
    QFETCH(int, figureType);
    World world;
    chooseRecognition(world);
    Slide* page = world.board()->currentSlide();
    // Created before the stroke, or the signal would be missed.
    QSignalSpy added(page, &Slide::elementsAddedEvent);
    strokeOnView(world.board(), stroke);

    QCOMPARE(page->elements().size(), 1);
    auto* figure = dynamic_cast<FigureElement*>(page->elements().first());
    QVERIFY(figure);
    QCOMPARE(figure->figureType(), figureType);
    QCOMPARE(figure->pen().color(), kShapeLine);
    QCOMPARE(figure->pen().widthF(), double(kShapeWidth));
    // Line figures have no area, so they are expected without a fill and their background colour
    // is not checked.
    const bool line = dynamic_cast<LineFigureElement*>(figure) != nullptr;
    QCOMPARE(figure->fillType(), line ? int(Q_CANVAS_ENUM::FillType_None) : int(Q_CANVAS_ENUM::FillType_Solid));
    if (!line)
        QCOMPARE(figure->backgroundColor(), kShapeFill);
    QCOMPARE(added.size(), 1);
    UndoManager* undo = world.board()->undoManager();
    undo->undo(1);
    QVERIFY(page->elements().isEmpty());
    // Nothing else may be left to undo: the raw stroke must not have been recorded as a step
    // beside the figure.
    QVERIFY(!undo->canUndo());
    QVERIFY(!KtTimeMsgBox::instance()->isVisible());
    DrawingStateMgr::instance()->normal() = DrawingState();
}

// A stroke that matches no figure leaves the page and the undo stack as they were, and the user is
// told at the place where it was drawn.
void TestModeService::scribbleIsToldOverItself()
{
    World world;
    chooseRecognition(world);
    KtTimeMsgBox* box = KtTimeMsgBox::instance();
    // Hidden first, so the box being visible later is due to this stroke.
    box->hide();
    const KtTestStrokes::Stroke scribble = KtTestStrokes::scribble(QRectF(300, 200, 400, 250));
    strokeOnView(world.board(), scribble);

    QVERIFY(world.board()->currentSlide()->elements().isEmpty());
    QVERIFY(!world.board()->undoManager()->canUndo());
    QVERIFY(box->isVisible());
    const QRectF sceneBox = QPolygonF(QVector<QPointF>(scribble.begin(), scribble.end())).boundingRect();
    // The stroke is in scene coordinates and the box in screen coordinates, so its bounds go
    // through the view's transformation and then through the viewport's position on the screen.
    const QRect onScreen = world.board()->mapFromScene(sceneBox).boundingRect().translated(
        world.board()->viewport()->mapToGlobal(QPoint(0, 0)));
    const QFontMetrics metrics(box->font());
    const QSize text(metrics.horizontalAdvance("Sorry,identification failed"), metrics.height());
    // Mapping to whole pixels and halving sizes each lose a fraction, so a total distance of up to
    // 4 is accepted.
    QVERIFY2((box->pos() - (onScreen.center() - QPoint(text.width() / 2, text.height() / 2))).manhattanLength() <= 4,
             "the message is centred on the scribble");
    box->hide();
    DrawingStateMgr::instance()->normal() = DrawingState();
}

// The same scribble brings up the failure message when there is a page. Without one the service
// must stay silent and leave the undo stack empty.
void TestModeService::recognitionWithoutAPage()
{
    World world;
    chooseRecognition(world);
    // Taken away after the tool was chosen, so the recognition mode is active and the missing page
    // is the one difference from the scribble test.
    world.board()->setSlide(nullptr);
    KtTimeMsgBox* box = KtTimeMsgBox::instance();
    box->hide();
    // The signal is emitted by hand with these points.
    std::vector<QPointF> points = KtTestStrokes::scribble(QRectF(300, 200, 400, 250));
    // The board draws no stroke without a page; a stroke handed over all the same places nothing.
    emit world.board()->finishGeometryRecognition(points);
    QVERIFY(!box->isVisible());
    QVERIFY(!world.board()->undoManager()->canUndo());
    DrawingStateMgr::instance()->normal() = DrawingState();
}

KT_TEST(TestModeService)
#include "TestModeService.moc"
