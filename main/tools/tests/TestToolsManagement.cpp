/*
 * Tests the tool manager over real loopback sockets: it asks a faked starter for a program, and a
 * ToolClient connects in the program's place and registers under a type number. The manager then
 * steers it with payloads compared as raw bytes: "1;" shows, "2;" hides, "3;" carries the pen
 * width and "4;" its colour. ToolsWorld holds the fakes and sets the global window mode, 0 for the
 * desktop and 1 for the board, which decides the registry a tool lands in. Payloads arrive through
 * the event loop, so arrivals are awaited, and a marker shows that nothing more came.
 */
#include "core/ProgramFlags.h"
#include "tools/KtToolsManagement.h"
#include "tools/ToolSocket/KtTcpServer.h"
#include "tools/tests/TestableTools.h"
#include "tools/tests/ToolClient.h"
#include "testsupport/CoreFixtures.h"
#include "KtTestRegistry.h"
#include "KtTestWaits.h"

#include "Camera/CameraDeviceLists.h"
#include "mainwindow/MainWindow.h"
#include "pen/DrawingStateMgr.h"
#include "widget/KtTimeMsgBox.h"

#include "platform/FakeCameraDevices.h"
#include "platform/FakeProgramStarter.h"
#include "platform/FakeProgramWindows.h"
#include "platform/Folders.h"
#include "platform/messages/ToolLinkPayload.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace Link = Platform::ToolLink;
using Platform::ToolsType;

namespace {

const QByteArray kGreeting = Link::greetingPayload();
// Queued to a tool behind everything the manager sent it; no tool command.
const QByteArray kMarker("99;end of what was queued");

// What a tool has received after the greeting, less the markers.
QByteArrayList afterGreeting(ToolClient& tool)
{
    QByteArrayList payloads = tool.received();
    payloads.removeAll(kGreeting);
    payloads.removeAll(kMarker);
    return payloads;
}

// A tool manager in data folders of its own, its server on a free port, with the program starter,
// the other programs' windows and the camera listing faked, in the window mode given.
struct ToolsWorld
{
    explicit ToolsWorld(int mode)
    {
        // All of this is in place before the manager exists, because it lists the cameras and
        // opens its server while being constructed. The two pens differ in width and colour, so a
        // payload tells which state it came from: 4 and 10;20;30 for the board, 9 and 200;100;50
        // for the desktop.
        boardWindowMode = mode;
        normalState.pen = QPen(QColor(10, 20, 30), 4);
        desktopState.pen = QPen(QColor(200, 100, 50), 9);
        cameras.lists.names = QStringList{"USB Camera"};
        cameras.lists.ids = QStringList{"vid_046d&pid_0825"};
        useFreeToolLinkPort();
        manager = std::make_unique<TestableTools>();
        // The only window the fake is given: the ruler's, with handle 7. Looking for another
        // tool's window gives 0, which is why those expected calls read "hide 0".
        windows.windows.insert("ToolRuler", 7);
    }
    ~ToolsWorld()
    {
        // The manager goes before the globals are put back, so that it does not see the mode or
        // the pens change as it ends.
        manager.reset();
        boardWindowMode = savedMode;
        normalState = savedNormal;
        desktopState = savedDesktop;
    }

    // A tool program connected, greeted and registered as `type`; its client id in `id`.
    std::unique_ptr<ToolClient> registered(int type, int* id = nullptr)
    {
        auto tool = std::make_unique<ToolClient>(manager->server()->serverPort());
        if (!tool->connected() || !QTest::qWaitFor([&] { return !tool->received().isEmpty(); }, KtTests::kWaitMs))
            return nullptr;
        const bool table = type == int(ToolsType::Table);
        const bool board = boardWindowMode == 1;
        // The mode at the moment of the call picks the registry, so a test sets boardWindowMode
        // before registering a tool for the other mode. Tables tools are kept in a list and may be
        // many; other types have one client id per type.
        const auto& tables = board ? manager->boardTableClients() : manager->desktopTableClients();
        const auto& clients = board ? manager->boardClients() : manager->desktopClients();
        const int tablesBefore = tables.size();
        // -1 stands for no client of this type. Comparing with the id held before, rather than
        // asking for mere presence, also catches a new client taking over a type that is already
        // registered.
        const int before = clients.value(type, -1);
        tool->send(Link::registrationPayload(type));
        const bool entered = QTest::qWaitFor(
            [&] { return table ? tables.size() > tablesBefore : clients.value(type, -1) != before; },
            KtTests::kWaitMs);
        if (!entered)
            return nullptr;
        if (id)
            *id = table ? tables.last() : clients.value(type);
        return tool;
    }

