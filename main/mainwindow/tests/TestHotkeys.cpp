// The hotkeys on the board: when each acts (page play, page overview, touch, split screen, import,
// the hidden window and modal dialogs hold them back), what the pen and page hotkeys leave in the
// board record, the black-page pen swap, the desktop toggle and the lock while desktop mode is in
// front, the desktop picture page, and the optical frame's keys through the window's key hook.
#include "testsupport/BoardCommandWorld.h"

#include "KtTestRegistry.h"
#include "pen/PenTray/KtPenTrayManager.h"
#include "pen/PenTray/KtPenTrayThink.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "utils/PrimaryScreen.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtIrregularCapture.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "widget/KtScreenCapture.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/Slide.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A board record that no hotkey gives, so that "nothing changed" shows.
void setUntouchedTool()
{
    DrawingStateMgr::instance()->setToolNormal(5);
    DrawingStateMgr::instance()->setPenTypeNormal(1);
    DrawingStateMgr::instance()->setPenColorNormal(QColor(255, 0, 0));
    normalState.eraserType = 0;
    normalState.shapeType = 0;
}

// The window's own page navigator, also while the test's page overview stands in for it.
KtPageNavigationWidget* pages(CommandWindow* window)
{
    return window->FixtureMainWindow::getPageNavigationWidget();
}

// The key-driven pen tray: takes F7 and records every key it is asked about.
class KeyTray : public KtPenTrayThink
{
public:
    bool nativeEventKeyDown(unsigned char virtualKey) override
    {
        asked.append(virtualKey);
        return virtualKey == Platform::VirtualKey::F7;
    }
    QList<int> asked;
};

class KeyTrayManager : public KtPenTrayManager
{
public:
    KeyTrayManager() { setInstanceForTests(this); }
    ~KeyTrayManager() override { setInstanceForTests(nullptr); }
    KtPenTrayThink* penTrayThink() const override { return &tray; }
    mutable KeyTray tray;
};

} // namespace

class TestHotkeys : public QObject
{
    Q_OBJECT

private slots:
    void conditions_data();
    void conditions();
    void desktopToggleConditions_data();
    void desktopToggleConditions();
    void restoreWhenMinimized();
    void saveOnlyWhenModified();
    void hiddenWindow_data();
    void hiddenWindow();
    void toolHotkeys_data();
    void toolHotkeys();
    void pageAndUndoHotkeys();
    void blackPageSwap_data();
    void blackPageSwap();
    void desktopPicturePage();
    void desktopPictureNotSaved();
    void desktopPictureAfterThePageChanged();
    void failedLockIsShown();
};

// The frame's own keys (Ctrl+Shift+F13 ...) and the keyboard hook that brings them: a class of its
// own, since each case starts a whole board and the two halves can then run side by side.
class TestFrameKeys : public QObject
{
    Q_OBJECT

private slots:
    void opticalKeys_data();
    void opticalKeys();
    void keyHookOfTheWindow();
    void keysThroughTheSystemHook();
};

void TestHotkeys::conditions_data()
{
    QTest::addColumn<int>("hotkey");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("acts");
    // 4097 a page back, 4113 the pen, 4105 save, 4108 desktop mode, 4605 lock, 4110 the touch
    // keyboard, 5623 the eraser lifted: each under each state that holds hotkeys back. Page play,
    // the overview and the pen command block stop them all; a hidden window lets only the desktop
    // toggle and the lock through, a modal dialog only the lock and the touch keyboard.
    const QList<int> hotkeys = {4097, 4113, 4105, 4108, 4605, 4110, 5623};
    const QStringList states = {"", "page play", "overview", "touched", "split", "import", "hidden", "modal"};
    for (int hotkey : hotkeys) {
        for (const QString& state : states) {
            bool acts = state.isEmpty();
            if (state == "hidden")
                acts = hotkey == 4108 || hotkey == 4605;
            else if (state == "modal")
                acts = hotkey == 4605 || hotkey == 4110;
            const QString name = QStringLiteral("%1 %2").arg(hotkey).arg(state.isEmpty() ? "free" : state);
            QTest::newRow(qPrintable(name)) << hotkey << state << acts;
        }
    }
}

