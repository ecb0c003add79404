// The centre toolbar in the main window's world: what each command does (a click on its button
// or a command by id), the marks and the second click, the fill colour dialog, split screen, the
// placement by docking edge, the caption colour, and the tool sets that the tool panel and the
// custom editor switch, add and delete.

#include "testsupport/MainWindowFixtures.h"
#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolsWidget.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtColorsDialog.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/IAction.h"
#include "canvas/UndoManager.h"

#include "platform/FakeScreenGrab.h"

#include "KtGuiWidget/KtLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {

const QRect kScreen(0, 0, 1920, 1080);

// The main window shown on the design screen, the tool manager's calls recorded.
struct CentreWorld
{
    CentreWorld()
    {
        world.start();
        world.showAt(kScreen);
        // Only what the test does counts.
        tools.calls.clear();
        centre = world.window->getToolWidgetCenter();
    }
    // A click on the tool's button where the set has one, else the command by id.
    void run(int id)
    {
        if (KtSvgTextButtonWidget* b = centre->button(id); b && b->isVisible())
            QTest::mouseClick(b->getToolButton(), Qt::LeftButton);
        else
            centre->dispatchTool(id);
    }
    int boardMode() const { return world.window->getBoard()->getModeType(); }
    // The drawing popup that is open (its showSecondWidget number), 0 for none.
    int openPopup() const
    {
        MainWindow* w = world.window.get();
        const QList<QPair<int, QWidget*>> popups{{MainWindow::PopupPens, w->getPensFormWidget()},
                                                 {MainWindow::PopupShapes, w->getShapesFormWidget()},
                                                 {MainWindow::PopupEraser, w->getClearFormWidget()},
                                                 {MainWindow::PopupCapture, w->getCaptureFormWidget()},
                                                 {MainWindow::PopupRoaming, w->getRoamingFormWidget()}};
        for (const auto& [number, popup] : popups)
            if (popup && popup->isVisible())
                return number;
        return 0;
    }
    QString caption(int id) const { return centre->button(id)->getTextLabel()->styleSheet(); }

    RecordingTools tools;
    MainWindowWorld world;
    KtToolWidgetCenter* centre = nullptr;
};

// Accepts the next colour dialog as soon as it is shown, after a press on its colour map when pick
// is set; notes whether the modal-dialog flag was up while it was open.
void answerColourDialog(bool pick, bool* flagWhileOpen)
{
    KtTests::whenShown(KtTests::isA<KtColorsDialog>(), [pick, flagWhileOpen](QWidget& dialog) {
        *flagWhileOpen = modalDialogOpen;
        if (pick) {
            const QPoint at(dialog.width() / 2, dialog.height() / 3);
            QMouseEvent press(QEvent::MouseButtonPress, at, dialog.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&dialog, &press);
        }
        static_cast<KtColorsDialog&>(dialog).on_ok_slot();
    });
}

class EmptyStep : public IAction
{
public:
    void redo() override {}
    void undo() override {}
};

} // namespace

class TestCenterToolbar : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void modeButtonMarks();
    void popupReportsArmPensAndChangeTheIcon();
    void undoRedoFollowTheBoard();
    void fillWithoutAColourChangesNothing_data();
    void fillWithoutAColourChangesNothing();
    void splitScreenKeepsTheModalFlag();
    void placement_data();
    void placement();
    void narrowFirstBuildDocksAtTheTop();
    void captionColour_data();
    void captionColour();
    void toolSets();
};

