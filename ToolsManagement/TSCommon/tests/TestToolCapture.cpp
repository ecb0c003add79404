// The tool programs' screen capture, its menu and the colour dialog, on primary screens the tests
// set and a made-up desktop picture.
#include "KtTestRegistry.h"

#include "KtCaptureMenu.h"
#include "KtColorsDialog.h"
#include "KtMessageBox.h"
#include "KtScreenCapture.h"
#include "ToolScreen.h"

#include "platform/FakeScreenGrab.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Drives the screen capture, its button menu and the colour dialog with synthetic mouse and key
// events, and compares sizes, states, signals and picked colours with literal values. A test first
// fixes the primary screen, because the widgets take their sizes from it while they are built. For
// most capture tests CaptureWorld does this, loads a picture of the fake desktop and shows the
// capture; drag() then makes or changes the selection, which the tests read back through state()
// and displayedSelection(). The list type is declared to Qt's meta-type system because the menu
// table carries the expected clicks in a column of that type.
Q_DECLARE_METATYPE(QList<int>)

namespace {

void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
{
    // As in Qt's own events, the button that a release lets go no longer counts as held, while a
    // press or a move reports it down. A move without it would read as hovering, not as dragging.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent delivers before it returns, so the event may live on the stack and the caller can
    // check the result on its next line.
    QApplication::sendEvent(&widget, &event);
}

// A drag from a to b, painted after the move and after the release, as the window would be.
void drag(QWidget& window, const QPoint& a, const QPoint& b)
{
    sendMouse(window, QEvent::MouseButtonPress, a);
    sendMouse(window, QEvent::MouseMove, b);
    // grab() renders the window at once, so the paint code runs while the drag is still open, with
    // no event loop needed. The picture itself is not used.
    window.grab();
    sendMouse(window, QEvent::MouseButtonRelease, b);
    window.grab();
}

// The capture with the save dialog answered by the test.
class AnsweredCapture : public KtScreenCapture
{
public:
    // Set it before choosing CaptureSaveToFile; until then it is a null string.
    QString answer;

protected:
    QString chooseSaveFile() override { return answer; }
};

// A capture over the made-up desktop of a primary screen, loaded and shown.
struct CaptureWorld
{
    explicit CaptureWorld(const QRect& screen = QRect(0, 0, 1920, 1080))
        : fixed(screen)
    {
        // The picture covers just the primary screen. With that screen at 0,0, a point in the
        // capture and a point on the fake desktop have the same coordinates.
        capture.onloadBackgroundPixmap(desktop.grab(screen));
        capture.show();
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the capture lives wholly within the fixed screen and the fake desktop.
    const ToolScreen::Override fixed;
    Platform::FakeScreenGrab desktop;
    AnsweredCapture capture;
};

// The menu's shown buttons from left to right. isVisibleTo asks whether a button would show if the
// menu did, so a button hidden for this kind drops out whatever the state of the owner.
// findChildren says nothing about position, hence the sort by x.
QList<QToolButton*> visibleButtons(QWidget& menu)
{
    QList<QToolButton*> buttons;
    for (QToolButton* button : menu.findChildren<QToolButton*>())
        if (button->isVisibleTo(&menu))
            buttons.append(button);
    std::sort(buttons.begin(), buttons.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    return buttons;
}

} // namespace

class TestToolCapture : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record an argument only if its type is known to the meta-type system, so the
    // enum is registered before the first spy is made, under the name the signals use.
    void initTestCase() { qRegisterMetaType<MenuClickedType>("MenuClickedType"); }

    void menuKinds_data();
    void menuKinds();
    void wholeLoadCoversTheDesktopFullScreen();
    void minimumSizeFollowsThePrimaryScreen();
    void moveIsClampedAndSizeLabelShown();
    void escapeEndsWithoutSignal();
    void cancelPutsThePictureOnTheClipboard();
    void failedSaveIsToldAndEmitsNothing();
    void savedPictureEmitsTwo();

    void colourDialogPicksLeftOfThePointer();
    void colourDialogNearTheLeftEdge();
    void colourDialogAt3840();
};

void TestToolCapture::menuKinds_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("emitted");
    const QRect hd(0, 0, 1920, 1080);
    QTest::newRow("kind 1") << hd << 1 << QSize(70, 30) << 32 << QList<int>{0, 3};
    // Twice the width of 1920 doubles the button side from 32 to 64. The last column lists the
    // MenuClickedType numbers expected from left to right.
    QTest::newRow("kind 0 at 3840 x 2160") << QRect(0, 0, 3840, 2160) << 0 << QSize(300, 60) << 64
                                           << QList<int>{0, 1, 2, 3};
    // A default QSize is invalid (-1 x -1) and marks a kind whose menu gets no fixed size; the
    // test then only checks that minimum and maximum differ.
    QTest::newRow("kind 5") << hd << 5 << QSize() << 32 << QList<int>{0, 1, 2, 3};
}

