// The score board: a group's points and pictures, the groups, the head chooser, the first place,
// the floating button and the board's show and hide around it, and the picture for the board.
#include "KtTestRegistry.h"

#include "KtScoreBoard.h"
#include "KtScoreGroup.h"
#include "KtScoreHead.h"
#include "ScoreBoardFiles.h"
#include "ToolPictureHandOver.h"
#include "ToolProcess.h"
#include "ToolScoreBoardProgram.h"
#include "ToolScreen.h"
#include "buoyButton.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Delivers the event straight to the widget and returns once it is handled. held is the state
// after the event, so a left release passes NoButton there, while a move passes NoButton as button
// and the dragging button in held.
void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Adds the points one at a time, so that the group passes through each layout change on the way.
void addPoints(KtScoreGroup& group, int points)
{
    for (int i = 0; i < points; ++i)
        group.addHeadPicture();
}

// Counts the pictures in the grid, not the points; the two part once the score goes above twenty.
int shownPictures(const KtScoreGroup& group)
{
    return group.grid()->count();
}

} // namespace

// Qt Test runs initTestCase() first, then the other slots, and those with a _data partner once for
// each row. The tests that expect fixed pixel sizes or places set a ToolScreen::Override before
// they make their widgets, so that the real screen does not decide the result.
class TestScoreBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eleventhPointShrinksThePictures();
    void atMostTwentyPictures();
    void removingAtZeroDoesNothing();
    void clearingStartsTheColumnAgain();
    void headPictureRedrawsAtEachGroupsSize();
    void groupsStayBetweenOneAndTen();
    void chooserOrder();
    void firstPlacement_data();
    void firstPlacement();
    void floatingButtonClick();
    void floatingButtonSize_data();
    void floatingButtonSize();
    void hideAndShowRememberTheFloatingButton();
    void restoringStaysOnTheAvailableArea();
    void pictureGoesToTheBoardsTempFolder();
};

void TestScoreBoard::initTestCase()
{
    // Comes before the first group or board is made, as in the program itself.
    installToolScoreBoard();
    // Head pictures beside the test program, as the program finds them beside itself.
    for (int n = 1; n <= ScoreBoardFiles::kHeadPictureCount; ++n) {
        const QString path = ScoreBoardFiles::headPicture(n);
        // mkpath() also succeeds when the folder is already there, so a repeated run passes.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QImage picture(40, 40, QImage::Format_ARGB32);
        // The hues run from 11 to 352, below the limit of 359, so each picture has its own plain
        // colour and one pixel is enough to tell which picture was drawn.
        picture.fill(QColor::fromHsv(n * 11, 200, 220));
        QVERIFY(picture.save(path));
    }
}

// Ten pictures fill the first column at 35 pixels. The eleventh opens the second column at row 0,
// column 1 and takes all of them down to 25 with wider spacing; going back to ten must undo both.
void TestScoreBoard::eleventhPointShrinksThePictures()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtScoreGroup group(1, ScoreBoardFiles::headPicture(1));
    addPoints(group, 10);
    QCOMPARE(group.pictureAt(9)->size(), QSize(35, 35));
    QCOMPARE(group.grid()->verticalSpacing(), 2);
    group.addHeadPicture();
    QCOMPARE(group.score(), 11);
    for (int i : {0, 9, 10})
        QCOMPARE(group.pictureAt(i)->size(), QSize(25, 25));
    QCOMPARE(group.grid()->verticalSpacing(), 14);
    QCOMPARE(group.grid()->itemAtPosition(0, 1)->widget(), group.pictureAt(10));
    group.delHeadPicture();
    QCOMPARE(shownPictures(group), 10);
    QCOMPARE(group.pictureAt(0)->size(), QSize(35, 35));
    // The label's size alone would not show that the picture in it was drawn again at the larger
    // size.
    QCOMPARE(group.pictureAt(0)->pixmap(Qt::ReturnByValue).size(), QSize(35, 35));
    QCOMPARE(group.grid()->verticalSpacing(), 2);
}

void TestScoreBoard::atMostTwentyPictures()
{
    KtScoreGroup group(1, ScoreBoardFiles::headPicture(1));
    // The 21st point counts but gets no picture. The first removal therefore only lowers the score
    // to 20, and the second is the first to take a picture away.
    addPoints(group, 21);
    QCOMPARE(shownPictures(group), 20);
    QCOMPARE(group.scoreText(), QStringLiteral("21"));
    group.delHeadPicture();
    QCOMPARE(shownPictures(group), 20);
    QCOMPARE(group.scoreText(), QStringLiteral("20"));
    group.delHeadPicture();
    QCOMPARE(shownPictures(group), 19);
}

void TestScoreBoard::removingAtZeroDoesNothing()
{
    KtScoreGroup group(1, ScoreBoardFiles::headPicture(1));
    QSignalSpy changed(&group, &KtScoreGroup::on_hideScoreHead_signal);
    group.delHeadPicture();
    QCOMPARE(group.score(), 0);
    QCOMPARE(changed.count(), 0);
    // The added point shows that the spy does hear the signal, so the count of 0 above means that
    // the refused removal emitted nothing.
    group.addHeadPicture();
    QCOMPARE(changed.count(), 1);
}

