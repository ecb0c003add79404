// The presentation import as editable objects on the main window, with the presentation program's
// object model a tree the test builds: the course of an import (progress, invisible shapes, the
// page limit, no slides, a stop, no Office bridge), what each kind of shape becomes, with its
// place, colours, dashes and turn, the links, sounds and animated pictures taken from the
// package, and the files: every element's file kept with the lesson, nothing of the import's left
// in the temporary folder, the system clipboard untouched.

#include "msoffice/VrImpExpPptHelper.h"
#include "testsupport/FakePresentationTree.h"
#include "testsupport/ImportFixtures.h"
#include "testsupport/PptxWriter.h"

#include "KtTestImages.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "document/KtElementBudget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "msoffice/PptxObjectModel.h"
#include "pen/DrawingStateMgr.h"
#include "service/FileService.h"

#include "canvas/AudioElement.h"
#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/InkElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/VerticsPolygonFigureElement.h"

#include "platform/FakeOfficeAutomation.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using Fixtures::FakePresentationTree;
using Fixtures::PptxWriter;
using Node = FakePresentationTree::Node;

namespace {

// The low byte is red and the third byte is blue, so 0x0000FF is the colour Qt writes as #FF0000.
// The checks compare the imported colours with Qt::red and Qt::blue, which catches an import that
// swaps the two ends.
constexpr int kRed = 0x0000FF;    // Office's 0x00BBGGRR
constexpr int kBlue = 0xFF0000;

// One objects import of a fake presentation through the main window's command.
struct ObjectsImport
{
    // Prepares the surroundings but imports nothing: the world exists before the body runs, then
    // the temporary folder is switched, the presentation's file is written and the importer's
    // signals are recorded. The test fills the tree afterwards and calls run().
    explicit ObjectsImport(int pages = 1)
        : world(pages)
    {
        temp.use();
        // run() installs the tree under this same path, so the file and the fake presentation must
        // go by one name.
        path = world.world.dir.filePath("Lesson.pptx");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // These bytes are no real package. The slides come from the tree; a test that needs a
        // package lets the tree's SaveCopyAs write one.
        file.write("PK presentation");
        file.close();
        VrImpExpPptHelper* importer = VrImpExpPptHelper::instance();
        // The importer is reached through instance() and outlives this object. With the receiver
        // as context the connections end when the import object is destroyed, so the lambdas never
        // write into lists that are gone.
        QObject::connect(importer, &VrImpExpHelperBase::errorOccured, &receiver, [this](int code) { codes << code; });
        QObject::connect(importer, &VrImpExpHelperBase::stepChanged, &receiver,
                         [this](int step, int total) { steps << qMakePair(step, total); });
        // The Office bridge of the program folder, unless a test takes it away.
        Platform::setProgramFolder(KtTests::programDir());
    }
    // The program folder is state of the whole process. Resetting it here also undoes the folder a
    // test put in its place, such as the empty one in freeformStroke().
    ~ObjectsImport() { Platform::setProgramFolder(QString()); }

    // Starts the import and waits until it has ended; false means that it did not end within 30
    // seconds. The argument is the number of slides the lesson may still take. What the test sets
    // in the tree must be there before this call.
    bool run(int allowed = 98)
    {
        // Comes before the command, because the import asks the fake Office for the presentation
        // at this path.
        tree.install(office, path);
        world.window()->importPath = path;
        world.window()->onImportPPTAsObjects(allowed);
        // The wait keeps the event loop turning, so signals and message boxes of a running import
        // are still delivered while the test stands here.
        return QTest::qWaitFor([this] { return world.presentationImportEnded(codes); }, 30000);
    }
    // Counts the page the lesson already had as well: with the default world an import of three
    // slides gives 4.
    int pages() const { return world.navigator()->pageCount(); }
    // The page index counts from 0, and 0 is the page the lesson had before, so the first imported
    // slide is page 1. A page that does not exist gives an empty list. The dynamic_cast would
    // accept derived classes too; linksSoundsAndAnimations() relies on an animated picture not
    // being a PictureElemnt.
    template <typename Kind>
    QList<Kind*> elements(int page) const
    {
        QList<Kind*> found;
        if (Slide* slide = world.page(page))
            for (IElement* element : slide->elements())
                if (auto* kind = dynamic_cast<Kind*>(element))
                    found << kind;
        // The elements keep the order in which the slide lists them, so tests with several shapes
        // can tell them apart by position.
        return found;
    }
    // The board's mapping of a slide point, as the import places shapes.
    QPointF scene(const QPointF& slidePoint) { return world.slideToScene(slidePoint, QSizeF(720, 540)); }
    // A shape picture that Copy() gives.
    static QImage copied(const QColor& colour)
    {
        // One colour over all 40 x 20 pixels: a single pixel is enough to tell which shape a
        // picture came from, and the 2 to 1 proportions show whether it was fitted to another box.
        QImage picture(QSize(40, 20), QImage::Format_ARGB32);
        picture.fill(colour);
        return picture;
    }

