// The settings window as the tray opens it: its tree, its size on the first show, the tray menu
// and clicks, closing, the restart, the frames' arrivals and departures, the hidden "Virtual
// Mouse" switch, the pen-button switch lookups and the hotkey reset.

#include "FrameTestWorld.h"
#include "ImpressTestWindows.h"
#include "ServerWindowWorld.h"

#include "hotkey/MsPPTWrapper.h"
#include "hotkey/VrFCTIWBHidDevice.h"
#include "hotkey/VrIWBCoordReceiver.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"
#include "hotkey/VrUsbHidWrapper.h"
#include "hotkey/gui/IWBHotkeySettingsWidget.h"
#include "hotkey/gui/IWBVirtualMouseWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/FakeProgramWindows.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QtTest>

namespace Link = Platform::BoardLink;

namespace {

// Each entry reads level, text, id, so "1 Halda1 7" is a child with id 7. Hidden nodes are left
// out, which is why 4, 12, 13 and 15 to 20 are missing here although the test below finds every id
// from 1 to 20.
const QStringList kVisibleAfterBuild{
    "0 Tavro 1", "1 Sprel Pro 2", "1 Microsoft PowerPoint 3", "1 Hardware 5",
    "0 Pentray 6", "1 Halda1 7", "1 Halda2 8",
    "0 IWB 9", "1 Device Calibration 10", "1 Hotkey Settings 11", "1 Information 14"};

// Counts whole lines that match exactly, so a longer line containing the text does not count. The
// cast to int lets QCOMPARE take the result beside a plain int literal.
int countOf(const QStringList& lines, const QString& line)
{
    return int(lines.count(line));
}

// Sends the event straight to the widget, so the window need not be visible and the handler has
// finished when this returns. The position is a QPointF because the rounding of fractions is under
// test, and QTest's own mouse functions take whole points.
void doubleClick(QWidget* widget, const QPointF& at, Qt::MouseButton button)
{
    // The button appears twice: first as the one that caused the event, then as the state of the
    // buttons held down.
    QMouseEvent event(QEvent::MouseButtonDblClick, at, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Runs the application's event loop until the server quits it or `limitMs` passes; true when it
// quit. The application's own loop, because only its end clears the quit for later loops (the
// message boxes' and the version read's).
bool quitsWithin(int limitMs, qint64* elapsed = nullptr)
{
    // The limit counts from before exec() but can only fire inside the loop, so a quit that comes
    // first ends the wait early. Being local, the timer is gone on return and cannot end a later
    // loop.
    QTimer limit;
    limit.setSingleShot(true);
    // The exit code tells the two endings apart: quit() ends the loop with 0, the time limit with
    // 1.
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limit.start(limitMs);
    QElapsedTimer timer;
    timer.start();
    const bool quit = QCoreApplication::exec() == 0;
    if (elapsed)
        *elapsed = timer.elapsed();
    return quit;
}

} // namespace

// Each test declares its own ServerWindowWorld before the window. The window then finds the fakes
// and the temporary options while it is being built, and is destroyed before them. Keep that order
// in new tests.
class TestServerWindow : public QObject
{
    Q_OBJECT

private slots:
    void treeNodesAfterBuildAndRebuild();
    void firstShowSizesOnce_data();
    void firstShowSizesOnce();
    void opensOnItsFirstPage();
    void englishTexts();
    void trayMenuAndClicks();
    void restart();
    void restartWithoutHelperKeepsTheServer();
    void frameArrivals_data();
    void frameArrivals();
    void departureUpdatesTheVirtualMousePage();
    void virtualMouseSwitch_data();
    void virtualMouseSwitch();
    void switchLookups_data();
    void switchLookups();
    void hotkeyResetStopsAtTheFirstRefusal();
};

void TestServerWindow::treeNodesAfterBuildAndRebuild()
{
    ServerWindowWorld world;
    // Only makes the English texts available for the later language change: the first build is
    // still expected to show the untranslated "Microsoft PowerPoint".
    world.installEnglish();
    MainSettingsWidget controller;
    MyTreeWidget* tree = controller.configTree();
    QCOMPARE(visibleNodes(tree), kVisibleAfterBuild);
    // Every node but the two roots carries its id.
    for (int id = 1; id <= 20; ++id)
        QVERIFY2(treeNode(tree, id), qPrintable(QString::number(id)));
    // nodeId() gives 0 for an item without an id, so adding up the comparisons counts those items
    // among the top-level ones.
    int withoutId = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        withoutId += SettingsTree::nodeId(tree->topLevelItem(i)) == 0;
    QCOMPARE(withoutId, 2);
    // Hidden roots keep their place among the top-level items, so they are found by index although
    // visibleNodes() leaves them out.
    QCOMPARE(tree->topLevelItem(4)->text(0), QStringLiteral("Krivo"));
    QCOMPARE(tree->topLevelItem(5)->text(0), QStringLiteral("Virtual Mouse"));

    // The language change rebuilds the tree, the "Virtual Mouse" branch hidden again.
    doubleClick(&controller, QPoint(0, 0), Qt::LeftButton);
    // The branch has to be visible before the rebuild; otherwise the check that it is hidden
    // afterwards would pass even if the rebuild left it alone.
    QVERIFY(visibleNodes(tree).contains("1 Virtual Mouse 20"));
    // The option is written first because onChangeLanguage() takes the new language from the file;
    // the property then holds it as text.
    world.writeOption("[LanguageHWR]\nServerLan=1031\n");
    controller.onChangeLanguage();
    QCOMPARE(qApp->property(Server::kCurrentLangIdProperty).toString(), QStringLiteral("1031"));
    // In English, the presentation node names the program the system drives.
    QStringList english = kVisibleAfterBuild;
    // Touches one entry: "1 Microsoft PowerPoint 3" becomes "1 LibreOffice Impress 3". The level
    // and the id stay as they were.
    english.replaceInStrings(QStringLiteral("Microsoft PowerPoint"), QStringLiteral("LibreOffice Impress"));
    QCOMPARE(visibleNodes(tree), english);
    // Still six roots: the rebuild replaces the old items and does not append a second set.
    QCOMPARE(tree->topLevelItemCount(), 6);
    QVERIFY(controller.isVirtualMouseHidden());
    // The title bar stays where it was, once.
    QCOMPARE(controller.layout()->indexOf(controller.titleLayout()), 0);
}

// The form is 1024 x 728 with a tree 289 wide. On 3840 x 2160 all three double, to 2048, 1456 and
// 578. The 1366 x 768 row shows that a smaller screen does not shrink the window below the form's
// size.
void TestServerWindow::firstShowSizesOnce_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("treeWidth");
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << QSize(2048, 1456) << 578;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(1024, 728) << 289;
    QTest::newRow("1366 x 768") << QSize(1366, 768) << QSize(1024, 728) << 289;
}

void TestServerWindow::firstShowSizesOnce()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, window);
    // The screen size is set before the window is built, so whatever the window measures is
    // already the row's screen.
    ServerWindowWorld world(screen);
    MainSettingsWidget controller;
    QVERIFY(controller.isHidden());

    controller.trayiconActivated(QSystemTrayIcon::Trigger);
    QVERIFY(controller.isVisible());
    QCOMPARE(controller.size(), window);
    // QTEST compares with the named column of the current row, so treeWidth needs no QFETCH.
    QTEST(controller.configTree()->width(), "treeWidth");
    // Centred at the form's size, and not again after the resize.
    QCOMPARE(controller.pos(), QPoint((screen.width() - 1024) / 2, (screen.height() - 728) / 2));

    controller.hide();
    controller.trayiconActivated(QSystemTrayIcon::Trigger);
    QCOMPARE(controller.size(), window);
    // The second show centres by the real size and must not scale again. On 3840 x 2160 the
    // position goes from (1408, 716) to (896, 352). On the two smaller screens both formulas give
    // the same point, so only the large one tells them apart.
    QCOMPARE(controller.pos(), QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2));
}

