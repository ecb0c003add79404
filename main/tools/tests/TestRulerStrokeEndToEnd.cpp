// The ruler program, started by the running board program in desktop mode: a stroke along it with
// the real pointer adds one line in the pen the board gave it, with one undo step, and the line the
// ruler showed while drawing goes when the board answers that it took it.
#include "pen/DrawingStateMgr.h"
#include "tools/tests/RunningBoard.h"
#include "tools/tests/XTestScreen.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "testsupport/ScreenShots.h"

#include "canvas/ElementStyle.h"
#include "canvas/LineFigureElement.h"

#include "platform/X11ScreenGrab.h"
#include "platform/messages/ToolsType.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

// The ruler's design size at 1920 x 1080; it starts in the middle of the primary screen.
constexpr int kRulerLength = 450;
constexpr int kRulerHeight = 96;

// The pixels of the strip that show the colour.
int pixelsOf(const QColor& colour, const QRect& strip)
{
    const QImage shot = Platform::X11ScreenGrab().grab(strip).toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            count += QColor(shot.pixel(x, y)) == colour ? 1 : 0;
    return count;
}

} // namespace

class TestRulerStrokeEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void strokeAlongTheRulerAddsOneLine();
};

void TestRulerStrokeEndToEnd::strokeAlongTheRulerAddsOneLine()
{
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    screen.watchTopLevelWindows();
    RunningBoard board(0, QRect(0, 0, 1920, 1080));
    Platform::setProgramFolder(KtTests::programDir());
    DrawingStateMgr::instance()->desktop().pen = QPen(QColor(0, 0, 200), 3);
    const int stepsBefore = undoStepsOf(board.board());

    QVERIFY(board.tools->selectTooltoShow(Platform::ToolsType::Ruler));
    QTRY_VERIFY_WITH_TIMEOUT(board.tools->desktopClients().contains(int(Platform::ToolsType::Ruler)), 30000);
    // The board answers the registration with the pen and a hide and a show: until the ruler has
    // taken them all, a show could still lay the ruler over the raised overlay, a press could meet
    // no ruler and a line could take the default pen.
    QTRY_VERIFY_WITH_TIMEOUT(screen.hiddenAndShownAgainByItsProgram(QStringLiteral("ToolRuler")), 30000);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect ruler(available.left() + (available.width() - kRulerLength) / 2,
                      available.top() + (available.height() - kRulerHeight) / 2, kRulerLength, kRulerHeight);
    shootScreenArea(ruler.adjusted(-40, -40, 40, 40), QStringLiteral("ruler_end_to_end.png"));

    // The ruler shows its line on an overlay under it, which lets the pointer through: raised,
    // it shows the line without taking the stroke from the ruler.
    quint64 overlay = 0;
    QTRY_VERIFY_WITH_TIMEOUT((overlay = screen.findOverlayWindow(QStringLiteral("ToolRuler"))) != 0, 10000);
    screen.raise(overlay);

    // Pressed in the ruler's body near its top edge, the line runs along that edge.
    const QPoint from(ruler.left() + 65, ruler.top() + 10);
    const QPoint to(ruler.left() + 165, ruler.top() + 10);
    const QRect strip(from.x() + 10, ruler.top() - 12, 80, 12);
    screen.moveTo(from);
    screen.press();
    for (int i = 1; i <= 10; ++i)
        screen.moveTo(from + (to - from) * i / 10);
    QTRY_VERIFY_WITH_TIMEOUT(pixelsOf(DrawingStateMgr::instance()->desktop().pen.color(), strip) > 0, 10000);
    shootScreenArea(ruler.adjusted(-40, -40, 40, 40), QStringLiteral("ruler_end_to_end_drawing.png"));
    screen.release();

    QTRY_COMPARE_WITH_TIMEOUT(board.elements<LineFigureElement>().size(), 1, 15000);
    LineFigureElement* line = board.elements<LineFigureElement>().first();
    // Along the unturned ruler, as long as the stroke (the board's page is not zoomed).
    QCOMPARE(line->line().dy(), 0.0);
    QVERIFY2(qAbs(line->line().dx() - (to.x() - from.x())) <= 2, qPrintable(QString::number(line->line().dx())));
    QCOMPARE(ElementStyle::lineColor(line), std::optional<QColor>(DrawingStateMgr::instance()->desktop().pen.color()));
    QCOMPARE(ElementStyle::lineWidth(line), std::optional<int>(DrawingStateMgr::instance()->desktop().pen.width()));
    QCOMPARE(undoStepsOf(board.board()), stepsBefore + 1);
    // The board answered "5;": the ruler's own line goes (the release alone leaves it).
    QTRY_COMPARE_WITH_TIMEOUT(pixelsOf(DrawingStateMgr::instance()->desktop().pen.color(), strip), 0, 10000);
    QCOMPARE(board.elements<LineFigureElement>().size(), 1);
}

KT_TEST(TestRulerStrokeEndToEnd)
#include "TestRulerStrokeEndToEnd.moc"