    // What the tool with client id `id` has received after the greeting, once a marker queued
    // behind everything the manager sent it so far has come: for checking that nothing more came.
    QByteArrayList settled(ToolClient& tool, int id)
    {
        // The connection delivers in order, so once the marker has come, everything queued before
        // it has come too. If it fails to come, the text returned makes the caller's comparison
        // fail with the reason. Use this once per tool, because a marker already received meets
        // the wait.
        if (!manager->server()->sendToClient(id, kMarker)
            || !QTest::qWaitFor([&] { return tool.received().contains(kMarker); }, KtTests::kWaitMs))
            return {"the marker did not come"};
        return afterGreeting(tool);
    }

    // Member initializers run before the constructor's body, so these three hold the globals as
    // they were before the body overwrites them.
    int savedMode = boardWindowMode;
    DrawingState savedNormal = normalState;
    DrawingState savedDesktop = desktopState;
    QTemporaryDir dir;
    Platform::FoldersOverride folders{dir.path()};
    Platform::FakeProgramStarter starter;
    Platform::FakeProgramWindows windows;
    Platform::FakeCameraDevices cameras;
    std::unique_ptr<TestableTools> manager;
};

QStringList startedPrograms(const Platform::FakeProgramStarter& starter)
{
    QStringList programs;
    for (const auto& call : starter.calls)
        programs << call.kind + ' ' + call.program + ' ' + call.arguments.join(' ');
    return programs;
}

} // namespace

// The tool manager with faked program starts and windows, and tool programs as loopback clients.
class TestToolsManagement : public QObject
{
    Q_OBJECT

private slots:
    void registrationSendsPenHideAndShow_data();
    void registrationSendsPenHideAndShow();
    void startsAToolOnceThenShowsIt();
    void boardModeStartsOneProgramAtATime();
    void boardItemsAndProgramlessTypesStartNothing();
    void everyTablesToolIsStartedAndShown();
    void visibilityKeepsToItsMode();
    void penGoesToTheDrawingToolsOfBothModes();
    void aDisconnectedToolIsForgotten();
    void unknownCommandsAreIgnored();
    void tellsOnceWhenToolsCannotReport();
    void listsTheCameras();
};

void TestToolsManagement::registrationSendsPenHideAndShow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArrayList>("payloads");
    QTest::addColumn<QStringList>("windowCalls");
    // The pens are those ToolsWorld sets: mode 0 sends the desktop one, mode 1 the board one.
    // Types 1, 2 and 4 expect a pen, width before colour, ahead of hide and show; types 5 and 0
    // expect no pen.
    const QByteArrayList desktopPen{"3;9", "4;200;100;50"};
    const QByteArrayList hideShow{"2;", "1;"};
    const QStringList ruler{"find ToolRuler", "hide 7", "show 7", "topmost 7"};
    QTest::newRow("ruler, desktop") << 0 << 1 << desktopPen + hideShow << ruler;
    QTest::newRow("compasses, desktop") << 0 << 2 << desktopPen + hideShow
                                        << QStringList{"find ToolCompass", "hide 0", "show 0", "topmost 0"};
    QTest::newRow("set square, board pen") << 1 << 4 << QByteArrayList{"3;4", "4;10;20;30"} + hideShow
                                           << QStringList{"find ToolTriangle", "hide 0", "show 0", "topmost 0"};
    QTest::newRow("protractor, no pen") << 0 << 5 << hideShow
                                        << QStringList{"find ToolProtractor", "hide 0", "show 0", "topmost 0"};
    QTest::newRow("no program, no window") << 0 << 0 << hideShow << QStringList{};
}