void TestHotkeys::conditions()
{
    QFETCH(int, hotkey);
    QFETCH(QString, state);
    QFETCH(bool, acts);

    BoardCommandWorld w;
    w.start();
    KtDesktopMode_Two desktop(&w.world.app);
    w.world.app.desktopMode = &desktop;
    QSignalSpy entered(w.window, &MainWindow::on_desktop_signal);
    desktop.initToolBar();
    QSignalSpy left(&desktop, &KtDesktopMode_Two::on_board_signal);
    pages(w.window)->addPage(TYPE_PAGE::WHITE_PAGE);
    QCOMPARE(pages(w.window)->currentPageIndex(), 1);
    w.world.files.setModified(true);
    setUntouchedTool();
    if (!w.hold(state))
        QSKIP("split-screen drawing cannot be started in this build");

    w.window->on_handleHotkeyReceivedEvent_slot(hotkey);

    bool acted = false;
    switch (hotkey) {
    case 4097: acted = pages(w.window)->currentPageIndex() == 0; break;
    case 4113: acted = normalState.currentTool == 7 && normalState.penType == 0; break;
    case 4105: acted = w.window->dialogRuns == 1; break;
    case 4108: acted = entered.count() + left.count() == 1; break;
    case 4605: acted = w.lock.locks == 1; break;
    case 4110: acted = w.keyboard.toggles == 1; break;
    case 5623: acted = w.window->currentPenTraySlot() == 5 && normalState.currentTool == 9; break;
    default: QFAIL("no probe for this hotkey");
    }
    QCOMPARE(acted, acts);
}

void TestHotkeys::desktopToggleConditions_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("enters");
    QTest::newRow("free") << "" << true;
    QTest::newRow("rectangle capture up") << "rectangle" << false;
    QTest::newRow("free-hand capture up") << "lasso" << false;
    QTest::newRow("board still busy with its input") << "busy" << false;
    QTest::newRow("split-screen dialog open: closed first") << "split dialog" << true;
}

void TestHotkeys::desktopToggleConditions()
{
    QFETCH(QString, state);
    QFETCH(bool, enters);
    BoardCommandWorld w;
    w.start();
    QSignalSpy entered(w.window, &MainWindow::on_desktop_signal);
    QWidget* overlay = nullptr;
    if (state == "rectangle")
        overlay = w.window->getCaptureFormWidget()->rectangleOverlay();
    else if (state == "lasso")
        overlay = w.window->getCaptureFormWidget()->lassoOverlay();
    if (overlay)
        overlay->show();
    if (state == "busy")
        w.window->getBoard()->boardState()->m_bBusy = true;
    if (state == "split dialog")
        w.window->getMultiScreenWidget()->show();

    w.window->on_handleHotkeyReceivedEvent_slot(4108);

    QCOMPARE(entered.count(), enters ? 1 : 0);
    QCOMPARE(w.window->isVisible(), !enters);
    QVERIFY(!w.window->getMultiScreenWidget()->isVisible() || !enters);
    if (overlay)
        overlay->hide();
}

void TestHotkeys::restoreWhenMinimized()
{
    BoardCommandWorld w;
    w.start();
    w.window->showMaximized();
    w.window->on_handleHotkeyReceivedEvent_slot(4109);
    QVERIFY(w.window->isMaximized());
    w.window->showMinimized();
    QTRY_VERIFY(w.window->isMinimized());
    w.window->on_handleHotkeyReceivedEvent_slot(4109);
    QVERIFY(!w.window->isMinimized());
    QVERIFY(!w.window->isMaximized());
}