void TestCenterToolbar::dispatch_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("mode");         // the board's mode afterwards
    QTest::addColumn<int>("currentTool");  // the board pen state's current tool
    QTest::addColumn<int>("armed");        // the tool whose next click opens its popup
    QTest::addColumn<int>("popup");        // the drawing popup open afterwards
    QTest::addColumn<QStringList>("toolCalls");
    // The start: the pen applied, which armed Pens. Applying the pencil gives the teaching tools
    // its pen.
    const int pencil = 6;
    const QStringList pen{"broadcastPen 5 #000000", "rulerItemsPen 5 #000000"};
    QTest::newRow("Select") << QList<int>{6} << 1 << 5 << 0 << 0 << QStringList{};
    QTest::newRow("Pens, current from the start, opens its popup") << QList<int>{7} << pencil << 7 << 7 << 4 << pen;
    QTest::newRow("Pens' first click applies the pen") << QList<int>{6, 7} << pencil << 7 << 7 << 0 << pen;
    QTest::newRow("Pens' second click opens its popup") << QList<int>{6, 7, 7} << pencil << 7 << 7 << 4 << pen + pen;
    QTest::newRow("Eraser between disarms Pens") << QList<int>{7, 14, 7} << pencil << 7 << 7 << 0 << pen + pen;
    QTest::newRow("Eraser applies the popup's eraser") << QList<int>{14} << 5 << 9 << 14 << 0 << QStringList{};
    QTest::newRow("Eraser's second click opens its popup") << QList<int>{14, 14} << 5 << 9 << 14 << 6 << QStringList{};
    // The shapes popup applies the record's shape, the star at the start.
    QTest::newRow("Shapes' second click opens its popup") << QList<int>{18, 18} << 32 << 8 << 18 << 5 << QStringList{};
    QTest::newRow("Roaming roams at once") << QList<int>{19} << 2 << 6 << 19 << 0 << QStringList{};
    QTest::newRow("Roaming's second click opens its popup") << QList<int>{19, 19} << 2 << 6 << 19 << 14 << QStringList{};
    QTest::newRow("Text disarms and keeps the tool") << QList<int>{7, 20} << 3 << 7 << 0 << 0 << pen;
    QTest::newRow("Capture opens its popup") << QList<int>{21} << pencil << 7 << 7 << 13 << QStringList{};
    QTest::newRow("Ruler") << QList<int>{31} << pencil << 7 << 7 << 0 << QStringList{"show 1"};
    QTest::newRow("Timer is the stopwatch") << QList<int>{50} << pencil << 7 << 7 << 0 << QStringList{"show 8"};
    QTest::newRow("Element is the chemistry page") << QList<int>{42} << pencil << 7 << 7 << 0 << QStringList{"show 14"};
    QTest::newRow("Broadcast is the caption") << QList<int>{49} << pencil << 7 << 7 << 0 << QStringList{"show 17"};
    QTest::newRow("ShortCut is the launcher") << QList<int>{58} << pencil << 7 << 7 << 0 << QStringList{"show 25"};
    QTest::newRow("a pen kind does nothing") << QList<int>{9} << pencil << 7 << 7 << 0 << QStringList{};
    QTest::newRow("an id without a command does nothing") << QList<int>{77} << pencil << 7 << 7 << 0 << QStringList{};
    QTest::newRow("an id past the catalogue does nothing") << QList<int>{1000} << pencil << 7 << 7 << 0 << QStringList{};
}

void TestCenterToolbar::dispatch()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, mode);
    QFETCH(int, currentTool);
    QFETCH(int, armed);
    QFETCH(int, popup);
    QFETCH(QStringList, toolCalls);
    CentreWorld w;
    // The eraser popup holds the object eraser (the pixel eraser comes with the ink stage).
    normalState.eraserType = EraserKind::Object;
    QCOMPARE(w.boardMode(), 6);
    for (int id : clicks)
        w.run(id);
    QCOMPARE(w.boardMode(), mode);
    QCOMPARE(normalState.currentTool, currentTool);
    QCOMPARE(w.centre->armedTool(), armed);
    QCOMPARE(w.openPopup(), popup);
    QCOMPARE(w.tools.calls, toolCalls);
}

void TestCenterToolbar::modeButtonMarks()
{
    CentreWorld w;
    QSignalSpy clicked(w.centre, &KtToolWidgetCenter::btnClicked);
    auto marked = [&] {
        QList<int> ids;
        for (int id : w.centre->toolIds())
            if (w.centre->button(id)->getToolButton()->isSelectedState())
                ids.append(id);
        return ids;
    };
    w.run(19);
    QCOMPARE(marked(), QList<int>{19});
    QCOMPARE(w.centre->currentModeTool(), 19);
    // Commands that are no mode leave the mark where it was.
    w.run(21);
    QCOMPARE(marked(), QList<int>{19});
    w.run(6);
    QCOMPARE(marked(), QList<int>{6});
    QCOMPARE(clicked.count(), 3);
    // The camera's list opens a moment after the click.
    w.centre->dispatchTool(45);
    QVERIFY(w.tools.calls.isEmpty());
    QTRY_COMPARE(w.tools.calls, QStringList{"show 19"});
    // A touch frame's report: the pen state's tool picks the mode button and applies it.
    w.centre->selectToolByPenKind(DrawingTool::Roaming);
    QCOMPARE(marked(), QList<int>{19});
    QCOMPARE(w.boardMode(), 2);
    w.centre->selectToolByPenKind(42);
    QCOMPARE(marked(), QList<int>{});
}

