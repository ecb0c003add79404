/*
 * Checks that a figure drawn through a mode service setter is stored in its page's file and comes
 * back the same. A table row wraps the setter in one common signature and carries the mode, figure
 * type, file tag and fill to expect. The test sets the mode, drags on the board, checks the drawn
 * figure and the stored page, then pastes a copy of that page and compares the figure in it with
 * the drawn one. QtTest runs the table function first, and a fresh temporary data folder surrounds
 * the run of a row.
 */
#include "KtTestRegistry.h"
#include "KtTestViewInput.h"

#include "testsupport/SlideServiceFixtures.h"

#include "canvas/ArcFigureElement.h"
#include "canvas/Board.h"
#include "canvas/FigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "platform/Folders.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <typeinfo>

using namespace Q_CANVAS_ENUM;
using ShapeSetter = std::function<void(ModeService&, const QColor& line, qreal width, const QColor& fill)>;
// Registers the function type with Qt's type system, so that a setter can travel as a column of
// the test table.
Q_DECLARE_METATYPE(ShapeSetter)

// Shapes as the teacher makes them: the mode service's setter, a drag on the main board, and the
// figure in the page's file under its tag, read back with the page as the same figure.
class TestShapePages : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these two by name and calls them around the run of a table row, not once for
    // the class.
    void init();
    void cleanup();
    void everyKindIsStoredAndReadBack_data();
    void everyKindIsStoredAndReadBack();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so even without cleanup() the override would end before the directory
    // it points into is deleted.
    std::unique_ptr<Platform::FoldersOverride> m_folders;
};

namespace {

const QColor kLine(30, 60, 200);
// Must differ from kGivenFill: only then does the figure's colour show whether the setter wrote
// its fill or left the held one.
const QColor kHeldFill(250, 200, 0);   // the fill the board state holds before the setter
const QColor kGivenFill(0, 180, 90);   // the fill the setter is given
constexpr qreal kWidth = 6;

// Adapts a setter that takes no fill: the fourth argument of the common signature is accepted and
// dropped, so line rows and shape rows can be called alike.
ShapeSetter line(void (ModeService::*setter)(const QColor&, qreal, SceneDisplayMode))
{
    return [setter](ModeService& m, const QColor& c, qreal w, const QColor&) { (m.*setter)(c, w, SceneDisplay_Main); };
}

// Same adapter for setters that take a fill. It passes the fill on even to those that ignore it,
// which is what lets the table tell the two sorts apart.
ShapeSetter shape(void (ModeService::*setter)(const QColor&, qreal, const QColor&, SceneDisplayMode))
{
    return [setter](ModeService& m, const QColor& c, qreal w, const QColor& f) {
        (m.*setter)(c, w, f, SceneDisplay_Main);
    };
}

// Gives null for a missing slide, for a page with no element or more than one, and for a single
// element that is no figure. One QVERIFY on the result therefore covers all these cases.
FigureElement* onlyFigure(Slide* slide)
{
    const QList<IElement*> elements = slide ? slide->elements() : QList<IElement*>();
    return elements.size() == 1 ? dynamic_cast<FigureElement*>(elements.first()) : nullptr;
}


} // namespace

void TestShapePages::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The override needs the path of the new directory, so the directory has to exist first;
    // cleanup() takes them down in the reverse order.
    m_folders = std::make_unique<Platform::FoldersOverride>(m_dir->filePath("data"));
}

void TestShapePages::cleanup()
{
    m_folders.reset();
    m_dir.reset();
}

