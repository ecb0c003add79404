#include "platform/FakeProgramStarter.h"
#include "platform/FileSizeLimit.h"
#include "platform/Folders.h"
#include "platform/Result.h"
#include "platform/StandInProgram.h"
#include "platform/UsableCores.h"
#include "platform/WholeFile.h"
#include "KtTestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <thread>

#include <sched.h>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void foldersOverrideRestores();
    void programFileHasNoSuffix();
    void privateFolders();
    void resultCarriesValueOrMessage();
    void startRunsProgramFromProgramFolder();
    void startReportsMissingProgram();
    void startElevatedAsksTheDesktop();
    void openHandsTheDocumentToTheDesktop();
    void childEndsWhenAskedOrKilledWithItsHandle();
    void childReportsMissingProgram();
    void fakeStarterRecordsAndRestores();
    void fullDiskLeavesTheSavedFileAsItWas();
    void usableCoresAreThoseTheProcessMayUse();
};

void TestPlatform::foldersOverrideRestores()
{
    const QString systemData = Platform::dataLocation();
    QTemporaryDir tmp;
    {
        Platform::FoldersOverride guard(tmp.path());
        QCOMPARE(Platform::dataLocation(), tmp.filePath("data"));
        QCOMPARE(Platform::genericDataLocation(), tmp.filePath("generic"));
        QCOMPARE(Platform::programFolder(), tmp.filePath("program"));
    }
    QCOMPARE(Platform::dataLocation(), systemData);
    QCOMPARE(Platform::programFolder(), QCoreApplication::applicationDirPath());
}

void TestPlatform::programFileHasNoSuffix()
{
    QTemporaryDir tmp;
    Platform::FoldersOverride guard(tmp.path());
    QCOMPARE(Platform::programFile("Sprel Pro Server"), tmp.filePath("program/Sprel Pro Server"));
}

void TestPlatform::privateFolders()
{
    QTemporaryDir tmp;
    const auto mode = [](const QString& path) { return int(QFileInfo(path).permissions() & 0x0777); };
    constexpr int kOwnerOnly = 0x0700;
    // Missing: made with every missing folder above it, the user's alone from the start.
    QVERIFY(Platform::makePrivateFolder(tmp.filePath("data/Sprel Pro V2/Cache")));
    for (const char* folder : {"data", "data/Sprel Pro V2", "data/Sprel Pro V2/Cache"})
        QCOMPARE(mode(tmp.filePath(folder)), kOwnerOnly);
    // There already, open to others: closed.
    QVERIFY(QDir().mkpath(tmp.filePath("shared")));
    QVERIFY(QFile::setPermissions(tmp.filePath("shared"), QFile::Permissions(0x7755)));
    QVERIFY(Platform::makePrivateFolder(tmp.filePath("shared")));
    QCOMPARE(mode(tmp.filePath("shared")), kOwnerOnly);
    // A file where the folder goes is left as it is.
    QFile file(tmp.filePath("taken"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const Status refused = Platform::makePrivateFolder(tmp.filePath("taken"));
    QVERIFY(!refused);
    QVERIFY(refused.error().contains("taken"));
    QVERIFY(QFileInfo(tmp.filePath("taken")).isFile());
}

void TestPlatform::resultCarriesValueOrMessage()
{
    const auto good = Result<int>::ok(7);
    QVERIFY(good.isOk());
    QCOMPARE(good.value(), 7);
    QVERIFY(good.error().isEmpty());

    const auto bad = Result<int>::fail("Could not read 'a.ini'.");
    QVERIFY(!bad);
    QCOMPARE(bad.valueOr(3), 3);
    QCOMPARE(bad.error(), QString("Could not read 'a.ini'."));

    QVERIFY(Status::ok().isOk());
    QVERIFY(!Status::fail("x").isOk());
}

void TestPlatform::startRunsProgramFromProgramFolder()
{
    QTemporaryDir tmp;
    Platform::FoldersOverride guard(tmp.path());
    // A name with a space and an argument with shell characters: both must arrive as they stand.
    const QString program = tmp.filePath("program/Sprel Pro Server");
    QVERIFY(Platform::writeStandInProgram(program, "printf '%s' \"$1\" > \"$PWD/started.txt\"\n"));

    const Status status = Platform::programStarter().start("Sprel Pro Server", {"a;b $(x)"});
    QVERIFY2(status.isOk(), qPrintable(status.error()));
    QFile out(tmp.filePath("program/started.txt"));
    QTRY_VERIFY(out.exists() && out.size() > 0);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), QByteArray("a;b $(x)"));
}

