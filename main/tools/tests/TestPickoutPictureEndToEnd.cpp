// The pick-a-student program, started by the running board program, sends the picture of its
// cards when its snapshot button is pressed (real pointer input), and the board inserts it beside
// the program's window.
#include "tools/tests/RunningBoard.h"
#include "tools/tests/XTestScreen.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "testsupport/ScreenShots.h"

#include "canvas/PictureElemnt.h"

#include "platform/ProgramWindows.h"
#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolsType.h"

#include <QGraphicsItem>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The snapshot button closes the button row under the cards, at the right end of the cards' column
// (the settings panel fills the window's right): where it lies in the window at 1920 x 1080, the
// window's design size.
QPoint snapshotButtonPosition(const QRect& window)
{
    return window.topLeft() + QPoint(252, 338);
}

} // namespace

class TestPickoutPictureEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void snapshotButtonInsertsThePicture();
};

void TestPickoutPictureEndToEnd::snapshotButtonInsertsThePicture()
{
    XTestScreen screen;
    QVERIFY2(screen.available(), "no X display with the XTest extension");
    screen.watchTopLevelWindows();
    RunningBoard board(1, QRect(0, 0, 1920, 1080));
    Platform::setProgramFolder(KtTests::programDir());
    RunningBoard::takePicturesFromBesideTheTools();
    const int picturesBefore = board.elements<PictureElemnt>().size();
    const int stepsBefore = undoStepsOf(board.board());

    QVERIFY(board.tools->selectTooltoShow(Platform::ToolsType::Pickout));
    QTRY_VERIFY_WITH_TIMEOUT(board.tools->boardClients().contains(int(Platform::ToolsType::Pickout)), 30000);
    const Platform::ProgramWindow window = Platform::programWindows().findWindow(QStringLiteral("ToolPickout"));
    QVERIFY2(window != 0, "the tool's window was not found by its title");
    // The board answers the registration with a hide and a show: a click before the tool has
    // taken both could meet no window.
    QTRY_VERIFY_WITH_TIMEOUT(screen.hiddenAndShownAgainByItsProgram(QStringLiteral("ToolPickout")), 30000);
    QRect area;
    QTRY_VERIFY_WITH_TIMEOUT(!(area = screen.windowGeometry(window)).isEmpty(), 10000);
    shootScreenArea(area, QStringLiteral("pickout_end_to_end.png"));

    screen.click(snapshotButtonPosition(area));
    QTRY_COMPARE_WITH_TIMEOUT(board.elements<PictureElemnt>().size(), picturesBefore + 1, 15000);
    QCOMPARE(undoStepsOf(board.board()), stepsBefore + 1);
    // Beside the tool's window, where the teacher sees it, not under it.
    const QGraphicsItem* item = board.elements<PictureElemnt>().last()->graphicsItem();
    const QRect onScreen(board.board()->viewport()->mapToGlobal(board.board()->mapFromScene(item->sceneBoundingRect().topLeft())),
                         board.board()->viewport()->mapToGlobal(board.board()->mapFromScene(item->sceneBoundingRect().bottomRight())));
    QVERIFY(KtTests::windowsSettled());
    shootScreenArea(QRect(0, 0, 1920, 1080), QStringLiteral("pickout_picture_beside_the_window.png"));
    QVERIFY2(!onScreen.intersects(area),
             qPrintable(QStringLiteral("the picture at %1,%2 %3 x %4 lies under the window at %5,%6 %7 x %8")
                            .arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width()).arg(onScreen.height())
                            .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
}

KT_TEST(TestPickoutPictureEndToEnd)
#include "TestPickoutPictureEndToEnd.moc"