void TestToolsManagement::registrationSendsPenHideAndShow()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(QByteArrayList, payloads);
    QFETCH(QStringList, windowCalls);
    ToolsWorld world(mode);
    int id = 0;
    std::unique_ptr<ToolClient> tool = world.registered(type, &id);
    QVERIFY(tool);
    QTRY_COMPARE(tool->received(), QByteArrayList{kGreeting} + payloads);
    QCOMPARE(world.windows.calls, windowCalls);
    QCOMPARE((mode == 1 ? world.manager->boardClients() : world.manager->desktopClients()).value(type), id);
}

void TestToolsManagement::startsAToolOnceThenShowsIt()
{
    ToolsWorld world(0);
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Ruler));
    QCOMPARE(startedPrograms(world.starter), QStringList{"startChild ToolRuler TS Sprel Pro V2"});
    std::unique_ptr<ToolClient> ruler = world.registered(1);
    QVERIFY(ruler);
    // Greeting, pen width, pen colour, hide and show make 5; the second selection must come after
    // them all.
    QTRY_COMPARE(ruler->received().size(), 5);
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Ruler));
    QCOMPARE(world.starter.calls.size(), 1);
    QTRY_COMPARE(ruler->received().last(), QByteArray("1;"));

    // A program that cannot be started answers false and is not remembered.
    world.starter.failWith = QStringLiteral("no such program");
    QVERIFY(!world.manager->selectTooltoShow(ToolsType::Clock));
    QVERIFY(!world.manager->desktopClients().contains(7));
}

// A guard keeps a second program from starting in board mode until the first registers or ends.
// The number given to finishChild is the place of the start in the starter's calls: 0 is the
// calculator, 1 the clock and 2 the stopwatch.
void TestToolsManagement::boardModeStartsOneProgramAtATime()
{
    ToolsWorld world(1);
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Calculator));
    QVERIFY(world.manager->isToolStarting());
    QVERIFY(!world.manager->selectTooltoShow(ToolsType::Clock));
    QCOMPARE(world.starter.calls.size(), 1);
    // The calculator registers: the clock may start now.
    QVERIFY(world.registered(9));
    QVERIFY(!world.manager->isToolStarting());
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Clock));
    QCOMPARE(world.starter.calls.size(), 2);

    // The clock ends without registering: the guard goes with it.
    world.starter.finishChild(1);
    QTRY_VERIFY(!world.manager->isToolStarting());
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Stopwatch));
    // A start that fails leaves no guard behind.
    world.starter.finishChild(2);
    QTRY_VERIFY(!world.manager->isToolStarting());
    world.starter.failWith = QStringLiteral("no such program");
    QVERIFY(!world.manager->selectTooltoShow(ToolsType::Spotlight));
    QVERIFY(!world.manager->isToolStarting());
    // The end of a program that registered long ago does not lift a newer program's guard.
    world.starter.failWith.clear();
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Curtain));
    world.starter.finishChild(0);
    // The manager forgets an ended program from a zero timer.
    QVERIFY(KtTests::timersDueWithinFired(0));
    // Asked after the timers have run; any sooner, the guard could still be up simply because the
    // calculator's end had not been handled.
    QVERIFY(world.manager->isToolStarting());
}

// The four drawing aids are refused in board mode, while on the desktop the protractor starts;
// Vote is refused in both modes. A refusal makes no start call and raises no guard.
void TestToolsManagement::boardItemsAndProgramlessTypesStartNothing()
{
    ToolsWorld world(1);
    for (const ToolsType item : {ToolsType::Ruler, ToolsType::Compass, ToolsType::Triangle, ToolsType::Protractor})
        QVERIFY(!world.manager->selectTooltoShow(item));
    QVERIFY(!world.manager->selectTooltoShow(ToolsType::Vote));
    QVERIFY(!world.manager->isToolStarting());
    boardWindowMode = 0;
    QVERIFY(!world.manager->selectTooltoShow(ToolsType::Vote));
    QVERIFY(world.starter.calls.isEmpty());
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Protractor));
    QCOMPARE(startedPrograms(world.starter), QStringList{"startChild ToolProtractor TS Sprel Pro V2"});
}