    // Declared first and therefore destroyed last, after the world, the fake Office and the tree
    // have let go of their files.
    OwnTempFolder temp;
    Platform::FakeOfficeAutomation office;
    ImportWorld world;
    FakePresentationTree tree;
    QString path;
    // Only a context for connections. It is declared before the two lists, so nothing may be
    // emitted while this object is being destroyed.
    QObject receiver;
    // The codes in the order they were emitted. In these tests 0 ends an import that ran through,
    // and 4 one that the user cancelled or stopped.
    QList<int> codes;
    // Pairs of step and total. The total is 10 for the opening plus one for each shape on the
    // slides to be imported.
    QList<QPair<int, int>> steps;
};

// A shape that gives no element: a date placeholder.
Node addDate(const Node& slide, int id)
{
    // The id needs to be unique on its own slide only; partialImport() gives the same id to a
    // shape on each of five slides.
    const Node date = FakePresentationTree::addShape(slide, FakePresentationTree::Placeholder, QRectF(10, 10, 50, 20), id);
    // The kind of placeholder sits on PlaceHolderFormat, not on the shape, whose own type just
    // says Placeholder. 16 is a date; textBoxes() uses 15 for a footer and 2 for body text.
    date->child("PlaceHolderFormat")->set("Type", 16);
    return date;
}

Node addRectangle(const Node& slide, const QRectF& box, int id)
{
    const Node shape = FakePresentationTree::addShape(slide, FakePresentationTree::AutoShape, box, id);
    shape->set("AutoShapeType", 1);
    FakePresentationTree::setFill(shape, 1, kBlue);
    FakePresentationTree::setLine(shape, 3, kRed);
    return shape;
}

} // namespace

// In each test the tree is built first and the answers for message boxes are ready before run(),
// since a box may open during the import and has to be answered for it to go on. Each data row
// gets a fresh ObjectsImport, so no pages or codes carry over.
class TestPptObjectsImport : public QObject
{
    Q_OBJECT

private slots:
    void progressAndInvisibleShapes();
    void noSlides();
    void partialImport_data();
    void partialImport();
    void stopWhileWalking();
    void crowdedSlidesAreNamed();
    void rectangleAndColours_data();
    void rectangleAndColours();
    void triangleApex_data();
    void triangleApex();
    void dashes_data();
    void dashes();
    void flippedLines_data();
    void flippedLines();
    void picturesOfShapes();
    void textBoxes();
    void freeformStroke();
    void linksSoundsAndAnimations();
};

// Nine shapes on three slides, none of which becomes an element. That leaves the steps and the
// page count as the whole result, and shows that a slide without elements still gives a page.
void TestPptObjectsImport::progressAndInvisibleShapes()
{
    ObjectsImport import;
    const Node first = import.tree.addSlide();
    for (int id = 2; id <= 4; ++id)
        addDate(first, id);
    const Node second = import.tree.addSlide();
    for (int id = 2; id <= 5; ++id)
        addDate(second, id);
    // An invisible shape counts a step without telling it.
    const Node third = import.tree.addSlide();
    addDate(third, 2)->set("Visible", 0);
    addDate(third, 3);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    QCOMPARE(import.codes, QList<int>{0});
    // The total is 10 + 3 + 4 + 2 = 19. After 5 and 10 for the opening, each shape tells the
    // number reached before it: 10 to 12 on the first slide, 13 to 16 on the second. The invisible
    // shape would have told 17, which is missing, and the last shape tells 18.
    const QList<QPair<int, int>> expected{{5, 19},  {10, 19}, {10, 19}, {11, 19}, {12, 19}, {13, 19},
                                          {14, 19}, {15, 19}, {16, 19}, {18, 19}};
    QCOMPARE(import.steps, expected);
    QCOMPARE(import.pages(), 4);
    // Polls instead of comparing once, so a box that opens only after run() has returned is still
    // seen.
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains("Import Successful."), qPrintable(boxes.texts.first()));
    QCOMPARE(import.temp.left(), QStringList());
}

// A presentation without slides is no error: the code is 0, the total stays at the 10 of the
// opening and the lesson keeps its single page.
void TestPptObjectsImport::noSlides()
{
    ObjectsImport import;
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    QCOMPARE(import.codes, QList<int>{0});
    QCOMPARE(import.steps, (QList<QPair<int, int>>{{5, 10}, {10, 10}}));
    QCOMPARE(import.pages(), 1);
}

