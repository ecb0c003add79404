// The browser and the chart tool, started by the running board program and used through real
// pointer input: the browser's capture added to a new page, and a chart inserted into the current
// page from the chart page's own "Insert" button.
#include "tools/tests/RunningBoard.h"
#include "tools/tests/XTestScreen.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "testsupport/ScreenShots.h"

#include "canvas/PictureElemnt.h"

#include "platform/ProgramWindows.h"
#include "platform/X11ScreenGrab.h"
#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolsType.h"

#include <QColor>
#include <QImage>
#include <QGraphicsItem>
#include <QtTest>

namespace {

QImage grabScreenArea(const QRect& area)
{
    return Platform::X11ScreenGrab().grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The centre of the pixels of `colour` in `area` of the screen; a null point when there are none.
QPoint centreOf(const QRect& area, const QColor& colour)
{
    const QImage shot = grabScreenArea(area);
    qint64 sx = 0, sy = 0, count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (near(shot.pixelColor(x, y), colour)) {
                sx += x;
                sy += y;
                ++count;
            }
    return count ? area.topLeft() + QPoint(int(sx / count), int(sy / count)) : QPoint();
}

// The board in board mode on the whole design screen, its data folder the one the tool programs
// derive from theirs.
struct EndToEndBoard
{
    EndToEndBoard() : board(1, QRect(0, 0, 1920, 1080))
    {
        Platform::setProgramFolder(KtTests::programDir());
        Platform::setFoldersOfApplication(QLatin1String(Platform::ToolLink::kBoardApplicationName));
    }

    // Starts the program of `type`, waits for its registration and for it to have obeyed the hide
    // and show that follow it (a click before could meet no window); its window's place on the screen.
    QRect start(XTestScreen& screen, Platform::ToolsType type, const QString& program)
    {
        if (!board.tools->selectTooltoShow(type))
            return QRect();
        if (!QTest::qWaitFor([&] { return board.tools->boardClients().contains(int(type)); }, 30000))
            return QRect();
        const Platform::ProgramWindow window = Platform::programWindows().findWindow(program);
        if (!window || !QTest::qWaitFor([&] { return screen.hiddenAndShownAgainByItsProgram(program); }, 30000))
            return QRect();
        QRect area;
        (void)QTest::qWaitFor([&] { return !(area = screen.windowGeometry(window)).isEmpty(); }, 10000);
        return area;
    }

    RunningBoard board;
};

} // namespace

class TestBrowserCaptureEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void captureGoesToANewPage();
};

void TestBrowserCaptureEndToEnd::captureGoesToANewPage()
{
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    screen.watchTopLevelWindows();
    screen.moveTo(QPoint(960, 540));
    EndToEndBoard world;
    Board* board = world.board.board();
    const int pagesBefore = board->slides().size();

    const QRect area = world.start(screen, Platform::ToolsType::Browser, QStringLiteral("ToolBrowser"));
    QVERIFY2(!area.isEmpty(), "the browser did not register, was not found by its title or did not obey");
    QCOMPARE(area.size(), QSize(960, 650));
    // The capture button, found by the red of its scissors' handles in the toolbar's row.
    QPoint cut;
    QTRY_VERIFY_WITH_TIMEOUT(!(cut = centreOf(QRect(area.left(), area.top(), area.width(), 120), QColor(0xe0, 0x30, 0x2a))).isNull(),
                             10000);
    const QImage before = grabScreenArea(area);
    screen.click(cut);
    // The capture lies over the window, darker than it.
    const QPoint probe = area.topLeft() + QPoint(480, 400);
    QTRY_VERIFY_WITH_TIMEOUT(grabScreenArea(QRect(probe, QSize(1, 1))).pixelColor(0, 0).lightness()
                                 < before.pixelColor(480, 400).lightness() - 20,
                             10000);

    // A selection from (200, 200) to (500, 400) of the window; its menu opens below its right end,
    // 160 left of it, and "Add to New Page" is its second button.
    const QRect menu(area.topLeft() + QPoint(340, 405), QSize(150, 30));
    const QImage withoutMenu = grabScreenArea(menu);
    screen.drag(area.topLeft() + QPoint(200, 200), area.topLeft() + QPoint(500, 400));
    QTRY_VERIFY_WITH_TIMEOUT(grabScreenArea(menu) != withoutMenu, 10000);
    shootScreenArea(area, QStringLiteral("browser_end_to_end_capture_menu.png"));
    screen.click(menu.topLeft() + QPoint(55, 15));

    QTRY_COMPARE_WITH_TIMEOUT(board->slides().size(), pagesBefore + 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(elementsOf<PictureElemnt>(board->currentSlide()).size(), 1, 15000);
    QCOMPARE(board->slides().indexOf(board->currentSlide()), pagesBefore);
    // Beside the browser, where the teacher sees it, not under the window it was cut from.
    const QRectF onPage = elementsOf<PictureElemnt>(board->currentSlide()).first()->graphicsItem()->sceneBoundingRect();
    const QRect shown(board->viewport()->mapToGlobal(board->mapFromScene(onPage.topLeft())),
                      board->viewport()->mapToGlobal(board->mapFromScene(onPage.bottomRight())));
    QVERIFY2(!shown.intersects(area), qPrintable(QStringLiteral("the picture at %1,%2 %3 x %4 lies under the browser")
                                                     .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
}

class TestChartInsertEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void insertPutsTheChartOnTheCurrentPage();
};

void TestChartInsertEndToEnd::insertPutsTheChartOnTheCurrentPage()
{
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    screen.watchTopLevelWindows();
    EndToEndBoard world;
    Board* board = world.board.board();
    Slide* page = board->currentSlide();
    const int picturesBefore = elementsOf<PictureElemnt>(page).size();

    const QRect area = world.start(screen, Platform::ToolsType::Chart, QStringLiteral("ToolChart"));
    QVERIFY2(!area.isEmpty(), "the chart tool did not register, was not found by its title or did not obey");
    // The page, 800 x 600, under the window's title bar of 26.
    QCOMPARE(area.size(), QSize(800, 626));
    // The page's "Insert" button, 120 x 40 at 16 from the bottom right corner, in its blue once
    // the page has loaded.
    const QPoint insert = area.topLeft() + QPoint(800 - 16 - 60, 626 - 16 - 20);
    QTRY_VERIFY_WITH_TIMEOUT(near(grabScreenArea(QRect(insert + QPoint(-50, 0), QSize(1, 1))).pixelColor(0, 0),
                                  QColor(0x18, 0x74, 0xcd), 8),
                             20000);
    shootScreenArea(area, QStringLiteral("chart_end_to_end.png"));
    screen.click(insert);

    QTRY_COMPARE_WITH_TIMEOUT(elementsOf<PictureElemnt>(board->currentSlide()).size(), picturesBefore + 1, 15000);
    QCOMPARE(board->currentSlide(), page);
}

KT_TEST(TestBrowserCaptureEndToEnd)
KT_TEST(TestChartInsertEndToEnd)
#include "TestWebToolsEndToEnd.moc"
