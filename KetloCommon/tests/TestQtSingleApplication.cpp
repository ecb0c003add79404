#include "QtSingleApplication.h"
#include "SingleApplication.h"
#include "platform/PeerProgram.h"

#include <QSignalSpy>
#include <QtTest>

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
    void hungInstanceTimesOutTheSender();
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

    // A later start must not hang on an instance that does not answer.
    Peer later({"send", id, hex("late"), "300"});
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