void TestToolsManagement::everyTablesToolIsStartedAndShown()
{
    ToolsWorld world(0);
    std::vector<std::unique_ptr<ToolClient>> tables;
    for (int i = 0; i < 3; ++i) {
        // Unlike a ruler, a tables tool already running does not stop another start: three
        // selections make three calls.
        QVERIFY(world.manager->selectTooltoShow(ToolsType::Table));
        tables.push_back(world.registered(int(ToolsType::Table)));
        QVERIFY(tables.back());
        // A tables tool gets no pen.
        QTRY_COMPARE(afterGreeting(*tables.back()), (QByteArrayList{"2;", "1;"}));
    }
    QCOMPARE(world.starter.calls.size(), 3);
    QCOMPARE(world.manager->desktopTableClients().size(), 3);
    world.manager->setToolsVisible(false);
    for (auto& table : tables)
        QTRY_COMPARE(table->received().last(), QByteArray("2;"));
}

void TestToolsManagement::visibilityKeepsToItsMode()
{
    ToolsWorld world(0);
    int desktopId = 0;
    std::unique_ptr<ToolClient> desktopClock = world.registered(7, &desktopId);
    QVERIFY(desktopClock);
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QTRY_COMPARE(afterGreeting(*desktopClock), (QByteArrayList{"2;", "1;"}));
    boardWindowMode = 1;
    // The board has no tool yet and the desktop clock must not hear this; its settled list further
    // down still ends in the "1;" of its registration.
    world.manager->setToolsVisible(false);
    // In board mode the same tool starts a second copy, registered for board mode.
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Clock));
    QCOMPARE(world.starter.calls.size(), 1);
    int boardId = 0;
    std::unique_ptr<ToolClient> boardClock = world.registered(7, &boardId);
    QVERIFY(boardClock);
    QTRY_COMPARE(afterGreeting(*boardClock), (QByteArrayList{"2;", "1;"}));
    QCOMPARE(world.settled(*desktopClock, desktopId), (QByteArrayList{"2;", "1;"}));

    world.manager->setToolsVisible(false);
    QTRY_COMPARE(boardClock->received().last(), QByteArray("2;"));
    boardWindowMode = 0;
    world.manager->setToolsVisible(false);
    QTRY_COMPARE(desktopClock->received().last(), QByteArray("2;"));
    QCOMPARE(world.settled(*boardClock, boardId), (QByteArrayList{"2;", "1;", "2;"}));
}

void TestToolsManagement::penGoesToTheDrawingToolsOfBothModes()
{
    ToolsWorld world(0);
    std::unique_ptr<ToolClient> ruler = world.registered(1);
    int protractorId = 0;
    std::unique_ptr<ToolClient> protractor = world.registered(5, &protractorId);
    boardWindowMode = 1;
    std::unique_ptr<ToolClient> compasses = world.registered(2);
    int clockId = 0;
    std::unique_ptr<ToolClient> clock = world.registered(7, &clockId);
    QVERIFY(ruler && protractor && compasses && clock);
    // The show is the last payload of a registration. Waiting for it makes the snapshots below
    // complete, so that only the pen is expected to lengthen them.
    for (ToolClient* tool : {ruler.get(), protractor.get(), compasses.get(), clock.get()})
        QTRY_COMPARE(tool->received().last(), QByteArray("1;"));
    const QByteArrayList before[] = {ruler->received(), compasses->received()};

    // Width 6 becomes "3;6" and red "4;255;0;0". The mode is 1 here, yet the desktop ruler gets
    // the pen like the board's compasses; the protractor and the clock get none.
    world.manager->broadcastPen(6, Qt::red);
    const QByteArrayList pen{"3;6", "4;255;0;0"};
    QTRY_COMPARE(ruler->received(), before[0] + pen);
    QTRY_COMPARE(compasses->received(), before[1] + pen);
    // The pen is queued to every tool at once: the others have been sent all they get.
    QCOMPARE(world.settled(*protractor, protractorId), (QByteArrayList{"2;", "1;"}));
    QCOMPARE(world.settled(*clock, clockId), (QByteArrayList{"2;", "1;"}));
}