void TestPlatform::startReportsMissingProgram()
{
    QTemporaryDir tmp;
    Platform::FoldersOverride guard(tmp.path());
    const Status status = Platform::programStarter().start("ToolRuler", {"TS"});
    QVERIFY(!status.isOk());
    QVERIFY(status.error().contains("ToolRuler"));
}

void TestPlatform::startElevatedAsksTheDesktop()
{
    QTemporaryDir tmp;
    Platform::FoldersOverride guard(tmp.path());
    // A stand-in for the desktop's elevation program, first on the PATH: it notes what it was asked.
    QVERIFY(QDir().mkpath(tmp.filePath("bin")));
    QVERIFY(Platform::writeStandInProgram(tmp.filePath("bin/pkexec"),
                                          "printf '%s\\n' \"$@\" > \"$0.args\"\n"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tmp.filePath("bin")) + ':' + path);
    auto restore = qScopeGuard([&] { qputenv("PATH", path); });

    // A missing program fails before anything is asked, so a caller that stays silent loses nothing.
    QVERIFY(!Platform::programStarter().startElevated("touchscreen_dashboard-0.4.7.exe"));
    QVERIFY(!QFile::exists(tmp.filePath("bin/pkexec.args")));

    const QString program = tmp.filePath("program/touchscreen_dashboard-0.4.7.exe");
    QVERIFY(Platform::writeStandInProgram(program, "exit 0\n"));
    const Status status = Platform::programStarter().startElevated("touchscreen_dashboard-0.4.7.exe", {"a b;c"});
    QVERIFY2(status.isOk(), qPrintable(status.error()));
    QFile asked(tmp.filePath("bin/pkexec.args"));
    QTRY_VERIFY(asked.exists() && asked.size() > 0);
    QVERIFY(asked.open(QIODevice::ReadOnly));
    QCOMPARE(asked.readAll(), QFile::encodeName(program) + "\na b;c\n");
}

void TestPlatform::openHandsTheDocumentToTheDesktop()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("the offscreen platform has no desktop handler; this test runs under Xvfb");
    // The desktop's handler, standing in for the real one: it notes the arguments it was given.
    QTemporaryDir tmp;
    QVERIFY(Platform::writeStandInProgram(tmp.filePath("xdg-open"),
                                          "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/opened.txt\"\n"));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tmp.path()) + ':' + path);
    auto restore = qScopeGuard([&] { qputenv("PATH", path); });

    // Spaces and shell characters in the name reach the handler as one file address.
    const QString document = tmp.filePath("Lesson 1; $(x).pdf");
    const Status status = Platform::programStarter().open(document);
    QVERIFY2(status.isOk(), qPrintable(status.error()));
    QFile opened(tmp.filePath("opened.txt"));
    QTRY_VERIFY(opened.exists() && opened.size() > 0);
    QVERIFY(opened.open(QIODevice::ReadOnly));
    QCOMPARE(opened.readAll(), QUrl::fromLocalFile(document).toEncoded() + '\n');
}

