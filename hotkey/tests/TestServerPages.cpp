// The settings window's pages: each created once on its node's first press and wired to the
// controller, the presentation version read once, the reaction to a saved pen page, and the
// language change.

#include "ServerWindowWorld.h"

#include "hotkey/MsPPTWrapper.h"
#include "hotkey/gui/IWBDevCaliWidget.h"
#include "hotkey/gui/IWBHotkeySettingsWidget.h"
#include "hotkey/gui/IWBVirtualMouseWidget.h"
#include "hotkey/gui/KtShortcutWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"
#include "hotkey/gui/TavroCameraWidget.h"
#include "hotkey/gui/TavroHardwareWidget.h"
#include "hotkey/gui/TavroPptWidget.h"
#include "hotkey/gui/TavroWidget.h"
#include "hotkey/gui/Tavrotray2Widget.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/messages/BoardLinkConstants.h"

#include <QStackedWidget>
#include <QtTest>

namespace Link = Platform::BoardLink;

namespace {

// Calls the controller's slot directly, with no mouse event. A missing node fails the test but
// returns only from this helper, so the caller goes on.
void press(MainSettingsWidget& controller, int id)
{
    QTreeWidgetItem* node = treeNode(controller.configTree(), id);
    QVERIFY(node);
    controller.on_configTreeWidget_itemPressed(node, 0);
}

// Narrows the captured log to the lines of one source, so that other output in the same category
// does not disturb a count or comparison.
QStringList linesStartingWith(const QStringList& lines, const QString& start)
{
    QStringList found;
    for (const QString& line : lines)
        if (line.startsWith(start))
            found << line;
    return found;
}

} // namespace

// Each test builds its ServerWindowWorld before the controller, so the world is there when the
// controller is constructed and outlives it. Pages exist only after a press on their node, so a
// test presses first and asks for the page afterwards.
class TestServerPages : public QObject
{
    Q_OBJECT

private slots:
    void eachNodeCreatesItsPageOnce_data();
    void eachNodeCreatesItsPageOnce();
    void rootsChangeTheIdOnly();
    void pageRequestsReachTheController();
    void hardwareWithoutDongle();
    void presentationVersionIsReadOnce();
    void savedPageTellsTheProgramsAndRereads();
    void languageChange_data();
    void languageChange();
};

// The class name is compared as text through the page's meta object, so the table needs no header
// for page types that are not otherwise used here.
void TestServerPages::eachNodeCreatesItsPageOnce_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("pageClass");
    const std::pair<int, const char*> pages[] = {
        {CPT_Tavro_Board, "TavroWidget"}, {CPT_Tavro_PPT, "TavroPptWidget"},
        {CPT_Tavro_Camera, "TavroCameraWidget"}, {CPT_Tavro_Hardware, "TavroHardwareWidget"},
        {CPT_Halda1, "Tavrotray1Widget"}, {CPT_Halda2, "Tavrotray2Widget"},
        {CPT_IWBDevCali, "IWBDevCaliWidget"}, {CPT_IWBHotkeySettings, "IWBHotkeySettingsWidget"},
        {CPT_IWBInfo, "DeviceInfoWidget"}, {CPT_FCTDevCali, "FCTIWBDevCaliWidget"},
        {CPT_FCT_IWBHotkeySettings, "FCTIWBHotkeySettingsWidget"}, {CPT_FCT_IWBInfo, "FCTDeviceInfoWidget"},
        {CPT_VirtualMouse, "IWBVirtualMouseWidget"}};
    for (const auto& [id, name] : pages)
        QTest::addRow("%d %s", id, name) << id << QString::fromLatin1(name);
}

void TestServerPages::eachNodeCreatesItsPageOnce()
{
    QFETCH(int, id);
    ServerWindowWorld world;
    MainSettingsWidget controller;
    // Kept to show at the end that the press brought a page of its own and did not reuse the
    // widget shown at the start.
    QWidget* before = controller.pageStack()->currentWidget();
    press(controller, id);
    QWidget* page = controller.page(id);
    QVERIFY(page);
    QTEST(QString::fromLatin1(page->metaObject()->className()), "pageClass");
    QCOMPARE(controller.pageStack()->currentWidget(), page);
    QCOMPARE(controller.currentPageId(), id);
    // Counted once the page exists. The visit to a tray page, chosen so that it differs from the
    // page under test, adds one; coming back must add none, hence stackSize + 1 below.
    const int stackSize = controller.pageStack()->count();

    // Another page and back: the same page, not a second one.
    press(controller, id == CPT_Halda1 ? CPT_Halda2 : CPT_Halda1);
    press(controller, id);
    QCOMPARE(controller.page(id), page);
    QCOMPARE(controller.pageStack()->currentWidget(), page);
    QCOMPARE(controller.pageStack()->count(), stackSize + 1);
    QVERIFY(before != page);
}

