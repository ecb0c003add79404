#include "mainwindow/localservers/CameraLocalServers.h"
#include "KtTestRegistry.h"
#include "KtTestSockets.h"

#include "platform/UserLocalServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

namespace {

// A name nobody else uses, short enough for a socket in a deep runtime folder.
QString freshName(const char* kind)
{
    return QLatin1String(kind) + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// The servers of one test under names nobody else uses, with the files a camera would hand over.
struct CameraWorld
{
    explicit CameraWorld(int timeoutMs = 5000)
        : cameraName(freshName("kt-cam-"))
        , recordName(freshName("kt-rec-"))
        , servers(nullptr, cameraName, recordName, timeoutMs)
        , captured(&servers, &CameraLocalServers::pictureCaptured)
        , recorded(&servers, &CameraLocalServers::videoRecorded)
    {
        servers.start();
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(path("shot.png"));
        picture.save(path("a;b.png"));
        writeFile("clip.mp4", "not really a video, but named as one");
        writeFile("notes.png", "text in a picture's name");
    }

    QString path(const QString& name) const { return QDir(dir.path()).canonicalPath() + '/' + name; }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    // A client connected to one of the servers, where the camera program looks for them.
    std::unique_ptr<QLocalSocket> connectTo(const QString& name) const
    {
        const Result<QString> path = Platform::userSocketPath(name);
        if (!path)
            return nullptr;
        auto client = std::make_unique<QLocalSocket>();
        client->connectToServer(path.value());
        if (!client->waitForConnected(10000))
            return nullptr;
        return client;
    }
    // One client that writes the bytes and hangs up, as the camera program does.
    bool send(const QString& name, const QByteArray& bytes) const
    {
        std::unique_ptr<QLocalSocket> client = connectTo(name);
        if (!client)
            return false;
        client->write(bytes);
        client->flush();
        client->disconnectFromServer();
        return true;
    }
    // Lets the servers finish with every connection made so far: they take a message sent now
    // through the camera server after those (this thread reads the connections in the order they
    // came, and each one's end in the same round as a later one's or before). The message's own
    // picture is not counted.
    bool settle()
    {
        const int before = captured.size();
        if (!send(cameraName, QFile::encodeName("capture;" + path("shot.png")))
            || !QTest::qWaitFor([&] { return captured.size() > before; }, 10000))
            return false;
        captured.removeLast();
        return true;
    }

    QTemporaryDir dir;
    QString cameraName;
    QString recordName;
    CameraLocalServers servers;
    QSignalSpy captured;
    QSignalSpy recorded;
};

} // namespace

// The camera program's messages, read without blocking: what is accepted and handed on, what is
// refused, and how a message ends.
class TestCameraLocalServers : public QObject
{
    Q_OBJECT

private slots:
    void acceptedMessages_data();
    void acceptedMessages();
    void refusedMessages_data();
    void refusedMessages();
    void messageEnds_data();
    void messageEnds();
    void messageSplitOverTwoWritesArrivesWhole();
    void silentClientHoldsNothingUp();
    void serverNameTakenLeavesTheOtherOpen();
    void serversListenInTheUsersRuntimeFolder();
    void nameTakenInTheSharedFolderStealsNothing();
};

void TestCameraLocalServers::acceptedMessages_data()
{
    QTest::addColumn<bool>("toCamera");
    QTest::addColumn<QString>("message");   // %1 is the folder of the files
    QTest::addColumn<QString>("picture");   // expected pictureCaptured, or empty
    QTest::addColumn<QString>("video");     // expected videoRecorded, or empty
    QTest::addColumn<bool>("fromCamera");
    QTest::newRow("capture") << true << "capture;%1/shot.png" << "shot.png" << "" << false;
    QTest::newRow("a ';' in the file name stays in the path") << true << "capture;%1/a;b.png" << "a;b.png" << ""
                                                              << false;
    QTest::newRow("record on the camera server") << true << "record;%1/clip.mp4" << "" << "clip.mp4" << true;
    QTest::newRow("bare video path on the record server") << false << "%1/clip.mp4" << "" << "clip.mp4" << false;
    QTest::newRow("a path through '..' arrives absolute") << true << "capture;%1/../%2/shot.png" << "shot.png"
                                                          << "" << false;
}

void TestCameraLocalServers::acceptedMessages()
{
    QFETCH(bool, toCamera);
    QFETCH(QString, message);
    QFETCH(QString, picture);
    QFETCH(QString, video);
    QFETCH(bool, fromCamera);
    CameraWorld world;
    const QString folder = QDir(world.dir.path()).canonicalPath();
    const QString text = QString(message).replace("%1", folder).replace("%2", QFileInfo(folder).fileName());
    QVERIFY(world.send(toCamera ? world.cameraName : world.recordName, text.toLatin1()));

    if (!picture.isEmpty()) {
        QTRY_COMPARE(world.captured.size(), 1);
        QCOMPARE(world.captured.at(0).at(0).toString(), world.path(picture));
    }
    if (!video.isEmpty()) {
        QTRY_COMPARE(world.recorded.size(), 1);
        QCOMPARE(world.recorded.at(0).at(0).toString(), world.path(video));
        QCOMPARE(world.recorded.at(0).at(1).toBool(), fromCamera);
    }
    QVERIFY(world.settle());
    QCOMPARE(world.captured.size(), picture.isEmpty() ? 0 : 1);
    QCOMPARE(world.recorded.size(), video.isEmpty() ? 0 : 1);
}

void TestCameraLocalServers::refusedMessages_data()
{
    QTest::addColumn<bool>("toCamera");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("command with a capital letter") << true << QByteArray("Capture;%1/shot.png");
    QTest::newRow("unknown command") << true << QByteArray("delete;%1/shot.png");
    QTest::newRow("no separator") << true << QByteArray("capture");
    QTest::newRow("empty message") << true << QByteArray();
    QTest::newRow("only a NUL") << true << QByteArray("\0capture;%1/shot.png", 20);
    QTest::newRow("missing picture") << true << QByteArray("capture;%1/gone.png");
    QTest::newRow("text under a picture's name") << true << QByteArray("capture;%1/notes.png");
    QTest::newRow("a folder") << true << QByteArray("capture;%1");
    QTest::newRow("a picture recorded as video") << true << QByteArray("record;%1/shot.png");
    QTest::newRow("missing video") << false << QByteArray("%1/gone.mp4");
    QTest::newRow("a record message on the record server") << false << QByteArray("record;%1/clip.mp4");
    QTest::newRow("more than a message can hold") << true << QByteArray("capture;") + QByteArray(70 * 1024, 'x');
}

void TestCameraLocalServers::refusedMessages()
{
    QFETCH(bool, toCamera);
    QFETCH(QByteArray, message);
    CameraWorld world;
    message.replace("%1", QFile::encodeName(QDir(world.dir.path()).canonicalPath()));
    QVERIFY(world.send(toCamera ? world.cameraName : world.recordName, message));
    QVERIFY(world.settle());
    QCOMPARE(world.captured.size(), 0);
    QCOMPARE(world.recorded.size(), 0);
    // The server goes on taking messages.
    QVERIFY(world.send(world.cameraName, QFile::encodeName("capture;" + world.path("shot.png"))));
    QTRY_COMPARE(world.captured.size(), 1);
}

void TestCameraLocalServers::messageEnds_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("hangUp");
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("at the first NUL, bytes after it dropped") << QByteArray("\0;more\0", 7) << false << 30000;
    QTest::newRow("at the peer's disconnect") << QByteArray() << true << 30000;
    QTest::newRow("at the time-out, with what came") << QByteArray() << false << 300;
}