void TestHotkeys::saveOnlyWhenModified()
{
    BoardCommandWorld w;
    w.start();
    w.world.files.setModified(false);
    w.window->on_handleHotkeyReceivedEvent_slot(4105);
    QCOMPARE(w.window->dialogRuns, 0);
    w.world.files.setModified(true);
    w.window->on_handleHotkeyReceivedEvent_slot(4105);
    QCOMPARE(w.window->dialogRuns, 1);
}

void TestHotkeys::hiddenWindow_data()
{
    QTest::addColumn<bool>("desktopMode");
    QTest::addColumn<bool>("desktopTouched");
    QTest::addColumn<int>("leaves");
    QTest::addColumn<int>("locks");
    QTest::newRow("desktop mode in front") << true << false << 1 << 1;
    QTest::newRow("desktop board being touched") << true << true << 0 << 0;
    QTest::newRow("no desktop mode: only the lock") << false << false << 0 << 1;
}

void TestHotkeys::hiddenWindow()
{
    QFETCH(bool, desktopMode);
    QFETCH(bool, desktopTouched);
    QFETCH(int, leaves);
    QFETCH(int, locks);
    BoardCommandWorld w;
    w.start();
    KtDesktopMode_Two desktop(&w.world.app);
    if (desktopMode)
        w.world.app.desktopMode = &desktop;
    desktop.board()->boardState()->m_bTouchingBoard = desktopTouched;
    desktop.initToolBar();
    QSignalSpy left(&desktop, &KtDesktopMode_Two::on_board_signal);
    // Desktop mode comes to the front by the same hotkey.
    w.window->on_handleHotkeyReceivedEvent_slot(4108);
    QVERIFY(!w.window->isVisible());
    setUntouchedTool();

    w.window->on_handleHotkeyReceivedEvent_slot(4108);
    w.window->on_handleHotkeyReceivedEvent_slot(4605);
    // The pen and page hotkeys wait for the board.
    w.window->on_handleHotkeyReceivedEvent_slot(4113);
    w.window->on_handleHotkeyReceivedEvent_slot(4099);

    QCOMPARE(left.count(), leaves);
    QCOMPARE(w.lock.locks, locks);
    QCOMPARE(normalState.currentTool, 5);
    QCOMPARE(pages(w.window)->pageCount(), 1);
}

void TestHotkeys::toolHotkeys_data()
{
    QTest::addColumn<int>("hotkey");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("penType");
    QTest::addColumn<int>("width");   // -1: the width stays
    QTest::addColumn<int>("eraser");
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("drops");  // the drawing popups close
    QTest::newRow("4102 fine pen") << 4102 << 7 << 0 << 2 << 0 << 0 << false;
    QTest::newRow("4103 medium pen") << 4103 << 7 << 0 << 5 << 0 << 0 << false;
    QTest::newRow("4104 thick pen") << 4104 << 7 << 0 << 9 << 0 << 0 << false;
    QTest::newRow("4107 object eraser") << 4107 << 9 << 1 << -1 << 1 << 0 << true;
    QTest::newRow("4111 shape recognition") << 4111 << 8 << 1 << -1 << 0 << 16 << true;
    QTest::newRow("4112 recognition pen") << 4112 << 7 << 4 << -1 << 0 << 0 << true;
    QTest::newRow("4113 pen") << 4113 << 7 << 0 << -1 << 0 << 0 << true;
    QTest::newRow("4114 highlighter") << 4114 << 7 << 1 << -1 << 0 << 0 << true;
    QTest::newRow("4116 texture pen") << 4116 << 7 << 2 << -1 << 0 << 0 << true;
    QTest::newRow("4117 laser pen") << 4117 << 7 << 3 << -1 << 0 << 0 << true;
    QTest::newRow("4600 has no command") << 4600 << 5 << 1 << -1 << 0 << 0 << false;
}

