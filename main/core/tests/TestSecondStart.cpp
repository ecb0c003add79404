// The board program's own start: a second start handing its document to the running instance
// (two processes), and the device server started beside the first.
#include "core/CoreConstants.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "core/Startup.h"
#include "pen/KtVavadavServerManager.h"

#include "platform/FakeProgramStarter.h"
#include "platform/Folders.h"
#include "platform/PeerProgram.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/FakeCopyDataChannel.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

// The hand-over test drives the built program as a separate process, while the other two call
// Startup directly inside the test process, the first of them against fakes.
class TestSecondStart : public QObject
{
    Q_OBJECT

private slots:
    void handsOverAndEnds_data();
    void handsOverAndEnds();
    void deviceServerStartedWhenAbsent_data();
    void deviceServerStartedWhenAbsent();
    void styleSheetIsTheResourceText();
};

void TestSecondStart::handsOverAndEnds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("handedOver");
    // A start without arguments still has to reach the running instance: the signal is expected
    // once, carrying an empty path.
    QTest::newRow("without a document") << QStringList{} << "";
    QTest::newRow("a document") << QStringList{"/home/teacher/Lesson 3.KTF"} << "/home/teacher/Lesson 3.KTF";
    QTest::newRow("a document with non-ASCII letters")
        << QStringList{"/home/teacher/Übungen/Brüche – ½ 分数.KTF"} << "/home/teacher/Übungen/Brüche – ½ 分数.KTF";
}

void TestSecondStart::handsOverAndEnds()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, handedOver);

    // The running instance: the single-instance peer holds the program's id, and this test's
    // device-server link holds the receiver window that a second start looks for.
    Platform::PeerProgram first("singleinstance_peer", {"hold", Core::kApplicationId});
    // Waiting for this line makes sure the peer already holds the id; a second start launched
    // earlier could find no instance to hand over to.
    QCOMPARE(first.readLine(), QByteArray("running 0"));
    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    link->initPentray();
    // The spy is attached before the process starts, so an early signal cannot be missed.
    QSignalSpy opened(link, &KtVavadavServerManager::openKTFDocument);

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");   // file names are UTF-8, as on every Debian desktop
    second.setProcessEnvironment(environment);
    second.start(KtTests::programDir() + QStringLiteral("/Sprel Pro V2.0"), arguments);
    QVERIFY(second.waitForStarted());
    // The test's event loop must run while the second start waits for its message to be taken.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 60000);
    // Checked before the exit code, which means nothing after a crash. A second start ends by
    // itself with 1.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);

    // The peer prints what it receives in hex, so the expected bytes are converted the same way.
    QCOMPARE(first.readLine(), "message " + QByteArray(Core::kRaiseWindowMessage).toHex());
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened[0][0].toString(), handedOver);
}

void TestSecondStart::deviceServerStartedWhenAbsent_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("failWith");
    QTest::addColumn<int>("starts");
    // The third column is the number of start attempts, not of successes, so the row whose start
    // fails also expects 1.
    QTest::newRow("running: left alone") << true << "" << 0;
    QTest::newRow("absent: started from the program folder") << false << "" << 1;
    QTest::newRow("absent and not installed: start-up goes on") << false << "No such program." << 1;
}

void TestSecondStart::deviceServerStartedWhenAbsent()
{
    QFETCH(bool, running);
    QFETCH(QString, failWith);
    Platform::FakeCopyDataChannel channel;
    // A window with the server's receiver title is what makes the server count as running.
    if (running)
        channel.windows.append(Platform::BoardLink::kServerReceiverTitle);
    Platform::FakeProgramStarter starter;
    starter.failWith = failWith;

    Startup::startDeviceServer();

    QTEST(int(starter.calls.size()), "starts");
    // With no calls the loop checks nothing, so the count above has to be compared first.
    for (const Platform::FakeProgramStarter::Call& call : starter.calls) {
        QCOMPARE(call.kind, QString("start"));
        QCOMPARE(call.program, QString("Sprel Pro Server"));
        QVERIFY(call.arguments.isEmpty());
        QCOMPARE(call.workingFolder, Platform::programFolder());
    }
}

void TestSecondStart::styleSheetIsTheResourceText()
{
    QFile resource(Core::kStyleSheetResource);
    QVERIFY(resource.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character; a style sheet decoded in another way would
    // differ here at the first non-ASCII byte.
    const QString text = QString::fromLatin1(resource.readAll());
    // Keeps the final comparison from passing on two empty texts.
    QVERIFY(text.contains("KtListBaseWidget_TitleLab"));

    Startup::applyStyleSheet();
    const QString applied = qApp->styleSheet();
    // Cleared before the comparison, because a failing QCOMPARE returns at once and would leave
    // the style on the application for later tests.
    qApp->setStyleSheet(QString());
    QCOMPARE(applied, text);
}

KT_TEST(TestSecondStart)
#include "TestSecondStart.moc"