// The window never opens on a blank right half: the first page shows, its row highlighted, and a
// page chosen later is the one a later opening shows.
void TestServerWindow::opensOnItsFirstPage()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    controller.trayiconActivated(QSystemTrayIcon::Trigger);
    QWidget* first = controller.page(CPT_Tavro_Board);
    QVERIFY(first);
    // The page stack, the page id, the tree's current item and its highlighted item are four
    // separate records of the same choice, so each one is compared.
    QCOMPARE(controller.pageStack()->currentWidget(), first);
    QCOMPARE(controller.currentPageId(), int(CPT_Tavro_Board));
    QCOMPARE(SettingsTree::nodeId(controller.configTree()->currentItem()), int(CPT_Tavro_Board));
    QCOMPARE(SettingsTree::nodeId(controller.configTree()->highlightedItem()), int(CPT_Tavro_Board));

    // Calls the slot that a press on the row would reach, without a real mouse event.
    controller.on_configTreeWidget_itemPressed(treeNode(controller.configTree(), CPT_IWBHotkeySettings), 0);
    // close() returns false because the window refuses the close event and only hides, so the
    // chosen page survives until the next opening.
    QVERIFY(!controller.close());
    controller.trayMenu()->actions().first()->trigger();
    QCOMPARE(controller.pageStack()->currentWidget(), controller.page(CPT_IWBHotkeySettings));
    QCOMPARE(controller.currentPageId(), int(CPT_IWBHotkeySettings));
}