void TestHotkeys::toolHotkeys()
{
    QFETCH(int, hotkey);
    QFETCH(int, tool);
    QFETCH(int, penType);
    QFETCH(int, width);
    QFETCH(int, eraser);
    QFETCH(int, shape);
    QFETCH(bool, drops);
    BoardCommandWorld w;
    w.start();
    setUntouchedTool();
    DrawingStateMgr::instance()->setPenWidthNormal(7, 1.0);
    w.window->showSecondWidget(MainWindow::PopupPens, false);
    QVERIFY(w.window->getPensFormWidget()->isVisible());

    w.window->on_handleHotkeyReceivedEvent_slot(hotkey);

    QCOMPARE(normalState.currentTool, tool);
    QCOMPARE(normalState.penType, penType);
    QCOMPARE(normalState.pen.width(), width < 0 ? 7 : width);
    QCOMPARE(normalState.eraserType, eraser);
    QCOMPARE(normalState.shapeType, shape);
    QCOMPARE(w.window->getPensFormWidget()->isVisible(), !drops);
}

void TestHotkeys::pageAndUndoHotkeys()
{
    BoardCommandWorld w;
    w.start();
    KtPageNavigationWidget* navigator = pages(w.window);
    w.window->on_handleHotkeyReceivedEvent_slot(4099);
    QCOMPARE(navigator->pageCount(), 2);
    w.window->on_handleHotkeyReceivedEvent_slot(4097);
    QCOMPARE(navigator->currentPageIndex(), 0);
    w.window->on_handleHotkeyReceivedEvent_slot(4098);
    QCOMPARE(navigator->currentPageIndex(), 1);
    // The two page switches and the new page are one undo step each on the main board.
    w.window->on_handleHotkeyReceivedEvent_slot(4106);
    QCOMPARE(navigator->currentPageIndex(), 0);
    w.window->on_handleHotkeyReceivedEvent_slot(4106);
    QCOMPARE(navigator->currentPageIndex(), 1);
    w.window->on_handleHotkeyReceivedEvent_slot(4106);
    QCOMPARE(navigator->pageCount(), 1);
    w.window->on_handleHotkeyReceivedEvent_slot(4599);
    QCOMPARE(navigator->pageCount(), 2);
}

void TestHotkeys::blackPageSwap_data()
{
    QTest::addColumn<QList<int>>("hotkeys");
    QTest::addColumn<QList<QColor>>("penColours");   // after each hotkey
    QTest::addColumn<QList<QColor>>("pageColours");  // of the page each one added
    const QColor red(255, 0, 0), white(255, 255, 255), black(0, 0, 0), blackPage(51, 51, 51);
    QTest::newRow("black page, then white: the pen of before")
        << QList<int>{4100, 4099} << QList<QColor>{white, red} << QList<QColor>{blackPage, white};
    QTest::newRow("two black pages, then white: black, not white on white")
        << QList<int>{4100, 4100, 4099} << QList<QColor>{white, white, black}
        << QList<QColor>{blackPage, blackPage, white};
    QTest::newRow("white page alone keeps the pen") << QList<int>{4099} << QList<QColor>{red} << QList<QColor>{white};
    QTest::newRow("the second white page keeps the restored pen")
        << QList<int>{4100, 4099, 4099} << QList<QColor>{white, red, red} << QList<QColor>{blackPage, white, white};
}

void TestHotkeys::blackPageSwap()
{
    QFETCH(QList<int>, hotkeys);
    QFETCH(QList<QColor>, penColours);
    QFETCH(QList<QColor>, pageColours);
    BoardCommandWorld w;
    w.start();
    DrawingStateMgr::instance()->setPenColorNormal(QColor(255, 0, 0));
    for (int i = 0; i < hotkeys.size(); ++i) {
        w.window->on_handleHotkeyReceivedEvent_slot(hotkeys.at(i));
        QCOMPARE(normalState.pen.color(), penColours.at(i));
        QCOMPARE(pages(w.window)->pageCount(), i + 2);
        QCOMPARE(w.window->getBoard()->currentSlide()->backgroundColor(), pageColours.at(i));
    }
}