void TestScoreBoard::clearingStartsTheColumnAgain()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtScoreGroup group(1, ScoreBoardFiles::headPicture(1));
    // Fifteen points leave the group in its two-column state with small pictures. After clearing,
    // the next picture must be back at row 0, column 0 and at the large size.
    addPoints(group, 15);
    group.clearPictures();
    QCOMPARE(shownPictures(group), 0);
    QCOMPARE(group.scoreText(), QStringLiteral("0"));
    QCOMPARE(group.grid()->verticalSpacing(), 2);
    group.addHeadPicture();
    QCOMPARE(group.grid()->itemAtPosition(0, 0)->widget()->size(), QSize(35, 35));
}

void TestScoreBoard::headPictureRedrawsAtEachGroupsSize()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    KtScoreBoard board;
    // Three points keep the first group at the large size and twelve put the second at the small
    // one, so a single change of picture has to be drawn at both sizes.
    addPoints(*board.groups().at(0), 3);
    addPoints(*board.groups().at(1), 12);
    board.headChooser()->show();
    const QString seventh = ScoreBoardFiles::headPicture(7);
    const QImage expected = QImage(seventh).convertToFormat(QImage::Format_ARGB32);
    board.on_setHeadPicture_slot(seventh);
    const QImage small = board.groups().at(1)->pictureAt(0)->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(small.size(), QSize(25, 25));
    // Compares the middle of the 25 pixel picture with the middle of the 40 pixel file; the plain
    // fill makes scaling harmless to the colour.
    QCOMPARE(small.pixelColor(12, 12), expected.pixelColor(20, 20));
    QCOMPARE(board.groups().at(0)->pictureAt(2)->pixmap(Qt::ReturnByValue).size(), QSize(35, 35));
    QCOMPARE(board.headPicture(), seventh);
    // A group added later must take the picture chosen now, not the one the board began with.
    board.on_addGroup_slot();
    QCOMPARE(board.groups().last()->picturePath(), seventh);
}

void TestScoreBoard::groupsStayBetweenOneAndTen()
{
    KtScoreBoard board;
    QCOMPARE(board.groups().size(), 5);
    addPoints(*board.groups().at(0), 4);
    // Five groups and eight more would make 13, but the board stops at ten.
    for (int i = 0; i < 8; ++i)
        board.on_addGroup_slot();
    QCOMPARE(board.groups().size(), 10);
    QCOMPARE(board.groups().last()->groupNumber(), 10);
    // Twelve removals from ten groups stop at one. The groups go from the end, so the first is
    // left with its 4 points.
    for (int i = 0; i < 12; ++i)
        board.on_delGroup_slot();
    QCOMPARE(board.groups().size(), 1);
    QCOMPARE(board.groups().first()->score(), 4);
    // The second group was removed before; the new one takes its number but starts without points.
    board.on_addGroup_slot();
    QCOMPARE(board.groups().last()->score(), 0);
    QCOMPARE(board.groups().last()->groupNumber(), 2);
}

void TestScoreBoard::chooserOrder()
{
    KtScoreHead chooser;
    // The first and last rows are enough to pin both the column order and the row count, 4 x 8 =
    // 32.
    const int first[] = {4, 1, 2, 3};
    const int last[] = {32, 29, 30, 31};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(chooser.pathAt(0, column), ScoreBoardFiles::headPicture(first[column]));
        QCOMPARE(chooser.pathAt(7, column), ScoreBoardFiles::headPicture(last[column]));
    }
    // Row 8 lies past the last row, where the grid has no item.
    QVERIFY(chooser.pathAt(8, 0).isEmpty());
}

void TestScoreBoard::firstPlacement_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("place");
    // The places fit a centred window of 350 x 581: (1920 - 350) / 2 = 785, and (1080 - 581) / 2 =
    // 249 rounded down. On the screen of twice the size, 700 x 1162 gives 1570 and 499.
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QPoint(785, 249);
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << QPoint(1570, 499);
}

void TestScoreBoard::firstPlacement()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, place);
    ToolScreen::Override fixed(screen);
    KtScoreBoard board;
    board.placeOnCursorScreen();
    QCOMPARE(board.pos(), place);
    // The second placing must centre the size the window has now, not the one it was built with.
    board.resize(400, 600);
    board.placeOnCursorScreen();
    QCOMPARE(board.pos(), QPoint(screen.left() + (screen.width() - 400) / 2, screen.top() + (screen.height() - 600) / 2));
}

