// The roaming popup and its page overview: the slider and zoom tables both ways, zooming the board,
// refreshing without zooming, and the overview's view rectangle.
#include "mainwindow/MainWindow.h"
#include "core/ProgramFlags.h"
#include "service/SlideService.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "widget/KtRoamingThumbnailWidget.h"

#include "utils/tests/DesignScreen.h"
#include "utils/tests/PrimaryScreenOverride.h"
#include "testsupport/CoreFixtures.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"
#include "canvas/Board.h"
#include "canvas/RoamingMode.h"
#include "canvas/Slide.h"

#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

using namespace KitTest;

namespace {

// A main window with one page and the popup beside it, on a 1920 x 1080 screen whose available
// area is 1920 x 1040.
struct RoamingWorld
{
    // Members are built in this order and destroyed in reverse. The screens therefore stand before
    // the window and popup measure them, and the popup goes before the window it was given.
    DesignScreen design{QRect(0, 0, 1920, 1080)};
    PrimaryScreenOverride primary{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
    // Holds plain pointers to the slide service and the window, which the constructor fills in as
    // they become available.
    FakeApplication app;
    SlideService slides;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<KtRoamingFormWidget> popup;

    // The steps build on each other: the application must know the window and the slide service
    // before the default page is added, and page() has no slide to return until then. The popup
    // comes last, so it opens on a finished page.
    RoamingWorld()
    {
        useFreeToolLinkPort();
        window = std::make_unique<MainWindow>(&app);
        app.mainWindow = window.get();
        slides.setApplication(&app);
        app.slideService = &slides;
        window->getPageNavigationWidget()->addDefaultPage();
        // Makes the page as large as the screen; the picture size and scene units in the refresh
        // test follow from it.
        page()->setSceneRect(0, 0, 1920, 1080);
        popup = std::make_unique<KtRoamingFormWidget>(&app, 1, window.get());
    }
    // Board and page are looked up on each call, so a test sees the current slide and not a stored
    // one.
    Board* board() const { return window->getBoard(); }
    Slide* page() const { return board()->currentSlide(); }
};

} // namespace

// The popup tests that need a page build a RoamingWorld each, so no zoom carries over. The table,
// boardless and overview tests do without a main window.
class TestRoaming : public QObject
{
    Q_OBJECT

private slots:
    void sliderAndZoomTables_data();
    void sliderAndZoomTables();
    void popupLayout_data();
    void popupLayout();
    void sliderZoomsTheCurrentPage();
    void refreshSetsTheSliderWithoutZooming();
    void resetBackTo100();
    void withoutBoardOnlyTheLabel();
    void overviewViewRectangle();
    void overviewBeforeAnyPicture();
};

// The rows follow four stretches: up to 110 the percentage is the position plus 10, then each step
// adds 3 up to 120, 5 up to 130 and 20 up to 140. So 121 gives 150 + 5 = 155 and 131 gives 200 +
// 20 = 220.
void TestRoaming::sliderAndZoomTables_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("percent");
    // Two flags, because some rows hold one way only: 141 gives 0 %, but 0 % leads back to
    // position 0.
    QTest::addColumn<bool>("toPercent");    // position -> percent holds
    QTest::addColumn<bool>("toPosition");   // percent -> position holds

    QTest::newRow("0 <-> 10 %") << 0 << 10 << true << true;
    QTest::newRow("90 <-> 100 %") << 90 << 100 << true << true;
    QTest::newRow("110 <-> 120 %") << 110 << 120 << true << true;
    QTest::newRow("111 <-> 123 %") << 111 << 123 << true << true;
    QTest::newRow("120 <-> 150 %") << 120 << 150 << true << true;
    QTest::newRow("121 <-> 155 %") << 121 << 155 << true << true;
    QTest::newRow("130 <-> 200 %") << 130 << 200 << true << true;
    QTest::newRow("131 <-> 220 %") << 131 << 220 << true << true;
    QTest::newRow("140 <-> 400 %") << 140 << 400 << true << true;
    QTest::newRow("past the end: 141 -> 0 %") << 141 << 0 << true << false;
    QTest::newRow("before the start: -1 -> 0 %") << -1 << 0 << true << false;
    // Backwards, 250 is 50 above 200, and 50 / 20 = 2.5 steps are cut to 2, giving 130 + 2.
    // Likewise 124 gives 4 / 3, cut to one step past 110.
    QTest::newRow("250 % -> 132 (truncated)") << 132 << 250 << false << true;
    QTest::newRow("124 % -> 111 (truncated)") << 111 << 124 << false << true;
    QTest::newRow("201 % -> 130") << 130 << 201 << false << true;
    QTest::newRow("450 % (outside) -> 0") << 0 << 450 << false << true;
    // Subtracting 10 would give -10; zero is answered with 0 instead, while the 5 % of the next
    // row does follow the subtraction.
    QTest::newRow("0 % -> 0") << 0 << 0 << false << true;
    QTest::newRow("5 % -> -5, which the slider clamps") << -5 << 5 << false << true;
}