void TestPptObjectsImport::partialImport_data()
{
    // The button pressed when the import asks whether to go on with fewer slides than the
    // presentation has.
    QTest::addColumn<int>("answer");
    QTest::newRow("OK: slides 1 to 3") << int(QMessageBox::Ok);
    QTest::newRow("Cancel: nothing") << int(QMessageBox::Cancel);
}

void TestPptObjectsImport::partialImport()
{
    QFETCH(int, answer);
    ObjectsImport import;
    // Five slides against the three that run(3) allows, with one shape on each, so the total of
    // the steps shows how many slides were counted.
    for (int slide = 0; slide < 5; ++slide)
        addDate(import.tree.addSlide(), 2);
    // The answers are used in order: the first for the question about the page limit, the second
    // for the message at the end.
    MessageBoxAnswers boxes({answer, QMessageBox::Ok});
    QVERIFY(import.run(3));
    // value(0) gives an empty text when no box appeared, so the check fails with a message instead
    // of stopping on an index out of range.
    QVERIFY2(boxes.texts.value(0).contains("This document can only import 3 pages."), qPrintable(boxes.texts.value(0)));
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(import.codes, QList<int>{4});
        QCOMPARE(import.pages(), 1);
        // The question comes before the first progress step, so a cancelled import has told none
        // at all.
        QVERIFY(import.steps.isEmpty());
    } else {
        QCOMPARE(import.codes, QList<int>{0});
        QCOMPARE(import.pages(), 4);
        // 3 shapes on the slides imported, of 5 slides: no step per slide.
        QCOMPARE(VrImpExpPptHelper::instance()->stepSize, 0);
        // 10 for the opening and 3 shapes. The shapes on slides 4 and 5 are not in the total,
        // otherwise it would be 15.
        QCOMPARE(import.steps.first(), qMakePair(5, 13));
    }
    QCOMPARE(import.temp.left(), QStringList());
}

// Stops the import from inside its own work and checks what remains: the shape being converted is
// completed, the other shape of that slide and the later slides are not begun, and the package
// unpacked for the walk is removed.
void TestPptObjectsImport::stopWhileWalking()
{
    ObjectsImport import;
    for (int slide = 0; slide < 3; ++slide) {
        const Node shapes = import.tree.addSlide();
        addRectangle(shapes, QRectF(72, 36, 144, 72), 2);
        addRectangle(shapes, QRectF(300, 36, 144, 72), 3);
    }
    // A package for the walk to delete.
    PptxWriter writer;
    writer.addSlide();
    import.tree.presentation->onCall("SaveCopyAs", [&writer](const QVariantList& arguments) {
        // The first argument of SaveCopyAs is the path the import chose for its copy. The writer
        // is captured by reference and so has to live until run() has returned.
        return writer.write(arguments.value(0).toString());
    });
    VrImpExpPptHelper* importer = VrImpExpPptHelper::instance();
    int thumbnails = 0;
    // A direct connection counts at the moment of the emission. A queued one could deliver the
    // signal after the comparison below.
    QObject::connect(importer, &VrImpExpPptHelper::refreshPageThumbnail, &import.receiver, [&thumbnails] { ++thumbnails; },
                     Qt::DirectConnection);
    QString package;
    // While the first shape of the first slide is converted.
    QObject::connect(importer, &VrImpExpPptHelper::newGeometryNeeded, &import.receiver, [importer, &package] {
        // The signal may come again for later shapes. The empty string serves as a flag, so the
        // folder is noted and the stop asked for once only.
        if (package.isEmpty()) {
            package = importer->packageDir;
            // This runs within the emission, while the importer is still busy with the shape. That
            // is why this shape is expected to be completed and only the following ones are
            // dropped.
            importer->stop();
        }
    }, Qt::DirectConnection);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    // The same code as for a cancelled question, and no box at the end: a stop is the user's own
    // wish and is not reported to them.
    QCOMPARE(import.codes, QList<int>{4});
    QCOMPARE(boxes.texts, QStringList());
    // The current shape is finished and the page stays with it.
    QCOMPARE(import.pages(), 2);
    // The slide has two rectangles; the second one was never reached.
    QCOMPARE(import.elements<RectangleFigureElement>(1).size(), 1);
    QCOMPARE(thumbnails, 1);
    // Without this line the next check would also pass if the signal had never come, because an
    // empty path does not exist either.
    QVERIFY(!package.isEmpty());
    QVERIFY(!QFileInfo::exists(package));
    QCOMPARE(import.temp.left(), QStringList());
}

