#include "KtTestSockets.h"
#include "QtSingleApplication.h"
#include "SingleApplication.h"
#include "platform/PeerProgram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <vector>

#include <signal.h>

namespace {

constexpr char kHostId[] = "KtTest.SingleInstance.Host";

// A singleinstance_peer run as another start of a program.
class Peer : public Platform::PeerProgram
{
public:
    explicit Peer(const QStringList& arguments)
        : PeerProgram(QStringLiteral("singleinstance_peer"), arguments) {}
};

QString hex(const QString& message)
{
    return QString::fromLatin1(message.toUtf8().toHex());
}

// The socket of the host instance, as a later start finds it.
QString hostSocket()
{
    const QByteArray key = QCryptographicHash::hash(kHostId, QCryptographicHash::Sha1).toHex().left(24);
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/ketlo-instance-" + key;
}

// A raw connection to the host, as a stalled or hostile later start makes one; the host answers
// on this thread, so waits spin the event loop.
std::unique_ptr<QLocalSocket> rawConnection(const QByteArray& bytes)
{
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(hostSocket());
    if (!socket->waitForConnected(10000))
        return nullptr;
    socket->write(bytes);
    // Until the host has read it all (or cut the connection off): what the next connection sends
    // is then read after it.
    return KtTests::takenByServer(*socket) ? std::move(socket) : nullptr;
}

QByteArray messageHead(quint32 size, const QByteArray& part)
{
    QByteArray head(4, '\0');
    qToLittleEndian<quint32>(size, head.data());
    return head + part;
}

} // namespace

class TestQtSingleApplication : public QObject
{
    Q_OBJECT

public:
    explicit TestQtSingleApplication(QtSingleApplication& app) : m_app(app) {}

private slots:
    void firstInstanceIsNotRunning();
    void laterStartHandsOverItsMessage();
    void crashedInstanceDoesNotBlockTheNext();
    void orderlyEndLeavesNoFiles_data();
    void orderlyEndLeavesNoFiles();
    void hungInstanceTimesOutTheSender();
    void lateConnectionIsCutOff_data();
    void lateConnectionIsCutOff();
    void unfinishedMessagesShareOneCap();
    void libraryClassAnswersItsName();

private:
    QtSingleApplication& m_app;
};

void TestQtSingleApplication::firstInstanceIsNotRunning()
{
    QCOMPARE(m_app.id(), QString(kHostId));
    QVERIFY(!m_app.isRunning());
    QVERIFY(!m_app.sendMessage("to nobody", 100));
}

void TestQtSingleApplication::laterStartHandsOverItsMessage()
{
    const QString message = QStringLiteral("raise_window_noop \u00dcbung");
    QSignalSpy received(&m_app, &QtSingleApplication::messageReceived);
    Peer later({"send", kHostId, hex(message)});
    QCOMPARE(later.readLine(), QByteArray("running 1"));
    QCOMPARE(later.readLine(), QByteArray("sent 1"));
    QVERIFY(later.endsWell());
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0][0].toString(), message);
}

void TestQtSingleApplication::orderlyEndLeavesNoFiles_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP, as at a session's end") << SIGHUP;
}