// What the English texts say: the presentation program the system drives, the receiver that left.
void TestServerWindow::englishTexts()
{
    ServerWindowWorld world;
    // Installed before the window is built, so the texts made in its constructor are already
    // English and no language change is needed.
    const EnglishTranslation english;
    MainSettingsWidget controller;
    QCOMPARE(treeNode(controller.configTree(), CPT_Tavro_PPT)->text(0), QStringLiteral("LibreOffice Impress"));
    QCOMPARE(treeNode(controller.configTree(), CPT_Tavro_PPT)->toolTip(0), QStringLiteral("LibreOffice Impress"));
    // Starts collecting after the window is built, so the lines of the start itself are not among
    // those searched.
    const KtTests::CategoryLines lines("kt.server");
    // Emitting the device's signal takes the place of unplugging it. The log is read on the next
    // line with no event loop in between, so the window has to react within the emit.
    emit controller.dongle()->myDeviceConnectionChanged(false);
    QVERIFY2(lines.lines().contains("Tray message: The pen and pen-tray receiver was unplugged. 1500 ms"),
             qPrintable(lines.lines().join('\n')));
}

void TestServerWindow::trayMenuAndClicks()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    QStringList items;
    for (QAction* action : controller.trayMenu()->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // The order matters beyond this test: others take the first action as the one that opens the
    // settings.
    QCOMPARE(items, (QStringList{"Settings (&S)", "About (&A)", "-", "Exit (&Q)"}));
    QCOMPARE(controller.trayIcon()->toolTip(), QStringLiteral("Sprel Pro Server"));

    // The context reason only opens the menu.
    controller.trayiconActivated(QSystemTrayIcon::Context);
    QVERIFY(controller.isHidden());
    // Both reasons must open the window from hidden, so each round hides it again before the next
    // one starts.
    for (QSystemTrayIcon::ActivationReason reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick}) {
        controller.trayiconActivated(reason);
        QVERIFY(controller.isVisible());
        // Closing hides the window; the server goes on.
        QVERIFY(!controller.close());
        QVERIFY(controller.isHidden());
    }
    // The third opening in this test, now through the menu. It still has the form's size, so
    // repeated showing does not make the window grow.
    controller.trayMenu()->actions().first()->trigger();
    QVERIFY(controller.isVisible());
    QCOMPARE(controller.size(), QSize(1024, 728));
}

