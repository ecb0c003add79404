// The drawing popups as a teacher reaches them: the centre toolbar's Pens, Shapes and Eraser
// buttons open them, what is chosen there reaches the board, and what the board then draws.
#include "pen/DrawingStateMgr.h"
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "KtTestViewInput.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtSlider.h"
#include "canvas/Board.h"
#include "canvas/FigureElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QtTest>

namespace {

// Drives a started, shown main window through the centre toolbar's own buttons. Mouse clicks on a
// tool open its popup, "clicked" is then invoked on the popup's buttons, and the results are read
// from the drawing state, the toolbar button and the board's elements. The one test carries its
// state through three popups, so the order matters: the highlighter chosen first is what the board
// returns to after the page is cleared, and the square drawn second is what the clear removes and
// the undo restores.
struct ToolbarWorld
{
    ToolbarWorld()
    {
        world.start();
        world.showAt(QRect(0, 0, 1920, 1080));
        centre = world.window->getToolWidgetCenter();
    }
    // The first click on a tool makes it current, the next opens its popup.
    void openPopup(int tool, QWidget* popup)
    {
        // The loop ends early if the first click already opened the popup. Nothing here fails when
        // it stays hidden, so callers check visibility themselves.
        for (int click = 0; click < 2 && !popup->isVisible(); ++click)
            QTest::mouseClick(centre->button(tool)->getToolButton(), Qt::LeftButton);
    }
    // Calls the signal by name, so no mouse event or widget position is involved.
    void click(QObject* button) { QMetaObject::invokeMethod(button, "clicked"); }
    Board* board() const { return world.window->getBoard(); }
    QList<IElement*> elements() const { return board()->currentSlide()->elements(); }
    KtSvgToolButton* toolbarButton(int tool) const { return centre->button(tool)->getToolButton(); }

    // Declared before world, so it is built before the window and destroyed after it.
    RecordingTools tools;
    MainWindowWorld world;
    KtToolWidgetCenter* centre = nullptr;
};

// Keys for centre->button(); the test pairs each with the popup its button opens.
constexpr int kPensTool = 7;
constexpr int kEraserTool = 14;
constexpr int kShapesTool = 18;

} // namespace

class TestDrawingPopupsThroughToolbar : public QObject
{
    Q_OBJECT

private slots:
    void highlighterSquareClearAndUndo();
};

void TestDrawingPopupsThroughToolbar::highlighterSquareClearAndUndo()
{
    ToolbarWorld w;
    const QMap<int, ButtonInfo> catalogue = w.world.app.getButtonInfos();

    // A green highlighter.
    KtPensFormWidget* pens = w.world.window->getPensFormWidget();
    w.openPopup(kPensTool, pens);
    QVERIFY(pens->isVisible());
    w.click(pens->penButton(PenType::Highlighter));
    w.click(pens->swatches().at(1));
    QCOMPARE(int(w.board()->getModeType()), int(Q_CANVAS_ENUM::Mode_Highlighter));
    QCOMPARE(DrawingStateMgr::instance()->normal().highlighterPen.color(), QColor(0, 255, 0));
    // The highlighter is expected with secondIconPath, whereas the square further down uses
    // iconPath.
    QCOMPARE(w.toolbarButton(kPensTool)->svgPath(), catalogue.value(int(QUIControls::Highlighter)).secondIconPath);
    QCOMPARE(w.toolbarButton(kPensTool)->iconColor(), QStringLiteral("#00ff00"));
    QVERIFY(w.toolbarButton(kPensTool)->isSelectedState());

    // A square in red, 12 wide, filled cyan.
    KtShapesFormWidget* shapes = w.world.window->getShapesFormWidget();
    w.openPopup(kShapesTool, shapes);
    QVERIFY(shapes->isVisible());
    QVERIFY(!pens->isVisible());
    w.click(shapes->shapeButton(11));
    w.click(shapes->lineSwatches().at(0));
    shapes->widthSlider()->setValue(12);
    w.click(shapes->fillButton());
    w.click(shapes->fillSwatches().at(2));
    QCOMPARE(int(w.board()->getModeType()), int(Q_CANVAS_ENUM::Mode_Rectangle));
    QCOMPARE(w.toolbarButton(kShapesTool)->svgPath(), catalogue.value(int(QUIControls::Square)).iconPath);
    // Choosing shape, colours and width must draw nothing, so the one element found later comes
    // from the drag.
    QVERIFY(w.elements().isEmpty());
    dragOnView(w.board(), QPointF(200, 150), QPointF(520, 390));
    QCOMPARE(w.elements().size(), 1);
    // The cast gives null for another element type, and the check stops the test before the
    // pointer is used.
    auto* square = dynamic_cast<FigureElement*>(w.elements().constFirst());
    QVERIFY(square);
    QCOMPARE(square->pen().color(), QColor(255, 0, 0));
    QCOMPARE(square->pen().widthF(), 12.0);
    QCOMPARE(square->backgroundColor(), QColor(64, 255, 255));

    // Clear the page: one undo step brings the square back.
    KtClearFormWidget* eraser = w.world.window->getClearFormWidget();
    w.openPopup(kEraserTool, eraser);
    QVERIFY(eraser->isVisible());
    w.click(eraser->eraserButton(EraserKind::ClearPage));
    QVERIFY(w.elements().isEmpty());
    QVERIFY(!eraser->isVisible());
    // Clearing the page hands the tool back to the pens, with the highlighter chosen at the start.
    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, int(DrawingTool::Pens));
    QVERIFY(w.toolbarButton(kPensTool)->isSelectedState());
    QCOMPARE(int(w.board()->getModeType()), int(Q_CANVAS_ENUM::Mode_Highlighter));
    w.board()->undoManager()->undo(1);
    QCOMPARE(w.elements().size(), 1);
    // The element is fetched anew; the earlier square pointer is not used after the clear.
    QVERIFY(dynamic_cast<FigureElement*>(w.elements().constFirst()));
}

KT_TEST(TestDrawingPopupsThroughToolbar)
#include "TestDrawingPopupsThroughToolbar.moc"
