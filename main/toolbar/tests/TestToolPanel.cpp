// The tool panel in the main window's world: the tools view (button size, pages, what a click
// starts and in what order, a drag onto the board, swipes), the tool-set view read from
// ToolConfig.ini (order, reserved names, layout), the choice of a set, and the edit mode's
// deletions and the editor's reports, read back from ToolConfig.ini.

#include "testsupport/MainWindowFixtures.h"
#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "toolbar/customtools/KtCustomToolsSetting.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/ToolsWidget.h"
#include "widget/Kt4KWidget.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtToolDrag.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

namespace {

const QRect kScreen(0, 0, 1920, 1080);

// The tool manager's calls, each with whether the panel was still open when it came.
class PanelTools : public RecordingTools
{
public:
    // The panel's state is noted before the call is passed on, so it shows what was on the screen
    // when the request came. While panel is null nothing is noted, which leaves out calls made
    // during the start of the window.
    bool selectTooltoShow(Platform::ToolsType type) override
    {
        if (panel)
            panelOpenAtStart.append(panel->isVisible());
        return RecordingTools::selectTooltoShow(type);
    }
    // A QPointer turns null when the widget is destroyed. That matters because the recorder
    // outlives the window, and so the panel.
    QPointer<QWidget> panel;
    QList<bool> panelOpenAtStart;
};

// Runs action once, as soon as the window shows (a modal run is then under way).
void whenShown(QWidget* window, std::function<void()> action)
{
    // The timer belongs to the window and goes with it. It has to be set before the click that
    // opens the window, since a modal run does not return to the test until it is over; the timer
    // still fires inside that run. If the window does not show, the action does not run.
    auto* timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, window, [timer, window, action] {
        if (!window->isVisible())
            return;
        // The timer is stopped before action runs, because action may start event processing of
        // its own and must not be called twice. deleteLater() puts off the deletion, as the timer
        // is still delivering its signal.
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(20);
}

// ToolConfig.ini with the standard tools and these custom sets (name to tool keys), in this
// file order.
void writeConfig(QSettings& config, const QList<QPair<QString, QStringList>>& sets)
{
    // Old keys are cleared first, so no section of an earlier configuration can stay behind beside
    // the new sets.
    config.clear();
    config.setValue("Standard/ToolCnt", 2);
    config.setValue("Standard/Tool1", "Select");
    config.setValue("Standard/Tool2", "Pens");
    config.setValue("Custom/CustomCnt", QString::number(sets.size()));
    // The number in the key is the position in the list plus one. For named({"Maths"}) this writes
    // Custom1=Maths and a section Maths with ToolCnt=2, Tool1=Select and Tool2=Ruler.
    for (int i = 0; i < sets.size(); ++i) {
        const QString& name = sets.at(i).first;
        config.setValue(QString("Custom/Custom%1").arg(i + 1), name);
        config.setValue(name + "/title", name);
        config.setValue(name + "/image", ":/svg/images/svg/toolmode/custom.svg");
        config.setValue(name + "/ToolCnt", sets.at(i).second.size());
        for (int t = 0; t < sets.at(i).second.size(); ++t)
            config.setValue(name + QString("/Tool%1").arg(t + 1), sets.at(i).second.at(t));
    }
    // Written out at once, so the values are on the disk before the window starts or a test
    // changes the file further.
    config.sync();
}

// Each set gets the same two tools, so the toolbar must show the ids 6 and 31 for whichever of
// them is chosen.
QList<QPair<QString, QStringList>> named(const QStringList& names)
{
    QList<QPair<QString, QStringList>> sets;
    for (const QString& name : names)
        sets.append({name, {"Select", "Ruler"}});
    return sets;
}

// The main window with the panel, on the design screen; config runs before the window is built.
struct PanelWorld
{
    // An empty function counts as false, so a PanelWorld without an argument leaves ToolConfig.ini
    // untouched and starts with the defaults.
    explicit PanelWorld(const std::function<void(QSettings&)>& config = {})
    {
        if (config)
            config(*world.toolConfig);
        world.start();
        world.showAt(kScreen);
        panel = world.window->getToolsFormWidget();
        centre = world.window->getToolWidgetCenter();
        // The recorder learns of the panel after the start, and the calls made until then are
        // cleared, so each test begins with empty lists.
        tools.panel = panel;
        tools.calls.clear();
    }
    void openPanel() { world.window->showSecondWidget(MainWindow::PopupToolsPanel, false); }
    // The result holds the row in x and the column in y, so QPoint(1, 2) is the third button of
    // the second row. A button that is not in the grid gives (-1, -1), which the edit mode tests
    // rely on.
    QPoint cell(QWidget* button) const
    {
        const int index = panel->setGrid()->indexOf(button);
        if (index < 0)
            return QPoint(-1, -1);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        panel->setGrid()->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return QPoint(row, column);
    }
    // A fresh reading of ToolConfig.ini from the disk.
    QVariant saved(const QString& key) const
    {
        // Changes still waiting in the window's settings object are written out first; a second
        // object on the same file then reads the value. A missing key gives an invalid QVariant,
        // which the tests use to show that a section is gone.
        world.toolConfig->sync();
        return QSettings(world.toolConfig->fileName(), QSettings::IniFormat).value(key);
    }
    void clickDelete(const QString& name)
    {
        // customSetButton() gives null for a name without a button, so name must be a set that is
        // on the page. click() works without a mouse position, so the panel need not be open.
        panel->customSetButton(name)->getDeleteButton()->click();
    }

    // tools stands before world on purpose: it must be there when the window starts and still be
    // there while the window is taken down.
    PanelTools tools;
    MainWindowWorld world;
    KtToolsFormWidget* panel = nullptr;
    KtToolWidgetCenter* centre = nullptr;
};

} // namespace

// Two of the tests need no main window: the button size comes from a static function, and the
// swipe limits are tried on a ToolsWidget of their own. The others build a PanelWorld for each run
// or data row.
class TestToolPanel : public QObject
{
    Q_OBJECT

private slots:
    void buttonSizeByDesktopHeight_data();
    void buttonSizeByDesktopHeight();
    void toolsLieOnTwoPages();
    void runToolOrder_data();
    void runToolOrder();
    void magnifierAndSplitScreenStartTheirOwnWay();
    void toolDroppedOnTheBoardStarts();
    void viewsAndPages();
    void swipeOverTheTools_data();
    void swipeOverTheTools();
    void setOrderAndReservedNames();
    void setPageLayout_data();
    void setPageLayout();
    void choosingASetSwitchesTheCentreToolbar();
    void editModeLayout();
    void deletingTheCurrentSet();
    void deletingTheLastSetEndsEditMode();
    void deletingAnEmptyNamedSetKeepsTheFile();
    void renamedSetIsWrittenUnderItsNewName();
    void newSetFromTheEditor();
};

void TestToolPanel::buttonSizeByDesktopHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("size");
    // The rows sit on both sides of each step, at 1080, 900 and 720, so a comparison that is off
    // by one pixel fails.
    QTest::newRow("1080") << 1080 << 84;
    QTest::newRow("1079") << 1079 << 60;
    QTest::newRow("900") << 900 << 60;
    QTest::newRow("899") << 899 << 50;
    QTest::newRow("720") << 720 << 50;
    QTest::newRow("719") << 719 << 40;
}