void TestCameraLocalServers::messageEnds()
{
    QFETCH(QByteArray, tail);
    QFETCH(bool, hangUp);
    QFETCH(int, timeoutMs);
    CameraWorld world(timeoutMs);
    std::unique_ptr<QLocalSocket> client = world.connectTo(world.cameraName);
    QVERIFY(client);
    QSignalSpy closed(client.get(), &QLocalSocket::disconnected);
    client->write(QFile::encodeName("capture;" + world.path("shot.png")) + tail);
    client->flush();
    if (hangUp)
        client->disconnectFromServer();

    QTRY_COMPARE(world.captured.size(), 1);
    QCOMPARE(world.captured.at(0).at(0).toString(), world.path("shot.png"));
    // The board closes the connection once it has the message.
    if (!hangUp)
        QTRY_COMPARE(closed.size(), 1);
}

void TestCameraLocalServers::messageSplitOverTwoWritesArrivesWhole()
{
    CameraWorld world;
    std::unique_ptr<QLocalSocket> client = world.connectTo(world.cameraName);
    QVERIFY(client);
    const QByteArray message = QFile::encodeName("capture;" + world.path("shot.png"));
    client->write(message.left(12));
    QVERIFY(KtTests::takenByServer(*client));  // the board reads the first part on its own
    QCOMPARE(world.captured.size(), 0);
    client->write(message.mid(12));
    client->flush();
    client->disconnectFromServer();
    QTRY_COMPARE(world.captured.size(), 1);
    QCOMPARE(world.captured.at(0).at(0).toString(), world.path("shot.png"));
}