void TestCenterToolbar::popupReportsArmPensAndChangeTheIcon()
{
    CentreWorld w;
    KtSvgToolButton* pens = w.centre->button(7)->getToolButton();
    w.run(6);
    emit w.world.window->getPensFormWidget()->on_changepenstate_signal(QUIControls::Highlighter, QColor(255, 0, 0));
    QCOMPARE(pens->svgPath(), QStringLiteral(":/svg/images/svg/pen/hightlight1.svg"));
    QCOMPARE(pens->colorType(), 3);
    QCOMPARE(pens->iconColor(), QStringLiteral("#ff0000"));
    QVERIFY(pens->isSelectedState());
    QCOMPARE(w.centre->armedTool(), 7);
    // The report armed Pens: the next click opens the popup, which applies the record's pen.
    DrawingStateMgr::instance()->setHighlighterColorNormal(QColor(255, 0, 0));
    DrawingStateMgr::instance()->setPenTypeNormal(PenType::Highlighter);
    w.run(7);
    QCOMPARE(w.openPopup(), int(MainWindow::PopupPens));
    // The texture pen changes the picture only.
    emit w.world.window->getPensFormWidget()->on_changepenstate_signal(QUIControls::TexturePen, QColor(0, 0, 255));
    QCOMPARE(pens->svgPath(), QStringLiteral(":/svg/images/svg/pen/texture1.svg"));
    QCOMPARE(pens->colorType(), 3);
    QCOMPARE(pens->iconColor(), QStringLiteral("#ff0000"));
    // The shapes popup's shape becomes the Shapes button's picture.
    emit w.world.window->getShapesFormWidget()->on_changetoolbarshapes_signal(QUIControls::Star);
    QCOMPARE(w.centre->button(18)->getToolButton()->svgPath(), w.world.app.getButtonInfos().value(98).iconPath);
    // Clearing the page from the eraser popup brings the pen back.
    w.run(14);
    emit w.world.window->getClearFormWidget()->on_changeeraserstate_signal(QUIControls::ObjectClear);
    QCOMPARE(normalState.currentTool, int(DrawingTool::Pens));
    QVERIFY(pens->isSelectedState());
    QVERIFY(!w.centre->button(14)->getToolButton()->isSelectedState());
}

void TestCenterToolbar::undoRedoFollowTheBoard()
{
    CentreWorld w;
    KtSvgToolButton* undo = w.centre->button(22)->getToolButton();
    KtSvgToolButton* redo = w.centre->button(23)->getToolButton();
    w.run(22);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->svgPath(), QStringLiteral(":/svg/images/svg/toolbar/undo_gray.svg"));
    w.world.window->getBoard()->undoManager()->push(new EmptyStep);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->svgPath(), QStringLiteral(":/svg/images/svg/toolbar/undo.svg"));
    QVERIFY(!redo->isEnabled());
    w.run(22);
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    QCOMPARE(redo->svgPath(), QStringLiteral(":/svg/images/svg/toolbar/redo.svg"));
}

void TestCenterToolbar::fillWithoutAColourChangesNothing_data()
{
    QTest::addColumn<bool>("pick");
    QTest::newRow("OK without a pick") << false;
    QTest::newRow("a colour picked") << true;
}