// These nodes have no page: a press moves the current id into the previous one and leaves the
// stack as it was. The board page is opened first so that there is a shown page to keep.
void TestServerPages::rootsChangeTheIdOnly()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    press(controller, CPT_Tavro_Board);
    QWidget* shown = controller.pageStack()->currentWidget();
    for (int id : {CPT_TavroRoot, CPT_PenTrayRoot, CPT_IWBRoot, CPT_IWBCaliAltogether}) {
        const int previous = controller.currentPageId();
        press(controller, id);
        QCOMPARE(controller.currentPageId(), id);
        QCOMPARE(controller.previousPageId(), previous);
        QCOMPARE(controller.pageStack()->currentWidget(), shown);
        QVERIFY(!controller.page(id));
    }
    // A press on no node.
    controller.on_configTreeWidget_itemPressed(nullptr, 0);
    // A null node counts as id 0 and still shifts the ids, so the last root pressed becomes the
    // previous one.
    QCOMPARE(controller.currentPageId(), 0);
    QCOMPARE(controller.previousPageId(), int(CPT_IWBCaliAltogether));
}

void TestServerPages::pageRequestsReachTheController()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    // The pages have to be created before the log capture starts and before their signals can be
    // emitted; page() has nothing to return until then.
    for (int id : {CPT_Tavro_Hardware, CPT_IWBDevCali, CPT_IWBHotkeySettings, CPT_VirtualMouse})
        press(controller, id);
    const KtTests::CategoryLines lines("kt.server");

    auto* hardware = qobject_cast<TavroHardwareWidget*>(controller.page(CPT_Tavro_Hardware));
    // Starts as true so that the false checked below can only come from the controller's handler.
    // The handler writes through the pointer, so it must have run by the time emit returns.
    bool answer = true;
    emit hardware->isConnectedNeeded(&answer);
    QVERIFY(!answer);
    answer = true;
    emit hardware->channelSetNeeded(3, &answer);
    QVERIFY(!answer);
    emit hardware->refreshNeeded();

    auto* hotkeys = qobject_cast<IWBHotkeySettingsWidget*>(controller.page(CPT_IWBHotkeySettings));
    emit hotkeys->hotkeyConfigFileChanged();
    // Covers the refresh request above as well as the changed zone file: neither may log a line of
    // the controller.
    QCOMPARE(linesStartingWith(lines.lines(), "MainSettingsWidget::"),
             QStringList{});
    // The zone file read again (its defaults: there is none).
    QCOMPARE(controller.sideHotkeyInfos().size(), 12);
    // A saved shortcut table: the board program hears that the settings changed (kind 7).
    world.channel.windows = QStringList{Link::kIwbReceiverTitle};
    // Clears what was sent before, so that the one message counted below belongs to the saved
    // table.
    world.channel.sent.clear();
    emit hotkeys->shortcutWidget()->saved();
    QCOMPARE(world.channel.sent.size(), 1);
    QCOMPARE(world.channel.sent.first().window, Platform::windowHandleForTitle(Link::kIwbReceiverTitle));
    QCOMPARE(world.channel.sent.first().message.wParam, quint64(Link::kKindConfigChanged));

    auto* virtualMouse = qobject_cast<IWBVirtualMouseWidget*>(controller.page(CPT_VirtualMouse));
    QVERIFY(controller.showCoordinates() && !controller.showMoves() && controller.showCover());
    // Each of the three options is flipped from its starting value, so a flag that was not passed
    // on would show.
    virtualMouse->setShowOptions(false, true, false);
    QVERIFY(!controller.showCoordinates() && controller.showMoves() && !controller.showCover());

    // The calibration page's restart request restarts the server.
    emit qobject_cast<IWBDevCaliWidget*>(controller.page(CPT_IWBDevCali))->restartAppRequest();
    // The restart shows as a single recorded call for the helper program; nothing else in this
    // test may have started a program.
    QCOMPARE(world.starter.calls.size(), 1);
    QCOMPARE(world.starter.calls[0].program, QStringLiteral("SprelServerHelper"));
}

