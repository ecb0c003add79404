// A clip dropped on the running board program's page starts the real media player, which
// registers over the tool link and plays; its Capture button, pressed with the real pointer, puts
// the frame on the page as one picture, and the board's quit command ends the player.
#include "tools/tests/RunningBoard.h"
#include "tools/tests/XTestScreen.h"

#include "KtTestClips.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "testsupport/ScreenShots.h"

#include "canvas/PictureElemnt.h"

#include "platform/ProgramWindows.h"
#include "platform/X11ScreenGrab.h"
#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkPayload.h"

#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

constexpr int kClipWidth = 320;
constexpr int kClipHeight = 240;
// The player registers without a tool type of its own.
constexpr int kPlayerType = 0;
// The capture button is the last but one of the player's control bar, before its close button:
// squares of 38 pixels (a 32-pixel icon and padding) at the bar's right end, the bar the window's
// bottom 40 pixels.
constexpr int kCaptureFromRight = 62;
constexpr int kCaptureFromBottom = 20;
constexpr int kCapturePresses = 3;

bool showsBarsOnScreen(const QRect& area)
{
    return KtTests::showsBarsAmongOthers(
        Platform::X11ScreenGrab().grab(area).toImage().convertToFormat(QImage::Format_RGB32));
}

} // namespace

class TestMediaPlayerEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void droppedClipPlaysAndItsFrameLandsOnThePage();
};

void TestMediaPlayerEndToEnd::droppedClipPlaysAndItsFrameLandsOnThePage()
{
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    screen.watchTopLevelWindows();
    QTemporaryDir clips;
    const QString clip = clips.filePath(QStringLiteral("lesson clip.ogv"));
    const QString problem = KtTests::makeBarsClip(clip, QSize(kClipWidth, kClipHeight), 120);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    RunningBoard board(1, QRect(0, 0, 1920, 1080));
    Platform::setProgramFolder(KtTests::programDir());
    RunningBoard::takePicturesFromBesideTheTools();
    const int picturesBefore = board.elements<PictureElemnt>().size();
    const int stepsBefore = undoStepsOf(board.board());

    // The clip dropped from the file manager onto the page.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(clip)});
    const QPoint at = board.board()->mapFromScene(QPointF(500, 400));
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    board.world.window->onDropEvent(&drop);

    QTRY_VERIFY_WITH_TIMEOUT(board.tools->boardClients().contains(kPlayerType), 30000);
    const QString title = QStringLiteral("lesson clip - VrMediaPlayer");
    // The board answers the registration with a hide and a show: a click before the player has
    // taken both could meet no window.
    QTRY_VERIFY_WITH_TIMEOUT(screen.hiddenAndShownAgainByItsProgram(title), 30000);
    const Platform::ProgramWindow window = Platform::programWindows().findWindow(title);
    QVERIFY2(window != 0, "the player's window was not found by its title");
    QRect area;
    QTRY_VERIFY_WITH_TIMEOUT(!(area = screen.windowGeometry(window)).isEmpty(), 10000);
    // It plays: the bars show in its window (its first media of a fresh home builds GStreamer's
    // plug-in registry first, which is slow on a loaded machine).
    QTRY_VERIFY_WITH_TIMEOUT(showsBarsOnScreen(area), 60000);
    shootScreenArea(area, QStringLiteral("mediaplayer_end_to_end_playing.png"));
    // Its window lies over the place of the drop, on the page, where the class looks.
    const QPoint dropped = board.board()->viewport()->mapToGlobal(at);
    QVERIFY2(area.contains(dropped), qPrintable(QStringLiteral("player at %1,%2 %3x%4, drop at %5,%6")
                                                    .arg(area.x()).arg(area.y()).arg(area.width())
                                                    .arg(area.height()).arg(dropped.x()).arg(dropped.y())));
    shootScreenArea(QRect(0, 0, 1920, 1080), QStringLiteral("mediaplayer_over_the_page.png"));
    QCOMPARE(board.elements<PictureElemnt>().size(), picturesBefore);

    // A capture whose frame has not come within 2 s gives up (a machine too loaded to decode in
    // time): by the end of a wait several times as long, it has ended either way, and the button
    // is pressed again.
    bool landed = false;
    for (int press = 0; press < kCapturePresses && !landed; ++press) {
        screen.click(QPoint(area.right() - kCaptureFromRight, area.bottom() - kCaptureFromBottom));
        landed = QTest::qWaitFor([&] { return board.elements<PictureElemnt>().size() > picturesBefore; }, 15000);
    }
    QVERIFY2(landed, "No press of the player's capture button put its frame on the page.");
    QCOMPARE(board.elements<PictureElemnt>().size(), picturesBefore + 1);
    QCOMPARE(undoStepsOf(board.board()), stepsBefore + 1);
    PictureElemnt* picture = board.elements<PictureElemnt>().last();
    const QImage frame(picture->imageSource());
    QCOMPARE(frame.size(), QSize(kClipWidth, kClipHeight));
    QVERIFY(KtTests::showsBars(frame));

    // The board's quit command ends the player: its link drops and its window goes.
    QVERIFY(board.tools->server()->sendToClient(
        board.tools->boardClients().value(kPlayerType),
        Platform::ToolLink::commandPayload(Platform::ToolLinkCommand::ToTool::Quit)));
    QTRY_VERIFY_WITH_TIMEOUT(!board.tools->boardClients().contains(kPlayerType), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(Platform::programWindows().findWindow(title) == 0, 10000);
}

KT_TEST(TestMediaPlayerEndToEnd)
#include "TestMediaPlayerEndToEnd.moc"
