// The tables tool, started by the running board program in desktop mode and used through the real
// pointer and keyboard: a size picked on the picker opens a table window that takes over the link,
// text typed into a cell stays there, and the board's close command ends the program.
#include "tools/tests/RunningBoard.h"
#include "tools/tests/XTestScreen.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "testsupport/ScreenShots.h"

#include "platform/ProgramWindows.h"
#include "platform/X11ScreenGrab.h"
#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkPayload.h"
#include "platform/messages/ToolsType.h"

#include <QColor>
#include <QImage>
#include <QtTest>

namespace {

constexpr char kProgram[] = "ToolTable";

// The picker's grid inside the creation window (design pixels at 1920 x 1080): its margins, and
// the row of count fields and the button under it.
constexpr int kPickerLeft = 23;
constexpr int kPickerTop = 42;
constexpr int kFieldRowHeight = 25;
constexpr int kFieldRowSpacing = 6;  // the layout's spacing above the field row
constexpr int kBottomMargin = 15;
constexpr int kPickerRows = 6;
constexpr int kPickerColumns = 10;

QImage grabArea(const QRect& area)
{
    return Platform::X11ScreenGrab().grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The dark pixels of a screen area: the text drawn in a white cell.
int darkPixels(const QRect& area)
{
    const QImage shot = grabArea(area);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            count += QColor(shot.pixel(x, y)).lightness() < 100 ? 1 : 0;
    return count;
}

// The pixels of the area that no longer show what `before` showed.
int changedPixels(const QRect& area, const QImage& before)
{
    const QImage now = grabArea(area);
    if (now.size() != before.size())
        return area.width() * area.height();
    int count = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            count += now.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
    return count;
}

} // namespace

class TestTableEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void pickTypeAndClose();
};

void TestTableEndToEnd::pickTypeAndClose()
{
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    screen.watchTopLevelWindows();
    RunningBoard board(0, QRect(0, 0, 1920, 1080));
    Platform::setProgramFolder(KtTests::programDir());
    Platform::IProgramWindows& windows = Platform::programWindows();

    QVERIFY(board.tools->selectTooltoShow(Platform::ToolsType::Table));
    QTRY_COMPARE_WITH_TIMEOUT(board.tools->desktopTableClients().size(), 1, 30000);
    const int creationLink = board.tools->desktopTableClients().first();
    const Platform::ProgramWindow creation = windows.findWindow(QLatin1String(kProgram));
    QVERIFY(creation != 0);
    // The hide and show the board sends after the registration have been obeyed: a hide would end
    // a press.
    QTRY_VERIFY2_WITH_TIMEOUT(screen.mappings(creation).contains(QLatin1Char('W'))
                                  && screen.mappings(creation).endsWith(QLatin1Char('M')),
                              qPrintable(screen.mappings(creation)), 20000);
    const QRect picker = screen.windowGeometry(creation);
    QVERIFY(!picker.isEmpty());
    shootScreenArea(picker.adjusted(-20, -20, 20, 20), QStringLiteral("table_end_to_end_picker.png"));

    // The cell of the second row and third column: a 2 x 3 table.
    const QRect grid(picker.left() + kPickerLeft, picker.top() + kPickerTop, picker.width() - 2 * kPickerLeft,
                     picker.height() - kPickerTop - kBottomMargin - kFieldRowHeight - kFieldRowSpacing);
    screen.click(QPoint(grid.left() + grid.width() * 5 / (2 * kPickerColumns),
                        grid.top() + grid.height() * 3 / (2 * kPickerRows)));
    // "Insert Table" closes the field row on the right.
    screen.click(QPoint(picker.right() - kPickerLeft - 20, picker.bottom() - kBottomMargin - kFieldRowHeight / 2));

    // The creation link ends, the table window's own registers: the board holds that one alone.
    QTRY_VERIFY_WITH_TIMEOUT(board.tools->desktopTableClients().size() == 1
                                 && board.tools->desktopTableClients().first() != creationLink,
                             30000);
    QVERIFY(!screen.isViewable(creation));
    // The table window is taken once it exists: the board hides and shows it again after its
    // registration (checked below), so whether it is viewable flips while this looks.
    Platform::ProgramWindow table = 0;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const Platform::ProgramWindow found = windows.findWindow(QLatin1String(kProgram));
            if (found != 0 && found != creation)
                table = found;
            return table != 0;
        },
        20000));
    // 3 columns of 100 and 2 rows of 30 in their margins, at the creation window's place.
    QRect window;
    QTRY_COMPARE_WITH_TIMEOUT((window = screen.windowGeometry(table)).size(), QSize(360, 130), 20000);
    QCOMPARE(window.topLeft(), picker.topLeft());
    // As for the creation window: the board's hide and show of the new registration obeyed
    // before any press, or the hide would swallow it.
    QTRY_VERIFY2_WITH_TIMEOUT(screen.mappings(table).contains(QLatin1Char('W'))
                                  && screen.mappings(table).endsWith(QLatin1Char('M')),
                              qPrintable(screen.mappings(table)), 20000);
    QVERIFY(screen.isViewable(table));
    QVERIFY(!screen.isViewable(creation));

    // The first cell: 100 x 30 at (30, 40) of the window.
    const QRect cell(window.left() + 30, window.top() + 40, 100, 30);
    const QRect inside = cell.adjusted(5, 5, -5, -5);
    QCOMPARE(darkPixels(inside), 0);
    // The format bar opens with the editor, over the window's title strip (40 px left of and 80 px
    // above the grid's offset mapped through the grid): typing before the editor is there would
    // lose keys.
    const QRect bar(window.left() + 40, window.top() + 5, 120, 20);
    const QImage withoutBar = grabArea(bar);
    // The table program is a sanitised build of its own: on a loaded machine it may take a while
    // to answer each step.
    screen.doubleClick(cell.center());
    QTRY_VERIFY_WITH_TIMEOUT(changedPixels(bar, withoutBar) > bar.width() * bar.height() / 2, 30000);
    QVERIFY(screen.type(QStringLiteral("sum 42")));
    screen.click(cell.center() + QPoint(100, 30));
    QTRY_VERIFY_WITH_TIMEOUT(darkPixels(inside) > 20, 30000);
    // The press elsewhere ended the edit: the bar is gone again.
    QTRY_VERIFY_WITH_TIMEOUT(changedPixels(bar, withoutBar) < bar.width() * bar.height() / 10, 30000);
    shootScreenArea(window.adjusted(-20, -20, 20, 20), QStringLiteral("table_end_to_end_typed.png"));

    // "6;" on the table window's link ends the program.
    const int tableLink = board.tools->desktopTableClients().first();
    QVERIFY(board.tools->server()->sendToClient(
        tableLink, Platform::ToolLink::commandPayload(Platform::ToolLinkCommand::ToTool::Quit)));
    QTRY_VERIFY_WITH_TIMEOUT(board.tools->desktopTableClients().isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!screen.isViewable(table), 10000);
}

KT_TEST(TestTableEndToEnd)
#include "TestTableEndToEnd.moc"