void TestToolCapture::menuKinds()
{
    QFETCH(QRect, screen);
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(int, button);
    QFETCH(QList<int>, emitted);
    const ToolScreen::Override fixed(screen);
    QWidget owner;
    KtCaptureMenu menu(kind, &owner);
    if (size.isValid()) {
        QCOMPARE(menu.minimumSize(), size);
        QCOMPARE(menu.maximumSize(), size);
    } else {
        QVERIFY(menu.maximumSize() != menu.minimumSize());
    }
    QSignalSpy clicks(&menu, &KtCaptureMenu::signal_CaptureMenuClicked);
    owner.show();
    for (QToolButton* visible : visibleButtons(menu)) {
        QCOMPARE(visible->size(), QSize(button, button));
        visible->click();
    }
    QList<int> values;
    for (const QList<QVariant>& click : clicks)
        values << click.at(0).value<MenuClickedType>();
    // Comparing whole lists checks order and number together: kind 1 must give 0 and then 3, and a
    // button that emits twice or not at all makes the lists differ.
    QCOMPARE(values, emitted);
}

void TestToolCapture::wholeLoadCoversTheDesktopFullScreen()
{
    // The desktop reaches one screen to the left of the primary one, so it starts at x = -1920 and
    // is 3840 wide.
    const ToolScreen::Override fixed(QRect(0, 0, 1920, 1080), 96, QRect(), QRect(-1920, 0, 3840, 1080));
    Platform::FakeScreenGrab desktop;
    KtScreenCapture capture;
    QVERIFY(capture.windowState().testFlag(Qt::WindowFullScreen));
    QVERIFY(capture.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QPixmap picture = capture.grabScreen();
    // value(0) gives a null rectangle when nothing was grabbed, so that case fails the comparison
    // instead of reading past the end.
    QCOMPARE(desktop.requests.value(0), QRect(-1920, 0, 3840, 1080));
    capture.onloadBackgroundPixmap(picture);
    // The window takes its size from the picture but starts at 0,0, not at the desktop's left edge
    // of -1920.
    QCOMPARE(capture.geometry(), QRect(0, 0, 3840, 1080));
    QCOMPARE(capture.state(), 0);
}

void TestToolCapture::minimumSizeFollowsThePrimaryScreen()
{
    CaptureWorld world(QRect(0, 0, 3840, 2160));
    auto& capture = world.capture;
    // QRect counts both corner pixels, so this selects 600 x 500 (1599 - 1000 + 1 by 1499 - 1000 +
    // 1).
    drag(capture, QPoint(1000, 1000), QPoint(1599, 1499));
    QCOMPARE(capture.state(), 2);
    // The bottom-right handle dragged past the top-left corner stops 120 pixels from it.
    drag(capture, QPoint(1599, 1499), QPoint(500, 500));
    // A finished handle drag leaves its own state, 6, where a fresh selection leaves 2.
    QCOMPARE(capture.state(), 6);
    QCOMPARE(capture.displayedSelection(), QRect(1000, 1000, 120, 120));
}

void TestToolCapture::moveIsClampedAndSizeLabelShown()
{
    CaptureWorld world;
    auto& capture = world.capture;
    // 739 - 100 + 1 = 640 and 679 - 200 + 1 = 480.
    drag(capture, QPoint(100, 200), QPoint(739, 679));
    QCOMPARE(capture.displayedSelection().size(), QSize(640, 480));
    // Each number is padded to four characters, which is why two spaces stand before 480.
    QCOMPARE(KtScreenCapture::sizeLabelText(QSize(640, 480)), QStringLiteral(" 640 X  480"));
    // The press lies inside the selection, so it moves it. The pointer asks for 4600 to the right
    // and 1300 up; the selection stops at x = 1920 - 640 = 1280 and y = 0 with its size unchanged.
    drag(capture, QPoint(400, 400), QPoint(5000, -900));
    QCOMPARE(capture.displayedSelection(), QRect(1280, 0, 640, 480));
    // The selected picture must be cut at the moved place: its first pixel is the desktop's at
    // 1280,0.
    QCOMPARE(capture.selectedPixmap().toImage().pixelColor(0, 0), world.desktop.colourAt(QPoint(1280, 0)));
}

void TestToolCapture::escapeEndsWithoutSignal()
{
    CaptureWorld world;
    auto& capture = world.capture;
    drag(capture, QPoint(10, 10), QPoint(100, 100));
    // A known text on the clipboard shows afterwards whether Escape wrote anything there.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QSignalSpy finished(&capture, &KtScreenCapture::signal_finishPixmap);
    QTest::keyClick(&capture, Qt::Key_Escape);
    QVERIFY(!capture.isVisible());
    QCOMPARE(capture.state(), 0);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

void TestToolCapture::cancelPutsThePictureOnTheClipboard()
{
    CaptureWorld world;
    auto& capture = world.capture;
    drag(capture, QPoint(10, 10), QPoint(109, 59));
    QSignalSpy finished(&capture, &KtScreenCapture::signal_finishPixmap);
    // Unlike Escape, this menu choice does hand the picture on: it emits the signal once, with the
    // choice as second argument, and fills the clipboard before the window closes.
    capture.onCaptureMenuClicked(CaptureCancel);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).value<MenuClickedType>(), CaptureCancel);
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(100, 50));
    QVERIFY(!capture.isVisible());
}