void TestRoaming::sliderAndZoomTables()
{
    QFETCH(int, position);
    QFETCH(int, percent);
    QFETCH(bool, toPercent);
    QFETCH(bool, toPosition);
    if (toPercent)
        QCOMPARE(KtRoamingFormWidget::zoomPercentForPosition(position), percent);
    if (toPosition)
        QCOMPARE(KtRoamingFormWidget::positionForZoomPercent(percent), position);
}

void TestRoaming::popupLayout_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left: the margin moves right") << true;
}

// The overview's height comes from the available area of 1040. The full screen height of 1080
// would give 140 and not 135.
void TestRoaming::popupLayout()
{
    QFETCH(bool, rightToLeft);
    // Set before the world is built, because the popup's margins are checked as its constructor
    // left them.
    rightToLeftFlag = rightToLeft;
    const auto restore = qScopeGuard([] { rightToLeftFlag = false; });
    RoamingWorld world;
    KtRoamingFormWidget& popup = *world.popup;
    // 250 by 250 / (1920 / 1040).
    QCOMPARE(popup.overview()->size(), QSize(250, 135));
    QCOMPARE(popup.zoomSlider()->value(), 90);
    QCOMPARE(popup.zoomSlider()->maximum(), 140);
    QCOMPARE(popup.percentLabel()->text(), QStringLiteral("100%"));
    QCOMPARE(popup.resetButton()->size(), QSize(31, 28));
    // The column is the third entry in the layout around the overview, so an entry added before it
    // shifts this index.
    QLayout* column = popup.overview()->parentWidget()->layout()->itemAt(2)->layout();
    QCOMPARE(column->contentsMargins(), rightToLeft ? QMargins(0, 0, 22, 0) : QMargins(22, 0, 0, 0));
    // Building the popup zoomed nothing.
    QCOMPARE(world.page()->getZoomValue(), 1.0);
}

void TestRoaming::sliderZoomsTheCurrentPage()
{
    RoamingWorld world;
    // Roaming mode is switched on first, so that the slider's zoom can also be checked on the mode
    // object; in another mode the cast below would give null.
    world.board()->setMode(Q_CANVAS_ENUM::Mode_Roaming);
    world.popup->zoomSlider()->setValue(111);
    QCOMPARE(world.popup->percentLabel()->text(), QStringLiteral("123%"));
    QCOMPARE(world.page()->getZoomValue(), 1.23);
    auto* roaming = qobject_cast<RoamingMode*>(world.board()->getMode());
    QVERIFY(roaming);
    QCOMPARE(roaming->scalueValue(), 1.23);

    // The two ends of the slider: position 0 is 10 % and position 140 is 400 %.
    world.popup->zoomSlider()->setValue(0);
    QCOMPARE(world.page()->getZoomValue(), 0.1);
    world.popup->zoomSlider()->setValue(140);
    QCOMPARE(world.page()->getZoomValue(), 4.0);
}

// The page's zoom may lie between two slider steps. Refreshing must move the slider to the nearest
// lower step without passing that rounded value back to the page.
void TestRoaming::refreshSetsTheSliderWithoutZooming()
{
    RoamingWorld world;
    world.board()->zoomSlide(2.5, world.page());
    // Attached after the zoom above, so only a zoom caused by the refresh would be counted.
    QSignalSpy zoomed(world.board(), &Board::singal_zoomValueChanged);
    world.popup->updateOverview();
    QCOMPARE(world.popup->zoomSlider()->value(), 132);
    // The label follows the slider and not the page: position 132 is 200 + 2 * 20 = 240 %, while
    // the page keeps 2.5. A zoom by the slider would have changed it to 2.4.
    QCOMPARE(world.popup->percentLabel()->text(), QStringLiteral("240%"));
    QCOMPARE(zoomed.count(), 0);
    QCOMPARE(world.page()->getZoomValue(), 2.5);
    // A 1920 x 1080 page: a 248 x 140 picture for the 250 x 135 overview, with the page's size.
    QCOMPARE(world.popup->overview()->picture().size(), QSize(248, 140));
    QCOMPARE(world.popup->overview()->viewRect(), QRect(0, 0, 250, 135));
    QSignalSpy view(world.popup.get(), &KtRoamingFormWidget::changeViewRect);
    // (124, 67) is the centre of the 250 x 135 rectangle in whole pixels, so centring it there
    // leaves it at (0, 0).
    press(world.popup->overview(), QPoint(124, 67));
    QCOMPARE(view.count(), 1);
    // The whole overview in scene units: the page against the 1920 x 1040 available area.
    QCOMPARE(view.at(0).at(0).toRectF(), QRectF(0, 0, 250, 135 * 1080.0 / 1040));
}