void TestCameraLocalServers::silentClientHoldsNothingUp()
{
    // Time enough to serve the other client first also on a loaded machine.
    CameraWorld world(5000);
    std::unique_ptr<QLocalSocket> silent = world.connectTo(world.cameraName);
    QVERIFY(silent);
    QSignalSpy silentClosed(silent.get(), &QLocalSocket::disconnected);

    // Another client is served while the silent one is still connected: nothing waits for it.
    QVERIFY(world.send(world.cameraName, QFile::encodeName("capture;" + world.path("shot.png"))));
    QTRY_COMPARE(world.captured.size(), 1);
    QCOMPARE(silentClosed.size(), 0);

    // At its time-out the silent client is closed, and nothing comes of it.
    QTRY_COMPARE_WITH_TIMEOUT(silentClosed.size(), 1, 20000);
    QCOMPARE(world.captured.size(), 1);
    QCOMPARE(world.recorded.size(), 0);
}

void TestCameraLocalServers::serverNameTakenLeavesTheOtherOpen()
{
    CameraWorld first;
    QVERIFY(first.servers.isCameraServerListening());
    QVERIFY(first.servers.isRecordServerListening());

    // A second board under the same camera name does not take it from the first.
    const QString otherRecord = freshName("kt-rec-");
    CameraLocalServers second(nullptr, first.cameraName, otherRecord, 5000);
    second.start();
    QVERIFY(!second.isCameraServerListening());
    QVERIFY(second.isRecordServerListening());
    QVERIFY(first.send(first.cameraName, QFile::encodeName("capture;" + first.path("shot.png"))));
    QTRY_COMPARE(first.captured.size(), 1);
}

void TestCameraLocalServers::serversListenInTheUsersRuntimeFolder()
{
    // A runtime folder of the test's own, so that a board running on this machine is not disturbed.
    QTemporaryDir runtime;
    QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", oldRuntime); });

    CameraLocalServers servers;
    servers.start();
    QVERIFY(servers.isCameraServerListening());
    QVERIFY(servers.isRecordServerListening());
    for (const char* name : {"SPCamera", "SPRecord"}) {
        const QFileInfo socket(runtime.path() + '/' + name);
        QVERIFY2(socket.exists() && !socket.isFile() && !socket.isDir(), name);
    }
}

// Whoever listens first under the camera's name in the shared temporary folder (another user may)
// neither keeps the board from opening its servers nor receives the camera's messages.
void TestCameraLocalServers::nameTakenInTheSharedFolderStealsNothing()
{
    const QString name = freshName("kt-cam-");
    QLocalServer squatter;
    QVERIFY(squatter.listen(QDir::tempPath() + '/' + name));
    CameraLocalServers servers(nullptr, name, freshName("kt-rec-"));
    QSignalSpy captured(&servers, &CameraLocalServers::pictureCaptured);
    servers.start();
    QVERIFY(servers.isCameraServerListening());

    QTemporaryDir dir;
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString shot = QDir(dir.path()).canonicalPath() + "/shot.png";
    QVERIFY(picture.save(shot));
    const Result<QString> path = Platform::userSocketPath(name);
    QVERIFY2(path, qPrintable(path.error()));
    QLocalSocket camera;
    camera.connectToServer(path.value());
    QVERIFY(camera.waitForConnected(10000));
    camera.write(QFile::encodeName("capture;" + shot));
    camera.disconnectFromServer();
    QTRY_COMPARE(captured.size(), 1);
    QVERIFY(!squatter.hasPendingConnections());
}

KT_TEST(TestCameraLocalServers)
#include "TestCameraLocalServers.moc"
