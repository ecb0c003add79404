#include "platform/UserLocalServer.h"
#include "KtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUuid>
#include <QtTest>

namespace {

// Each test takes a name nobody else uses.
QString freshName()
{
    // Short enough for a socket in a deep runtime folder.
    return QStringLiteral("kt-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

} // namespace

// A server only this user reaches, a leftover socket taken over, a live server left alone.
class TestUserLocalServer : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheUserMayConnect();
    void leftoverSocketIsTakenOver();
    void liveServerIsLeftAlone();
    void bareNameListensInTheUsersRuntimeFolder();
};

void TestUserLocalServer::onlyTheUserMayConnect()
{
    QLocalServer server;
    const Status listening = Platform::listenForUser(server, freshName());
    QVERIFY2(listening.isOk(), qPrintable(listening.error()));
    const QFile::Permissions permissions = QFileInfo(server.fullServerName()).permissions();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(permissions & others, QFile::Permissions());
    QVERIFY(permissions & QFile::WriteOwner);

    QLocalSocket client;
    client.connectToServer(server.serverName());
    QVERIFY(client.waitForConnected(KtTests::kWaitMs));
}

void TestUserLocalServer::leftoverSocketIsTakenOver()
{
    const QString name = freshName();
    QString path;
    {
        QLocalServer crashed;
        QVERIFY(Platform::listenForUser(crashed, name).isOk());
        path = crashed.fullServerName();
    }
    // What a crashed program leaves: the file, with nobody behind it.
    QFile leftover(path);
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    QLocalServer server;
    const Status listening = Platform::listenForUser(server, name);
    QVERIFY2(listening.isOk(), qPrintable(listening.error()));
    QLocalSocket client;
    client.connectToServer(server.fullServerName());
    QVERIFY(client.waitForConnected(KtTests::kWaitMs));
}

void TestUserLocalServer::liveServerIsLeftAlone()
{
    const QString name = freshName();
    QLocalServer first;
    QVERIFY(Platform::listenForUser(first, name).isOk());
    QLocalServer second;
    const Status refused = Platform::listenForUser(second, name);
    QVERIFY(!refused);
    QVERIFY2(refused.error().contains("another program listens"), qPrintable(refused.error()));
    QVERIFY(!second.isListening());

    QLocalSocket client;
    client.connectToServer(first.fullServerName());
    QVERIFY(client.waitForConnected(KtTests::kWaitMs));
    QVERIFY(first.waitForNewConnection(KtTests::kWaitMs));
}

// The shared temporary folder is open to every user: whoever listens there first under a name
// would receive what a peer sends to it. A bare name lives in the user's own runtime folder.
void TestUserLocalServer::bareNameListensInTheUsersRuntimeFolder()
{
    const QString name = freshName();
    QLocalServer squatter;  // in the shared temporary folder, where Qt puts a bare name
    QVERIFY(squatter.listen(name));
    QVERIFY(squatter.fullServerName().startsWith(QDir::tempPath() + QLatin1Char('/')));

    QLocalServer server;
    const Status listening = Platform::listenForUser(server, name);
    QVERIFY2(listening.isOk(), qPrintable(listening.error()));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QCOMPARE(server.fullServerName(), runtime + QLatin1Char('/') + name);
    const Result<QString> path = Platform::userSocketPath(name);
    QVERIFY2(path, qPrintable(path.error()));
    QCOMPARE(path.value(), server.fullServerName());

    QLocalSocket client;
    client.connectToServer(path.value());
    QVERIFY(client.waitForConnected(KtTests::kWaitMs));
    QVERIFY(server.waitForNewConnection(KtTests::kWaitMs));
    QVERIFY(!squatter.hasPendingConnections());
}

KT_TEST(TestUserLocalServer)
#include "TestUserLocalServer.moc"