// With no dongle to ask, the pages must show no receiver data. The hardware page and the second
// tray page are checked the same way: put a record in, press the node again, find it gone.
void TestServerPages::hardwareWithoutDongle()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    press(controller, CPT_Tavro_Hardware);
    auto* page = qobject_cast<TavroHardwareWidget*>(controller.page(CPT_Tavro_Hardware));
    QVERIFY(page);
    QCOMPARE(controller.pageStack()->currentWidget(), page);
    QVERIFY(!page->hasReceiverInfo());
    // A record from before is cleared by the next press that cannot ask the dongle.
    const QByteArray record(32, '\1');
    page->setReceiverInfo(&record);
    QVERIFY(page->hasReceiverInfo());
    // A press on the node of the page already shown is not skipped: it refreshes the page's data.
    press(controller, CPT_Tavro_Hardware);
    QVERIFY(!page->hasReceiverInfo());

    press(controller, CPT_Halda2);
    auto* tray = qobject_cast<Tavrotray2Widget*>(controller.page(CPT_Halda2));
    tray->setReceiverInfo(&record);
    press(controller, CPT_Halda2);
    QVERIFY(!tray->hasReceiverInfo());
}

// The page is visited, left and visited again. One version line in the log shows that the second
// visit did not ask again.
void TestServerPages::presentationVersionIsReadOnce()
{
    ServerWindowWorld world;
    MainSettingsWidget controller;
    const KtTests::CategoryLines lines("kt.server");
    press(controller, CPT_Tavro_PPT);
    press(controller, CPT_Tavro_Board);
    press(controller, CPT_Tavro_PPT);
    QCOMPARE(linesStartingWith(lines.lines(), "MsPPTWrapper::PPTVersion:").size(), 1);
    auto* page = qobject_cast<TavroPptWidget*>(controller.page(CPT_Tavro_PPT));
    // The page holds -1 after the second visit too: a version that was not found is not asked for
    // again either.
    QCOMPARE(page->pptVersion(), -1);
    QCOMPARE(controller.pageStack()->currentWidget(), page);
    // The automation object is back on the GUI thread, the window usable again.
    QCOMPARE(controller.pptWrapper()->thread(), controller.thread());
    QVERIFY(controller.isEnabled());
}

void TestServerPages::savedPageTellsTheProgramsAndRereads()
{
    ServerWindowWorld world;
    world.channel.windows.append(Link::kIwbReceiverTitle);
    world.channel.windows.append(Link::kIwbReceiver2Title);
    MainSettingsWidget controller;
    press(controller, CPT_Tavro_Board);
    press(controller, CPT_Tavro_PPT);
    // Written after both pages were created, so the new values can reach the controller's
    // configuration only through the reread that a save sets off.
    world.writeOption("[TavroAFunction]\nUp=Undo\n[TavroAForPPTFunction]\nNextShortPress=Eraser\n"
                      "[TavroBForCameraFunction]\nDown=Pen\n");
    using Context = TavroConfig::Context;
    // Turns the messages sent from the given index on into "window kind" texts, so that one
    // comparison checks receiver, kind, number and order.
    const auto kinds = [&](int from) {
        QStringList sent;
        for (int i = from; i < world.channel.sent.size(); ++i)
            sent << QStringLiteral("%1 %2").arg(world.channel.sent[i].window).arg(world.channel.sent[i].message.wParam);
        return sent;
    };
    const QString board = QString::number(Platform::windowHandleForTitle(Link::kIwbReceiverTitle));
    const QString camera = QString::number(Platform::windowHandleForTitle(Link::kIwbReceiver2Title));

    // Messages sent while the pages were being created lie before this index and are left out.
    int before = world.channel.sent.size();
    emit qobject_cast<TavroWidget*>(controller.page(CPT_Tavro_Board))->saved();
    // Two messages go to the board for one save, with the board and presentation pages open. The
    // camera program's window is open too but hears nothing, because the camera page has not been
    // created.
    QCOMPARE(kinds(before), (QStringList{board + " 7", board + " 7"}));
    // A reference, so the checks after the second save see the reread values without fetching the
    // configuration again.
    const TavroConfig& config = controller.tavroConfig();
    QCOMPARE(config.function(Context::Board, TavroConfig::PenA, "Up"), QStringLiteral("Undo"));
    QCOMPARE(config.function(Context::Presentation, TavroConfig::PenA, "NextShortPress"), QStringLiteral("Eraser"));
    // The file already says Pen, but the camera context is not reread while its page does not
    // exist, so the earlier value stays.
    QCOMPARE(config.function(Context::Camera, TavroConfig::PenB, "Down"), QStringLiteral("Next"));

    // With the camera page too, whichever page saved.
    press(controller, CPT_Tavro_Camera);
    before = world.channel.sent.size();
    emit qobject_cast<TavroCameraWidget*>(controller.page(CPT_Tavro_Camera))->saved();
    // The camera page saved, yet the board is told as before and the camera program comes as a
    // third message. This reread also takes in the camera context, so Down becomes Pen.
    QCOMPARE(kinds(before), (QStringList{board + " 7", board + " 7", camera + " 7"}));
    QCOMPARE(config.function(Context::Camera, TavroConfig::PenB, "Down"), QStringLiteral("Pen"));
}