// The import has to pass on what the reader left out. The fake tree sets the same property on
// Shapes that the reader answers, so the end message can be checked without thousands of shapes.
void TestPptObjectsImport::crowdedSlidesAreNamed()
{
    // The reader read the first slide to the page's limit and the third to the lesson's.
    ObjectsImport import;
    // One entry for each slide in order. The middle one is complete and must not be mentioned.
    const QList<KtElementBudget::Cut> cuts{KtElementBudget::Cut::PageLimit, KtElementBudget::Cut::None,
                                           KtElementBudget::Cut::DocumentLimit};
    for (KtElementBudget::Cut cut : cuts) {
        const Node slide = import.tree.addSlide();
        addRectangle(slide, QRectF(72, 36, 144, 72), 2);
        slide->child("Shapes")->set(kShapesLeftOut, int(cut));
    }
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    QCOMPARE(import.codes, QList<int>{0});
    // A shortened slide is still imported with the shapes it has, so all three slides add a page
    // and the code is 0.
    QCOMPARE(import.pages(), 4);
    QTRY_COMPARE(boxes.texts.size(), 1);
    const QString told = boxes.texts.first();
    // Slides are numbered from 1 in the message, as a user counts them. The two limits need
    // different wording: one is counted on the slide, the other over the whole lesson.
    QVERIFY2(!told.contains("Import Successful.")
                 && told.contains(QStringLiteral("slide 1: the shapes after its first %1").arg(KtDocument::kMaxPageElements))
                 && told.contains(QStringLiteral("slide 3: its shapes beyond the %1").arg(KtDocument::kMaxDocumentElements))
                 && !told.contains("slide 2"),
             qPrintable(told));
}

void TestPptObjectsImport::rectangleAndColours_data()
{
    // Fill types as the object model numbers them: 1 is solid, 3 a gradient and -2 a mixture. Only
    // a solid fill can be carried over to a figure of the board.
    QTest::addColumn<int>("fillType");
    QTest::addColumn<double>("fillTransparency");
    QTest::addColumn<double>("lineTransparency");
    QTest::addColumn<int>("fillAlpha");   // -1: a picture of the shape
    QTest::addColumn<int>("lineAlpha");
    QTest::newRow("solid") << 1 << 0.0 << 0.0 << 255 << 255;
    // An alpha of 0.5 x 255 = 127.5 is expected as 128, so it is rounded and not cut off.
    QTest::newRow("half transparent fill") << 1 << 0.5 << 0.0 << 128 << 255;
    QTest::newRow("no fill, no line") << 1 << 1.0 << 1.0 << 0 << 0;
    // The second -1 is never compared, because the test returns once it has checked the picture.
    QTest::newRow("gradient: a picture") << 3 << 0.0 << 0.0 << -1 << -1;
    QTest::newRow("mixed fill: a picture") << -2 << 0.0 << 0.0 << -1 << -1;
}

// One rectangle goes down two roads: with a solid fill it becomes a figure that is turned by its
// transform, with another fill a picture that already shows the turn.
void TestPptObjectsImport::rectangleAndColours()
{
    QFETCH(int, fillType);
    QFETCH(double, fillTransparency);
    QFETCH(double, lineTransparency);
    QFETCH(int, fillAlpha);
    QFETCH(int, lineAlpha);
    ObjectsImport import;
    const Node shape = addRectangle(import.tree.addSlide(), QRectF(72, 36, 144, 72), 2);
    shape->set("Rotation", 30.0);
    FakePresentationTree::setFill(shape, fillType, kBlue, fillTransparency);
    FakePresentationTree::setLine(shape, 3, kRed, 1, lineTransparency);
    // Set for the solid rows as well. They must still give a figure, so an import that took the
    // picture whenever there is one would fail here.
    shape->setCopyPicture(ObjectsImport::copied(Qt::green));
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    QCOMPARE(import.codes, QList<int>{0});
    if (fillAlpha < 0) {
        const QList<PictureElemnt*> pictures = import.elements<PictureElemnt>(1);
        QCOMPARE(pictures.size(), 1);
        // The picture shows the shape turned already: it is not turned again.
        QVERIFY(pictures.first()->transform().isIdentity());
        // The element must point into the lesson's own Resources folder. A path into the import's
        // temporary folder would be dead once that is cleared.
        QVERIFY(pictures.first()->imageSource().startsWith(import.world.world.files.getWorkingPath() + "/Resources/"));
        return;
    }
    const QList<RectangleFigureElement*> rectangles = import.elements<RectangleFigureElement>(1);
    QCOMPARE(rectangles.size(), 1);
    RectangleFigureElement* rectangle = rectangles.first();
    // (72, 36) to (216, 108) on the slide, through the board view's whole pixels.
    const QRectF expected(import.scene(QPointF(72, 36)), import.scene(QPointF(216, 108)));
    // A figure carries its place in its rectangle and stays at the origin, unlike the pictures in
    // picturesOfShapes(), which are placed by their position.
    QCOMPARE(rectangle->pos(), QPointF(0, 0));
    QCOMPARE(rectangle->rect(), expected);
    QCOMPARE(rectangle->backgroundColor().alpha(), fillAlpha);
    // A fill that is fully transparent has no colour worth comparing. rgb() leaves the alpha out,
    // so the half transparent blue equals plain blue; the alpha has its own check above.
    if (fillAlpha > 0)
        QCOMPARE(rectangle->backgroundColor().rgb(), QColor(Qt::blue).rgb());
    QCOMPARE(rectangle->pen().color().alpha(), lineAlpha);
    QCOMPARE(rectangle->pen().widthF(), 3 * VrImpExpPptHelper::pixelsPerPoint());
    // Turned by 30 degrees about the centre of its box.
    const QPointF centre = expected.center();
    QVERIFY(QLineF(rectangle->transform().map(centre), centre).length() < 0.01);
    // The point 10 to the right of the centre must go down by 10 x sin 30 = 5. The scene's y axis
    // points down, so this also proves that the turn is clockwise.
    QVERIFY(qAbs(rectangle->transform().map(centre + QPointF(10, 0)).y() - centre.y() - 5.0) < 1e-6);
}

