// A tool program on the framework (ToolProbe, started as "ToolClock") against the board program's
// tool-link server: it registers, hides on "2;", shows on "1;", quits on "6;" and when the board
// drops it.
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "KtTestSockets.h"

#include "core/CoreConstants.h"
#include "tools/ToolSocket/KtTcpServer.h"

#include "platform/Folders.h"
#include "platform/messages/ToolLinkPayload.h"
#include "platform/messages/ToolLinkPort.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The board's server on a free port and one tool program started beside it.
struct BoardWithTool
{
    BoardWithTool()
    {
        QSettings advance(Platform::configLocation() + QLatin1String(Core::kAdvanceFile), QSettings::IniFormat);
        advance.setValue(QLatin1String(Platform::ToolLink::kPortKey), KtTests::freeTcpPort());
        // The port must be on disk before the server is made and the tool is started: the tool is
        // another process, is not given the port as an argument and cannot see values that
        // QSettings still holds in memory.
        advance.sync();
        server = std::make_unique<KtTcpServer>();
        QObject::connect(server.get(), &KtTcpServer::onReceivePacket_Signal, server.get(),
                         [this](int id, const QByteArray& payload) {
                             clientId = id;
                             packets << payload;
                         });
        const QString link = dir.filePath(QStringLiteral("ToolClock"));
        // The name the program is started by becomes its tool name, so the probe runs through a
        // link called ToolClock.
        QFile::link(KtTests::programDir() + QStringLiteral("/../tests/ToolProbe"), link);
        tool.setProgram(link);
        tool.setArguments({QStringLiteral("TS"), QLatin1String(Platform::ToolLink::kBoardApplicationName)});
        tool.start();
    }
    // Ends a tool that a failed check left running. The members are still alive here, so the
    // process is gone before its link's folder and the server are.
    ~BoardWithTool()
    {
        if (tool.state() != QProcess::NotRunning) {
            tool.kill();
            tool.waitForFinished(KtTests::kWaitMs);
        }
    }

    // Lines the tool wrote so far; call it inside QTRY_*.
    QStringList lines()
    {
        // Each read returns only the new output, so it is collected. The last entry may be half a
        // line until the rest arrives, which a repeated check gets over.
        output += QString::fromLocal8Bit(tool.readAllStandardOutput());
        return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    std::unique_ptr<KtTcpServer> server;
    QProcess tool;
    QString output;
    QByteArrayList packets;
    // Set by the first packet; commands can be addressed only after that.
    int clientId = 0;
};

} // namespace

class TestToolEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void registersHidesShowsAndQuits();
    void endsWhenTheBoardDropsIt();
};

void TestToolEndToEnd::registersHidesShowsAndQuits()
{
    BoardWithTool world;
    QVERIFY(world.server->isListening());
    // The registration, with 7 as the tool's type. The long limit covers the start of a process.
    QTRY_COMPARE_WITH_TIMEOUT(world.packets, QByteArrayList{"0;7"}, 30000);
    QTRY_VERIFY(world.lines().value(0).startsWith(QLatin1String("started name=ToolClock")));

    const auto command = [&](Platform::ToolLinkCommand::ToTool which) {
        return world.server->sendToClient(world.clientId, Platform::ToolLink::commandPayload(which));
    };
    QVERIFY(command(Platform::ToolLinkCommand::ToTool::Hide));
    // Each command waits for its line before the next is sent, which fixes the line's index.
    QTRY_COMPARE(world.lines().value(1), QStringLiteral("hidden"));
    QVERIFY(command(Platform::ToolLinkCommand::ToTool::Show));
    QTRY_COMPARE(world.lines().value(2), QStringLiteral("shown"));
    QVERIFY(command(Platform::ToolLinkCommand::ToTool::Quit));
    QVERIFY(world.tool.waitForFinished(10000));
    // The exit code means something only after a normal exit, so that is checked first.
    QCOMPARE(world.tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(world.tool.exitCode(), 0);
    // Still just the registration: the tool answered none of the commands with a packet.
    QCOMPARE(world.packets, QByteArrayList{"0;7"});
}

void TestToolEndToEnd::endsWhenTheBoardDropsIt()
{
    BoardWithTool world;
    QTRY_COMPARE_WITH_TIMEOUT(world.packets, QByteArrayList{"0;7"}, 30000);
    // No quit command is sent; losing the connection alone must end the tool, with exit code 0.
    world.server->closeAllClients();
    QVERIFY(world.tool.waitForFinished(10000));
    QCOMPARE(world.tool.exitCode(), 0);
}

KT_TEST(TestToolEndToEnd)
#include "TestToolEndToEnd.moc"