void TestShapePages::everyKindIsStoredAndReadBack_data()
{
    // The columns must be filled in this order in the rows below: "mode" is compared with the
    // board's mode after the setter, "figureType" with the element's own type. The two are
    // separate numberings: the circle is mode 22 but figure type 13.
    QTest::addColumn<ShapeSetter>("setter");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("figureType");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QColor>("fill");
    // A default QColor is invalid, and the test reads that as "expect no fill" rather than as a
    // colour.
    const QColor none;
    QTest::newRow("line") << line(&ModeService::onLine) << 12 << 1 << "Line" << none;
    QTest::newRow("dotted line") << line(&ModeService::onDottedLine) << 13 << 2 << "Line" << none;
    QTest::newRow("dash-dot line") << line(&ModeService::onDashDotLine) << 14 << 3 << "Line" << none;
    QTest::newRow("arrow line") << line(&ModeService::onArrowLine) << 16 << 5 << "Line" << none;
    QTest::newRow("start arrow line") << line(&ModeService::onStartArrowLine) << 18 << 7 << "Line" << none;
    QTest::newRow("double arrow line") << line(&ModeService::onDoubleArrowLine) << 20 << 9 << "Line" << none;
    QTest::newRow("dotted double arrow line") << line(&ModeService::onDottedDoubleArrowLine) << 21 << 10 << "Line"
                                              << none;
    QTest::newRow("circle") << shape(&ModeService::onCircle) << 22 << 13 << "Circle" << kGivenFill;
    QTest::newRow("ellipse") << shape(&ModeService::onEllipse) << 23 << 14 << "Ellipse" << kGivenFill;
    QTest::newRow("square") << shape(&ModeService::onSquare) << 24 << 15 << "Rect" << kGivenFill;
    QTest::newRow("trapezoid") << shape(&ModeService::onTrapezoid) << 25 << 16 << "Figure" << kGivenFill;
    QTest::newRow("parallelogram") << shape(&ModeService::onParallelogram) << 26 << 17 << "Figure" << kGivenFill;
    // These setters write no fill: the one the board state holds stays.
    QTest::newRow("isosceles triangle") << shape(&ModeService::onIsoscelesTriangle) << 27 << 18 << "Figure"
                                        << kHeldFill;
    QTest::newRow("pentagon") << shape(&ModeService::onPentagon) << 29 << 20 << "Figure" << kHeldFill;
    QTest::newRow("hexagon") << shape(&ModeService::onHexagon) << 30 << 21 << "Figure" << kHeldFill;
    QTest::newRow("octagon") << shape(&ModeService::onOctagon) << 31 << 22 << "Figure" << kHeldFill;
    // From here the given fill is expected again; the held one applies just to the triangle,
    // pentagon, hexagon and octagon.
    QTest::newRow("star") << shape(&ModeService::onStar) << 32 << 23 << "Figure" << kGivenFill;
    QTest::newRow("wavy line") << line(&ModeService::onWavyLine) << 33 << 32 << "WaveLine" << none;
    QTest::newRow("arc line") << line(&ModeService::onArcLine) << 34 << 33 << "CurveLine" << none;
    QTest::newRow("cube") << shape(&ModeService::onCube) << 35 << 24 << "Figure" << kGivenFill;
    QTest::newRow("cone") << shape(&ModeService::onCone) << 36 << 25 << "Figure" << kGivenFill;
    QTest::newRow("cylinder") << shape(&ModeService::onCylinder) << 37 << 26 << "Figure" << kGivenFill;
    QTest::newRow("diamond") << shape(&ModeService::onDiamond) << 38 << 27 << "Figure" << kGivenFill;
    QTest::newRow("dihedron") << shape(&ModeService::onDihedron) << 39 << 28 << "Figure" << kGivenFill;
    QTest::newRow("hemisphere") << shape(&ModeService::onHemisphere) << 40 << 29 << "Figure" << kGivenFill;
    QTest::newRow("triangular pyramid") << shape(&ModeService::onTriangularPyramid) << 41 << 30 << "Figure"
                                        << kGivenFill;
    QTest::newRow("sphere") << shape(&ModeService::onSphere) << 42 << 31 << "Figure" << kGivenFill;
}

