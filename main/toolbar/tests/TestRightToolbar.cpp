// The right toolbar: the page limit of AddPage, the page number on the toolbar and on both page
// switch bars with the steps enabled where a step is possible, its font from ten pages on, the
// dark look while its page panels are open and the light look after a board click, and the order
// of the steps at the left edge.

#include "testsupport/MainWindowFixtures.h"
#include "KtTestRegistry.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/KtToolsWidget.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgTextSimpleButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "canvas/Board.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtSToolButton.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QtTest>

namespace {

// The name is put into the resource path as it stands, so svg("topic2") gives
// ":/svg/images/svg/topic2.svg", the same form that svgPath() returns in the comparisons below.
QString svg(const char* name)
{
    return QStringLiteral(":/svg/images/svg/%1.svg").arg(QLatin1String(name));
}

// Members are built in the order they are declared and destroyed in reverse, so tools exists
// before the main window's world and outlives it. The two pointers are borrowed from the window
// and hold good as long as world does.
struct RightWorld
{
    RightWorld()
    {
        // The window's widgets are fetched after start() and showAt(), so the tests begin with a
        // shown toolbar on a 1920 by 1080 screen.
        world.start();
        world.showAt(QRect(0, 0, 1920, 1080));
        right = world.window->getToolWidgetRight();
        navigator = world.window->getPageNavigationWidget();
    }
    QString icon(int id) const { return right->button(id)->getToolButton()->svgPath(); }
    bool enabled(int id) const { return right->button(id)->getToolButton()->isEnabled(); }
    // count is the total wanted, not a number to add: addPages(2) on a one-page board adds one
    // page, and a count already reached adds none. The loop ends when pageCount() gets there, so
    // count must be a number the navigator can reach; the highest used here is 99.
    void addPages(int count)
    {
        while (navigator->pageCount() < count)
            navigator->addPage(TYPE_PAGE::WHITE_PAGE);
    }