void TestCenterToolbar::fillWithoutAColourChangesNothing()
{
    QFETCH(bool, pick);
    Platform::FakeScreenGrab grab;
    CentreWorld w;
    w.run(19);
    bool flagWhileOpen = false;
    answerColourDialog(pick, &flagWhileOpen);
    w.centre->dispatchTool(55);
    QVERIFY(flagWhileOpen);
    QVERIFY(!modalDialogOpen);
    QCOMPARE(w.tools.calls, (QStringList{"visible 0", "visible 1"}));
    if (!pick) {
        QCOMPARE(w.boardMode(), 2);
        QVERIFY(w.centre->button(19)->getToolButton()->isSelectedState());
        return;
    }
    QCOMPARE(w.boardMode(), 11);
    QVERIFY(w.world.window->getBoard()->boardState()->m_pixelFillColor.isValid());
    QVERIFY(!w.centre->button(19)->getToolButton()->isSelectedState());
}

void TestCenterToolbar::splitScreenKeepsTheModalFlag()
{
    CentreWorld w;
    w.run(6);
    w.centre->dispatchTool(47);
    KtMultiScreenWidget* chooser = w.world.window->getMultiScreenWidget();
    QVERIFY(!chooser->isVisible());
    QTRY_VERIFY(chooser->isVisible());
    QVERIFY(modalDialogOpen);
    QCOMPARE(w.tools.calls, QStringList{"visible 0"});
    QCOMPARE(w.boardMode(), 1);
    // Leaving it without OK gives the flag and the tool programs back.
    chooser->reject();
    QVERIFY(!modalDialogOpen);
    QCOMPARE(w.tools.calls, (QStringList{"visible 0", "visible 1"}));
}

void TestCenterToolbar::placement_data()
{
    QTest::addColumn<int>("dock");
    QTest::addColumn<bool>("tips");
    QTest::addColumn<bool>("pinnedResources");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("bottom, tips off: the captions below the edge")
        << 3 << false << false << QRect((1920 - 646) / 2, 1080 - 97 + 32, 646, 97);
    QTest::newRow("bottom, tips on") << 3 << true << false << QRect((1920 - 646) / 2, 1080 - 97, 646, 97);
    QTest::newRow("left") << 0 << false << false << QRect(5, (1080 - 646) / 2, 68, 646);
    QTest::newRow("left of a pinned resource panel") << 0 << false << true << QRect(400, (1080 - 646) / 2, 68, 646);
    QTest::newRow("top") << 1 << false << false << QRect((1920 - 646) / 2, 0, 646, 68);
    QTest::newRow("right") << 2 << false << false << QRect(1920 - 72, (1080 - 646) / 2, 68, 646);
}

void TestCenterToolbar::placement()
{
    QFETCH(int, dock);
    QFETCH(bool, tips);
    QFETCH(bool, pinnedResources);
    QFETCH(QRect, geometry);
    CentreWorld w;
    w.world.window->getToolsWidget()->setToolTipMode(tips);
    if (pinnedResources) {
        w.world.window->showSecondWidget(MainWindow::PopupResourcePanel, false);
        w.world.window->getPageResourceWidget()->setNailed(true);
    }
    w.centre->setDockPosition(dock);
    QCOMPARE(w.centre->geometry(), geometry);
    QCOMPARE(w.centre->bottomMargin(), tips ? 0 : 32);
    // Captions show only at the bottom.
    QCOMPARE(!w.centre->button(6)->getTextLabel()->isHidden(), dock == 3);
}

void TestCenterToolbar::narrowFirstBuildDocksAtTheTop()
{
    MainWindowWorld world(QRect(0, 0, 1280, 720));
    world.start();
    KtToolWidgetCenter* centre = world.window->getToolWidgetCenter();
    QCOMPARE(centre->dockPosition(), int(CenterToolTop));
    QCOMPARE(world.window->getCenterToolPosition(), int(CenterToolTop));
    for (int id : centre->toolIds())
        QVERIFY(centre->button(id)->getTextLabel()->isHidden());
}

void TestCenterToolbar::captionColour_data()
{
    QTest::addColumn<QColor>("page");
    QTest::addColumn<QString>("caption");
    QTest::newRow("red above 100 is light") << QColor(120, 0, 0) << "color:rgb(0,0,0)";
    QTest::newRow("grey 100 is dark") << QColor(100, 100, 100) << "color:rgb(255,255,255)";
    QTest::newRow("transparent counts as white") << QColor(Qt::transparent) << "color:rgb(0,0,0)";
    QTest::newRow("black") << QColor(0, 0, 0) << "color:rgb(255,255,255)";
}