void TestHotkeys::desktopPicturePage()
{
    BoardCommandWorld w;
    w.start();
    w.window->showFullScreen();
    QElapsedTimer clock;
    clock.start();
    w.window->on_handleHotkeyReceivedEvent_slot(4101);
    // A new page at once; the window goes, and the board keeps running while it is away: the
    // desktop is taken a second later.
    QCOMPARE(pages(w.window)->pageCount(), 2);
    QVERIFY(!w.window->isVisible());
    QVERIFY(w.grab.requests.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!w.grab.requests.isEmpty(), 10000);
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));

    QTRY_VERIFY_WITH_TIMEOUT(w.window->isVisible(), 10000);
    QVERIFY(w.window->isFullScreen());
    QCOMPARE(w.grab.requests, QList<QRect>{PrimaryScreen::virtualGeometry()});
    const QString background = w.window->getBoard()->currentSlide()->backgroundImagePath();
    QCOMPARE(QFileInfo(background).absolutePath(), QFileInfo(w.world.files.getTempPath()).absoluteFilePath());
    QVERIFY(background.endsWith(".png"));
    const QImage picture(background);
    QCOMPARE(picture.size(), PrimaryScreen::virtualGeometry().size());
    QCOMPARE(picture.pixelColor(10, 20), w.grab.colourAt(PrimaryScreen::virtualGeometry().topLeft() + QPoint(10, 20)));
}

void TestHotkeys::desktopPictureNotSaved()
{
    KtTimeMsgBox::instance()->hide();
    BoardCommandWorld w;
    w.start();
    // No screen to take the picture from: nothing to save.
    w.grab.available = false;
    const QStringList before = QDir(w.world.files.getTempPath()).entryList(QDir::Files);
    w.window->on_handleHotkeyReceivedEvent_slot(4101);
    QTRY_VERIFY_WITH_TIMEOUT(w.window->isVisible(), KtTests::kWaitMs);

    QCOMPARE(w.grab.requests.size(), 1);
    QCOMPARE(pages(w.window)->pageCount(), 2);
    QCOMPARE(w.window->getBoard()->currentSlide()->backgroundImagePath(), QString());
    QCOMPARE(w.window->getBoard()->currentSlide()->backgroundColor(), QColor(255, 255, 255));
    QCOMPARE(QDir(w.world.files.getTempPath()).entryList(QDir::Files), before);
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    QVERIFY(KtTimeMsgBox::instance()->findChild<QLabel*>()->text().contains("could not be saved"));
    KtTimeMsgBox::instance()->hide();
}

void TestHotkeys::desktopPictureAfterThePageChanged()
{
    BoardCommandWorld w;
    w.start();
    w.window->on_handleHotkeyReceivedEvent_slot(4101);
    // Something else turned the page while the window was away: the picture is not put on that page.
    pages(w.window)->setCurrentPage(0);
    QTRY_VERIFY_WITH_TIMEOUT(w.window->isVisible(), KtTests::kWaitMs);
    QCOMPARE(w.grab.requests.size(), 1);
    QCOMPARE(w.window->getBoard()->currentSlide()->backgroundImagePath(), QString());
    pages(w.window)->setCurrentPage(1);
    QCOMPARE(w.window->getBoard()->currentSlide()->backgroundImagePath(), QString());
}

void TestHotkeys::failedLockIsShown()
{
    KtTimeMsgBox::instance()->hide();
    BoardCommandWorld w;
    w.start();
    w.lock.failWith = QStringLiteral("The screen could not be locked: no screen locker answered.");
    w.window->on_handleHotkeyReceivedEvent_slot(4605);
    QCOMPARE(w.lock.locks, 1);
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    QCOMPARE(KtTimeMsgBox::instance()->findChild<QLabel*>()->text(), w.lock.failWith);
    KtTimeMsgBox::instance()->hide();
}