void TestShapePages::everyKindIsStoredAndReadBack()
{
    QFETCH(ShapeSetter, setter);
    QFETCH(int, mode);
    QFETCH(int, figureType);
    QFETCH(QString, tag);
    QFETCH(QColor, fill);
    SlideWorld w(true);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get(), KtTests::kWaitMs));
    Board* board = w.board();
    // Has to come before the setter. A setter that writes a fill then replaces this colour, and
    // one that does not leaves it for the figure to pick up.
    w.modes->setFigureFillColor(kHeldFill, SceneDisplay_Main);
    setter(*w.modes, kLine, kWidth, kGivenFill);
    QCOMPARE(int(board->getModeType()), mode);
    // 320 across and 240 down: unequal sides, so a swap of width and height would show in the
    // comparison of the rectangles below.
    dragOnView(board, QPointF(200, 150), QPointF(520, 390));

    FigureElement* drawn = onlyFigure(w.page);
    QVERIFY(drawn);
    QCOMPARE(drawn->figureType(), figureType);
    QCOMPARE(drawn->pen().color(), kLine);
    QCOMPARE(drawn->pen().widthF(), kWidth);
    // An invalid expected colour means the figure must have no fill at all; the colour itself is
    // compared only when there is one.
    QCOMPARE(drawn->fillType(), fill.isValid() ? int(FillType_Solid) : int(FillType_None));
    if (fill.isValid())
        QCOMPARE(drawn->backgroundColor(), fill);
    QVERIFY(board->undoManager()->canUndo());

    const SlideFile file = w.readSlideFile(w.page->getID());
    // Comparing the whole list also proves that the page holds a single element. A failed QCOMPARE
    // leaves the function, so first() is not reached with an empty list of tags.
    QCOMPARE(file.tags, QStringList{tag});
    QVERIFY(file.records.first().contains(drawn->id()));

    // The page read back from its file: the same figure.
    const QString copyId = w.pasteSlide(w.page->getID());
    QVERIFY(!copyId.isEmpty());
    FigureElement* read = onlyFigure(board->getSlideById(copyId));
    QVERIFY(read);
    // Both pointers have the static type FigureElement, so typeid on the objects is needed to see
    // the real class. The casts further down rely on this match.
    QCOMPARE(QByteArray(typeid(*read).name()), QByteArray(typeid(*drawn).name()));
    QCOMPARE(read->figureType(), figureType);
    QCOMPARE(read->pen().color(), kLine);
    QCOMPARE(read->pen().widthF(), kWidth);
    QCOMPARE(read->fillType(), drawn->fillType());
    QCOMPARE(read->backgroundColor(), drawn->backgroundColor());
    // Scene rectangles include the position on the page, so a figure of the right size in the
    // wrong place fails too. The tolerance of 0.01 leaves room for rounding on the way through the
    // file.
    const QRectF before = drawn->sceneBoundingRect(), after = read->sceneBoundingRect();
    QVERIFY2(qAbs(before.left() - after.left()) < 0.01 && qAbs(before.top() - after.top()) < 0.01
                 && qAbs(before.width() - after.width()) < 0.01 && qAbs(before.height() - after.height()) < 0.01,
             "read back in the same place and size");
    if (auto* l = dynamic_cast<LineFigureElement*>(read)) {
        // Needs no null check: the type names compared equal above, so if the read figure is a
        // line, the drawn one is as well.
        auto* original = dynamic_cast<LineFigureElement*>(drawn);
        QCOMPARE(l->line(), original->line());
        QCOMPARE(l->startArrow(), original->startArrow());
        QCOMPARE(l->endArrow(), original->endArrow());
    }
    if (auto* arc = dynamic_cast<ArcFigureElement*>(read)) {
        auto* original = dynamic_cast<ArcFigureElement*>(drawn);
        QCOMPARE(arc->spanAngle(), original->spanAngle());
        // An absolute tolerance, because QCOMPARE's own one for floating-point numbers is relative
        // and would not match zero with a tiny value.
        QVERIFY(qAbs(arc->startAngle() - original->startAngle()) < 1e-6);
    }
}

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included after
// it, or its meta-object would be missing at link time.
KT_TEST(TestShapePages)
#include "TestShapePages.moc"
