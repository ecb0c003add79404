// The simulated devices of docs/device-server.md (scripts/fake_devices.py) on the real server, as a technician
// runs them: the server finds the pen receiver and the four-point frame in the script's tree,
// hears the receiver's information and finds the frame ready, and its log keeps both; "q" unplugs
// both, which the server tells.

#include "FrameNodeServer.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "OptionIni.h"
#include "hotkey/ServerConstants.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestFakeDevices : public QObject
{
    Q_OBJECT

private slots:
    void scriptDevicesOnTheRealServer();
};

void TestFakeDevices::scriptDevicesOnTheRealServer()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!python.isEmpty(), "python3 is not installed (scripts/packages-build.txt lists it)");
    QTemporaryDir root;
    QProcess script;
    script.start(python, {KtTests::sourceRoot() + QStringLiteral("/scripts/fake_devices.py"), root.path()});
    const auto endScript = qScopeGuard([&] {
        script.kill();
        script.waitForFinished();
    });
    QVERIFY2(script.waitForStarted(30000), qPrintable(script.errorString()));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += script.readAllStandardOutput()).contains("plugged")
                                 || script.state() == QProcess::NotRunning,
                             30000);
    QCOMPARE(script.state(), QProcess::Running);

    ServerOnHidTree server(root.path(), ServerOnHidTree::KeepOutput);
    QVERIFY(server.process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(server.output().contains("Tray message: Dongle was Connected"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(server.output().contains("receive data OK, device is ready."), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(server.output().contains(": 258 262"), 30000);
    // The log keeps what the technician saw.
    const auto log = [] {
        QFile file(Vorin::Common::OptionIni::logFolder() + QLatin1String(Server::kLogFile));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("Tray message: Dongle was Connected"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("Four-point touch frame: receive data OK, device is ready."), 30000);

    script.write("q\n");
    QVERIFY(script.waitForFinished(30000));
    QCOMPARE(script.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(server.output().contains("Tray message: IWB device was disconnected."), 30000);
    // In the server's English.
    QTRY_VERIFY_WITH_TIMEOUT(server.output().contains("Tray message: The pen and pen-tray receiver was unplugged."), 30000);
    QCOMPARE(server.process.state(), QProcess::Running);
}

KT_TEST(TestFakeDevices)
#include "TestFakeDevices.moc"
