// The eraser popup on the real board and mode service of a started main window.
#include "pen/DrawingStateMgr.h"
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtSlider.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/InkElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// One stroke of ink, not on any page yet.
IElement* stroke(const QLineF& line)
{
    auto* ink = new InkElement;
    auto* segment = new PolygonInkElement(line, 4, false, false);
    // The two are linked both ways: the segment is told its ink, and the ink takes the segment
    // into its group.
    segment->setInkElement(ink);
    ink->addToGroup(segment);
    return ink;
}

// A started main window with its eraser popup, and Eraser as the board's current tool. Without
// that tool the popup would drop the clicks the tests make. The popup pointer is borrowed from the
// window, which exists only after start().
struct EraserWorld
{
    EraserWorld()
    {
        world.start();
        world.showAt(QRect(0, 0, 1920, 1080));
        eraser = world.window->getClearFormWidget();
        DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Eraser;
    }
    Board* board() const { return world.window->getBoard(); }
    // Invokes the button's signal directly, so a click works while the popup is hidden and needs
    // no mouse position.
    void click(int kind) { QMetaObject::invokeMethod(eraser->eraserButton(kind), "clicked"); }
    MainWindowWorld world;
    KtClearFormWidget* eraser = nullptr;
};

} // namespace

class TestClearForm : public QObject
{
    Q_OBJECT

private slots:
    void erasers_data();
    void erasers();
    void clearPage();
    void clearPageUnderAnotherToolIsDropped();
    void sizeStoredUnderTheObjectEraser();
};

// Each row pairs an eraser kind with the board mode it must set and the command id it must report;
// that id also finds the expected title in the catalogue.
void TestClearForm::erasers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("id");
    QTest::newRow("pixel") << 0 << int(Q_CANVAS_ENUM::Mode_PixelEraser) << 15;
    QTest::newRow("object") << 1 << int(Q_CANVAS_ENUM::Mode_ObjectEraser) << 16;
}

void TestClearForm::erasers()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(int, id);
    EraserWorld w;
    // The record is shared by the whole process, so this also shows that a new world starts from
    // 100 whatever ran before. The slider and point size checks below rest on it.
    QCOMPARE(DrawingStateMgr::instance()->normal().eraserWidth, 100);
    QSignalSpy changed(w.eraser, &KtClearFormWidget::on_changeeraserstate_signal);
    w.click(kind);
    QCOMPARE(int(w.board()->getModeType()), mode);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QUIControls>(), static_cast<QUIControls>(id));
    QCOMPARE(w.eraser->title(), w.world.app.getButtonInfos().value(id).caption);
    QCOMPARE(w.eraser->sizeSlider()->value(), 100);
    QCOMPARE(w.eraser->eraserButton(0)->isSelectedState(), kind == 0);
    QCOMPARE(w.eraser->eraserButton(1)->isSelectedState(), kind == 1);
    if (kind == 0)
        QCOMPARE(w.board()->boardState()->pointEraserSize(), QSizeF(100, 100));

    // Under another tool nothing is applied.
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Pens;
    // Storing the other eraser (1 - kind) makes the check count: if the current tool were ignored,
    // both the board mode and the signal count would change.
    DrawingStateMgr::instance()->normal().eraserType = 1 - kind;
    w.eraser->applyEraserState();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(int(w.board()->getModeType()), mode);
}

// Clearing is a single action and not a kind that stays chosen: the record keeps the object eraser
// selected at the start, while page, popup and current tool all change.
void TestClearForm::clearPage()
{
    EraserWorld w;
    w.click(EraserKind::Object);
    Slide* page = w.board()->currentSlide();
    page->add(stroke(QLineF(0, 0, 30, 10)), false);
    page->add(stroke(QLineF(5, 5, 40, 20)), false);
    // The popup has to be visible first, or the check that clearing hides it would prove nothing.
    w.world.window->showSecondWidget(MainWindow::PopupEraser, false);
    QVERIFY(w.eraser->isVisible());
    // The spy starts after the object eraser was chosen, so the one signal it counts belongs to
    // the clearing.
    QSignalSpy changed(w.eraser, &KtClearFormWidget::on_changeeraserstate_signal);
    w.click(EraserKind::ClearPage);
    QVERIFY(!w.eraser->isVisible());
    QVERIFY(page->elements().isEmpty());
    QCOMPARE(DrawingStateMgr::instance()->normal().eraserType, int(EraserKind::Object));
    // The toolbar takes 17 back to the pen.
    QCOMPARE(DrawingStateMgr::instance()->normal().currentTool, int(DrawingTool::Pens));
    QCOMPARE(int(w.board()->getModeType()), int(Q_CANVAS_ENUM::Mode_Pencil));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QUIControls>(), QUIControls::ObjectClear);
    for (int kind = 0; kind < 3; ++kind)
        QVERIFY(!w.eraser->eraserButton(kind)->isSelectedState());
    // One step brings both elements back.
    QVERIFY(w.board()->undoManager()->canUndo());
    w.board()->undoManager()->undo(1);
    QCOMPARE(page->elements().size(), 2);
}

// A clear click while the pens are current must leave no trace: no signal, no changed eraser kind,
// and nothing stored that could empty the page later.
void TestClearForm::clearPageUnderAnotherToolIsDropped()
{
    EraserWorld w;
    w.click(EraserKind::Pixel);
    Slide* page = w.board()->currentSlide();
    page->add(stroke(QLineF(0, 0, 30, 10)), false);
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Pens;
    QSignalSpy changed(w.eraser, &KtClearFormWidget::on_changeeraserstate_signal);
    w.click(EraserKind::ClearPage);
    QCOMPARE(DrawingStateMgr::instance()->normal().eraserType, int(EraserKind::Pixel));
    QCOMPARE(changed.count(), 0);
    // The Eraser tool made current later erases, it does not clear.
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Eraser;
    // Had the dropped click been remembered, this call would carry it out; the stroke still on the
    // page shows that it was not.
    w.eraser->applyEraserState();
    QCOMPARE(page->elements().size(), 1);
    QCOMPARE(int(w.board()->getModeType()), int(Q_CANVAS_ENUM::Mode_PixelEraser));
}

// The slider sets one number for both width and height. Under the object eraser it is only kept in
// the record, and it shows up as the board's point size once the pixel eraser is chosen.
void TestClearForm::sizeStoredUnderTheObjectEraser()
{
    EraserWorld w;
    w.click(EraserKind::Object);
    w.eraser->sizeSlider()->setValue(42);
    QCOMPARE(DrawingStateMgr::instance()->normal().eraserWidth, 42);
    QCOMPARE(DrawingStateMgr::instance()->normal().eraserHeight, 42);
    QCOMPARE(int(w.board()->getModeType()), int(Q_CANVAS_ENUM::Mode_ObjectEraser));
    w.click(EraserKind::Pixel);
    QCOMPARE(w.board()->boardState()->pointEraserSize(), QSizeF(42, 42));
    // The slider's own move while applying writes no size.
    DrawingStateMgr::instance()->normal().eraserWidth = 500;
    // The slider stops at 300 and reports that move, yet the record must keep 500. The shapes
    // popup differs here: it stores the clamped width.
    w.eraser->applyEraserState();
    QCOMPARE(w.eraser->sizeSlider()->value(), 300);
    QCOMPARE(DrawingStateMgr::instance()->normal().eraserWidth, 500);
}

KT_TEST(TestClearForm)
#include "TestClearForm.moc"