namespace {

// True once `pidFile` names a process that no longer exists.
bool processGone(const QString& pidFile)
{
    QFile file(pidFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pid = file.readAll().trimmed();
    return !pid.isEmpty() && !QFileInfo::exists("/proc/" + QString::fromLatin1(pid));
}

} // namespace

void TestPlatform::childEndsWhenAskedOrKilledWithItsHandle()
{
    QTemporaryDir tmp;
    Platform::FoldersOverride guard(tmp.path());
    // Notes a polite request to end, and ignores it when asked to ("stubborn"). It writes its pid
    // once the trap is set, so that a request made after the pid shows is always noted.
    QVERIFY(Platform::writeStandInProgram(tmp.filePath("program/Helper"),
                                          "trap 'echo asked > \"$PWD/$1.term\"; [ \"$1\" = stubborn ] || exit 0' TERM\n"
                                          "echo $$ > \"$PWD/$1.pid\"\n"
                                          "while true; do sleep 0.05; done\n"));

    auto polite = Platform::programStarter().startChild("Helper", {"polite"});
    QVERIFY2(polite.isOk(), qPrintable(polite.error()));
    std::unique_ptr<Platform::IChildProgram> child = std::move(polite).value();
    int finished = 0;
    child->setFinishedHandler([&finished] { ++finished; });
    QTRY_VERIFY(QFileInfo::exists(tmp.filePath("program/polite.pid")));
    QVERIFY(child->isRunning());
    child->terminate();
    QTRY_VERIFY(QFileInfo::exists(tmp.filePath("program/polite.term")));
    QTRY_VERIFY(!child->isRunning());
    QTRY_COMPARE(finished, 1);
    child.reset();

    auto stubborn = Platform::programStarter().startChild("Helper", {"stubborn"});
    QVERIFY2(stubborn.isOk(), qPrintable(stubborn.error()));
    child = std::move(stubborn).value();
    child->setFinishedHandler([&finished] { ++finished; });
    QTRY_VERIFY(QFileInfo::exists(tmp.filePath("program/stubborn.pid")));
    child->terminate();
    QTRY_VERIFY(QFileInfo::exists(tmp.filePath("program/stubborn.term")));
    QVERIFY(child->isRunning());
    child.reset();  // kills it, and tells no handler of a handle that is gone
    QTRY_VERIFY(processGone(tmp.filePath("program/stubborn.pid")));
    QCOMPARE(finished, 1);
}

void TestPlatform::childReportsMissingProgram()
{
    QTemporaryDir tmp;
    Platform::FoldersOverride guard(tmp.path());
    const auto started = Platform::programStarter().startChild("KeypadLauncher");
    QVERIFY(!started.isOk());
    QVERIFY(started.error().contains("KeypadLauncher"));
}

void TestPlatform::fakeStarterRecordsAndRestores()
{
    {
        Platform::FakeProgramStarter fake;
        QVERIFY(&Platform::programStarter() == &fake);
        Platform::programStarter().start("KeypadLauncher");
        Platform::programStarter().open("/tmp/a.pdf");
        QCOMPARE(fake.calls.size(), 2);
        QCOMPARE(fake.calls[0].program, QString("KeypadLauncher"));
        QCOMPARE(fake.calls[1].kind, QString("open"));

        auto child = Platform::programStarter().startChild("KeypadLauncher").value();
        child->terminate();
        child->terminate();  // already ended: nothing more to record
        child.reset();
        fake.childIgnoresTerminate = true;
        Platform::programStarter().startChild("KeypadLauncher").value()->terminate();
        QCOMPARE(fake.calls.last().kind, QString("startChild"));
        QCOMPARE(fake.childEvents(), QStringList({"terminate KeypadLauncher", "terminate KeypadLauncher",
                                                  "kill KeypadLauncher"}));
    }
    QVERIFY(dynamic_cast<Platform::FakeProgramStarter*>(&Platform::programStarter()) == nullptr);
}

// The disk runs full while the last, buffered bytes are written (the whole write is smaller than
// the file's buffer): the document stays as it was, and nothing says it was saved.
void TestPlatform::fullDiskLeavesTheSavedFileAsItWas()
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("lesson.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the lesson as it was");
    old.close();

    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(10000, 'x')), qint64(10000));
    {
        Platform::ScopedFileSizeLimit full(4096);
        QVERIFY(full.isActive());
        QVERIFY(!Platform::commitWhole(file));
    }
    QVERIFY(!file.errorString().isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the lesson as it was"));
    old.close();

    // With room, the same steps replace it.
    QSaveFile again(path);
    QVERIFY(again.open(QIODevice::WriteOnly));
    again.write(QByteArray(10000, 'y'));
    QVERIFY(Platform::commitWhole(again));
    QCOMPARE(QFileInfo(path).size(), qint64(10000));
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("lesson.txt")});
}

void TestPlatform::usableCoresAreThoseTheProcessMayUse()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    QCOMPARE(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    QList<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &allowed))
            cores << core;
    }
    QVERIFY(!cores.isEmpty());
    QCOMPARE(Platform::usableCores(), cores.size());
    // Confined as taskset confines a program (a thread of its own, so that the test's others keep
    // theirs): the machine's other cores do not count.
    for (int wanted = 1; wanted <= std::min(2, int(cores.size())); ++wanted) {
        int counted = 0;
        bool confined = false;
        std::thread confinedThread([&] {
            cpu_set_t some;
            CPU_ZERO(&some);
            for (int i = 0; i < wanted; ++i)
                CPU_SET(cores.at(i), &some);
            confined = sched_setaffinity(0, sizeof(some), &some) == 0;
            counted = Platform::usableCores();
        });
        confinedThread.join();
        QVERIFY(confined);
        QCOMPARE(counted, wanted);
    }
}

KT_TEST(TestPlatform)
#include "TestPlatform.moc"
