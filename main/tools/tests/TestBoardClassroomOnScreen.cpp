// The board's classroom windows on a real X server over the running main window: a real click on
// pick-a-student's and on the score board's picture button puts the picture on the current page
// beside the window, selected; a real flick of the timer window slides it on and it comes to rest
// on the desktop; and pictures of pick-a-student and the score board over the board for a person
// to look at.
#include "tools/classroom/ClassroomWindows.h"
#include "tools/tests/InstrumentWindows.h"
#include "tools/timer/KtFormMove.h"
#include "tools/timer/KtTimerSetting.h"

#include "KtTestRegistry.h"
#include "KtTestWaits.h"
#include "XTestScreen.h"
#include "testsupport/ScreenShots.h"

#include "canvas/PictureElemnt.h"

#include "KtChosePeople.h"
#include "KtChosePeopleSetting.h"
#include "KtPhotoManage.h"
#include "KtScoreBoard.h"
#include "KtScoreGroup.h"

#include <QComboBox>
#include <QDesktopWidget>
#include <QRadioButton>
#include <QGuiApplication>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

QPoint centreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// A real click on the window's picture button; the picture is on the page beside the window and on
// the screen, selected, afterwards.
void clickPictureButton(XTestScreen& screen, InstrumentWorld& w, QWidget& window)
{
    auto* button = window.findChild<QToolButton*>(QStringLiteral("screenshotButton"));
    QVERIFY(button);
    screen.click(centreOf(button));
    QTRY_COMPARE_WITH_TIMEOUT(elementsOf<PictureElemnt>(w.page()).size(), 1, KtTests::kWaitMs);
    QGraphicsItem* item = elementsOf<PictureElemnt>(w.page()).first()->graphicsItem();
    QVERIFY(item->isSelected());
    const QRectF onPage = item->sceneBoundingRect();
    const QRect shown(w.onScreen(onPage.topLeft()), w.onScreen(onPage.bottomRight()));
    const QString where = QStringLiteral("at %1,%2 %3 x %4 beside %5,%6 %7 x %8")
                              .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                              .arg(window.x()).arg(window.y()).arg(window.width()).arg(window.height());
    QVERIFY2(!shown.intersects(window.frameGeometry()), qPrintable(where));
    QVERIFY2(QRect(0, 0, 1920, 1080).contains(shown), qPrintable(where));
}

} // namespace

class TestBoardClassroomOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pickStudentPictureOnThePage();
    void scoreBoardPictureOnThePage();
    void flickedTimerSlidesAndStops();
};

void TestBoardClassroomOnScreen::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_board_classroom_windows_screens entry runs it.");
}

void TestBoardClassroomOnScreen::pickStudentPictureOnThePage()
{
    XTestScreen screen;
    QVERIFY(screen.available());
    InstrumentWorld w(true);
    std::unique_ptr<KtChosePeople> window(ClassroomWindows::makePickStudent(w.app()));
    window->moveToScreenCenter();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), KtTests::kWaitMs));
    // A draw of three numbers that has come to rest.
    window->settingsPanel()->numberBox->setCurrentIndex(2);
    window->settingsPanel()->on_setNumber_slot(2);
    window->settingsPanel()->manualRadio->setChecked(true);
    window->settingsPanel()->on_start_slot();
    window->settingsPanel()->on_start_slot();
    shootScreenArea(QRect(window->pos() - QPoint(40, 40), window->size() + QSize(80, 80)), "board_pick_student.png");
    clickPictureButton(screen, w, *window);
}

void TestBoardClassroomOnScreen::scoreBoardPictureOnThePage()
{
    XTestScreen screen;
    QVERIFY(screen.available());
    InstrumentWorld w(true);
    std::unique_ptr<KtScoreBoard> window(ClassroomWindows::makeScoreBoard(w.app()));
    window->moveToScreenCenter();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), KtTests::kWaitMs));
    for (int points = 0; points < 4; ++points)
        window->groups().at(points % 3)->addHeadPicture();
    shootScreenArea(QRect(window->pos() - QPoint(40, 40), window->size() + QSize(80, 80)), "board_score_board.png");
    clickPictureButton(screen, w, *window);
}

void TestBoardClassroomOnScreen::flickedTimerSlidesAndStops()
{
    XTestScreen screen;
    QVERIFY(screen.available());
    KtTimerSetting window;
    KtFormMove mover(&window);
    window.move(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs));
    const QPoint start = window.pos();
    // The window's frame, beside its buttons and digits.
    const QPoint grip = window.mapToGlobal(QPoint(6, 6));

    screen.queueFlick(grip, grip + QPoint(160, 40));

    QTRY_VERIFY_WITH_TIMEOUT(mover.isSliding(), KtTests::kWaitMs);
    // About three seconds of sliding, slowing down until it stops.
    QTRY_VERIFY_WITH_TIMEOUT(!mover.isSliding(), 4 * KtTests::kWaitMs);
    // It slid on past where the pointer let it go, and stopped on the desktop.
    const QRect desktop = QApplication::desktop()->geometry();
    const QString at = QStringLiteral("at %1,%2").arg(window.x()).arg(window.y());
    QVERIFY2(window.pos() != start && window.pos() != start + QPoint(160, 40), qPrintable(at));
    QVERIFY2(desktop.contains(window.geometry()), qPrintable(at));
}

KT_TEST(TestBoardClassroomOnScreen)
#include "TestBoardClassroomOnScreen.moc"