// The untouched popup stands at 90, so the case without a change is tested first and the real
// reset from 150 % after it.
void TestRoaming::resetBackTo100()
{
    RoamingWorld world;
    QSignalSpy zoomed(world.board(), &Board::singal_zoomValueChanged);
    // Already at 90: nothing is zoomed.
    world.popup->onZoomReset();
    QCOMPARE(zoomed.count(), 0);
    world.popup->zoomSlider()->setValue(120);
    QCOMPARE(world.page()->getZoomValue(), 1.5);
    world.popup->onZoomReset();
    QCOMPARE(world.popup->zoomSlider()->value(), 90);
    QCOMPARE(world.page()->getZoomValue(), 1.0);
}

// The application has no main window here, hence no board. The slider still updates its label, and
// a refresh leaves the slider where it is and brings no picture.
void TestRoaming::withoutBoardOnlyTheLabel()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    FakeApplication app;
    QWidget owner;
    KtRoamingFormWidget popup(&app, 1, &owner);
    popup.zoomSlider()->setValue(130);
    QCOMPARE(popup.percentLabel()->text(), QStringLiteral("200%"));
    popup.updateOverview();
    QCOMPARE(popup.zoomSlider()->value(), 130);
    QVERIFY(popup.overview()->picture().isNull());
}

void TestRoaming::overviewViewRectangle()
{
    PrimaryScreenOverride primary(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
    KtRoamingThumbnailWidget overview;
    overview.setFixedSize(200, 120);
    QImage page(3840, 2080, QImage::Format_RGB32);
    page.fill(Qt::white);
    // The scene rectangle expected below needs a factor of exactly 2, so neither 3840.4 nor 2079.6
    // cut to 2079 can enter into it.
    overview.setOverview(page, 3840.4, 2079.6);
    QCOMPARE(overview.viewRect(), QRect(0, 0, 200, 120));
    QSignalSpy view(&overview, &KtRoamingThumbnailWidget::changeViewRect);

    press(&overview, QPoint(50, 40));
    QCOMPARE(overview.mouseState(), 1);
    // A press centres the 200 x 120 rectangle on the pointer. Its right edge lies 199 past its
    // left, and half of that is 99 in whole pixels, so x runs from 50 - 99 = -49 to 150; y runs
    // from 40 - 59 = -19 to 100.
    QCOMPARE(overview.viewRect(), QRect(QPoint(-49, -19), QPoint(150, 100)));
    // Scene units: twice the widget's pixels here (3840 / 1920, 2080 / 1040).
    QCOMPARE(view.takeFirst().at(0).toRectF(), QRectF(-98, -38, 400, 240));

    // A drag leaves the widget without being held back.
    moveHeld(&overview, QPoint(400, 300));
    // State 3 is a drag that began with a press on the widget, as opposed to 1 for the press
    // itself, 2 for a held button without a press and 0 after release.
    QCOMPARE(overview.mouseState(), 3);
    QCOMPARE(overview.viewRect(), QRect(QPoint(301, 241), QPoint(500, 360)));
    QCOMPARE(overview.hoverRect(), overview.viewRect());
    // takeFirst removed the signal of the press, so the one left is from the drag.
    QCOMPARE(view.count(), 1);
    release(&overview, QPoint(400, 300));
    QCOMPARE(overview.mouseState(), 0);

    // Held left button without a press here: only the hover rectangle follows.
    const QRect viewBefore = overview.viewRect();
    moveHeld(&overview, QPoint(20, 20));
    QCOMPARE(overview.mouseState(), 2);
    QCOMPARE(overview.viewRect(), viewBefore);
    QVERIFY(overview.hoverRect() != viewBefore);
    // Still only the drag's signal: neither the release nor the hover reported a new view.
    QCOMPARE(view.count(), 1);
}

// A null QRect has its right edge one less than its left. Centred on (50, 40) it runs from 50 to
// 49, so its width stays 0 and it remains null.
void TestRoaming::overviewBeforeAnyPicture()
{
    KtRoamingThumbnailWidget overview;
    overview.setFixedSize(200, 120);
    QSignalSpy view(&overview, &KtRoamingThumbnailWidget::changeViewRect);
    press(&overview, QPoint(50, 40));
    // The null rectangle is centred as it is and gives an empty rectangle.
    QVERIFY(overview.viewRect().isNull());
    // The press emits even without a picture. Only the size is compared; the position is left
    // open.
    const QRectF emitted = view.takeFirst().at(0).toRectF();
    QCOMPARE(emitted.width(), 0.0);
    QCOMPARE(emitted.height(), 0.0);
}

KT_TEST(TestRoaming)
#include "TestRoaming.moc"