void TestQtSingleApplication::orderlyEndLeavesNoFiles()
{
    QFETCH(int, signal);
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    const auto files = [&runtime] {
        return runtime.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList before = files();
    // Names of this run's own, so that what an earlier run left cannot hide these.
    const QString run = QStringLiteral("%1.%2").arg(QCoreApplication::applicationPid()).arg(signal);
    Peer held({"hold", "KtTest.SingleInstance.Signal." + run, "KtTest Signal Window " + run});
    QCOMPARE(held.readLine(), QByteArray("running 0"));
    QCOMPARE(held.readLine(), QByteArray("window 1"));
    // Its lock, its socket and its window's socket.
    QVERIFY2(files().size() >= before.size() + 3, qPrintable(files().join(' ')));
    QCOMPARE(::kill(pid_t(held.process().processId()), signal), 0);
    QVERIFY(held.endsWell());
    QCOMPARE(files(), before);
}

void TestQtSingleApplication::crashedInstanceDoesNotBlockTheNext()
{
    const QString id = QStringLiteral("KtTest.SingleInstance.Crash");
    {
        Peer crashing({"hold", id});
        QCOMPARE(crashing.readLine(), QByteArray("running 0"));
        // SIGKILL: its lock file and its socket stay behind.
        crashing.process().kill();
        QVERIFY(crashing.process().waitForFinished());
    }
    Peer next({"hold", id});
    QCOMPARE(next.readLine(), QByteArray("running 0"));

    Peer later({"send", id, hex("after the crash")});
    QCOMPARE(later.readLine(), QByteArray("running 1"));
    QCOMPARE(later.readLine(), QByteArray("sent 1"));
    QCOMPARE(next.readLine(), "message " + QByteArray("after the crash").toHex());

    Peer quitting({"send", id, hex("quit")});
    QCOMPARE(quitting.readLine(), QByteArray("running 1"));
    QCOMPARE(quitting.readLine(), QByteArray("sent 1"));
    QVERIFY(next.endsWell());
}

void TestQtSingleApplication::hungInstanceTimesOutTheSender()
{
    const QString id = QStringLiteral("KtTest.SingleInstance.Hung");
    Peer held({"hold", id});
    QCOMPARE(held.readLine(), QByteArray("running 0"));
    const auto pid = pid_t(held.process().processId());
    QCOMPARE(::kill(pid, SIGSTOP), 0);

    // A later start must not hang on an instance that does not answer. Its time-out is long
    // enough for a loaded machine to connect and write in; the answer never comes however long.
    Peer later({"send", id, hex("late"), "2000"});
    QCOMPARE(later.readLine(), QByteArray("running 1"));
    QCOMPARE(later.readLine(), QByteArray("sent 0"));
    QVERIFY(later.endsWell());

    // Running again, the instance takes the message and survives answering a sender that has gone.
    QCOMPARE(::kill(pid, SIGCONT), 0);
    QCOMPARE(held.readLine(), "message " + QByteArray("late").toHex());
    Peer quitting({"send", id, hex("quit")});
    QCOMPARE(quitting.readLine(), QByteArray("running 1"));
    QCOMPARE(quitting.readLine(), QByteArray("sent 1"));
    QVERIFY(held.endsWell());
}

void TestQtSingleApplication::lateConnectionIsCutOff_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("nothing sent") << QByteArray();
    QTest::newRow("half a length") << QByteArray("\x05\0", 2);
    QTest::newRow("a message without its last byte") << messageHead(5, "abcd");
}

void TestQtSingleApplication::lateConnectionIsCutOff()
{
    QFETCH(QByteArray, sent);
    m_app.setHandOverTimeouts(300, 300);
    const auto restore = qScopeGuard([this] { m_app.setHandOverTimeouts(10000, 10000); });
    QSignalSpy received(&m_app, &QtSingleApplication::messageReceived);
    std::unique_ptr<QLocalSocket> late = rawConnection(sent);
    QVERIFY(late);
    QTRY_COMPARE_WITH_TIMEOUT(late->state(), QLocalSocket::UnconnectedState, 10000);
    QCOMPARE(received.size(), 0);
}

// Later starts that announce large messages and send most of each hold a few MB at most
// together: the one whose bytes would pass the cap is cut off, the others and the next start
// are served.
void TestQtSingleApplication::unfinishedMessagesShareOneCap()
{
    // Time enough for a loaded machine: the cap, not a time-out, is to cut the connection off.
    m_app.setHandOverTimeouts(120000, 120000);
    const auto restore = qScopeGuard([this] { m_app.setHandOverTimeouts(10000, 10000); });
    const QByteArray part = messageHead(1024 * 1024, QByteArray(900 * 1024, 'm'));
    std::vector<std::unique_ptr<QLocalSocket>> starts;
    for (int i = 0; i < 5; ++i) {
        starts.push_back(rawConnection(part));
        QVERIFY(starts.back());
    }
    QTRY_COMPARE_WITH_TIMEOUT(starts[4]->state(), QLocalSocket::UnconnectedState, 10000);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(starts[i]->state(), QLocalSocket::ConnectedState);

    QSignalSpy received(&m_app, &QtSingleApplication::messageReceived);
    Peer later({"send", kHostId, hex("beside them")});
    QCOMPARE(later.readLine(), QByteArray("running 1"));
    QCOMPARE(later.readLine(), QByteArray("sent 1"));
    QVERIFY(later.endsWell());
    QCOMPARE(received.size(), 1);
}

void TestQtSingleApplication::libraryClassAnswersItsName()
{
    QCOMPARE(m_app.metaObject()->className(), "Vorin::Common::SingleApplication");
    QVERIFY(m_app.inherits("QtSingleApplication"));
    QVERIFY(qobject_cast<Vorin::Common::SingleApplication*>(&m_app));
}

int main(int argc, char** argv)
{
    // The host runs as the library's own class, so both names are exercised.
    Vorin::Common::SingleApplication app(QString::fromLatin1(kHostId), argc, argv);
    TestQtSingleApplication test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "TestQtSingleApplication.moc"