void TestCenterToolbar::captionColour()
{
    QFETCH(QColor, page);
    QFETCH(QString, caption);
    CentreWorld w;
    w.world.window->getToolsWidget()->updateToolbarColors(page);
    for (int id : w.centre->toolIds())
        QCOMPARE(w.caption(id), caption);
    // A button made later for a custom set gets the colour too.
    w.centre->on_addcustom_slot(CustomToolNew, QStringLiteral("Maths"), {}, {QUIControls::Ruler});
    QCOMPARE(w.caption(31), caption);
}

void TestCenterToolbar::toolSets()
{
    CentreWorld w;
    const QStringList info{":/svg/images/svg/toolmode/custom.svg", "Maths", "10|20|30|255", "", "", "/c.svg"};
    w.centre->on_addcustom_slot(CustomToolNew, QStringLiteral("Maths"), info,
                                {QUIControls::Ruler, QUIControls::Compass, QUIControls::Select});
    QCOMPARE(w.centre->currentSetName(), QStringLiteral("Maths"));
    QCOMPARE(w.centre->toolIds(), (QList<int>{31, 33, 6}));
    QVERIFY(w.centre->button(31)->isVisible());
    QVERIFY(!w.centre->button(14)->isVisible());
    QCOMPARE(w.centre->width(), 64 * 3 + 70);
    const ToolbarSet maths = w.centre->toolSets().value(QStringLiteral("Maths"));
    QCOMPARE(maths.backgroundColor, QColor(10, 20, 30, 255));
    QCOMPARE(maths.customPicturePath, QStringLiteral("/c.svg"));
    // A set without Roaming: Select marks only the buttons there are.
    w.run(6);
    QVERIFY(w.centre->button(6)->getToolButton()->isSelectedState());

    // Renamed in the editor: nothing stays under the old name.
    QStringList renamed = info;
    renamed[1] = QStringLiteral("Geometry");
    renamed[3] = QStringLiteral("Maths");
    renamed[4] = QStringLiteral("ModityTitleName");
    w.centre->on_addcustom_slot(CustomToolChanged, QStringLiteral("Geometry"), renamed, {QUIControls::Ruler});
    QVERIFY(!w.centre->toolSets().contains(QStringLiteral("Maths")));
    QCOMPARE(w.centre->toolIds(), QList<int>{31});

    // Back to the standard set: the black pen on the Pens button, selected.
    w.centre->on_switchmode_slot(false, KtToolWidgetCenter::kStandardSet);
    QCOMPARE(w.centre->toolIds().size(), 9);
    KtSvgToolButton* pens = w.centre->button(7)->getToolButton();
    QVERIFY(pens->isSelectedState());
    QCOMPARE(pens->svgPath(), QStringLiteral(":/svg/images/svg/toolbar/pen.svg"));
    QCOMPARE(pens->iconColor(), QStringLiteral("#000000"));
    QCOMPARE(normalState.currentTool, int(DrawingTool::Pens));
    QCOMPARE(normalState.penType, int(PenType::Pencil));
    QVERIFY(!w.centre->button(31)->isVisible());

    // Deleting another set leaves the toolbar; deleting the one shown falls back to the standard.
    w.centre->on_switchmode_slot(false, QStringLiteral("Geometry"));
    w.centre->on_switchmode_slot(true, QStringLiteral("Other"));
    QCOMPARE(w.centre->currentSetName(), QStringLiteral("Geometry"));
    w.centre->on_switchmode_slot(true, QStringLiteral("Geometry"));
    QCOMPARE(w.centre->currentSetName(), KtToolWidgetCenter::kStandardSet);
    QVERIFY(!w.centre->toolSets().contains(QStringLiteral("Geometry")));
    QVERIFY(w.centre->button(14)->isVisible());
    // An unknown set changes nothing.
    w.centre->on_switchmode_slot(false, QStringLiteral("Nowhere"));
    QCOMPARE(w.centre->currentSetName(), KtToolWidgetCenter::kStandardSet);
}

KT_TEST(TestCenterToolbar)
#include "TestCenterToolbar.moc"
