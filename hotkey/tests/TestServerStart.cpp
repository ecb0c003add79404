// The real board program starts the real device server from the program folder, and a second
// start of the server ends at once while the first goes on. Runs with the test's own runtime and
// data folders, so that its programs meet no other test's.

#include "NoSessionBus.h"
#include "ProgramsOfThisTest.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <signal.h>

namespace {

bool serverReceiverOpen()
{
    return Platform::copyDataChannel().findWindow(Platform::BoardLink::kServerReceiverTitle).isOk();
}

// The servers of this build that run with this test's runtime folder: the one the board program
// started, which the test must end itself.
QList<qint64> serversOfThisTest()
{
    return KtTests::programsOfThisTest(QStringLiteral("Sprel Pro Server"));
}

} // namespace

class TestServerStart : public QObject
{
    Q_OBJECT

private slots:
    void boardStartsTheServerOnceOnly();
};

void TestServerStart::boardStartsTheServerOnceOnly()
{
    QVERIFY2(!serverReceiverOpen(), "a device server of another test runs in this test's runtime folder");
    const NoSessionBus noBus;   // for the board program and the servers
    QProcess board;
    board.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto cleanUp = qScopeGuard([&] {
        board.kill();
        board.waitForFinished();
        for (qint64 pid : serversOfThisTest())
            ::kill(pid_t(pid), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(serversOfThisTest().isEmpty(), 10000);
    });
    board.start(KtTests::programDir() + QStringLiteral("/Sprel Pro V2.0"), QStringList{});
    QVERIFY(board.waitForStarted());

    // The server opens its receiver window before its devices.
    QTRY_VERIFY_WITH_TIMEOUT(serverReceiverOpen(), 60000);
    const QList<qint64> servers = serversOfThisTest();
    QCOMPARE(servers.size(), 1);

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(KtTests::programDir() + QStringLiteral("/Sprel Pro Server"), QStringList{});
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 30000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);

    QVERIFY(serverReceiverOpen());
    QCOMPARE(serversOfThisTest(), servers);
}

KT_TEST(TestServerStart)
#include "TestServerStart.moc"
