#include "tools/ToolSocket/KtTcpServer.h"
#include "tools/ToolSocket/KtTcpSocket.h"
#include "tools/ToolsConstants.h"
#include "tools/tests/ToolClient.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include "core/CoreConstants.h"

#include "platform/Folders.h"
#include "platform/messages/FakePeerUsers.h"
#include "platform/messages/ToolLinkFrame.h"
#include "platform/messages/ToolLinkPayload.h"
#include "platform/messages/ToolLinkPort.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace Link = Platform::ToolLink;

namespace {

constexpr char kToolsCategory[] = "kt.tools";

// A tool link server listening on a free port of the board's Advance.ini, in data folders of its
// own, with everything it reports recorded in order: "error <text>", "connected <id>",
// "disconnected <id>", "packet <id> <payload>".
struct ServerWorld
{
    ServerWorld()
    {
        setPort(KtTests::freeTcpPort());
        server = std::make_unique<KtTcpServer>();
        // The clients register only where a test is about registration.
        server->setRegistrationTimeout(10 * 60 * 1000);
        record(*server);
    }

    void setPort(quint16 port)
    {
        QSettings advance(Platform::configLocation() + QLatin1String(Core::kAdvanceFile), QSettings::IniFormat);
        advance.setValue(QLatin1String(Link::kPortKey), port);
    }

    void record(KtTcpServer& recorded)
    {
        QObject::connect(&recorded, &KtTcpServer::error, &recorded,
                         [this](const QString& text) { events << "error " + text; });
        QObject::connect(&recorded, &KtTcpServer::onConnected_Signal, &recorded,
                         [this](int id) { events << QStringLiteral("connected %1").arg(id); });
        QObject::connect(&recorded, &KtTcpServer::onDisconnected_Signal, &recorded,
                         [this](int id) { events << QStringLiteral("disconnected %1").arg(id); });
        QObject::connect(&recorded, &KtTcpServer::onReceivePacket_Signal, &recorded,
                         [this](int id, const QByteArray& payload) {
                             events << QStringLiteral("packet %1 %2").arg(id).arg(QString::fromLatin1(payload));
                         });
    }

    // The events but the per-write status texts.
    QStringList reports() const
    {
        QStringList kept;
        for (const QString& event : events) {
            if (!event.startsWith("error socket send data len:"))
                kept << event;
        }
        return kept;
    }

    // The id of the last connection the server took.
    int lastClientId() const
    {
        for (int i = events.size() - 1; i >= 0; --i) {
            if (events[i].startsWith("connected "))
                return events[i].mid(10).toInt();
        }
        return 0;
    }

    // A client connected and greeted; its client id in `id`.
    std::unique_ptr<ToolClient> greetedClient(int* id = nullptr)
    {
        auto client = std::make_unique<ToolClient>(server->serverPort());
        if (!client->connected())
            return nullptr;
        if (!QTest::qWaitFor([&] { return !client->received().isEmpty(); }, KtTests::kWaitMs)
            || client->received().value(0) != Link::greetingPayload())
            return nullptr;
        if (id)
            *id = lastClientId();
        return client;
    }

    QTemporaryDir dir;
    Platform::FoldersOverride folders{dir.path()};
    QStringList events;
    std::unique_ptr<KtTcpServer> server;
};

} // namespace

// The board program's tool link server over real loopback connections.
class TestToolLinkServer : public QObject
{
    Q_OBJECT

private slots:
    void greetsFirstAndDeliversInOrder();
    void reportsADisconnectionInOrder();
    void closesTheThirtyFirstConnection();
    void newConnectionSurvivesAnOldOnesLateDisconnect();
    void refusesPeersOfOtherUsers();
    void fallsBackFromATakenPort();
    void reportsWhenItCannotListen();
    void closesConnectionsThatDoNotRegister();
    void appliesAFloodOneByOneInOrder();
};

