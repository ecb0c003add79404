// The page overview: four thumbnails to a row with the margin on the side the rows start from, a
// click that shows its page and hides the overview, and the overview the navigator opens.
#include "NavigatorWorld.h"
#include "KtTestRegistry.h"

#include "core/ProgramFlags.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/KtPageViewWidget.h"
#include "utils/PrimaryScreen.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtToolButton.h"

#include <QGridLayout>
#include <QtTest>

namespace {

// A count of 0 gives an empty list, which the "none" row uses to build an overview without pages.
QList<QPixmap> pictures(int count)
{
    QList<QPixmap> list;
    for (int i = 0; i < count; ++i) {
        QPixmap picture(160, 90);
        picture.fill(Qt::white);
        list.append(picture);
    }
    return list;
}

// Restores the program-wide direction flag.
struct RightToLeft
{
    explicit RightToLeft(bool on) { rightToLeftFlag = on; }
    ~RightToLeft() { rightToLeftFlag = false; }
};

} // namespace

class TestPageView : public QObject
{
    Q_OBJECT

private slots:
    void grid_data();
    void grid();
    void clickShowsThePage_data();
    void clickShowsThePage();
    void withoutMainWindowAClickDoesNothing();
};

void TestPageView::grid_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("none") << 0 << false << 0 << 25 << 0;
    QTest::newRow("five") << 5 << false << 2 << 25 << 0;
    QTest::newRow("twelve") << 12 << false << 3 << 25 << 0;
    // Four pages fill a row, so 13 pages need 4 rows where 12 need 3. The expected margin also
    // drops from 25 to 18 here, and the right-to-left rows expect the same widths on the other
    // side.
    QTest::newRow("thirteen") << 13 << false << 4 << 18 << 0;
    QTest::newRow("five, right to left") << 5 << true << 2 << 0 << 25;
    QTest::newRow("thirteen, right to left") << 13 << true << 4 << 0 << 18;
}

void TestPageView::grid()
{
    QFETCH(int, pages);
    QFETCH(bool, rightToLeft);
    QFETCH(int, rows);
    QFETCH(int, left);
    QFETCH(int, right);
    // Set before the view is built, so that the view is laid out with this direction. The
    // destructor clears the flag even when a failed QCOMPARE returns early, so it does not leak
    // into the next data row.
    RightToLeft direction(rightToLeft);
    KtPageViewWidget view(nullptr, pictures(pages), QStringLiteral("Page Preview"));
    QCOMPARE(view.grid()->count(), pages);
    QCOMPARE(view.grid()->contentsMargins(), QMargins(left, 0, right, 0));
    QCOMPARE(view.grid()->spacing(), 20);
    for (int i = 0; i < pages; ++i) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // pageButton() counts pages from 1 while the grid counts from 0: i = 6 is button 7,
        // expected at row 1, column 2.
        view.grid()->getItemPosition(view.grid()->indexOf(view.pageButton(i + 1)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, i / 4);
        QCOMPARE(column, i % 4);
        QCOMPARE(view.pageButton(i + 1)->text(), QString::number(i + 1));
    }
    // An empty QGridLayout still reports one row, so the 0 of the "none" row is not compared.
    if (pages > 0)
        QCOMPARE(view.grid()->rowCount(), rows);
    QVERIFY(view.closeButton());
    // The panel centred on the screen.
    const QRect screen = PrimaryScreen::geometry();
    // Half of what the panel leaves free: if scaling changed nothing on a 1920 x 1080 screen,
    // (1920 - 990) / 2 = 465 across and (1080 - 628 - 30) / 2 - 10 = 201 down.
    QCOMPARE(view.horizontalMargin(), (screen.width() - scaledWidth(990)) / 2);
    QCOMPARE(view.verticalMargin(), (screen.height() - scaledHeight(628) - scaledHeight(30)) / 2 - 10);
}

void TestPageView::clickShowsThePage_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestPageView::clickShowsThePage()
{
    QFETCH(bool, rightToLeft);
    RightToLeft direction(rightToLeft);
    NavigatorWorld w;
    w.addPagesUpTo(12);
    // Starting at index 0 makes sure that the later index 6 comes from the click.
    w.navigator()->setCurrentPage(0);
    w.navigator()->onViewPage();
    KtPageViewWidget* view = w.navigator()->pageView();
    QVERIFY(view && view->isVisible());
    QVERIFY(w.navigator()->isPageViewVisible());
    QCOMPARE(view->grid()->count(), 12);
    // Button 7 stands for index 6. The view pointer is read again after the click, so the click
    // may hide the overview but must not destroy it at once.
    QTest::mouseClick(view->pageButton(7), Qt::LeftButton);
    QCOMPARE(w.navigator()->currentPageIndex(), 6);
    QVERIFY(!view->isVisible());
    QVERIFY(!w.navigator()->isPageViewVisible());
    // A new preview replaces the old one; the close button only hides it.
    w.navigator()->onViewPage();
    QVERIFY(w.navigator()->pageView() && w.navigator()->pageView()->isVisible());
    QTest::mouseClick(static_cast<QAbstractButton*>(w.navigator()->pageView()->closeButton()), Qt::LeftButton);
    QVERIFY(!w.navigator()->isPageViewVisible());
    // Closing the overview selects nothing, so the page of the earlier click stays current.
    QCOMPARE(w.navigator()->currentPageIndex(), 6);
}

void TestPageView::withoutMainWindowAClickDoesNothing()
{
    KtPageViewWidget view(nullptr, pictures(3), QStringLiteral("Page Preview"));
    // Shown first, because isVisible() would otherwise be false whatever the click did.
    view.show();
    QTest::mouseClick(view.pageButton(2), Qt::LeftButton);
    QVERIFY(view.isVisible());
}

KT_TEST(TestPageView)
#include "TestPageView.moc"
