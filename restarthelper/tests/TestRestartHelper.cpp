#include "RestartRequest.h"

#include "platform/FakeProgramStarter.h"
#include "platform/StandInProgram.h"

#include "KtTestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kHelper = QStringLiteral("/opt/sprel/SprelServerHelper");
const QString kServer = QStringLiteral("/opt/sprel/Sprel Pro Server");

// A stand-in for the device server: it writes its folder and arguments into "started.txt".
QString writeServer(const QString& folder)
{
    const QString file = QDir(folder).filePath("Sprel Pro Server");
    // The file goes next to the script ($0), not into the folder the script was started in, so a
    // test finds it wherever that was. $PWD is that folder and $# the number of arguments, which
    // gives a line such as "/tmp/x|0".
    Platform::writeStandInProgram(file, "echo \"$PWD|$#\" > \"$(dirname \"$0\")/started.txt\"\n");
    return file;
}

QString helperProgram()
{
    return QDir(KtTests::programDir()).filePath("SprelServerHelper");
}

} // namespace

class TestRestartHelper : public QObject
{
    Q_OBJECT

private slots:
    void fromArguments_data();
    void fromArguments();
    void restartStartsExistingProgram();
    void restartStartsNothingWithoutFile();
    void restartsDeviceServerFromProgramFolder();
    void wrongCommandLineIsNamed_data();
    void wrongCommandLineIsNamed();
    void reportsWhatItCouldNotStart_data();
    void reportsWhatItCouldNotStart();
};

void TestRestartHelper::fromArguments_data()
{
    // Each row holds a whole command line, the helper's own path first, and the program and delay
    // it must give. Rows without a complete "-time" pair expect the default of 1000 ms.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("delay");

    QTest::newRow("device server's list") << QStringList{kHelper, "-restart", kServer, "-time", "3000"} << kServer
                                          << 3000;
    QTest::newRow("quoted path") << QStringList{kHelper, "-restart", '"' + kServer + '"', "-time", "3000"}
                                 << kServer << 3000;
    // The argument ""/a b"" loses its outer quotes only and becomes "/a b" with one pair left,
    // because withoutQuotes cuts once and does not repeat.
    QTest::newRow("one pair of quotes only") << QStringList{kHelper, "-restart", "\"\"/a b\"\""} << "\"/a b\"" << 1000;
    QTest::newRow("opening quote alone is kept") << QStringList{kHelper, "-restart", "\"/a b"} << "\"/a b" << 1000;
    QTest::newRow("a lone quote is kept") << QStringList{kHelper, "-restart", "\""} << "\"" << 1000;
    QTest::newRow("default delay") << QStringList{kHelper, "-restart", kServer} << kServer << 1000;
    // toInt gives 0 for "soon", and that 0 replaces the default of 1000: the program would start
    // without a wait.
    QTest::newRow("time not a number") << QStringList{kHelper, "-restart", kServer, "-time", "soon"} << kServer << 0;
    QTest::newRow("time before restart") << QStringList{kHelper, "-time", "500", "-restart", kServer} << kServer
                                         << 500;
    // A switch in last place has no value, so the loop ends before it and the program stays empty.
    QTest::newRow("restart as last argument") << QStringList{kHelper, "-time", "500", "-restart"} << "" << 500;
    QTest::newRow("time as last argument") << QStringList{kHelper, "-restart", kServer, "-time"} << kServer << 1000;
    QTest::newRow("last switch counts") << QStringList{kHelper, "-restart", "/a", "-time", "1", "-restart", "/b",
                                                       "-time", "2"}
                                        << "/b" << 2;
    // At index 1 "-restart" takes "-time" as its program; at index 2 the same "-time" is read as a
    // switch and takes 500.
    QTest::newRow("value looked at as a switch") << QStringList{kHelper, "-restart", "-time", "500"} << "-time" << 500;
    QTest::newRow("switches are case-sensitive") << QStringList{kHelper, "-Restart", kServer, "-TIME", "5"} << ""
                                                 << 1000;
    QTest::newRow("other arguments ignored") << QStringList{kHelper, "-v", "-restart", kServer, "extra"} << kServer
                                             << 1000;
    QTest::newRow("no arguments") << QStringList{kHelper} << "" << 1000;
}

void TestRestartHelper::fromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, program);
    QFETCH(int, delay);
    const RestartRequest request = RestartRequest::fromArguments(arguments);
    QCOMPARE(request.program, program);
    QCOMPARE(request.delayMs, delay);
}

void TestRestartHelper::restartStartsExistingProgram()
{
    QTemporaryDir dir;
    const QString server = writeServer(dir.path());
    // Created before restartProgram is called, which asks Platform::programStarter() for its
    // starter and so reaches this fake: the call is recorded and no process runs.
    Platform::FakeProgramStarter starter;
    const QString current = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back even when a failed check
    // leaves the test early. The guard is declared after dir and therefore runs before the
    // temporary folder is deleted.
    auto restore = qScopeGuard([&] { QDir::setCurrent(current); });
    QVERIFY(QDir::setCurrent(dir.path()));
    // A path relative to the current folder, as the shell takes it.
    const Status status = restartProgram({"Sprel Pro Server", 0});
    QVERIFY2(status.isOk(), qPrintable(status.error()));
    // Checked before the element access below: QCOMPARE leaves the test on a mismatch, so calls[0]
    // is not read from an empty list.
    QCOMPARE(starter.calls.size(), 1);
    QCOMPARE(starter.calls[0].kind, QString("start"));
    // The relative name passed in must reach the starter as an absolute path.
    QCOMPARE(starter.calls[0].program, server);
    QVERIFY(starter.calls[0].arguments.isEmpty());
    QCOMPARE(QDir(starter.calls[0].workingFolder), QDir(dir.path()));
}