void TestFrameKeys::opticalKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("control");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("hotkey");  // 0: the key is not taken
    const int ids[] = {4097, 4098, 4099, 4100, 4101, 4102, 4103, 4104, 4105, 4106, 4107, 4108,
                       4597, 4115, 4599, 4600, 4110};
    for (int i = 0; i < 17; ++i)
        QTest::newRow(qPrintable(QStringLiteral("0x%1").arg(0x7C + i, 0, 16))) << 0x7C + i << true << true << ids[i];
    QTest::newRow("F13 without Shift goes on") << 0x7C << true << false << 0;
    QTest::newRow("F13 without Ctrl goes on") << 0x7C << false << true << 0;
    QTest::newRow("F13 alone goes on") << 0x7C << false << false << 0;
    // F12 is a pen key of one of the trays; F10 is below the frame keys and nobody's.
    QTest::newRow("F10 is no frame key") << 0x79 << true << true << 0;
    QTest::newRow("0x8D is no frame key") << 0x8D << true << true << 0;
    QTest::newRow("a letter") << 0x41 << true << true << 0;
}

void TestFrameKeys::opticalKeys()
{
    QFETCH(int, key);
    QFETCH(bool, control);
    QFETCH(bool, shift);
    QFETCH(int, hotkey);
    BoardCommandWorld w;
    w.start();
    w.window->runHotkeys = false;
    QCOMPARE(w.keys.keyDown(quint8(key), control, shift), hotkey != 0);
    QCOMPARE(w.window->hotkeys, hotkey ? QList<int>{hotkey} : QList<int>{});
}

void TestFrameKeys::keyHookOfTheWindow()
{
    BoardCommandWorld w;
    w.start();
    QVERIFY(w.window->windowHandle());
    QCOMPARE(w.keys.hookedWindow, w.window->windowHandle());
    pages(w.window)->addPage(TYPE_PAGE::WHITE_PAGE);
    KeyTrayManager trays;

    // Ctrl+Shift+F13 turns the page back, and the key ends there.
    QVERIFY(w.keys.keyDown(Platform::VirtualKey::F13, true, true));
    QCOMPARE(pages(w.window)->currentPageIndex(), 0);
    QVERIFY(trays.tray.asked.isEmpty());
    // Taken by the frame but without a command: nothing changes.
    QVERIFY(w.keys.keyDown(0x8B, true, true));
    QCOMPARE(pages(w.window)->pageCount(), 2);
    // Other keys go to the pen tray, and on to the window when the tray does not take them.
    QVERIFY(w.keys.keyDown(Platform::VirtualKey::F7, true, true));
    QVERIFY(!w.keys.keyDown(Platform::VirtualKey::F13, true, false));
    QVERIFY(!w.keys.keyDown(0x41, false, false));
    QCOMPARE(trays.tray.asked, (QList<int>{0x76, 0x7C, 0x41}));
    QCOMPARE(pages(w.window)->currentPageIndex(), 0);
}

void TestFrameKeys::keysThroughTheSystemHook()
{
    // The window's native window may be made only when it is shown (the pen's ink canvas, laid
    // over the board at start, makes it earlier): the hook must catch its keys either way.
    MainWindowWorld world;
    world.start();
    world.showAt(QRect(0, 0, 1920, 1080));
    world.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(world.window.get(), KtTests::kWaitMs));
    KtPageNavigationWidget* navigator = world.window->getPageNavigationWidget();
    navigator->addPage(TYPE_PAGE::WHITE_PAGE);
    QTest::keyClick(world.window->windowHandle(), Qt::Key_F13, Qt::ControlModifier);
    QCOMPARE(navigator->currentPageIndex(), 1);
    QTest::keyClick(world.window->windowHandle(), Qt::Key_F13, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(navigator->currentPageIndex(), 0);
}

KT_TEST(TestHotkeys)
KT_TEST(TestFrameKeys)
#include "TestHotkeys.moc"