void TestServerWindow::restart()
{
    ServerWindowWorld world;
    // The presentation program runs: the controller attaches to it at once.
    Platform::FakeProgramWindows windows;
    // The editing window must be in the fake list before the controller is built, because
    // attaching happens during construction and is checked right after it.
    windows.topLevels.append(ImpressTestWindows::editing());
    MainSettingsWidget controller;
    QVERIFY(controller.pptWrapper()->isAttached());
    const KtTests::CategoryLines lines("kt.server");
    controller.onRestart();
    // The fake starter records the call and starts nothing. The helper is given the path of the
    // running program, which is what it needs to start the server again.
    QCOMPARE(world.starter.calls.size(), 1);
    QCOMPARE(world.starter.calls[0].program, QStringLiteral("SprelServerHelper"));
    QCOMPARE(world.starter.calls[0].arguments,
             (QStringList{"-restart", QCoreApplication::applicationFilePath(), "-time", "3000"}));
    qint64 elapsed = 0;
    QVERIFY(quitsWithin(10000, &elapsed));
    // The quit follows onRestart() by a delay of about 100 ms, which leaves the helper time to
    // come up. The bound is 90 because Qt's coarse timers may fire a little early and the
    // measuring starts only after the call.
    QVERIFY2(elapsed >= 90, qPrintable(QString::number(elapsed)));
    // The presentation program is attached before the restart and must be let go by the time the
    // loop ends.
    QVERIFY(!controller.pptWrapper()->isAttached());
}

void TestServerWindow::restartWithoutHelperKeepsTheServer()
{
    ServerWindowWorld world;
    // Makes the start of the helper fail with this reason, which must then turn up both in the
    // message box and in the log.
    world.starter.failWith = QStringLiteral("no such program");
    MainSettingsWidget controller;
    const KtTests::CategoryLines lines("kt.server");
    controller.onRestart();
    QCOMPARE(world.boxes.texts, QStringList{"The server could not be restarted: no such program"});
    // Five times the delay of a restart that went out.
    QVERIFY(!quitsWithin(500));
    QCOMPARE(countOf(lines.lines(), "MsPPTWrapper::detachFromPowerPoint: not built yet"), 0);
    QVERIFY(world.waitForLog("The server was not restarted: no such program"));
}

// The column "kind" is what the board program receives as wParam. The four-point and the FCT frame
// send the same value, so that field does not tell the two apart.
void TestServerWindow::frameArrivals_data()
{
    QTest::addColumn<int>("frame");   // 0 coordinate receiver, 1 four-point, 2 FCT
    QTest::addColumn<quint64>("kind");
    QTest::newRow("coordinate receiver") << 0 << Link::kKindIWBConnected;
    QTest::newRow("four-point frame") << 1 << Link::kKindIWB4PtConnected;
    QTest::newRow("FCT frame") << 2 << Link::kKindIWB4PtConnected;
}

void TestServerWindow::frameArrivals()
{
    QFETCH(int, frame);
    ServerWindowWorld world;
    // The receiving window's title goes into the fake channel before the settings window is built,
    // since the first messages go out during construction.
    world.channel.windows.append(Link::kIwbReceiverTitle);
    // Created before the window, unlike in the other tests, because the lines of the start are
    // themselves checked.
    KtTests::CategoryLines lines("kt.server");
    MainSettingsWidget controller;
    // Nothing announced at a start without devices; the board program hears "not connected".
    for (const QString& line : lines.lines())
        QVERIFY2(!line.startsWith("Tray message:"), qPrintable(line));
    // Three messages belong to the start, so the arrival below must be exactly the fourth.
    QCOMPARE(world.channel.sent.size(), 3);

    // The casts give the branches a common type, as the three classes differ; the last branch
    // converts to the base by itself.
    VrUsbHidWrapper* device = frame == 0 ? static_cast<VrUsbHidWrapper*>(VrIWBCoordReceiver::instance())
                            : frame == 1 ? static_cast<VrUsbHidWrapper*>(VrIWBCoordReceiver4Points::instance())
                                         : VrFCTIWBHidDevice::instance();
    // Drops the lines of the start, so the counts below cover only the arrival and the departure.
    lines.clear();
    emit device->myDeviceConnectionChanged(true);
    QCOMPARE(countOf(lines.lines(), "Tray message: IWB was Connected 1500 ms"), 1);
    QCOMPARE(world.channel.sent.size(), 4);
    QTEST(world.channel.sent.last().message.wParam, "kind");
    QCOMPARE(world.channel.sent.last().message.data, Link::encodeInt32(1));

    emit device->myDeviceConnectionChanged(false);
    QCOMPARE(countOf(lines.lines(), "Tray message: IWB device was disconnected. 1500 ms"), 1);
    // The data carries the state, 1 for an arrival and 0 for a departure.
    QCOMPARE(world.channel.sent.last().message.data, Link::encodeInt32(0));
}