void TestPptObjectsImport::triangleApex_data()
{
    // An invalid QVariant stands for a triangle whose Adjustments answer nothing.
    QTest::addColumn<QVariant>("adjustment");
    QTest::addColumn<double>("apexAt");   // of the width
    QTest::newRow("no adjustments: the middle") << QVariant() << 0.5;
    QTest::newRow("adjusted to a quarter") << QVariant(0.25) << 0.25;
}

void TestPptObjectsImport::triangleApex()
{
    QFETCH(QVariant, adjustment);
    QFETCH(double, apexAt);
    ObjectsImport import;
    const Node slide = import.tree.addSlide();
    const Node triangle = addRectangle(slide, QRectF(100, 100, 200, 100), 2);
    triangle->set("AutoShapeType", 7);
    // Item is answered for the adjusted row only. With 0.25 the apex lies at 100 + 0.25 x 200 =
    // 150, without an answer at 200.
    if (adjustment.isValid())
        triangle->child("Adjustments")->onCall("Item", [adjustment](const QVariantList&) { return adjustment; });
    // Type 8 is the right-angled triangle, added second so that it comes second in the list of
    // polygons.
    addRectangle(slide, QRectF(400, 100, 200, 100), 3)->set("AutoShapeType", 8);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    const QList<VerticsPolygonFigureElement*> polygons = import.elements<VerticsPolygonFigureElement>(1);
    QCOMPARE(polygons.size(), 2);
    const QPolygonF isosceles = polygons.at(0)->vertices();
    QCOMPARE(isosceles.size(), 3);
    // The vertices are in the coordinates of the polygon item and need mapToScene() before they
    // can be compared with places on the board. Vertex 0 is the apex, vertex 2 the lower right
    // corner.
    QCOMPARE(polygons.at(0)->mapToScene(isosceles.at(0)), import.scene(QPointF(100 + apexAt * 200, 100)));
    QCOMPARE(polygons.at(0)->mapToScene(isosceles.at(2)), import.scene(QPointF(300, 200)));
    const QPolygonF right = polygons.at(1)->vertices();
    QCOMPARE(right.size(), 3);
    QCOMPARE(polygons.at(1)->mapToScene(right.at(0)), import.scene(QPointF(400, 100)));
    // From vertex 0 to vertex 1 runs the upright side, on the left of the box from (400, 100) to
    // (400, 200).
    QCOMPARE(polygons.at(1)->mapToScene(right.at(1)), import.scene(QPointF(400, 200)));
}

void TestPptObjectsImport::dashes_data()
{
    // The numbers of the object model on one side, Qt's pen styles on the other. Several Office
    // styles share one Qt style, and a mixed style falls back to a solid line.
    QTest::addColumn<int>("dashStyle");
    QTest::addColumn<int>("penStyle");
    QTest::newRow("7 long dash") << 7 << int(Qt::DashLine);
    QTest::newRow("11 system dot") << 11 << int(Qt::DotLine);
    QTest::newRow("5 dash dot") << 5 << int(Qt::DashDotLine);
    QTest::newRow("-2 mixed") << -2 << int(Qt::SolidLine);
}