void TestToolLinkServer::greetsFirstAndDeliversInOrder()
{
    ServerWorld world;
    QCOMPARE(qgetenv(Link::kPortVariable), QByteArray::number(world.server->serverPort()));
    // The tool manager answers a connection at once; the greeting still goes first.
    QObject::connect(world.server.get(), &KtTcpServer::onConnected_Signal, world.server.get(), [&](int id) {
        world.server->sendToClient(id, "2;");
        world.server->sendToClient(id, "1;");
    });
    ToolClient tool(world.server->serverPort());
    QVERIFY(tool.connected());
    QTRY_COMPARE(tool.received(), (QByteArrayList{"0;Sprel Pro V2", "2;", "1;"}));
    const int id = world.lastClientId();
    QCOMPARE(id, 1);

    const QByteArray line = Link::packPacket(Link::linePayload(120, 80, 400, 80)).value();
    tool.send(Link::registrationPayload(1));
    QTRY_COMPARE(world.reports().last(), QStringLiteral("packet 1 0;1"));
    tool.write(line.left(7));
    // Pacing, not a wait for a state: the pause gives the server the chance to read the frame's
    // start on its own. The check below holds also when both writes arrive as one read.
    QTest::qWait(100);
    tool.write(line.mid(7) + Link::packPacket("2;").value() + Link::packPacket("1;a.png").value());
    QTRY_COMPARE(world.reports().mid(world.reports().size() - 3),
                 (QStringList{"packet 1 3;120;80;400;80;", "packet 1 2;", "packet 1 1;a.png"}));
    QVERIFY(world.events.contains(QString::fromLatin1(Tools::kClientConnectedText).arg(1).prepend("error ")));
    QVERIFY(world.events.contains(QString::fromLatin1(Tools::kSentText).arg(14 + 11).prepend("error ")));
}

void TestToolLinkServer::reportsADisconnectionInOrder()
{
    ServerWorld world;
    int id = 0;
    std::unique_ptr<ToolClient> tool = world.greetedClient(&id);
    QVERIFY(tool);
    QVERIFY(world.server->sendToClient(id, "1;"));
    world.events.clear();
    tool->hangUp();
    QTRY_VERIFY(world.events.contains(QStringLiteral("disconnected %1").arg(id)));
    // The socket's own error text for the hang-up may come anywhere before.
    QStringList reports;
    for (const QString& event : world.events) {
        if (event == "error " + QLatin1String(Tools::kClientDisconnectedText)
            || event.startsWith("error current client count") || event.startsWith("disconnected"))
            reports << event;
    }
    QCOMPARE(reports, (QStringList{"error " + QLatin1String(Tools::kClientDisconnectedText),
                                   "error " + QString::fromLatin1(Tools::kClientCountText).arg(0),
                                   QStringLiteral("disconnected %1").arg(id)}));
    QVERIFY(!world.server->sendToClient(id, "1;"));
    QCOMPARE(world.server->clientCount(), 0);
}

void TestToolLinkServer::closesTheThirtyFirstConnection()
{
    ServerWorld world;
    std::vector<std::unique_ptr<ToolClient>> tools;
    for (int i = 0; i < Tools::kMaxToolClients; ++i) {
        tools.push_back(world.greetedClient());
        QVERIFY2(tools.back(), qPrintable(QString::number(i)));
    }
    const KtTests::CategoryLines log(kToolsCategory);
    ToolClient surplus(world.server->serverPort());
    QVERIFY(surplus.connected());
    QTRY_VERIFY(surplus.closedByServer());
    QVERIFY(surplus.received().isEmpty());
    QCOMPARE(world.server->clientCount(), Tools::kMaxToolClients);
    QCOMPARE(world.lastClientId(), Tools::kMaxToolClients);
    QVERIFY2(log.lines().join('\n').contains("30 tool programs are served already"), qPrintable(log.lines().join('\n')));

    QVERIFY(world.server->sendToClient(1, "1;"));
    QTRY_COMPARE(tools.front()->received().last(), QByteArray("1;"));
}