void TestServerWindow::departureUpdatesTheVirtualMousePage()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    auto* frame = VrIWBCoordReceiver4Points::instance();
    emit frame->myDeviceConnectionChanged(true);
    // The page is opened through its row before it is fetched. The cast gives null for a missing
    // page or one of another class, and the check then ends the test before the pointer is used.
    controller.on_configTreeWidget_itemPressed(treeNode(controller.configTree(), CPT_VirtualMouse), 0);
    auto* page = qobject_cast<IWBVirtualMouseWidget*>(controller.page(CPT_VirtualMouse));
    QVERIFY(page);
    // Sets the page to connected by hand, so the false read at the end can only come from the
    // departure.
    page->handleMyDeviceConnectionChanged(true);
    // Both tables get an entry, under different keys. An empty table at the end therefore proves
    // that the departure cleared it, and clearing one of them is not enough.
    controller.liveContacts().insert(1, true);
    controller.lastSentPoints().insert(2, IWBPoint{});

    emit frame->myDeviceConnectionChanged(false);
    QVERIFY(!page->isDeviceConnected());
    QVERIFY(controller.liveContacts().isEmpty());
    QVERIFY(controller.lastSentPoints().isEmpty());
}

// The hot corner takes left double clicks up to 4 after rounding. The point (4.5, 4.4) becomes (5,
// 4) and misses, though cutting off the fraction would have let it in. The right-button row clicks
// at (0, 0), inside the corner, so only the button can be the reason for its refusal.
void TestServerWindow::virtualMouseSwitch_data()
{
    QTest::addColumn<QList<QPointF>>("clicks");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("mouseCommands");
    // This report goes out when the branch appears, the other one when it is hidden again. Both
    // are kept as hex text, the form in which the written bytes are compared.
    const QString off = QString::fromLatin1(FrameTests::report("feff").toHex());
    const QString on = QString::fromLatin1(FrameTests::report("fecc").toHex());
    QTest::newRow("(4, 4)") << QList<QPointF>{{4, 4}} << int(Qt::LeftButton) << true << QStringList{off};
    QTest::newRow("(4.5, 4.4) rounds to (5, 4)") << QList<QPointF>{{4.5, 4.4}} << int(Qt::LeftButton) << false
                                                 << QStringList{};
    QTest::newRow("(5, 0)") << QList<QPointF>{{5, 0}} << int(Qt::LeftButton) << false << QStringList{};
    QTest::newRow("right button") << QList<QPointF>{{0, 0}} << int(Qt::RightButton) << false << QStringList{};
    QTest::newRow("two in a row") << QList<QPointF>{{0, 0}, {4, 4}} << int(Qt::LeftButton) << false
                                  << QStringList{off, on};
}