void TestToolsManagement::aDisconnectedToolIsForgotten()
{
    ToolsWorld world(0);
    std::unique_ptr<ToolClient> ruler = world.registered(1);
    std::unique_ptr<ToolClient> table = world.registered(int(ToolsType::Table));
    QVERIFY(ruler && table);
    ruler->hangUp();
    table->hangUp();
    QTRY_VERIFY(world.manager->desktopClients().isEmpty());
    QTRY_VERIFY(world.manager->desktopTableClients().isEmpty());
    // With its client gone the ruler is started afresh, where a registered one would only be
    // shown. It is the first call, since neither tool came from a start.
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Ruler));
    QCOMPARE(world.starter.calls.size(), 1);
}

void TestToolsManagement::unknownCommandsAreIgnored()
{
    ToolsWorld world(0);
    int id = 0;
    std::unique_ptr<ToolClient> clock = world.registered(7, &id);
    QVERIFY(clock);
    QTRY_COMPARE(afterGreeting(*clock), (QByteArrayList{"2;", "1;"}));
    // Neither a registration nor a result: nothing is answered and nothing registered.
    QSignalSpy taken(world.manager->server(), &KtTcpServer::onReceivePacket_Signal);
    for (const QByteArray& payload : {QByteArray("7;"), QByteArray("-1;"), QByteArray("")})
        clock->send(payload);
    // The manager handles each as it comes, before the spy hears of it.
    QTRY_COMPARE_WITH_TIMEOUT(taken.size(), 3, KtTests::kWaitMs);
    QCOMPARE(world.settled(*clock, id), (QByteArrayList{"2;", "1;"}));
    QCOMPARE(world.manager->desktopClients().keys(), QList<int>{7});
}

void TestToolsManagement::tellsOnceWhenToolsCannotReport()
{
    ToolsWorld world(0);
    // An address from a range reserved for documentation, which no network interface should have,
    // so the server cannot listen on it.
    world.manager->server()->setListenHost(QStringLiteral("192.0.2.1"));
    world.manager->server()->startListen();
    QVERIFY(!world.manager->server()->isListening());
    KtTimeMsgBox::instance()->hide();
    // The start goes ahead although the tool could not report back: the answer is true and the box
    // only informs.
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Clock));
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    const auto* text = KtTimeMsgBox::instance()->findChild<QLabel*>();
    QVERIFY(text && text->text().contains("cannot send their results"));
    KtTimeMsgBox::instance()->hide();
    // With the box hidden, it would be visible again if this second start told the user once more.
    QVERIFY(world.manager->selectTooltoShow(ToolsType::Stopwatch));
    QVERIFY(!KtTimeMsgBox::instance()->isVisible());
    QCOMPARE(world.starter.calls.size(), 2);
}

void TestToolsManagement::listsTheCameras()
{
    ToolsWorld world(0);
    QCOMPARE(world.cameras.listings, 1);
    QSignalSpy listed(world.manager.get(), &KtToolsManagement::on_changeCamerDeviceList_signal);
    world.cameras.lists.names << "Second";
    world.cameras.lists.ids << "vid_1234&pid_5678";
    // Plays the notice of a camera being connected. The manager lists again, so the signal carries
    // both ids, and the global name and id lists grow to two.
    QVERIFY(QMetaObject::invokeMethod(world.manager.get(), "on_connectionChanged_slot", Q_ARG(bool, true),
                                      Q_ARG(QString, "Second")));
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed[0][0].toStringList(), world.cameras.lists.ids);
    QCOMPARE(listed[0][1].toBool(), true);
    QCOMPARE(listed[0][2].toString(), QStringLiteral("Second"));
    QCOMPARE(cameraDeviceNames, (QStringList{"USB Camera", "Second"}));
    QCOMPARE(cameraDeviceIds, world.cameras.lists.ids);
}

KT_TEST(TestToolsManagement)
#include "TestToolsManagement.moc"