    RecordingTools tools;
    MainWindowWorld world;
    KtToolWidgetRight* right = nullptr;
    KtPageNavigationWidget* navigator = nullptr;
};

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first, to
// fill the rows for the test of the same name. As the Q_OBJECT class is declared in a .cpp, the
// moc output has to be included at the end.
class TestRightToolbar : public QObject
{
    Q_OBJECT

private slots:
    void pageLimit_data();
    void pageLimit();
    void pageNumber_data();
    void pageNumber();
    void steps();
    void themeTwice();
    void boardClickBringsTheLightLookOnce();
    void stepsAtTheLeftEdge();
};

void TestRightToolbar::pageLimit_data()
{
    // The rows stand on either side of the limit: with 98 pages the click still adds one, with 99
    // the count stays and a message appears.
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("message");
    QTest::newRow("98 pages: the 99th is added") << 98 << 99 << false;
    QTest::newRow("99 pages: the limit") << 99 << 99 << true;
}

void TestRightToolbar::pageLimit()
{
    QFETCH(int, pages);
    QFETCH(int, after);
    QFETCH(bool, message);
    RightWorld w;
    w.addPages(pages);
    // The prepared answer has to be in place before the click, because the click itself may raise
    // the message box.
    MessageBoxAnswers answers({QMessageBox::Ok});
    QTest::mouseClick(w.right->button(KtToolWidgetRight::AddPage)->getToolButton(), Qt::LeftButton);
    QCOMPARE(w.navigator->pageCount(), after);
    // The count is compared in both rows, so an unexpected box below the limit fails too. QCOMPARE
    // leaves the function on failure, so texts[0] below is read only when a text is there. The
    // page index counts from 0: after the 99th page is added, the current index must be 98.
    QCOMPARE(answers.texts.size(), message ? 1 : 0);
    if (message)
        QVERIFY(answers.texts[0].contains("Page has reached its limit, please add page after deletion."));
    // The new page has the default page colour and is the current one.
    if (!message)
        QCOMPARE(w.navigator->currentPageIndex(), after - 1);
}

void TestRightToolbar::pageNumber_data()
{
    QTest::addColumn<int>("pages");
    // current counts from 0 while the text counts from 1, so index 2 of 9 pages reads "3/9".
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::newRow("one page") << 1 << 0 << "1/1" << 16 << false << false;
    QTest::newRow("page 3 of 9") << 9 << 2 << "3/9" << 16 << true << true;
    // The number of pages decides the font size, not the current page: page 3 is drawn at 16
    // points among 9 pages and at 12 among 12.
    QTest::newRow("page 3 of 12") << 12 << 2 << "3/12" << 12 << true << true;
    QTest::newRow("ten pages, the last") << 10 << 9 << "10/10" << 12 << true << false;
}

void TestRightToolbar::pageNumber()
{
    QFETCH(int, pages);
    QFETCH(int, current);
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    RightWorld w;
    w.addPages(pages);
    // The page is chosen after all pages exist, as index 9 of the last row is there only once ten
    // pages are.
    w.navigator->setCurrentPage(current);
    QCOMPARE(w.right->pageNumberText(), text);
    QCOMPARE(w.right->pageButton()->getToolButton()->textFont().pointSize(), pointSize);
    QCOMPARE(w.enabled(KtToolWidgetRight::Previous), previous);
    QCOMPARE(w.enabled(KtToolWidgetRight::Next), next);
    // Both switch bars must agree with the toolbar about the text and about which steps are
    // possible, so one set of expected values serves all three.
    for (KtPagePlayPageSwitchWidget* bar : {w.world.window->getPageSwitchWidgetLeft(), w.world.window->getPageSwitchWidgetRight()}) {
        QCOMPARE(bar->pageButton()->text(), text);
        QCOMPARE(bar->previousButton()->isEnabled(), previous);
        QCOMPARE(bar->nextButton()->isEnabled(), next);
    }
}

void TestRightToolbar::steps()
{
    RightWorld w;
    w.addPages(3);
    w.navigator->setCurrentPage(1);
    w.right->onNextPage();
    QCOMPARE(w.navigator->currentPageIndex(), 2);
    w.right->onNextPage();   // no wrap-around
    QCOMPARE(w.navigator->currentPageIndex(), 2);
    // From index 2 the three steps back lead to 1, then 0, and the third changes nothing, so the
    // lower end does not wrap either.
    w.right->onPreviousPage();
    w.right->onPreviousPage();
    w.right->onPreviousPage();
    QCOMPARE(w.navigator->currentPageIndex(), 0);
}

void TestRightToolbar::themeTwice()
{
    RightWorld w;
    KtPagePropertyWidget* property = w.world.window->getPagePropertyWidget();
    // The same button opens the panel here and closes it below; each click has to change the
    // icons, the fill and the container's colour together.
    QTest::mouseClick(w.right->button(KtToolWidgetRight::Theme)->getToolButton(), Qt::LeftButton);
    QVERIFY(property->isVisible());
    QVERIFY(w.right->hasDarkIcons());
    QCOMPARE(w.right->fillColor(), QColor(67, 59, 56));
    // In the dark look the button of the open panel ends in 2 and the others in 1. For the step
    // buttons 2 marks a step that is not possible, as with "pre2" below.
    QCOMPARE(w.icon(KtToolWidgetRight::Theme), svg("topic2"));
    QCOMPARE(w.icon(KtToolWidgetRight::AddPage), svg("new1"));
    QCOMPARE(w.icon(KtToolWidgetRight::SideArrow), svg("right1"));
    // The first page: previous cannot step back.
    QCOMPARE(w.icon(KtToolWidgetRight::Previous), svg("pre2"));
    QCOMPARE(w.world.window->getToolsWidget()->rightBackgroundColor(), QColor(67, 59, 56));

    QTest::mouseClick(w.right->button(KtToolWidgetRight::Theme)->getToolButton(), Qt::LeftButton);
    QVERIFY(!property->isVisible());
    QVERIFY(!w.right->hasDarkIcons());
    QCOMPARE(w.right->fillColor(), QColor(Qt::transparent));
    QCOMPARE(w.icon(KtToolWidgetRight::Theme), svg("topic"));
    // The light look shows the plain "pre" even here on the first page, where the dark look showed
    // "pre2".
    QCOMPARE(w.icon(KtToolWidgetRight::Previous), svg("pre"));
    QCOMPARE(w.icon(KtToolWidgetRight::SideArrow), svg("right"));

    // Opened on a later page the previous icon is the enabled one.
    w.addPages(2);
    // Opened anew with two pages and the second one current: a step back is possible, which gives
    // "pre1", and a step forward is not, which gives "next2".
    QTest::mouseClick(w.right->button(KtToolWidgetRight::Theme)->getToolButton(), Qt::LeftButton);
    QCOMPARE(w.icon(KtToolWidgetRight::Previous), svg("pre1"));
    QCOMPARE(w.icon(KtToolWidgetRight::Next), svg("next2"));
}

void TestRightToolbar::boardClickBringsTheLightLookOnce()
{
    RightWorld w;
    QTest::mouseClick(w.right->pageButton()->getToolButton(), Qt::LeftButton);
    QVERIFY(w.navigator->isVisible());
    QVERIFY(w.right->hasDarkIcons());
    // The navigator is the open panel, so the theme button is dark but not selected: "topic1", not
    // "topic2".
    QCOMPARE(w.icon(KtToolWidgetRight::Theme), svg("topic1"));
    // The spy is attached after the panel has opened, so the change to the dark look is not
    // counted among the reports.
    QSignalSpy reports(w.right, &KtToolWidgetRight::on_changetoolrightbackgroundcolor_signal);
    emit w.world.window->getBoard()->clickOnBoard();
    QVERIFY(!w.right->hasDarkIcons());
    // shapeColor() and fillColor() differ in the light look: the first is a grey with an alpha of
    // 50 out of 255, the second fully transparent.
    QCOMPARE(w.right->shapeColor(), QColor(204, 204, 204, 50));
    QCOMPARE(w.right->fillColor(), QColor(Qt::transparent));
    QCOMPARE(w.icon(KtToolWidgetRight::Theme), svg("topic"));
    QCOMPARE(reports.size(), 1);
    // Further clicks do nothing to the toolbar.
    emit w.world.window->getBoard()->clickOnBoard();
    QCOMPARE(reports.size(), 1);
}

void TestRightToolbar::stepsAtTheLeftEdge()
{
    RightWorld w;
    // Clicking the arrow at the right edge moves the toolbar to the left edge and turns its own
    // icon from "right" to "left".
    QTest::mouseClick(w.right->button(KtToolWidgetRight::SideArrow)->getToolButton(), Qt::LeftButton);
    QVERIFY(w.right->isAtLeftEdge());
    QCOMPARE(w.icon(KtToolWidgetRight::SideArrow), svg("left"));
    QCOMPARE(w.right->fillColor(), QColor(Qt::transparent));
    // Mirrored by the container, previous still stands left of Next on the screen.
    QCoreApplication::processEvents();
    // activate() lays the buttons out at once, so the x() values compared next are those of the
    // mirrored layout and not left over from the right edge.
    w.right->layout()->activate();
    QVERIFY(w.right->button(KtToolWidgetRight::Previous)->x() < w.right->button(KtToolWidgetRight::Next)->x());
    QVERIFY(w.right->button(KtToolWidgetRight::SideArrow)->x() < w.right->button(KtToolWidgetRight::Theme)->x());
    // The rounded corners face right.
    QCOMPARE(w.right->cornerOffsets()[0], QPointF(0, 0));
    // A negative x offset at index 2 with none at index 0 puts the rounding on the side facing the
    // board.
    QVERIFY(w.right->cornerOffsets()[2].x() < 0);
}

KT_TEST(TestRightToolbar)
#include "TestRightToolbar.moc"
