// The rectangle capture overlay and its menu: selecting, moving, resizing, the menu's place, every
// way out, and the modal-dialog flag on each of them.
#include "core/ProgramFlags.h"
#include "widget/KtCaptureMenu.h"
#include "widget/KtScreenCapture.h"
#include "widget/KtTimeMsgBox.h"

#include "utils/tests/DesignScreen.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"

#include "platform/FakeScreenGrab.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace KitTest;

// Lets menuKinds carry its expected clicks in a QList<int> column. The macro specialises a Qt
// template, so it stands outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// The overlay with the save dialog answered by the test.
class AnsweredCapture : public KtScreenCapture
{
public:
    // Stays null until a test sets it, which the overlay takes as a cancelled dialog. The counter
    // beside it shows that the overlay did ask.
    QString answer;
    int asked = 0;

protected:
    // Replaces the question to the user, so a save runs through without a dialog waiting for
    // input.
    QString chooseSaveFile() override
    {
        ++asked;
        return answer;
    }
};

// Uses isVisibleTo() because the menu is not shown when it is examined, and isVisible() would be
// false for all its buttons. The result comes in child order, not in the order on screen, so the
// caller sorts it.
QList<QToolButton*> visibleButtons(KtCaptureMenu& menu)
{
    QList<QToolButton*> buttons;
    for (QToolButton* button : menu.findChildren<QToolButton*>())
        if (button->isVisibleTo(&menu))
            buttons.append(button);
    return buttons;
}

// Loads the fake desktop of the screen and shows the overlay.
void load(KtScreenCapture& overlay, const Platform::FakeScreenGrab& desktop, const QRect& screen)
{
    // grab() is not const although the helper takes a const reference; the desktops passed in are
    // themselves not const, which keeps the cast valid. The picture is handed over before show(),
    // so the overlay has its background from the first paint.
    overlay.onloadBackgroundPixmap(const_cast<Platform::FakeScreenGrab&>(desktop).grab(screen));
    overlay.show();
}

// grab() renders the widget at once, without waiting for the event loop, and the picture is thrown
// away. The tests read displayedSelection() after such a paint.
void paint(QWidget& widget)
{
    widget.grab();
}

// A first selection from a to b, painted.
void select(KtScreenCapture& overlay, const QPoint& a, const QPoint& b)
{
    // The move is sent with the button held and the release comes at the same point b. With a
    // equal to b this is a plain click, which one row uses for a 1 x 1 selection.
    press(&overlay, a);
    moveHeld(&overlay, b);
    release(&overlay, b);
    paint(overlay);
}

// Paints twice, once while the button is still down and once after the release, so the rectangle
// has to survive both. Needs a selection made by select(); whether it moves, resizes or does
// nothing depends on where "from" lies.
void drag(KtScreenCapture& overlay, const QPoint& from, const QPoint& to)
{
    press(&overlay, from);
    moveHeld(&overlay, to);
    paint(overlay);
    release(&overlay, to);
    paint(overlay);
}

} // namespace

// Most tests here set a DesignScreen, load a fake desktop into a fresh overlay, make a first
// selection and then act on it. The state numbers they check are 2 after a selection, 4 after a
// move, 6 after a resize and 0 once a picture has been delivered.
class TestScreenCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void menuKinds_data();
    void menuKinds();
    void sizeLabelText_data();
    void sizeLabelText();
    void firstSelectionAndMenuPlace_data();
    void firstSelectionAndMenuPlace();
    void resizeKeepsTheMinimumSize_data();
    void resizeKeepsTheMinimumSize();
    void moveStaysInsideAndKeepsSize();
    void pressOutsideChangesNothing();
    void everyWayOutClearsTheModalFlag_data();
    void everyWayOutClearsTheModalFlag();
    void saveToFile();
};

void TestScreenCapture::initTestCase()
{
    // QSignalSpy stores signal arguments through the metatype system, so the enum must be
    // registered by name before the first spy on the menu or the overlay is created.
    qRegisterMetaType<MenuClickedType>("MenuClickedType");
}