void TestScoreBoard::floatingButtonClick()
{
    buoyButton button(QStringLiteral(":/images/scoreboard.svg"), Qt::red);
    button.move(200, 200);
    QSignalSpy clicked(&button, &buoyButton::on_buoyshow_signal);
    // A press and a release with no move between them count as a click.
    sendMouse(button, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(button, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);
    sendMouse(button, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    // One pixel of movement is already a drag: the button goes from 200 to 201, and the release
    // that follows must not count as a click.
    sendMouse(button, QEvent::MouseMove, QPoint(11, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(button, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(button.pos(), QPoint(201, 200));
    QCOMPARE(clicked.count(), 1);
    // A right button starts no drag; its release still counts where the button stands.
    sendMouse(button, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    sendMouse(button, QEvent::MouseMove, QPoint(40, 40), Qt::NoButton, Qt::RightButton);
    sendMouse(button, QEvent::MouseButtonRelease, QPoint(40, 40), Qt::RightButton, Qt::NoButton);
    QCOMPARE(button.pos(), QPoint(201, 200));
    QCOMPARE(clicked.count(), 1);
}

void TestScoreBoard::floatingButtonSize_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("side");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 54;
    // On the smaller screen the side stays at 54; plain scaling by 768 / 1080 would give about 38.
    QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << 54;
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << 108;
}

void TestScoreBoard::floatingButtonSize()
{
    QFETCH(QRect, screen);
    QFETCH(int, side);
    ToolScreen::Override fixed(screen);
    buoyButton button(QStringLiteral(":/images/scoreboard.svg"), QColor(224, 153, 94));
    QCOMPARE(button.size(), QSize(side, side));
    const QImage painted = button.grab().toImage();
    QCOMPARE(painted.pixelColor(side / 2, 2), QColor(224, 153, 94));  // the fill under the icon's margin
}

// At most one of the window and its floating button is to be seen. Packet "2;" hides whichever it
// is and "1;" brings that same one back, so the test goes through the pair twice, once with the
// button showing and once with the window.
void TestScoreBoard::hideAndShowRememberTheFloatingButton()
{
    KtScoreBoard board;
    board.show();
    board.on_buoyhide_slot();
    QVERIFY(!board.isVisible());
    QVERIFY(board.floatButton()->isVisible());
    board.onReceivePacket_Slot("2;");
    QVERIFY(!board.floatButton()->isVisible());
    QVERIFY(!board.isVisible());
    board.onReceivePacket_Slot("1;");
    QVERIFY(board.floatButton()->isVisible());
    QVERIFY(!board.isVisible());
    board.on_buoyshow_slot();
    QVERIFY(board.isVisible());
    QVERIFY(!board.floatButton()->isVisible());
    // The open chooser must go away together with the board.
    board.headChooser()->show();
    board.onReceivePacket_Slot("2;");
    QVERIFY(!board.headChooser()->isVisible());
    board.onReceivePacket_Slot("1;");
    QVERIFY(board.isVisible());
    // The drawing tools' commands leave the window as it is.
    const int groups = board.groups().size();
    board.onReceivePacket_Slot("3;9");
    board.onReceivePacket_Slot("5;");
    QVERIFY(board.isVisible());
    QCOMPARE(board.groups().size(), groups);
}

void TestScoreBoard::restoringStaysOnTheAvailableArea()
{
    // The available area is 40 pixels shorter than the screen, so the test can tell which of the
    // two limits the window.
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080), 96, QRect(0, 0, 1920, 1040));
    KtScoreBoard board;
    board.resize(350, 581);
    board.on_buoyhide_slot();
    // From (1800, 900) a window of 350 x 581 would reach to 2150 and 1481. It is pulled back to
    // the corner of the available area, at (1570, 459).
    board.floatButton()->move(1800, 900);
    board.on_buoyshow_slot();
    QCOMPARE(board.pos(), QPoint(1920 - 350, 1040 - 581));
}

void TestScoreBoard::pictureGoesToTheBoardsTempFolder()
{
    ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    QVERIFY(ToolProcess::setBoardApplicationName(QStringLiteral("Sprel Pro V2")));
    KtScoreBoard board;
    board.resize(350, 581);
    const QDir temp(ToolProcess::boardCacheFolder() + QLatin1String(ToolPictureHandOver::kTempFolder));
    // The folder may hold pictures from earlier runs, so the new one is found by comparing the
    // lists from before and after.
    const QStringList before = temp.entryList({QStringLiteral("*.png")});
    board.on_screenshot_slot();
    const QStringList after = temp.entryList({QStringLiteral("*.png")});
    QCOMPARE(after.size(), before.size() + 1);
    QString name;
    for (const QString& file : after)
        if (!before.contains(file))
            name = file;
    // That is 36 characters and the four of ".png".
    QCOMPARE(name.size(), 40);
    const QImage picture(temp.filePath(name));
    // The picture is 70 rows shorter than the window: 581 - 70 = 511.
    QCOMPARE(picture.size(), QSize(350, 581 - 70));
    QVERIFY(picture.hasAlphaChannel());
}

// The Q_OBJECT class is declared in a source file, so its generated moc code has to be included
// here as well.
KT_TEST(TestScoreBoard)
#include "TestScoreBoard.moc"
