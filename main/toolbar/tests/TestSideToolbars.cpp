// The side toolbars and their container: the tips option's heights, the exchange of the sides,
// the left toolbar's dark look while its panels are open (and with a pinned resource panel), its
// painted fill, and the caption colours that follow the page and the open panels.

#include "testsupport/MainWindowFixtures.h"
#include "KtTestRegistry.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolsWidget.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtLabel.h"

#include <QtTest>

namespace {

// The width of 1920 is also what the expected x positions at the right edge are worked out from.
const QRect kScreen(0, 0, 1920, 1080);
const QColor kDark(67, 59, 56);

QString svg(const char* name)
{
    return QStringLiteral(":/svg/images/svg/%1.svg").arg(QLatin1String(name));
}

// The tools recorder is declared before world, so it is built first and destroyed last. The three
// pointers belong to the window and are valid while world lives.
struct SideWorld
{
    SideWorld()
    {
        world.start();
        world.showAt(kScreen);
        // Only what the test does counts.
        tools.calls.clear();
        left = world.window->getToolWidgetLeft();
        right = world.window->getToolWidgetRight();
        container = world.window->getToolsWidget();
    }
    // Reads the left toolbar alone, so the id has to be one of KtToolWidgetLeft's; the right
    // toolbar is reached through the right pointer.
    QString icon(int id) const { return left->button(id)->getToolButton()->svgPath(); }
    void click(int id) { QTest::mouseClick(left->button(id)->getToolButton(), Qt::LeftButton); }

    RecordingTools tools;
    MainWindowWorld world;
    KtToolWidgetLeft* left = nullptr;
    KtToolWidgetRight* right = nullptr;
    KtToolsWidget* container = nullptr;
};

} // namespace

// Each test builds its own SideWorld, so sides, panels and colours changed by one test or data row
// do not carry over into the next.
class TestSideToolbars : public QObject
{
    Q_OBJECT

private slots:
    void tipsHeights_data();
    void tipsHeights();
    void exchangingTheSides();
    void leftLooks_data();
    void leftLooks();
    void darkFillLeavesTheInnerEndFree();
    void captionsFollowPageAndPanels();
};

void TestSideToolbars::tipsHeights_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("tips on") << true;
    QTest::newRow("tips off") << false;
}

void TestSideToolbars::tipsHeights()
{
    QFETCH(bool, on);
    SideWorld w;
    w.container->setToolTipMode(on);
    // Turning the tips off takes 33 pixels from the height, 97 to 64, but 32 from the text area,
    // 42 to 10. The two numbers are therefore checked apart and cannot be derived from each other.
    const int height = on ? 97 : 64;
    QCOMPARE(w.container->height(), height);
    QCOMPARE(w.left->height(), height);
    QCOMPARE(w.right->height(), height);
    // The centre toolbar is not compared by height: with the tips off it gets a bottom margin of
    // 32 instead.
    QCOMPARE(w.world.window->getToolWidgetCenter()->bottomMargin(), on ? 0 : 32);
    QCOMPARE(w.left->textAreaHeight(), on ? 42 : 10);
    QCOMPARE(w.right->textAreaHeight(), on ? 42 : 10);
    QCOMPARE(w.container->leftToolbarHeight(), height);
}

void TestSideToolbars::exchangingTheSides()
{
    SideWorld w;
    KtPageNavigationWidget* navigator = w.world.window->getPageNavigationWidget();
    // At the right edge the navigator starts its own width before the screen's end; the value is
    // kept to compare with after the sides have been changed back.
    const int navigatorAtRight = kScreen.width() - navigator->width();
    QCOMPARE(w.left->cornerOffsets()[2], QPointF(-30, 0));  // rounded towards the board
    w.click(KtToolWidgetLeft::SideArrow);
    QCOMPARE(w.container->sideFlag(), 1);
    // The right-to-left direction mirrors the order of the buttons, so the layout itself needs no
    // second arrangement for the right edge.
    QCOMPARE(w.left->layoutDirection(), Qt::RightToLeft);
    QVERIFY(!w.left->isAtLeftEdge());
    QVERIFY(w.right->isAtLeftEdge());
    QCOMPARE(w.icon(KtToolWidgetLeft::SideArrow), svg("right"));
    // The rounding changes ends with the toolbar: the offset of -30 at index 2 becomes +30 at
    // index 0, and index 2 goes back to zero.
    QCOMPARE(w.left->cornerOffsets()[0], QPointF(30, 0));
    QCOMPARE(w.left->cornerOffsets()[2], QPointF(0, 0));
    QCOMPARE(navigator->x(), 0);
    // The navigator has gone to x 0 and the left toolbar now ends at the right edge; with its
    // width of 400 it starts at 1520.
    QCOMPARE(w.left->x(), kScreen.width() - w.left->width());
    // A second click has to restore everything, the flag, the navigator's place, the icon and the
    // toolbar's x, so the exchange can be repeated without drift.
    w.click(KtToolWidgetLeft::SideArrow);
    QCOMPARE(w.container->sideFlag(), 0);
    QCOMPARE(navigator->x(), navigatorAtRight);
    QCOMPARE(w.icon(KtToolWidgetLeft::SideArrow), svg("left"));
    QCOMPARE(w.left->x(), 0);
}