void TestToolCapture::failedSaveIsToldAndEmitsNothing()
{
    CaptureWorld world;
    auto& capture = world.capture;
    capture.answer = QStringLiteral("/no/such/folder/picture.png");
    drag(capture, QPoint(10, 10), QPoint(109, 59));
    QSignalSpy finished(&capture, &KtScreenCapture::signal_finishPixmap);
    QString told;
    // The message box holds up the call below in an event loop of its own. The answer is therefore
    // queued first: the timer fires inside that loop, reads the text and clicks the box away.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<KtMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        told = box->findChild<QLabel*>()->text();
        box->findChild<QToolButton*>()->click();
    });
    capture.onCaptureMenuClicked(CaptureSaveToFile);
    QVERIFY(told.contains(QLatin1String("/no/such/folder/picture.png")));
    QCOMPARE(finished.count(), 0);
    // After a failed save the capture stays open with its selection as it was, back in state 2.
    QVERIFY(capture.isVisible());
    QCOMPARE(capture.state(), 2);
}

void TestToolCapture::savedPictureEmitsTwo()
{
    QTemporaryDir dir;
    CaptureWorld world;
    auto& capture = world.capture;
    capture.answer = dir.filePath(QStringLiteral("picture.png"));
    drag(capture, QPoint(10, 10), QPoint(109, 59));
    QSignalSpy finished(&capture, &KtScreenCapture::signal_finishPixmap);
    capture.onCaptureMenuClicked(CaptureSaveToFile);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).value<MenuClickedType>(), CaptureSaveToFile);
    // Reading the file back shows that the 100 x 50 selection was really written.
    QCOMPARE(QImage(capture.answer).size(), QSize(100, 50));
    QVERIFY(!capture.isVisible());
}

void TestToolCapture::colourDialogPicksLeftOfThePointer()
{
    const ToolScreen::Override fixed(QRect(0, 0, 1920, 1080));
    Platform::FakeScreenGrab desktop;
    KtColorsDialog dialog;
    QCOMPARE(dialog.selectedColor(), QColor(0, 0, 0, 255));
    dialog.move(500, 300);
    dialog.show();
    QCOMPARE(dialog.size(), QSize(350, 400));
    // Left and right presses both pick, 30 pixels left of the pointer.
    sendMouse(dialog, QEvent::MouseButtonPress, QPoint(100, 100));
    // 100 - 30 = 70 in the dialog's coordinates, turned into a desktop position for the fake
    // picture.
    QCOMPARE(dialog.selectedColor(), desktop.colourAt(dialog.mapToGlobal(QPoint(70, 100))));
    sendMouse(dialog, QEvent::MouseButtonPress, QPoint(200, 150), Qt::RightButton);
    const QColor picked = desktop.colourAt(dialog.mapToGlobal(QPoint(170, 150)));
    QCOMPARE(dialog.selectedColor(), picked);
    QCOMPARE(dialog.findChildren<QLabel*>().last()->text().isEmpty(), false);
    dialog.releaseMouse();
    dialog.reject();
    // overrideCursor() is null only when no override is left, so none outlives the dialog.
    QVERIFY(!QApplication::overrideCursor());
}

void TestToolCapture::colourDialogNearTheLeftEdge()
{
    const ToolScreen::Override fixed(QRect(0, 0, 1920, 1080));
    Platform::FakeScreenGrab desktop;
    KtColorsDialog dialog;
    dialog.move(0, 300);
    dialog.show();
    // With the dialog at the left edge, 10 - 30 would be 20 pixels off the screen; the pick is
    // held at x = 0.
    sendMouse(dialog, QEvent::MouseButtonPress, QPoint(10, 100));
    QCOMPARE(dialog.selectedColor(), desktop.colourAt(QPoint(0, dialog.mapToGlobal(QPoint(10, 100)).y())));
    dialog.reject();
}

void TestToolCapture::colourDialogAt3840()
{
    const ToolScreen::Override fixed(QRect(0, 0, 3840, 2160));
    KtColorsDialog dialog;
    QCOMPARE(dialog.size(), QSize(700, 800));
    QToolButton* swatch = nullptr;
    // The swatch is told from the other tool buttons by being disabled.
    for (QToolButton* button : dialog.findChildren<QToolButton*>())
        if (!button->isEnabled())
            swatch = button;
    QVERIFY(swatch);
    QCOMPARE(swatch->size(), QSize(108, 108));
    // The corner radius is text in the style sheet, which the widget's size does not reveal, so it
    // is checked on its own.
    QVERIFY(swatch->styleSheet().contains(QLatin1String("border-radius:30px;")));
}

KT_TEST(TestToolCapture)
#include "TestToolCapture.moc"