void TestToolPanel::buttonSizeByDesktopHeight()
{
    QFETCH(int, height);
    QFETCH(int, size);
    QCOMPARE(KtToolsFormWidget::buttonSizeForDesktopHeight(height), size);
}

void TestToolPanel::toolsLieOnTwoPages()
{
    PanelWorld w;
    // The order on the panel is not the order of the numbers: 47 stands after 50, and 57 before
    // 56. Tests that click a tool by index depend on this list.
    const QList<int> expected{30, 31, 32, 33, 34, 35, 36, 38, 40, 42, 43, 45, 48, 49, 50, 47, 57, 56, 58};
    QCOMPARE(w.panel->toolIds(), expected);
    QCOMPARE(w.panel->currentView(), int(KtToolsFormWidget::ToolView));
    QCOMPARE(w.panel->toolPage(), 0);
    const QList<KtSvgTextButtonWidget*> buttons = w.panel->toolButtons();
    QCOMPARE(buttons.size(), 19);
    // Each page is the parent widget of its buttons, so the grid is found through a button. With
    // 19 tools the first page is full at 6 rows of 3, and the last tool stands alone on the
    // second.
    auto* firstGrid = qobject_cast<QGridLayout*>(buttons.first()->parentWidget()->layout());
    QVERIFY(firstGrid);
    QCOMPARE(firstGrid->count(), 18);
    QCOMPARE(firstGrid->rowCount(), 6);
    QCOMPARE(firstGrid->columnCount(), 3);
    auto* secondGrid = qobject_cast<QGridLayout*>(buttons.last()->parentWidget()->layout());
    QVERIFY(secondGrid != firstGrid);
    QCOMPARE(secondGrid->count(), 1);
    // The values start at -1, so a call that did not fill them in could not pass for cell (0, 0).
    int row = -1, column = -1, rs = 0, cs = 0;
    secondGrid->getItemPosition(0, &row, &column, &rs, &cs);
    QCOMPARE(QPoint(row, column), QPoint(0, 0));
    // A drag carries the command key.
    QPixmap picture;
    // createMimeData() hands the object over to the caller, hence the unique_ptr. The last button
    // has the id 58 and the drag carries its key as text, not the number.
    std::unique_ptr<QMimeData> data(buttons.last()->getToolButton()->createMimeData(picture));
    QCOMPARE(KtToolDrag::toolFromMimeData(data.get()), QStringLiteral("application"));
}