void TestSideToolbars::leftLooks_data()
{
    QTest::addColumn<bool>("pinnedResources");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("selectedButton");  // the button showing its selected icon, 0 none
    QTest::addColumn<QString>("selectedIcon");
    QTest::addColumn<int>("panelWidth");      // the width reported with the colour

    using L = KtToolWidgetLeft;
    QTest::newRow("Tools opens its panel, dark") << false << QList<int>{L::Tools} << true << int(L::Tools)
                                                 << svg("tool2") << 340;
    // The light look still comes with a width of 340: closing the panel does not bring the
    // reported width to 0.
    QTest::newRow("a second Tools closes it, light")
        << false << QList<int>{L::Tools, L::Tools} << false << 0 << QString() << 340;
    QTest::newRow("Menu") << false << QList<int>{L::Menu} << true << int(L::Menu) << svg("menu2") << 340;
    QTest::newRow("Resource") << false << QList<int>{L::Resource} << true << int(L::Resource) << svg("resource2") << 400;
    // With the resource panel pinned, 400 is reported although Tools alone would report 340, so
    // the wider panel decides.
    QTest::newRow("Tools over a pinned resource panel reports the resource panel's width")
        << true << QList<int>{L::Tools} << true << int(L::Tools) << svg("tool2") << 400;
    // The preparation has already clicked Resource once. Unpinned, a second click on a panel's
    // button would close it as with Tools above; pinned, the panel stays and so does the dark
    // look.
    QTest::newRow("Resource while pinned stays dark")
        << true << QList<int>{L::Resource} << true << int(L::Resource) << svg("resource2") << 400;
    // When Tools closes, the selection falls back to the pinned panel: the toolbar stays dark and
    // Resource shows its selected icon, though Resource is not among the clicks.
    QTest::newRow("Tools closed again over a pinned resource panel")
        << true << QList<int>{L::Tools, L::Tools} << true << int(L::Resource) << svg("resource2") << 400;
}