void TestServerWindow::virtualMouseSwitch()
{
    QFETCH(QList<QPointF>, clicks);
    QFETCH(int, button);
    QFETCH(bool, shown);
    QFETCH(QStringList, mouseCommands);
    ServerWindowWorld world;
    FrameTests::FrameHidWorld frames;
    // The receiver is put into the fake backend before the window is built, so there is a device
    // to take the commands.
    frames.backend.setDevices({FrameTests::receiverCollection()});
    MainSettingsWidget controller;
    for (const QPointF& at : clicks) {
        // One command at a time: the next click once the last one's write is done.
        QVERIFY(VrIWBCoordReceiver::instance()->waitForSendDone(10000));
        doubleClick(&controller, at, Qt::MouseButton(button));
    }
    // The write is finished after the click has returned, so the count is polled while events keep
    // running. The contents are compared only once the number is right.
    QTRY_COMPARE_WITH_TIMEOUT(frames.backend.written(FrameTests::kReceiverPath).size(), mouseCommands.size(), 10000);
    QCOMPARE(!controller.isVirtualMouseHidden(), shown);
    QCOMPARE(visibleNodes(controller.configTree()).contains("1 Virtual Mouse 20"), shown);
    QStringList commands;
    for (const QByteArray& written : frames.writtenHex(FrameTests::kReceiverPath))
        commands << QString::fromLatin1(written);
    QCOMPARE(commands, mouseCommands);
}

// The last three columns are the answers of the three lookups. A message is blocked when its
// switch is false in the file: PenLongPress=false under TavroBForCameraSwitch blocks 23 for the
// camera and leaves board and presentation alone. The four release messages are blocked for the
// camera even with no option set.
void TestServerWindow::switchLookups_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("board");
    QTest::addColumn<bool>("ppt");
    QTest::addColumn<bool>("camera");
    for (int release : {8, 11, 21, 24})
        QTest::addRow("release %d", release) << QByteArray() << release << false << false << true;
    QTest::newRow("all on: pen A short press") << QByteArray() << 4 << false << false << false;
    QTest::newRow("a message of no switch") << QByteArray() << 12 << false << false << false;
    QTest::newRow("camera pen B long press") << QByteArray("[TavroBForCameraSwitch]\nPenLongPress=false\n")
                                             << 23 << false << false << true;
    QTest::newRow("camera pen B short press") << QByteArray("[TavroBForCameraSwitch]\nPenShortPress=false\n")
                                              << 17 << false << false << true;
    QTest::newRow("board pen A up") << QByteArray("[TavroASwitch]\nUp=false\n") << 5 << true << false << false;
    QTest::newRow("presentation pen B next long press")
        << QByteArray("[TavroBForPPTSwitch]\nNextLongPress=false\n") << 53 << false << true << false;
}

void TestServerWindow::switchLookups()
{
    QFETCH(QByteArray, option);
    QFETCH(int, message);
    ServerWindowWorld world;
    // Written before the window is built, so the switches are in place whenever it reads them.
    world.writeOption(option);
    const MainSettingsWidget controller;
    QTEST(controller.isBoardButtonBlocked(message), "board");
    QTEST(controller.isPPTButtonBlocked(message), "ppt");
    QTEST(controller.isCameraButtonBlocked(message), "camera");
}

void TestServerWindow::hotkeyResetStopsAtTheFirstRefusal()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    controller.on_configTreeWidget_itemPressed(treeNode(controller.configTree(), CPT_IWBHotkeySettings), 0);
    auto* page = qobject_cast<IWBHotkeySettingsWidget*>(controller.page(CPT_IWBHotkeySettings));
    QVERIFY(page);
    // Listens to the device category, not to the server's, since the time-out line would come from
    // reading the frame's answer.
    const KtTests::CategoryLines lines("kt.hid");
    emit page->hotkeyResetRequest();
    // The absent frame refuses the first zone at once, without waiting for an answer: no
    // success reported.
    QCOMPARE(countOf(lines.lines(), "readInputReport time out....."), 0);
    // Exactly one box: the first refusal ends the reset, and the user gets a single failure text.
    QCOMPARE(world.boxes.texts, QStringList{"The touch frame did not take the hotkey zones."});
}

// Registers the class with the test runner. The moc file below is included because a class with
// Q_OBJECT defined in a .cpp file needs its generated code in the same unit.
KT_TEST(TestServerWindow)
#include "TestServerWindow.moc"