void TestToolPanel::runToolOrder_data()
{
    // index is the position in toolIds(), not the tool's id: 14 is the timer with id 50. The
    // number after "show" is a third one, the type handed to the tool manager, 8 for that timer.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("call");
    QTest::newRow("protractor") << 0 << "show 5";
    QTest::newRow("chart") << 4 << "show 13";
    QTest::newRow("element is the chemistry page") << 9 << "show 14";
    QTest::newRow("camera device list") << 11 << "show 19";
    QTest::newRow("broadcast is the caption") << 13 << "show 17";
    QTest::newRow("timer is the stopwatch") << 14 << "show 8";
    QTest::newRow("shortcut on page 2") << 18 << "show 25";
}

void TestToolPanel::runToolOrder()
{
    QFETCH(int, index);
    QFETCH(QString, call);
    PanelWorld w;
    w.openPanel();
    QVERIFY(w.panel->isVisible());
    // The first page holds the indexes 0 to 17, so for 18 the second page is turned up first, and
    // the check of toolPage() below then shows that the panel goes back to page 0.
    if (index >= 18)
        w.panel->on_pagesecond_slot();
    // Pens is chosen beforehand, so that the select button being chosen afterwards can only come
    // from starting the tool.
    w.centre->selectModeTool(static_cast<int>(QUIControls::Pens), false);
    QTest::mouseClick(w.panel->toolButtons().at(index)->getToolButton(), Qt::LeftButton);
    // The tool first, while the panel is open; then the page, the select tool and the panel go.
    QCOMPARE(w.tools.calls, QStringList{call});
    // Exactly one start is expected, and the panel must still have been open when it came.
    QCOMPARE(w.tools.panelOpenAtStart, QList<bool>{true});
    QCOMPARE(w.panel->toolPage(), 0);
    QVERIFY(w.centre->button(int(QUIControls::Select))->getToolButton()->isSelectedState());
    QVERIFY(!w.panel->isVisible());
}

void TestToolPanel::magnifierAndSplitScreenStartTheirOwnWay()
{
    PanelWorld w;
    // The split screen is asked for by a signal of the panel and not through the tool manager, so
    // it needs a spy of its own.
    QSignalSpy split(w.panel, &KtToolsFormWidget::on_startMultiScreen_signal);
    const QList<int> ids = w.panel->toolIds();
    w.openPanel();
    // The button is looked up by id, as its index, 15 for id 47, would change with the order of
    // the tools.
    QTest::mouseClick(w.panel->toolButtons().at(ids.indexOf(47))->getToolButton(), Qt::LeftButton);
    QCOMPARE(split.count(), 1);
    QVERIFY(w.tools.panelOpenAtStart.isEmpty());
    // Calls left from the first tool are cleared, so the list compared below holds the magnifier
    // alone.
    w.tools.calls.clear();

    w.openPanel();
    QTest::mouseClick(w.panel->toolButtons().at(ids.indexOf(48))->getToolButton(), Qt::LeftButton);
    // The magnifier comes after the panel has gone.
    QVERIFY(!w.panel->isVisible());
    // This call comes later, through the event loop, so QTRY_COMPARE keeps processing events until
    // it is there or the time runs out. A plain QCOMPARE would look too soon.
    QTRY_COMPARE(w.tools.calls, QStringList{"show 15"});
    QCOMPARE(w.tools.panelOpenAtStart, QList<bool>{false});
}