void TestToolLinkServer::newConnectionSurvivesAnOldOnesLateDisconnect()
{
    ServerWorld world;
    int oldId = 0;
    std::unique_ptr<ToolClient> old = world.greetedClient(&oldId);
    QVERIFY(old);
    // The old tool goes while the GUI thread is busy: its connection thread notices and reports,
    // and the new tool connects (the system completes the connection) before the board reads
    // either; the system is free to give the new connection the old one's socket number.
    old->hangUp();
    // Keeps the GUI thread busy on purpose, as a board drawing a long page would; nothing here
    // waits for a state.
    QThread::msleep(300);
    ToolClient fresh(world.server->serverPort());
    QVERIFY(fresh.connected());
    QTRY_COMPARE(fresh.received(), QByteArrayList{Link::greetingPayload()});
    QTRY_VERIFY(world.events.contains(QStringLiteral("disconnected %1").arg(oldId)));
    const int freshId = world.lastClientId();
    QVERIFY(freshId != oldId);

    // A second, later report of the old connection leaves the new one alone as well.
    world.server->onDisconnectedSlot(oldId);
    QCOMPARE(world.server->clientCount(), 1);
    QVERIFY(world.server->sendToClient(freshId, "1;"));
    QTRY_COMPARE(fresh.received(), (QByteArrayList{Link::greetingPayload(), "1;"}));
    QVERIFY(!fresh.closedByServer());
}

void TestToolLinkServer::refusesPeersOfOtherUsers()
{
    ServerWorld world;
    const KtTests::CategoryLines log(kToolsCategory);
    {
        Platform::FakePeerUsers otherUser(Platform::currentUserId() + 1);
        ToolClient intruder(world.server->serverPort());
        QVERIFY(intruder.connected());
        QTRY_VERIFY(intruder.closedByServer());
        QCOMPARE(otherUser.asked.size(), 1);
        QVERIFY(intruder.received().isEmpty());

        otherUser.failWith = QStringLiteral("no such socket");
        ToolClient unknown(world.server->serverPort());
        QVERIFY(unknown.connected());
        QTRY_VERIFY(unknown.closedByServer());
    }
    QCOMPARE(world.server->clientCount(), 0);
    QVERIFY(!world.events.join('\n').contains("connected"));
    const QString logged = log.lines().join('\n');
    QVERIFY2(logged.contains(QStringLiteral("belongs to user %1").arg(Platform::currentUserId() + 1)), qPrintable(logged));
    QVERIFY2(logged.contains("no such socket"), qPrintable(logged));

    // The real look-up serves the test's own connections.
    QVERIFY(world.greetedClient());
}

void TestToolLinkServer::fallsBackFromATakenPort()
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
    QSettings(Platform::configLocation() + QLatin1String(Core::kAdvanceFile), QSettings::IniFormat)
        .setValue(QLatin1String(Link::kPortKey), holder.serverPort());

    const KtTests::CategoryLines log(kToolsCategory);
    KtTcpServer server;
    QVERIFY(server.isListening());
    QVERIFY(server.serverPort() != holder.serverPort());
    QCOMPARE(qgetenv(Link::kPortVariable), QByteArray::number(server.serverPort()));
    QCOMPARE(log.lines().size(), 1);
    const QString warning = log.lines().first();
    QVERIFY2(warning.contains(QStringLiteral("port %1").arg(holder.serverPort())), qPrintable(warning));
    QVERIFY2(warning.contains(QStringLiteral("port %1 instead").arg(server.serverPort())), qPrintable(warning));
    QVERIFY2(warning.contains(QLatin1String(Link::kPortVariable)), qPrintable(warning));

    // A tool finds the server through the variable.
    QSettings noSettings(dir.filePath("none.ini"), QSettings::IniFormat);
    ToolClient tool(Link::portForTool(noSettings));
    QVERIFY(tool.connected());
    QTRY_COMPARE(tool.received(), QByteArrayList{Link::greetingPayload()});
}