void TestRestartHelper::restartStartsNothingWithoutFile()
{
    Platform::FakeProgramStarter starter;
    const Status missing = restartProgram({"/nonexistent/Sprel Pro Server", 0});
    QVERIFY(!missing.isOk());
    QVERIFY(missing.error().contains("/nonexistent/Sprel Pro Server"));
    // An empty program is refused before its file is looked for.
    QVERIFY(!restartProgram({QString(), 0}).isOk());
    QVERIFY(starter.calls.isEmpty());
}

void TestRestartHelper::restartsDeviceServerFromProgramFolder()
{
    QTemporaryDir dir;
    const QString server = writeServer(dir.path());
    QProcess helper;
    helper.setWorkingDirectory(dir.path());
    // The path carries literal quotes, so this run also covers their removal in the real helper.
    helper.start(helperProgram(), {"-restart", '"' + server + '"', "-time", "300"});
    QVERIFY2(helper.waitForFinished(20000), qPrintable(helper.errorString()));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);

    QFile started(dir.filePath("started.txt"));
    // The server is a process of its own and may write after the helper has ended. The size is
    // checked too, because the shell creates the file before echo fills it.
    QTRY_VERIFY_WITH_TIMEOUT(started.exists() && started.size() > 0, 10000);
    QVERIFY(started.open(QIODevice::ReadOnly));
    // Started in the helper's folder, with no arguments.
    QCOMPARE(QString::fromLocal8Bit(started.readAll()).trimmed(), dir.path() + "|0");
}

void TestRestartHelper::wrongCommandLineIsNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("no program after -restart") << QStringList{"-time", "0", "-restart"} << "restart";
    QTest::newRow("nothing to restart") << QStringList{"-time", "0"} << "-restart";
    // No program "x" exists here, but the arguments are checked before the restart is tried, so
    // the error is about "-later".
    QTest::newRow("unknown switch") << QStringList{"-restart", "x", "-later"} << "later";
    QTest::newRow("a loose argument") << QStringList{"Sprel Pro Server"} << "Sprel Pro Server";
}

void TestRestartHelper::wrongCommandLineIsNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QTemporaryDir dir;
    // With the server in the working folder, the loose argument "Sprel Pro Server" names a program
    // that could run; started.txt stays away only if the helper refuses it.
    writeServer(dir.path());
    QProcess helper;
    helper.setWorkingDirectory(dir.path());
    helper.start(helperProgram(), arguments);
    QVERIFY2(helper.waitForFinished(20000), qPrintable(helper.errorString()));
    // Code 2 tells a command line that was refused from code 1, a restart that was tried and
    // failed.
    QCOMPARE(helper.exitCode(), 2);
    const QString error = QString::fromLocal8Bit(helper.readAllStandardError());
    QVERIFY2(error.contains(named) && error.contains("--help"), qPrintable(error));
    QVERIFY(!QFile::exists(dir.filePath("started.txt")));
}

void TestRestartHelper::reportsWhatItCouldNotStart_data()
{
    QTest::addColumn<QStringList>("arguments");   // "<dir>" stands for the test's folder
    QTest::addColumn<QString>("said");
    QTest::newRow("no such file") << QStringList{"-restart", "<dir>/Missing Server", "-time", "0"}
                                  << "<dir>/Missing Server";
    // This file exists, so it passes the check in restartProgram and the failure has to come from
    // the program starter.
    QTest::newRow("a file that cannot run") << QStringList{"-restart", "<dir>/notes.txt", "-time", "0"}
                                            << "<dir>/notes.txt";
}

// A restart that starts nothing is no success: the helper says why and ends with a non-zero code.
void TestRestartHelper::reportsWhatItCouldNotStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir dir;
    writeServer(dir.path());
    QFile notes(dir.filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a program\n");
    notes.close();
    // The rows are built before the temporary folder exists, so its path is filled in here, in the
    // arguments and in the expected text alike.
    arguments.replaceInStrings("<dir>", dir.path());
    said.replace("<dir>", dir.path());

    QProcess helper;
    helper.setWorkingDirectory(dir.path());
    helper.start(helperProgram(), arguments);
    QVERIFY2(helper.waitForFinished(20000), qPrintable(helper.errorString()));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QVERIFY(helper.exitCode() != 0);
    const QString error = QString::fromLocal8Bit(helper.readAllStandardError());
    QVERIFY2(error.contains(said), qPrintable(error));
    QVERIFY(!QFile::exists(dir.filePath("started.txt")));
}

QTEST_GUILESS_MAIN(TestRestartHelper)
#include "TestRestartHelper.moc"