void TestSideToolbars::leftLooks()
{
    QFETCH(bool, pinnedResources);
    QFETCH(QList<int>, clicks);
    QFETCH(bool, dark);
    QFETCH(int, selectedButton);
    QFETCH(QString, selectedIcon);
    QFETCH(int, panelWidth);
    SideWorld w;
    KtPageResourceWidget* resources = w.world.window->getPageResourceWidget();
    // The panel is opened by its button first and pinned afterwards, so the row begins with a
    // visible, pinned panel.
    if (pinnedResources) {
        w.click(KtToolWidgetLeft::Resource);
        resources->setNailed(true);
    }
    // The spy comes after the preparation, so what it holds was reported because of the row's own
    // clicks.
    QSignalSpy reported(w.left, &KtToolWidgetLeft::on_changetoolleftbackgroundcolor_signal);
    for (int id : clicks)
        w.click(id);
    QCOMPARE(w.left->width(), 400);
    QCOMPARE(w.left->hasDarkIcons(), dark);
    // The two light colours are both invisible yet not equal: stateColor() is white with alpha 0,
    // while Qt::transparent is black with alpha 0. QColor compares all components, so one cannot
    // stand in for the other.
    QCOMPARE(w.left->stateColor(), dark ? kDark : QColor(255, 255, 255, 0));
    QCOMPARE(w.left->fillColor(), dark ? kDark : QColor(Qt::transparent));
    QCOMPARE(w.icon(KtToolWidgetLeft::SideArrow), dark ? svg("left1") : svg("left"));
    const QMap<int, const char*> darkIcons{{KtToolWidgetLeft::Menu, "menu1"}, {KtToolWidgetLeft::Tools, "tool1"},
                                           {KtToolWidgetLeft::Resource, "resource1"}, {KtToolWidgetLeft::Desktop, "desktop1"}};
    const QMap<int, const char*> plainIcons{{KtToolWidgetLeft::Menu, "menu"}, {KtToolWidgetLeft::Tools, "tool"},
                                            {KtToolWidgetLeft::Resource, "resource"}, {KtToolWidgetLeft::Desktop, "desktop"}};
    // Each of the four buttons is compared in every row. For a click on Tools, the tool button
    // must show "tool2" and the others "menu1", "resource1" and "desktop1"; in the light row
    // selectedButton is 0 and all show their plain icons.
    for (int id : darkIcons.keys())
        QCOMPARE(w.icon(id), id == selectedButton ? selectedIcon : svg(dark ? darkIcons[id] : plainIcons[id]));
    // last() needs at least one entry, so an empty spy has to fail here first. The signal's
    // arguments are the panel width, the toolbar height and the colour, in this order.
    QVERIFY(!reported.isEmpty());
    QCOMPARE(reported.last().at(0).toInt(), panelWidth);
    QCOMPARE(reported.last().at(1).toInt(), w.left->height());
    QCOMPARE(reported.last().at(2).value<QColor>(), w.left->stateColor());
    if (pinnedResources && clicks.size() == 1 && clicks.first() == KtToolWidgetLeft::Tools) {
        // The tool panel stands over the pinned resource panel.
        QWidget* tools = w.world.window->getToolsFormWidget();
        QVERIFY(tools->isVisible() && resources->isVisible());
        // Qt keeps sibling widgets in stacking order in children(), the topmost last, so a higher
        // index means that the tool panel covers the resource panel.
        const QObjectList order = tools->parentWidget()->children();
        QVERIFY(order.indexOf(tools) > order.indexOf(resources));
    }
}

void TestSideToolbars::darkFillLeavesTheInnerEndFree()
{
    SideWorld w;
    w.click(KtToolWidgetLeft::Tools);
    // grab() draws the toolbar into a picture, so this checks the painted result and not just the
    // colour the toolbar names.
    const QImage shown = w.left->grab().toImage();
    // Past the buttons: filled up to the inner 60 columns, which stay free.
    const int y = w.left->height() / 2;
    // With a width of 400 the free columns are 340 to 399. The samples at x 330 and x 380 lie on
    // either side of that border, at half the height.
    QCOMPARE(shown.pixelColor(w.left->width() - 70, y), kDark);
    QVERIFY(shown.pixelColor(w.left->width() - 20, y) != kDark);
    // With the resource panel open the whole toolbar is filled.
    w.click(KtToolWidgetLeft::Resource);
    QCOMPARE(w.left->grab().toImage().pixelColor(w.left->width() - 20, y), kDark);
}

void TestSideToolbars::captionsFollowPageAndPanels()
{
    SideWorld w;
    KtToolWidgetCenter* centre = w.world.window->getToolWidgetCenter();
    // The caption colour is read from the label's style sheet as text, so the expected strings
    // must match it to the letter, without spaces after the commas.
    auto caption = [](KtSvgTextButtonWidget* b) { return b->getTextLabel()->styleSheet(); };
    // The navigator is opened first, because the right toolbar's caption depends on it and not
    // just on the page colour passed in below.
    w.world.window->showSecondWidget(MainWindow::PopupPageNavigator, false);
    QVERIFY(w.world.window->getPageNavigationWidget()->isVisible());
    // A light page asks for black captions on the centre and left toolbars; the dark blue page
    // further down turns the same captions white.
    w.container->updateToolbarColors(QColor(200, 200, 200));
    QCOMPARE(caption(centre->button(6)), QStringLiteral("color:rgb(0,0,0)"));
    QCOMPARE(caption(w.left->button(KtToolWidgetLeft::Menu)), QStringLiteral("color:rgb(0,0,0)"));
    // Beside the open navigator the right toolbar stands on the dark panel colour.
    QCOMPARE(caption(w.right->button(KtToolWidgetRight::AddPage)), QStringLiteral("color:rgb(255,255,255)"));
    w.container->updateToolbarColors(QColor(20, 20, 60));
    QCOMPARE(caption(centre->button(6)), QStringLiteral("color:rgb(255,255,255)"));
    QCOMPARE(caption(w.left->button(KtToolWidgetLeft::Menu)), QStringLiteral("color:rgb(255,255,255)"));
}

KT_TEST(TestSideToolbars)
#include "TestSideToolbars.moc"