void TestScreenCapture::cleanup()
{
    // Runs after each data row too, even a failed one. QVERIFY and QCOMPARE return early, which
    // could leave this global flag set, or the shared message box visible, for the next test.
    modalDialogOpen = false;
    KtTimeMsgBox::instance()->hide();
}

void TestScreenCapture::menuKinds_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");   // empty: no fixed size
    QTest::addColumn<QList<int>>("emitted");   // by the visible buttons, left to right

    const QRect hd(0, 0, 1920, 1080);
    QTest::newRow("kind 0: four buttons") << hd << 0 << QSize(150, 30) << QList<int>{0, 1, 2, 3};
    QTest::newRow("kind 1: current page and cancel") << hd << 1 << QSize(70, 30) << QList<int>{0, 3};
    QTest::newRow("kind 2: current page and cancel") << hd << 2 << QSize(70, 30) << QList<int>{0, 3};
    // A default QSize is invalid (-1 x -1), which the test reads as "no fixed size" and turns into
    // QWIDGETSIZE_MAX, the maximum a QWidget has when none was set.
    QTest::newRow("kind 5: four, sized by the layout") << hd << 5 << QSize() << QList<int>{0, 1, 2, 3};
    // Twice the design screen in both directions, so 150 x 30 becomes 300 x 60.
    QTest::newRow("kind 0 at 3840 x 2160") << QRect(0, 0, 3840, 2160) << 0 << QSize(300, 60) << QList<int>{0, 1, 2, 3};
}

void TestScreenCapture::menuKinds()
{
    QFETCH(QRect, screen);
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(QList<int>, emitted);
    DesignScreen guard(screen);
    QWidget owner;
    KtCaptureMenu menu(kind, &owner);
    QVERIFY(!menu.isWindow());
    const QSize fixed = size.isValid() ? size : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QCOMPARE(menu.maximumSize(), fixed);

    QList<QToolButton*> buttons = visibleButtons(menu);
    // The position in the layout stands for left to right, the order in which the "emitted" column
    // lists the clicks.
    std::sort(buttons.begin(), buttons.end(), [&](QToolButton* a, QToolButton* b) {
        return menu.layout()->indexOf(a) < menu.layout()->indexOf(b);
    });
    QSignalSpy clicks(&menu, &KtCaptureMenu::signal_CaptureMenuClicked);
    QList<int> got;
    for (QToolButton* button : buttons) {
        // Integer division: 1920 gives 1 and 3840 gives 2. The formula fits whole multiples of the
        // design width only; a 2560 row would get 1 here.
        QCOMPARE(button->size(), QSize(32, 32) * (screen.width() / 1920));
        button->click();
        // takeFirst() removes the record again, so the next button's click is read from a fresh
        // spy and not from an earlier signal.
        got.append(clicks.takeFirst().at(0).value<MenuClickedType>());
    }
    QCOMPARE(got, emitted);
}

// Each number is right-aligned to four characters around " X ": 640 gets one blank, 5 gets three
// and 1920 none.
void TestScreenCapture::sizeLabelText_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("640 x 480") << QSize(640, 480) << " 640 X  480";
    QTest::newRow("1920 x 1080: no blanks") << QSize(1920, 1080) << "1920 X 1080";
    QTest::newRow("5 x 7: three blanks each") << QSize(5, 7) << "   5 X    7";
}

void TestScreenCapture::sizeLabelText()
{
    QFETCH(QSize, size);
    QTEST(KtScreenCapture::sizeLabelText(size), "text");
}