void TestServerPages::languageChange_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<bool>("englishInstalled");
    QTest::addColumn<QString>("language");   // "CurrentLangID" afterwards
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("changed");
    // The current id is already 1033, so naming it again must change nothing, even with the
    // English file installed.
    QTest::newRow("the same id") << QByteArray("[LanguageHWR]\nServerLan=1033\n") << true << "1033" << 0 << false;
    QTest::newRow("no setting: 1033") << QByteArray() << true << "1033" << 0 << false;
    // With English installed, an id that lacks its own file is still taken over: the texts come
    // from English, while the id and direction are those of 1025.
    QTest::newRow("1025 without its file") << QByteArray("[LanguageHWR]\nServerLan=1025\n") << true << "1025" << 1
                                           << true;
    QTest::newRow("1031 without its file") << QByteArray("[LanguageHWR]\nServerLan=1031\n") << true << "1031" << 0
                                           << true;
    // With neither the asked file nor English to fall back on, the change is dropped: the id stays
    // 1033 and the layout left to right, although the setting says 1025.
    QTest::newRow("no file at all") << QByteArray("[LanguageHWR]\nServerLan=1025\n") << false << "1033" << 0 << false;
}

void TestServerPages::languageChange()
{
    QFETCH(QByteArray, option);
    QFETCH(bool, englishInstalled);
    QFETCH(int, direction);
    QFETCH(bool, changed);
    ServerWindowWorld world;
    if (englishInstalled)
        world.installEnglish();
    world.writeOption(option);
    MainSettingsWidget controller;
    for (int id : {CPT_Tavro_Board, CPT_IWBInfo, CPT_IWBDevCali})
        press(controller, id);
    // The double click near the window's corner brings out the "Virtual Mouse" branch. Without it
    // the last check could not tell a rebuilt tree from an untouched one.
    QTest::mouseDClick(&controller, Qt::LeftButton, {}, QPoint(1, 1));
    // The board pen page shows its retranslation by its tab texts coming back.
    auto* penPage = qobject_cast<TavroWidget*>(controller.page(CPT_Tavro_Board));
    penPage->setTabText(0, QStringLiteral("stale"));
    // Capture starts after the pages were created, so lines logged by their first loading are not
    // mistaken for a reload by the language change.
    const KtTests::CategoryLines lines("kt.server");
    controller.onChangeLanguage();
    // A retranslation overwrites the marker with the tab's own text; if "stale" is still there,
    // the page was not touched.
    QCOMPARE(penPage->tabText(0), changed ? QStringLiteral("Tavro A Setting") : QStringLiteral("stale"));

    QTEST(qApp->property(Server::kCurrentLangIdProperty).toString(), "language");
    QCOMPARE(qApp->property(Server::kDirectionProperty).toInt(), direction);
    const Qt::LayoutDirection layout = direction == 1 ? Qt::RightToLeft : Qt::LeftToRight;
    // The direction is checked on the application, the window and the page stack, since a widget
    // can hold a layout direction of its own.
    QCOMPARE(QApplication::layoutDirection(), layout);
    QCOMPARE(controller.layoutDirection(), layout);
    QCOMPARE(controller.pageStack()->layoutDirection(), layout);
    QStringList expected;
    // The information page of the frame (not connected) reloads after retranslating.
    if (changed)
        expected = QStringList{"not connected .... cannot reload....."};
    // Lines of the board pen page are collected too, though none is expected: any that it logs
    // during the change makes the comparison fail.
    QStringList pageLines = linesStartingWith(lines.lines(), "TavroWidget::")
        + linesStartingWith(lines.lines(), "not connected .... cannot reload");
    QCOMPARE(pageLines, expected);
    if (changed) {
        QCOMPARE(controller.page(CPT_IWBDevCali)->layoutDirection(), layout);
        QCOMPARE(controller.page(CPT_IWBInfo)->layoutDirection(), layout);
    }
    // The shown page and the ids stay; the "Virtual Mouse" branch hides again with the rebuild.
    QCOMPARE(controller.currentPageId(), int(CPT_IWBDevCali));
    QCOMPARE(controller.pageStack()->currentWidget(), controller.page(CPT_IWBDevCali));
    // False in the unchanged rows: the branch brought out by the double click must stay visible
    // when nothing was rebuilt.
    QCOMPARE(controller.isVirtualMouseHidden(), changed);
}

KT_TEST(TestServerPages)
#include "TestServerPages.moc"