void TestToolPanel::toolDroppedOnTheBoardStarts()
{
    PanelWorld w;
    w.openPanel();
    std::unique_ptr<QMimeData> data(KtToolDrag::createMimeData("Ruler"));
    // The event only points to the mime data and does not own it, so data has to live until the
    // handler has returned. The handler is called directly, without a real drag.
    QDropEvent drop(QPointF(400, 300), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    w.world.window->onDropEvent(&drop);
    QCOMPARE(w.tools.calls, QStringList{"show 1"});
    QVERIFY2(!w.panel->isVisible(), "the popups close after a dropped tool");

    std::unique_ptr<QMimeData> unknown(KtToolDrag::createMimeData("NoSuchTool"));
    QDropEvent other(QPointF(400, 300), Qt::MoveAction, unknown.get(), Qt::LeftButton, Qt::NoModifier);
    w.world.window->onDropEvent(&other);
    // The list still holds the one entry from Ruler, so an unknown key starts nothing.
    QCOMPARE(w.tools.calls, QStringList{"show 1"});
}

void TestToolPanel::viewsAndPages()
{
    PanelWorld w;
    // The edit button belongs to the set view: it has to appear when that view is chosen and go
    // again with the tools view.
    KtSvgTextButtonWidget* edit = w.panel->viewButton(QUIControls::Editors);
    w.openPanel();
    QVERIFY(!edit->isVisible());
    QTest::mouseClick(w.panel->viewButton(QUIControls::Customs)->getToolButton(), Qt::LeftButton);
    QCOMPARE(w.panel->currentView(), int(KtToolsFormWidget::SetView));
    QVERIFY(edit->isVisible());
    QCOMPARE(w.panel->viewButton(QUIControls::Customs)->getToolButton()->svgPath(),
             QStringLiteral(":/svg/images/svg/toolmode/discipline1.svg"));

    // The page is turned while the set view is in front, to show that coming back to the tools
    // starts at page 0 and not at the page left behind.
    w.panel->on_pagesecond_slot();
    QTest::mouseClick(w.panel->viewButton(QUIControls::Tools)->getToolButton(), Qt::LeftButton);
    QCOMPARE(w.panel->currentView(), int(KtToolsFormWidget::ToolView));
    QCOMPARE(w.panel->toolPage(), 0);
    QVERIFY(!edit->isVisible());
    QCOMPARE(w.panel->viewButton(QUIControls::Tools)->getToolButton()->svgPath(),
             QStringLiteral(":/svg/images/svg/toolmode/toolbar1.svg"));

    // Both directions wrap on two pages.
    w.panel->on_animationform_slot(true);
    QCOMPARE(w.panel->toolPage(), 1);
    // The steps go from 0 to 1, back to 0, and then from 0 backwards to 1, the last being the wrap
    // at the lower end.
    w.panel->on_animationform_slot(false);
    QCOMPARE(w.panel->toolPage(), 0);
    w.panel->on_animationform_slot(false);
    QCOMPARE(w.panel->toolPage(), 1);

    // A swipe across the tools view turns its page too.
    auto* tools = w.panel->findChild<ToolsWidget*>();
    QVERIFY(tools);
    // The pointer moves 50 pixels to the left while page 1 is shown. With two pages either
    // direction would lead to 0, so this proves just that a swipe reaches the pages; the direction
    // is checked in swipeOverTheTools().
    QTest::mousePress(tools, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    QTest::mouseRelease(tools, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    QCOMPARE(w.panel->toolPage(), 0);
}

void TestToolPanel::swipeOverTheTools_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<bool>("toLeft");
    // Without a swipe no signal comes, so toLeft is not looked at in this row.
    QTest::newRow("9 px is no swipe") << -9 << 0 << false;
    QTest::newRow("10 px to the left") << -10 << 1 << true;
    QTest::newRow("10 px to the right") << 10 << 1 << false;
}

void TestToolPanel::swipeOverTheTools()
{
    QFETCH(int, dx);
    QFETCH(int, emitted);
    QFETCH(bool, toLeft);
    ToolsWidget tools;
    tools.resize(300, 300);
    QSignalSpy spy(&tools, &ToolsWidget::slider_signal);
    QTest::mousePress(&tools, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    // The release lies 2 pixels lower than the press, so a slight slant must not spoil the swipe.
    // For the second row the pointer goes from x 150 to x 140, which is just enough.
    QTest::mouseRelease(&tools, Qt::LeftButton, Qt::NoModifier, QPoint(150 + dx, 152));
    QCOMPARE(spy.count(), emitted);
    if (emitted)
        QCOMPARE(spy.first().first().toBool(), toLeft);
}

void TestToolPanel::setOrderAndReservedNames()
{
    PanelWorld w([](QSettings& config) {
        // The names are written in an order that is not sorted, and with a capital and a small A,
        // so that the order of the buttons has to come from the panel. PagePlay is kept for the
        // slide show.
        writeConfig(config, named({"b", "A", "a", "PagePlay"}));
        // writeConfig() has given each set an "image" as well. The button of "a" must show this
        // Customimage instead, while "A" without one keeps its image.
        config.setValue("a/Customimage", ":/svg/images/svg/toolmode/standard.svg");
        config.sync();
    });
    // Capitals come before small letters in this order, so "A" is first, then "a", then "b".
    QCOMPARE(w.panel->customSetNames(), (QStringList{"A", "a", "b"}));
    QVERIFY2(!w.panel->customSetButton("PagePlay"), "the slide-show set gets no button");
    QCOMPARE(w.panel->customSetButton("a")->getToolButton()->svgPath(),
             QStringLiteral(":/svg/images/svg/toolmode/standard.svg"));
    QCOMPARE(w.panel->customSetButton("A")->getToolButton()->svgPath(),
             QStringLiteral(":/svg/images/svg/toolmode/custom.svg"));
}

void TestToolPanel::setPageLayout_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QPoint>("add");
    QTest::addColumn<int>("height");
    // The page has three columns: the standard set takes place 0, the custom sets follow, and the
    // add button comes after them. Three sets put it at place 4, which is row 1, column 1. Each
    // row is 124 high, so two rows make 248.
    QTest::newRow("none") << QStringList{} << QPoint(0, 1) << 124;
    QTest::newRow("one") << QStringList{"A"} << QPoint(0, 2) << 124;
    QTest::newRow("three") << QStringList{"A", "B", "C"} << QPoint(1, 1) << 248;
    QTest::newRow("four") << QStringList{"A", "B", "C", "D"} << QPoint(1, 2) << 248;
}

void TestToolPanel::setPageLayout()
{
    QFETCH(QStringList, names);
    QFETCH(QPoint, add);
    QFETCH(int, height);
    PanelWorld w([names](QSettings& config) { writeConfig(config, named(names)); });
    // The 1080 high screen gives buttons of 84; the heights in the rows hold for this size, so it
    // is checked first.
    QCOMPARE(w.panel->buttonSize(), 84);
    QCOMPARE(w.cell(w.panel->standardSetButton()), QPoint(0, 0));
    if (!names.isEmpty())
        QCOMPARE(w.cell(w.panel->customSetButton(names.first())), QPoint(0, 1));
    QCOMPARE(w.cell(w.panel->addSetButton()), add);
    QCOMPARE(w.panel->setPage()->height(), height);
    QCOMPARE(w.panel->setGrid()->horizontalSpacing(), 17);
}

void TestToolPanel::choosingASetSwitchesTheCentreToolbar()
{
    PanelWorld w([](QSettings& config) { writeConfig(config, named({"Maths"})); });
    QSignalSpy switched(w.panel, &KtToolsFormWidget::on_switchmode_signal);
    w.panel->on_customtoolbar_slot();
    QTest::mouseClick(w.panel->customSetButton("Maths")->getToolButton(), Qt::LeftButton);
    // The signal carries a flag and the set's name: false announces the set now in use, true, as
    // in the deletion tests, a set that was removed. takeFirst() also empties the spy for the
    // second choice below.
    QCOMPARE(switched.takeFirst(), (QVariantList{false, "Maths"}));
    QCOMPARE(w.centre->currentSetName(), QStringLiteral("Maths"));
    // The ids are those of Select and Ruler, the two tools that named() gives each set.
    QCOMPARE(w.centre->toolIds(), (QList<int>{6, 31}));
    QVERIFY(w.panel->customSetButton("Maths")->getToolButton()->isSelectedState());
    QVERIFY(!w.panel->standardSetButton()->getToolButton()->isSelectedState());

    QTest::mouseClick(w.panel->standardSetButton()->getToolButton(), Qt::LeftButton);
    QCOMPARE(switched.takeFirst(), (QVariantList{false, "Standard"}));
    QCOMPARE(w.centre->currentSetName(), QStringLiteral("Standard"));
    QCOMPARE(w.panel->currentSetName(), QStringLiteral("Standard"));
}

void TestToolPanel::editModeLayout()
{
    {
        // The inner block ends this world before the next one is built, so there are not two main
        // windows at once.
        PanelWorld none;
        none.panel->on_editmode_slot();
        QVERIFY2(!none.panel->isEditMode(), "no custom toolbar: nothing to edit");
        QCOMPARE(none.cell(none.panel->addSetButton()), QPoint(0, 1));
    }
    PanelWorld w([](QSettings& config) { writeConfig(config, named({"A", "B", "C", "D"})); });
    w.panel->on_customtoolbar_slot();
    w.panel->on_editmode_slot();
    QVERIFY(w.panel->isEditMode());
    // In edit mode the standard set and the add button leave the grid, and the custom sets move up
    // one place: A to place 0, and D to place 3, which is row 1, column 0. Four sets still need
    // two rows, so the height stays 248.
    QCOMPARE(w.cell(w.panel->standardSetButton()), QPoint(-1, -1));
    QCOMPARE(w.cell(w.panel->addSetButton()), QPoint(-1, -1));
    QCOMPARE(w.cell(w.panel->customSetButton("A")), QPoint(0, 0));
    QCOMPARE(w.cell(w.panel->customSetButton("C")), QPoint(0, 2));
    QCOMPARE(w.cell(w.panel->customSetButton("D")), QPoint(1, 0));
    QCOMPARE(w.panel->setPage()->height(), 248);
    // isHidden() asks about the button itself. isVisible() would be false here in any case,
    // because the panel has not been opened.
    QVERIFY(!w.panel->customSetButton("D")->getDeleteButton()->isHidden());
    QCOMPARE(w.panel->viewButton(QUIControls::Editors)->getToolButton()->svgPath(),
             QStringLiteral(":/svg/images/svg/toolmode/editor1.svg"));

    w.panel->on_editmode_slot();
    QVERIFY(!w.panel->isEditMode());
    // Leaving the edit mode puts the two buttons back, and the custom sets return to the places
    // after the standard one.
    QCOMPARE(w.cell(w.panel->standardSetButton()), QPoint(0, 0));
    QCOMPARE(w.cell(w.panel->addSetButton()), QPoint(1, 2));
    QVERIFY(w.panel->customSetButton("D")->getDeleteButton()->isHidden());
    QVERIFY(w.panel->standardSetButton()->getToolButton()->isSelectedState());
}

void TestToolPanel::deletingTheCurrentSet()
{
    PanelWorld w([](QSettings& config) { writeConfig(config, named({"A", "B", "C"})); });
    w.panel->on_customtoolbar_slot();
    // B is made the current set before the edit mode begins, because in edit mode a click on a set
    // opens the editor instead of choosing it.
    QTest::mouseClick(w.panel->customSetButton("B")->getToolButton(), Qt::LeftButton);
    w.panel->on_editmode_slot();
    QSignalSpy switched(w.panel, &KtToolsFormWidget::on_switchmode_signal);
    w.clickDelete("B");
    // Two reports in this order: first that B was removed, then which set is in use now. As B
    // itself was current, that is Standard.
    QCOMPARE(switched.size(), 2);
    QCOMPARE(switched.at(0), (QVariantList{true, "B"}));
    QCOMPARE(switched.at(1), (QVariantList{false, "Standard"}));
    QCOMPARE(w.centre->currentSetName(), QStringLiteral("Standard"));
    QVERIFY(!w.centre->toolSets().contains("B"));
    // The names in the file are numbered anew without a gap: C moves from Custom3 to Custom2, and
    // the old Custom3 has to go. B's section is removed, while C's own section keeps its tools.
    QCOMPARE(w.saved("Custom/CustomCnt").toInt(), 2);
    QCOMPARE(w.saved("Custom/Custom1").toString(), QStringLiteral("A"));
    QCOMPARE(w.saved("Custom/Custom2").toString(), QStringLiteral("C"));
    QVERIFY(!w.saved("Custom/Custom3").isValid());
    QVERIFY(!w.saved("B/title").isValid());
    QCOMPARE(w.saved("C/Tool2").toString(), QStringLiteral("Ruler"));
    QCOMPARE(w.cell(w.panel->customSetButton("C")), QPoint(0, 1));

    // Another set than the current one: the current set is announced again.
    w.panel->on_editmode_slot();
    // The edit mode was switched off just before, so this click chooses C; then it is switched on
    // again to delete A.
    QTest::mouseClick(w.panel->customSetButton("C")->getToolButton(), Qt::LeftButton);
    w.panel->on_editmode_slot();
    switched.clear();
    w.clickDelete("A");
    QCOMPARE(switched.at(0), (QVariantList{true, "A"}));
    // C stays in use, but it is still announced after the deletion, so a receiver can count on a
    // second report in both cases.
    QCOMPARE(switched.at(1), (QVariantList{false, "C"}));
    QCOMPARE(w.centre->currentSetName(), QStringLiteral("C"));
}

void TestToolPanel::deletingTheLastSetEndsEditMode()
{
    PanelWorld w([](QSettings& config) { writeConfig(config, named({"Only"})); });
    w.panel->on_customtoolbar_slot();
    w.panel->on_editmode_slot();
    QVERIFY(w.panel->isEditMode());
    w.clickDelete("Only");
    // With no custom set left there is nothing to edit, so the panel leaves the mode by itself and
    // shows the standard set and the add button again.
    QVERIFY(!w.panel->isEditMode());
    QCOMPARE(w.cell(w.panel->standardSetButton()), QPoint(0, 0));
    QCOMPARE(w.cell(w.panel->addSetButton()), QPoint(0, 1));
    // The count is compared as text: "0" is also what a first start writes.
    QCOMPARE(w.saved("Custom/CustomCnt").toString(), QStringLiteral("0"));
    QVERIFY(!w.saved("Custom/Custom1").isValid());
    QVERIFY(!w.saved("Only/ToolCnt").isValid());
}

void TestToolPanel::deletingAnEmptyNamedSetKeepsTheFile()
{
    // A count above the names gives a set without a name.
    PanelWorld w([](QSettings& config) {
        // The count stays at 2, but Custom2 is taken away and B is listed as Custom5. The second
        // place is thus read without a name, and B is not among the sets although its section is
        // there.
        writeConfig(config, named({"A", "B"}));
        config.remove("Custom/Custom2");
        config.setValue("Custom/Custom5", "B");
        config.sync();
    });
    QCOMPARE(w.panel->customSetNames(), (QStringList{"", "A"}));
    w.panel->on_customtoolbar_slot();
    w.panel->on_editmode_slot();
    // QSettings takes an empty key in remove() to mean everything in the current group, which at
    // the top level is the whole file. The checks below therefore make sure that the standard
    // tools and both sections are still there.
    w.clickDelete("");
    QCOMPARE(w.panel->customSetNames(), QStringList{"A"});
    QCOMPARE(w.saved("Custom/CustomCnt").toInt(), 1);
    QCOMPARE(w.saved("Custom/Custom1").toString(), QStringLiteral("A"));
    QCOMPARE(w.saved("Standard/ToolCnt").toInt(), 2);
    QCOMPARE(w.saved("A/title").toString(), QStringLiteral("A"));
    // B lost its entry in the list but not its section: deleting the nameless set must not touch
    // what it does not own.
    QCOMPARE(w.saved("B/title").toString(), QStringLiteral("B"));
}

void TestToolPanel::renamedSetIsWrittenUnderItsNewName()
{
    PanelWorld w([](QSettings& config) { writeConfig(config, named({"A", "B"})); });
    w.panel->on_customtoolbar_slot();
    w.panel->on_editmode_slot();
    KtCustomToolsSetting* editor = w.world.window->getCustomToolsSetting();
    // The answer is prepared before the editor opens, since on_ok_slot() asks its question while
    // the click below is still running.
    MessageBoxAnswers answers({QMessageBox::Yes});
    // The editor runs modally from a click on the set in edit mode.
    whenShown(editor, [editor] {
        editor->titleField()->setText("Z");
        editor->on_ok_slot();
    });
    // This call returns after the editor has closed; the change of title and the OK happen inside
    // it, through whenShown().
    QTest::mouseClick(w.panel->customSetButton("A")->getToolButton(), Qt::LeftButton);
    QVERIFY(!editor->isVisible());
    QCOMPARE(answers.texts.size(), 1);
    // The renamed set keeps its place. Sorted anew, the list would read B, Z.
    QCOMPARE(w.panel->customSetNames(), (QStringList{"Z", "B"}));
    QCOMPARE(w.panel->customSetButton("Z")->getTextLabel()->text(), QStringLiteral("Z"));
    // Editing also makes the set the current one, though it had not been chosen before.
    QCOMPARE(w.panel->currentSetName(), QStringLiteral("Z"));
    QVERIFY(w.centre->toolSets().contains("Z"));
    QVERIFY(!w.centre->toolSets().contains("A"));
    // The tool programs step aside while the editor is open (switching to the set also hands the
    // pen to the rulers, which is not what this test is about).
    QCOMPARE(w.tools.calls.filter(QRegularExpression("^visible ")), (QStringList{"visible 0", "visible 1"}));

    // The file is looked at after a deletion, which writes the list anew. It must hold Z with the
    // tools that A had, and nothing of A's section.
    w.clickDelete("B");
    QCOMPARE(w.saved("Custom/Custom1").toString(), QStringLiteral("Z"));
    QCOMPARE(w.saved("Custom/CustomCnt").toInt(), 1);
    QCOMPARE(w.saved("Z/Tool2").toString(), QStringLiteral("Ruler"));
    QVERIFY(!w.saved("A/title").isValid());
}

void TestToolPanel::newSetFromTheEditor()
{
    // The file lists Physics before Biology, so that the sorted order expected below cannot come
    // from the file.
    PanelWorld w([](QSettings& config) { writeConfig(config, named({"Physics", "Biology"})); });
    w.panel->on_customtoolbar_slot();
    KtCustomToolsSetting* editor = w.world.window->getCustomToolsSetting();
    MessageBoxAnswers answers({QMessageBox::Yes});
    // The flag is captured by reference. That is sound because the action runs during the click
    // below, while this function is still active.
    bool modalWhileOpen = false;
    whenShown(editor, [editor, &modalWhileOpen] {
        // Read from inside the modal run: the global flag has to be set while the editor is open
        // and cleared again once the click has returned.
        modalWhileOpen = modalDialogOpen;
        editor->titleField()->setText("Maths");
        editor->on_ok_slot();
    });
    QTest::mouseClick(w.panel->addSetButton()->getToolButton(), Qt::LeftButton);
    QVERIFY(modalWhileOpen);
    QVERIFY(!modalDialogOpen);
    // The new set is put in its sorted place and not at the end: Biology, Maths, Physics. With the
    // standard set at place 0, Maths lands at place 2 and the add button at place 4, which is row
    // 1, column 1.
    QCOMPARE(w.panel->customSetNames(), (QStringList{"Biology", "Maths", "Physics"}));
    QVERIFY(w.panel->customSetButton("Maths")->getToolButton()->isSelectedState());
    QCOMPARE(w.cell(w.panel->customSetButton("Maths")), QPoint(0, 2));
    QCOMPARE(w.cell(w.panel->addSetButton()), QPoint(1, 1));
    QCOMPARE(w.centre->currentSetName(), QStringLiteral("Maths"));
    // Only the title was set in the editor, so these are the tools a new set starts with: the ids
    // of Select, Pens and Eraser.
    QCOMPARE(w.centre->toolIds(), (QList<int>{6, 7, 14}));

    // A later deletion announces Maths as the current set again.
    w.panel->on_editmode_slot();
    QSignalSpy switched(w.panel, &KtToolsFormWidget::on_switchmode_signal);
    w.clickDelete("Biology");
    // Entry 0 reports the removal of Biology; entry 1 names Maths, so the panel has taken the new
    // set over as the current one.
    QCOMPARE(switched.at(1), (QVariantList{false, "Maths"}));
    // The remaining names are written in the order of the panel, so the new set now stands before
    // Physics in the file as well.
    QCOMPARE(w.saved("Custom/Custom1").toString(), QStringLiteral("Maths"));
    QCOMPARE(w.saved("Custom/Custom2").toString(), QStringLiteral("Physics"));
}

KT_TEST(TestToolPanel)
#include "TestToolPanel.moc"