void TestPptObjectsImport::dashes()
{
    QFETCH(int, dashStyle);
    QFETCH(int, penStyle);
    ObjectsImport import;
    const Node slide = import.tree.addSlide();
    FakePresentationTree::setLine(addRectangle(slide, QRectF(72, 36, 144, 72), 2), 2, kRed, dashStyle);
    // A box without height: the line runs level from (10, 300) to (210, 300). Lines and rectangles
    // become different elements, so the dash is checked on both.
    const Node line = FakePresentationTree::addShape(slide, FakePresentationTree::Line, QRectF(10, 300, 200, 0), 3);
    FakePresentationTree::setLine(line, 2, kRed, dashStyle);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    QCOMPARE(int(import.elements<RectangleFigureElement>(1).value(0)->pen().style()), penStyle);
    QCOMPARE(int(import.elements<LineFigureElement>(1).value(0)->pen().style()), penStyle);
}

void TestPptObjectsImport::flippedLines_data()
{
    // Box and flips are what the tree answers; the two points are the ends expected on the slide,
    // in drawing order. An unflipped line runs from the upper left to the lower right corner, and
    // -1 is Office's true.
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<int>("hflip");
    QTest::addColumn<int>("vflip");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("horizontal, flipped") << QRectF(100, 50, 200, 0) << -1 << 0 << QPointF(300, 50) << QPointF(100, 50);
    // Mirroring a box of no width from left to right changes nothing, so the line still runs
    // downward.
    QTest::newRow("vertical ignores a horizontal flip") << QRectF(100, 50, 0, 80) << -1 << 0 << QPointF(100, 50) << QPointF(100, 130);
    QTest::newRow("vertical, flipped") << QRectF(100, 50, 0, 80) << 0 << -1 << QPointF(100, 130) << QPointF(100, 50);
    QTest::newRow("both flips") << QRectF(100, 50, 200, 80) << -1 << -1 << QPointF(300, 130) << QPointF(100, 50);
    // Only the heights change places: the line starts at the lower left, (100, 130), and ends at
    // the upper right, (300, 50).
    QTest::newRow("vertical flip") << QRectF(100, 50, 200, 80) << 0 << -1 << QPointF(100, 130) << QPointF(300, 50);
}

void TestPptObjectsImport::flippedLines()
{
    QFETCH(QRectF, box);
    QFETCH(int, hflip);
    QFETCH(int, vflip);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    ObjectsImport import;
    const Node line = FakePresentationTree::addShape(import.tree.addSlide(), FakePresentationTree::Line, box, 2);
    line->set("HorizontalFlip", hflip).set("VerticalFlip", vflip);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    const QList<LineFigureElement*> lines = import.elements<LineFigureElement>(1);
    QCOMPARE(lines.size(), 1);
    // QLineF compares the first point with the first and the second with the second, so a line
    // drawn the wrong way round fails even though it looks the same.
    QCOMPARE(lines.first()->line(), QLineF(import.scene(from), import.scene(to)));
    // Without a line of its own it has the board pen's colour.
    QCOMPARE(lines.first()->pen().color(), DrawingStateMgr::instance()->normal().pen.color());
}

void TestPptObjectsImport::picturesOfShapes()
{
    ObjectsImport import;
    const Node slide = import.tree.addSlide();
    // A rounded rectangle has no figure of its own; a turned picture comes turned already.
    const Node rounded = addRectangle(slide, QRectF(20, 20, 100, 50), 2);
    // Replaces the plain rectangle's type. The fill stays solid, so it is the figure alone that
    // makes the import take the picture.
    rounded->set("AutoShapeType", 5);
    rounded->setCopyPicture(ObjectsImport::copied(Qt::red));
    const Node picture = FakePresentationTree::addShape(slide, FakePresentationTree::Picture, QRectF(200, 200, 100, 50), 3);
    picture->set("Rotation", 90.0);
    picture->setCopyPicture(ObjectsImport::copied(Qt::yellow));
    // The same box size and turn as the picture above, but as a plain rectangle: here the turn has
    // to be in the element's transform.
    const Node figure = addRectangle(slide, QRectF(400, 200, 100, 50), 4);
    figure->set("Rotation", 90.0);
    // A chart the program gives no picture of is left out.
    FakePresentationTree::addShape(slide, 3, QRectF(10, 400, 100, 50), 5);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    const QList<PictureElemnt*> pictures = import.elements<PictureElemnt>(1);
    // The rounded rectangle and the turned picture. The chart has no copied picture and must
    // neither give an element nor end the import with an error.
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(QImage(pictures.at(0)->imageSource()).pixelColor(5, 5), QColor(Qt::red));
    // At the top-left of the turned box, the box's size: 50 x 100 points.
    const QPointF turnedCorner(225, 175);
    QCOMPARE(pictures.at(1)->pos(), import.scene(turnedCorner));
    // QSizeF keeps the division below from being one of whole numbers. The copied picture was 40 x
    // 20, so a height of twice the width shows that it was fitted to the turned box.
    const QSizeF shown = QImage(pictures.at(1)->imageSource()).size();
    QVERIFY2(qAbs(shown.height() / shown.width() - 2.0) < 0.05, qPrintable(QString::number(shown.height() / shown.width())));
    QVERIFY(pictures.at(1)->transform().isIdentity());
    QCOMPARE(import.elements<RectangleFigureElement>(1).size(), 1);
    QVERIFY(!import.elements<RectangleFigureElement>(1).first()->transform().isIdentity());
    QCOMPARE(import.temp.left(), QStringList());
}