void TestScreenCapture::firstSelectionAndMenuPlace_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QPoint>("menu");

    // Dragged from the bottom-right corner to the top-left, so this row also checks that the
    // corners are put in order. The menu's x is the right edge less 160 (300 - 160 = 140), its y
    // the bottom edge plus 5.
    QTest::newRow("menu under the selection, right-aligned")
        << QPoint(300, 250) << QPoint(100, 100) << QRect(QPoint(100, 100), QPoint(300, 250)) << QPoint(140, 255);
    // Under the selection the menu would start at 1060 + 5 = 1065, with just 15 of the 1080 rows
    // left. It goes inside instead, at 1060 - 35 = 1025.
    QTest::newRow("near the bottom: inside, above the bottom edge")
        << QPoint(400, 900) << QPoint(700, 1060) << QRect(QPoint(400, 900), QPoint(700, 1060)) << QPoint(540, 1025);
    // 120 - 160 would be -40, left of the screen, so x is held at 5.
    QTest::newRow("right edge not past the menu: at x 5")
        << QPoint(20, 20) << QPoint(120, 80) << QRect(QPoint(20, 20), QPoint(120, 80)) << QPoint(5, 85);
    QTest::newRow("a click makes a 1 x 1 selection")
        << QPoint(500, 500) << QPoint(500, 500) << QRect(500, 500, 1, 1) << QPoint(340, 505);
}

void TestScreenCapture::firstSelectionAndMenuPlace()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, selection);
    QFETCH(QPoint, menu);
    // A screen that does not start at 0,0. The overlay's geometry is in desktop coordinates, while
    // mouse points, selection and menu place count from the overlay's own corner; the colour check
    // below therefore adds screen.topLeft().
    const QRect screen(1920, 0, 1920, 1080);
    DesignScreen guard(screen);
    Platform::FakeScreenGrab desktop;
    KtScreenCapture overlay;
    load(overlay, desktop, screen);
    QCOMPARE(overlay.geometry(), screen);
    QVERIFY(modalDialogOpen);
    // The overlay covers the screen through its geometry, not through the full-screen window
    // state.
    QVERIFY(!overlay.isFullScreen());

    select(overlay, from, to);
    QCOMPARE(overlay.state(), 2);
    QCOMPARE(overlay.displayedSelection(), selection);
    QCOMPARE(overlay.menu()->pos(), menu);
    QVERIFY(overlay.menu()->isVisible());
    // The selected picture is the desktop under the selection, in the screen's own coordinates.
    const QImage picked = overlay.selectedPixmap().toImage();
    QCOMPARE(picked.size(), selection.size());
    QCOMPARE(picked.pixelColor(0, 0), desktop.colourAt(screen.topLeft() + selection.topLeft()));
}

void TestScreenCapture::resizeKeepsTheMinimumSize_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("handle");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("selection");

    const QRect hd(0, 0, 1920, 1080);
    // The pointer at 390 would leave 11 columns. The edge stops at 341 instead, and 341 to 400 is
    // 60 columns, since QRect counts both end points.
    QTest::newRow("left edge stops 60 short of the right") << hd << QPoint(100, 200) << QPoint(390, 200)
                                                           << QRect(QPoint(341, 100), QPoint(400, 300));
    QTest::newRow("bottom edge follows freely down") << hd << QPoint(250, 300) << QPoint(250, 500)
                                                     << QRect(QPoint(100, 100), QPoint(400, 500));
    // The pointer ends beyond the fixed corner at 100,100. The rectangle does not flip over; it
    // stays at 100 to 159, which is 60 each way.
    QTest::newRow("bottom-right corner stops in both directions")
        << hd << QPoint(400, 300) << QPoint(90, 95) << QRect(QPoint(100, 100), QPoint(159, 159));
    QTest::newRow("top edge: x of the pointer is ignored") << hd << QPoint(250, 100) << QPoint(900, 40)
                                                           << QRect(QPoint(100, 40), QPoint(400, 300));
    // The minimum scales with the screen, 60 x 2 = 120, so the left edge stops at 281. The pointer
    // positions are not scaled.
    QTest::newRow("3840 x 2160: 120 short") << QRect(0, 0, 3840, 2160) << QPoint(100, 200) << QPoint(390, 200)
                                            << QRect(QPoint(281, 100), QPoint(400, 300));
}