void TestToolLinkServer::reportsWhenItCannotListen()
{
    ServerWorld world;
    const quint16 next = KtTests::freeTcpPort();
    world.server->setListenPort(next);
    world.server->startListen();
    QCOMPARE(world.server->serverPort(), next);
    QCOMPARE(qgetenv(Link::kPortVariable), QByteArray::number(next));

    // An address of no interface of this machine: neither the port nor a free one can be had.
    world.server->setListenHost(QStringLiteral("192.0.2.1"));
    const KtTests::CategoryLines log(kToolsCategory);
    world.server->startListen();
    QVERIFY(!world.server->isListening());
    QCOMPARE(world.events.last(), "error " + QLatin1String(Tools::kListenErrorText));
    QVERIFY(!qEnvironmentVariableIsSet(Link::kPortVariable));
    QVERIFY2(log.lines().join('\n').contains("192.0.2.1"), qPrintable(log.lines().join('\n')));
}

void TestToolLinkServer::closesConnectionsThatDoNotRegister()
{
    ServerWorld world;
    world.server->setRegistrationTimeout(3000);
    const KtTests::CategoryLines log(kToolsCategory);
    // A tool program registers as soon as it is connected and keeps its connection.
    ToolClient tool(world.server->serverPort());
    QVERIFY(tool.connected());
    tool.send(Link::registrationPayload(5));
    QTRY_VERIFY(world.reports().contains(QStringLiteral("packet 1 0;5")));
    // Idle connections take every other place, until their time is up.
    std::vector<std::unique_ptr<ToolClient>> idle;
    for (int i = 1; i < Tools::kMaxToolClients; ++i) {
        idle.push_back(std::make_unique<ToolClient>(world.server->serverPort()));
        QVERIFY(idle.back()->connected());
    }
    QTRY_COMPARE(world.server->clientCount(), Tools::kMaxToolClients);
    for (const std::unique_ptr<ToolClient>& connection : idle)
        QTRY_VERIFY_WITH_TIMEOUT(connection->closedByServer(), 20000);
    QTRY_COMPARE(world.server->clientCount(), 1);
    QVERIFY(!tool.closedByServer());
    QVERIFY2(log.lines().join('\n').contains("did not register within 3 s"), qPrintable(log.lines().join('\n')));
    // The places are free for the tool programs again.
    QVERIFY(world.greetedClient());
    QVERIFY(world.server->sendToClient(1, "1;"));
    QTRY_COMPARE(tool.received().last(), QByteArray("1;"));
}

void TestToolLinkServer::appliesAFloodOneByOneInOrder()
{
    ServerWorld world;
    constexpr int kFlood = 8000;
    QList<int> applied;
    int depth = 0;
    int deepest = 0;
    int mostPending = 0;
    QObject::connect(world.server.get(), &KtTcpServer::onReceivePacket_Signal, world.server.get(),
                     [&](int, const QByteArray& payload) {
                         if (!payload.startsWith("2;"))
                             return;
                         ++depth;
                         deepest = std::max(deepest, depth);
                         mostPending = std::max(mostPending, world.server->pendingPayloads());
                         applied << payload.mid(2).toInt();
                         // Applying may run an event loop of its own (a message, a wait): the next
                         // payload is not applied inside it.
                         if (applied.size() % 50 == 0)
                             QCoreApplication::processEvents();
                         --depth;
                     });
    ToolClient tool(world.server->serverPort());
    QVERIFY(tool.connected());
    QByteArray flood = Link::packPacket(Link::registrationPayload(5)).value();
    QList<int> sent;
    for (int i = 0; i < kFlood; ++i) {
        flood += Link::packPacket("2;" + QByteArray::number(i)).value();
        sent << i;
    }
    // All of it at once, faster than the board applies it.
    tool.write(flood);
    QTRY_COMPARE_WITH_TIMEOUT(applied.size(), kFlood, 120000);
    QCOMPARE(applied, sent);
    QCOMPARE(deepest, 1);
    // The connection stops reading at its limit: at most one read (4 KB of frames of 11 bytes at
    // least) beyond it waits.
    QVERIFY2(mostPending <= KtTcpSocket::kMaxPayloadsInFlight + 4096 / 11, qPrintable(QString::number(mostPending)));
    QVERIFY(!tool.closedByServer());
}

KT_TEST(TestToolLinkServer)
#include "TestToolLinkServer.moc"