void TestPptObjectsImport::textBoxes()
{
    ObjectsImport import;
    const Node slide = import.tree.addSlide();
    const QString html = "<html><body><p align=\"center\"><span style=\"font-size:20pt; font-weight:bold;\">Fractions</span>"
                         "</p></body></html>";
    const Node upward = FakePresentationTree::addShape(slide, FakePresentationTree::TextBox, QRectF(72, 36, 144, 72), 2);
    upward->set("Rotation", 10.0);
    // The last argument is the text's orientation, 2 for upward. The footer below is set without
    // one.
    FakePresentationTree::setText(upward, html, 2);
    const Node footer = FakePresentationTree::addShape(slide, FakePresentationTree::Placeholder, QRectF(72, 400, 300, 30), 3);
    footer->child("PlaceHolderFormat")->set("Type", 15);
    FakePresentationTree::setText(footer, "<p>Unit 3</p>");
    addDate(slide, 4);
    // A text placeholder without text gives nothing either.
    const Node body = FakePresentationTree::addShape(slide, FakePresentationTree::Placeholder, QRectF(72, 200, 300, 30), 5);
    body->child("PlaceHolderFormat")->set("Type", 2);
    FakePresentationTree::setText(body, QString());
    // Put there before the import, so that a copy or a clearing by way of the system clipboard
    // would be noticed at the end.
    QGuiApplication::clipboard()->setText(QStringLiteral("the teacher's own text"));
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    const QList<TextElement*> texts = import.elements<TextElement>(1);
    // The text box and the footer. The date and the empty body give no element.
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0)->toPlainText(), QStringLiteral("Fractions"));
    QTextCursor first(texts.at(0)->document());
    // charFormat() describes the character before the cursor, so the cursor has to step over the
    // first letter to read its format.
    first.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(first.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Upward text turns by a quarter more than the shape.
    const QTransform turned = texts.at(0)->transform();
    // In a turned transform m11 holds the cosine and m12 the sine, from which atan2 gives the
    // angle: 10 degrees of the shape and 90 of the text.
    QVERIFY2(qAbs(qRadiansToDegrees(std::atan2(turned.m12(), turned.m11())) - 100) < 0.01, "turned by 100 degrees");
    QCOMPARE(texts.at(0)->pos(), import.scene(QPointF(72, 36)));
    QCOMPARE(texts.at(1)->toPlainText(), QStringLiteral("Unit 3"));
    // The clipboard is the teacher's: the import neither read nor cleared it.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the teacher's own text"));
    QCOMPARE(import.temp.left(), QStringList());
}

void TestPptObjectsImport::freeformStroke()
{
    // The same freeform twice: with the Office bridge its nodes can be read and become a stroke,
    // without it the copied picture has to do.
    for (const bool bridge : {true, false}) {
        ObjectsImport import;
        // An empty folder in the place of the program folder. It is destroyed before the import
        // object, whose destructor then resets the setting.
        QTemporaryDir noBridge;
        if (!bridge)
            Platform::setProgramFolder(noBridge.path());
        const Node shape = FakePresentationTree::addShape(import.tree.addSlide(), FakePresentationTree::Freeform,
                                                          QRectF(100, 100, 200, 100), 2);
        FakePresentationTree::setLine(shape, 2, kRed);
        shape->setCopyPicture(ObjectsImport::copied(Qt::cyan));
        const Node nodes = shape->child("Nodes");
        // Points is a table of one row with two columns, x and y, so the pair is wrapped in a
        // second list.
        for (const QPointF& point : {QPointF(100, 100), QPointF(300, 100), QPointF(200, 200)})
            nodes->addItem()->set("Points", QVariantList{QVariant(QVariantList{point.x(), point.y()})});
        MessageBoxAnswers boxes({QMessageBox::Ok});
        QVERIFY(import.run());
        QCOMPARE(import.codes, QList<int>{0});
        if (!bridge) {
            // Without the bridge there are no points: the picture of the shape.
            QCOMPARE(import.elements<InkElement>(1).size(), 0);
            QCOMPARE(import.elements<PictureElemnt>(1).size(), 1);
            continue;
        }
        const QList<InkElement*> strokes = import.elements<InkElement>(1);
        QCOMPARE(strokes.size(), 1);
        QCOMPARE(strokes.first()->inkColor(), QColor(Qt::red));
        const QRectF bounds = strokes.first()->mapRectToScene(strokes.first()->boundingRect());
        const QRectF nodesBox(import.scene(QPointF(100, 100)), import.scene(QPointF(300, 200)));
        // Each box, grown by 6, must contain the other, so no edge may be off by more than 6. The
        // stroke's own width and the curve through the nodes need that room.
        QVERIFY2(bounds.adjusted(-6, -6, 6, 6).contains(nodesBox) && nodesBox.adjusted(-6, -6, 6, 6).contains(bounds),
                 qPrintable(QString("%1 %2 %3 %4").arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())));
    }
}