void TestScreenCapture::resizeKeepsTheMinimumSize()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, handle);
    QFETCH(QPoint, to);
    DesignScreen guard(screen);
    Platform::FakeScreenGrab desktop;
    KtScreenCapture overlay;
    load(overlay, desktop, screen);
    // The handles in the table lie on the edges of this rectangle, for example 100,200 on its left
    // edge. Changing it means changing the rows as well.
    select(overlay, QPoint(100, 100), QPoint(400, 300));
    drag(overlay, handle, to);
    QCOMPARE(overlay.state(), 6);
    QTEST(overlay.displayedSelection(), "selection");
    // The resized rectangle is now the selection: a further paint keeps it.
    paint(overlay);
    QTEST(overlay.displayedSelection(), "selection");
}

void TestScreenCapture::moveStaysInsideAndKeepsSize()
{
    const QRect screen(0, 0, 1920, 1080);
    DesignScreen guard(screen);
    Platform::FakeScreenGrab desktop;
    KtScreenCapture overlay;
    load(overlay, desktop, screen);
    select(overlay, QPoint(100, 100), QPoint(400, 300));

    // The pointer moves by -200 in both directions, which would put the corner at -100,-100. It is
    // held at 0,0 and the size stays 301 x 201.
    drag(overlay, QPoint(200, 200), QPoint(0, 0));
    QCOMPARE(overlay.state(), 4);
    QCOMPARE(overlay.displayedSelection(), QRect(0, 0, 301, 201));
    // Starts inside the rectangle as the first drag left it, and each later drag depends on the
    // one before in the same way. Far past the screen, the right and bottom edges stop at 1919 and
    // 1079, so the corner is 1919 - 300 = 1619 and 1079 - 200 = 879.
    drag(overlay, QPoint(100, 100), QPoint(3000, 3000));
    QCOMPARE(overlay.displayedSelection(), QRect(QPoint(1619, 879), QPoint(1919, 1079)));
    // Away from the borders the rectangle follows the pointer exactly: -100 and -50 take 1619,879
    // to 1519,829.
    drag(overlay, QPoint(1700, 900), QPoint(1600, 850));
    QCOMPARE(overlay.displayedSelection(), QRect(QPoint(1519, 829), QPoint(1819, 1029)));
}

void TestScreenCapture::pressOutsideChangesNothing()
{
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    Platform::FakeScreenGrab desktop;
    KtScreenCapture overlay;
    load(overlay, desktop, QRect(0, 0, 1920, 1080));
    select(overlay, QPoint(100, 100), QPoint(400, 300));
    // Begins well outside the selection, which ends at 400,300. It neither starts a new selection
    // nor moves the old one, and the state stays 2.
    drag(overlay, QPoint(900, 900), QPoint(1000, 1000));
    QCOMPARE(overlay.state(), 2);
    QCOMPARE(overlay.displayedSelection(), QRect(QPoint(100, 100), QPoint(400, 300)));
}

void TestScreenCapture::everyWayOutClearsTheModalFlag_data()
{
    // The texts are matched by the test body. For the "menu" rows the last character is the
    // MenuClickedType to send, so it has to be a single digit.
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("signalled");   // -1: no signal
    QTest::newRow("double click") << "double click" << 0;
    QTest::newRow("menu: new page") << "menu 1" << 1;
    QTest::newRow("menu: cancel") << "menu 3" << 3;
    QTest::newRow("Escape") << "escape" << -1;
    QTest::newRow("exit button before a selection") << "exit" << -1;
    QTest::newRow("closed by the window manager") << "close" << -1;
}

void TestScreenCapture::everyWayOutClearsTheModalFlag()
{
    QFETCH(QString, way);
    QFETCH(int, signalled);
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    Platform::FakeScreenGrab desktop;
    KtScreenCapture overlay;
    QSignalSpy finished(&overlay, &KtScreenCapture::signal_finishPixmap);
    load(overlay, desktop, QRect(0, 0, 1920, 1080));
    QVERIFY(modalDialogOpen);
    // The clipboard is shared by all rows. Without this, a picture copied by an earlier row would
    // fail the null check for the ways that deliver nothing.
    QApplication::clipboard()->clear();
    if (way != "exit")
        select(overlay, QPoint(10, 20), QPoint(59, 49));

    // The exit button is looked up among the overlay's direct children, which leaves out the tool
    // buttons nested in the menu.
    if (way == "double click")
        sendMouse(&overlay, QEvent::MouseButtonDblClick, QPoint(30, 30), Qt::LeftButton, Qt::LeftButton);
    else if (way.startsWith("menu"))
        overlay.onCaptureMenuClicked(MenuClickedType(way.right(1).toInt()));
    else if (way == "escape")
        QTest::keyClick(&overlay, Qt::Key_Escape);
    else if (way == "exit")
        overlay.findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)->click();
    else
        overlay.close();

    QVERIFY(!overlay.isVisible());
    QVERIFY(!overlay.menu()->isVisible());
    QVERIFY(!modalDialogOpen);
    QCOMPARE(finished.count(), signalled < 0 ? 0 : 1);
    // These ways deliver nothing, so the clipboard must still be empty. The return also keeps
    // finished.at(0) below from reading an empty list.
    if (signalled < 0) {
        QVERIFY(QApplication::clipboard()->pixmap().isNull());
        return;
    }
    QCOMPARE(finished.at(0).at(1).value<MenuClickedType>(), MenuClickedType(signalled));
    const QPixmap picture = finished.at(0).at(0).value<QPixmap>();
    // The selection from 10,20 to 59,49 includes both corners, hence 50 x 30.
    QCOMPARE(picture.size(), QSize(50, 30));
    QCOMPARE(QApplication::clipboard()->pixmap().size(), QSize(50, 30));
    QCOMPARE(overlay.state(), 0);
}

void TestScreenCapture::saveToFile()
{
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    Platform::FakeScreenGrab desktop;
    // Removed with its contents at the end of the test. Its "missing/folder" is not created, which
    // makes the second attempt below fail on writing.
    QTemporaryDir dir;
    AnsweredCapture overlay;
    QSignalSpy finished(&overlay, &KtScreenCapture::signal_finishPixmap);
    load(overlay, desktop, QRect(0, 0, 1920, 1080));
    select(overlay, QPoint(10, 20), QPoint(59, 49));

    // Cancelled: the capture stays open with its selection.
    overlay.onCaptureMenuClicked(CaptureSaveToFile);
    QCOMPARE(overlay.asked, 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(overlay.isVisible());
    QCOMPARE(overlay.state(), 2);
    QVERIFY(modalDialogOpen);

    // A file that cannot be written is not reported as saved: the user is told, the capture stays.
    overlay.answer = dir.filePath("missing/folder/picture.png");
    overlay.onCaptureMenuClicked(CaptureSaveToFile);
    QCOMPARE(finished.count(), 0);
    QVERIFY(overlay.isVisible());
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    // The message must name the path, so the user can see which file was not written.
    QVERIFY(KtTimeMsgBox::instance()->findChild<QLabel*>()->text().contains("missing/folder/picture.png"));

    // Third attempt on the same overlay with the same selection. A signal count of exactly 1
    // afterwards also confirms that the first two attempts sent none.
    overlay.answer = dir.filePath("picture.png");
    overlay.onCaptureMenuClicked(CaptureSaveToFile);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).value<MenuClickedType>(), CaptureSaveToFile);
    // Reads the file back from disk, so the check covers what was really written and not just the
    // signal.
    QCOMPARE(QImage(dir.filePath("picture.png")).size(), QSize(50, 30));
    QVERIFY(!overlay.isVisible());
    QVERIFY(!modalDialogOpen);
}

KT_TEST(TestScreenCapture)
#include "TestScreenCapture.moc"