void TestPptObjectsImport::linksSoundsAndAnimations()
{
    ObjectsImport import;
    // The package the copy is: a sound and an animated picture by the shapes' ids.
    PptxWriter writer;
    const int packageSlide = writer.addSlide();
    const QString poster = writer.addMedia(packageSlide, "poster.png", KtTests::pngBytes(QSize(8, 8), Qt::gray), PptxWriter::kImageRelation);
    const QString sound = writer.addMedia(packageSlide, "chime.mp3", QByteArray("ID3 sound"), PptxWriter::kAudioRelation);
    // The id ties the package to the tree: shape 7 here is the media shape 7 below, and picture 8
    // the animated one. The object model itself does not give the files of either.
    writer.addShape(packageSlide, PptxWriter::mediaPicture(7, poster, QString(), sound, QRect(0, 0, 12700, 12700)));
    const QString animation = writer.addMedia(packageSlide, "spin.gif", KtTests::gifBytes(), PptxWriter::kImageRelation);
    writer.addShape(packageSlide, PptxWriter::picture(8, animation, QRect(0, 0, 12700, 12700)));
    import.tree.presentation->onCall("SaveCopyAs", [&writer](const QVariantList& arguments) {
        return writer.write(arguments.value(0).toString());
    });
    const Node slide = import.tree.addSlide();
    FakePresentationTree::addShape(slide, FakePresentationTree::Media, QRectF(100, 100, 40, 40), 7);
    const Node animated = FakePresentationTree::addShape(slide, FakePresentationTree::Picture, QRectF(200, 100, 60, 30), 8);
    const Node linked = addRectangle(slide, QRectF(300, 300, 100, 50), 9);
    FakePresentationTree::addHyperlink(slide, linked, "https://example.org/first", true);
    // A second link on the same shape. The later one is expected to win, so the order of these two
    // calls matters.
    FakePresentationTree::addHyperlink(slide, linked, "https://example.org/second", true);
    const Node text = FakePresentationTree::addShape(slide, FakePresentationTree::TextBox, QRectF(72, 400, 200, 40), 10);
    FakePresentationTree::setText(text, "<p>Read more</p>");
    FakePresentationTree::addHyperlink(slide, text, "https://example.org/text", false);
    // The next slide has no links: the map of the first is not carried over.
    addRectangle(import.tree.addSlide(), QRectF(300, 300, 100, 50), 9);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run());
    QCOMPARE(import.codes, QList<int>{0});
    const QString resources = import.world.world.files.getWorkingPath() + "/Resources/";
    const QList<AudioElement*> sounds = import.elements<AudioElement>(1);
    QCOMPARE(sounds.size(), 1);
    QVERIFY2(sounds.first()->property(IElement::Property_SourcePath).toString().startsWith(resources),
             qPrintable(sounds.first()->property(IElement::Property_SourcePath).toString()));
    const QList<DynamicImageElement*> animations = import.elements<DynamicImageElement>(1);
    QCOMPARE(animations.size(), 1);
    QVERIFY(animations.first()->imageSource().startsWith(resources));
    QVERIFY(QFileInfo::exists(animations.first()->imageSource()));
    // The animated picture must not also appear as a still one.
    QCOMPARE(import.elements<PictureElemnt>(1).size(), 0);
    QCOMPARE(import.elements<RectangleFigureElement>(1).first()->linkActionValue().toString(), "https://example.org/second");
    QCOMPARE(import.elements<RectangleFigureElement>(1).first()->linkActionType(), int(Q_CANVAS_ENUM::ActionType_LinkWebsite));
    QCOMPARE(import.elements<TextElement>(1).first()->linkActionValue().toString(), "https://example.org/text");
    // The rectangle on the second slide has the id of the linked one on the first, 9. A map of
    // links kept from slide to slide would give it that address.
    QCOMPARE(import.elements<RectangleFigureElement>(2).first()->linkActionType(), 0);
    // The package folder and the import's other files are gone; the lesson keeps its copies.
    QCOMPARE(import.temp.left(), QStringList());
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the declaration.
KT_TEST(TestPptObjectsImport)
#include "TestPptObjectsImport.moc"
