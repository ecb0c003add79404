// The suite as a school installs it: `cmake --install` of this build into a scratch root, every
// installed program answering --version, --help and a wrong argument, and the installed board
// started from a fresh home on the X server this test runs on. A home that an older version used
// has its files moved to the desktop's folders, and nothing is written outside them.

#include "platform/CommandLine.h"
#include "platform/ProgramWindows.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

namespace {

// The installed folders below the scratch root, as cmake/KtInstall.cmake lays them out.
constexpr char kPrefix[] = "/usr";
// Serves twice: as the file name of the board's program in the installed folder and as the title
// by which its main window is found.
constexpr char kBoardTitle[] = "Sprel Pro V2.0";
constexpr char kServerProgram[] = "Sprel Pro Server";
constexpr int kStartMs = 120000;   // a sanitised board on a loaded machine

// Lists folders as well as files, hidden ones included, as sorted paths relative to the folder.
// One file at ".config/a/b.ini" therefore gives three entries: ".config", ".config/a" and the
// file.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// The processes of this user whose program is `program` (the installed file, unique to this root).
QList<qint64> processesOf(const QString& program)
{
    QList<qint64> found;
    // The exe links below /proc name the resolved file, so a symbolic link anywhere in the scratch
    // root's path would keep the plain path from ever matching.
    const QString wanted = QFileInfo(program).canonicalFilePath();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Entries such as "self" or "meminfo" are no numbers and drop out here; what stays is one
        // folder for each process.
        if (number && QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget() == wanted)
            found.append(pid);
    }
    return found;
}

// One call of one program with one argument. The process stays null until the call's batch starts,
// so the whole list can be built before anything runs.
struct Run
{
    QString program;
    QString argument;
    std::unique_ptr<QProcess> process;
};

// What is wrong with a program's answer to --version, --help or an option it does not know;
// empty when it answered as it should.
QString answerProblem(Run& run)
{
    QProcess& process = *run.process;
    // A program that could not be started also fails this wait and is reported with the same
    // words.
    if (!process.waitForFinished(kStartMs)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("did not end");
    }
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    // A crashed process has no exit code of its own; -1000 keeps it from counting as the 0 that
    // --version and --help must give, and shows up in the report.
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1000;
    if (run.argument == QLatin1String("--version"))
        return code == 0 && out.contains(Platform::suiteVersion()) ? QString()
                                                                   : QStringLiteral("code %1, \"%2\"").arg(code).arg(out.trimmed());
    if (run.argument == QLatin1String("--help"))
        return code == 0 && out.startsWith(QStringLiteral("Usage: ")) ? QString()
                                                                      : QStringLiteral("code %1, \"%2\"").arg(code).arg(out.left(80));
    // An unknown option has to be refused with both a code other than 0 and some text on the error
    // output.
    return code != 0 && !error.trimmed().isEmpty() ? QString() : QStringLiteral("code %1, nothing said").arg(code);
}

} // namespace

// Qt Test runs initTestCase first and skips the other tests when it fails, so both of them can
// count on a complete installation below m_root. One asks each installed program for its short
// answers; the other starts the board itself and follows it to its end.
class TestInstalledSuite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyProgramAnswersItsCommandLine();
    void boardStartsFromAFreshHome();

private:
    // Like commands(), usable only once initTestCase has made m_root.
    QString programs() const { return m_root->path() + QLatin1String(kPrefix) + QStringLiteral("/" KT_INSTALL_PROGRAMDIR); }
    QString commands() const { return m_root->path() + QLatin1String(kPrefix) + QStringLiteral("/bin"); }

    // Owns the scratch root; the installed tree is deleted with it, so no process from the tree
    // should outlive the tests.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestInstalledSuite::initTestCase()
{
    m_root = std::make_unique<QTemporaryDir>(qEnvironmentVariable("KT_TEST_HOME") + QStringLiteral("/root-XXXXXX"));
    QVERIFY(m_root->isValid());
    const QString build = QDir(KtTests::programDir() + QStringLiteral("/..")).canonicalPath();
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DESTDIR is put before the prefix: the install still believes in /usr, while a file meant for
    // /usr/bin lands in <root>/usr/bin.
    environment.insert(QStringLiteral("DESTDIR"), m_root->path());
    install.setProcessEnvironment(environment);
    // Merged, so that the text shown for a failed install holds cmake's errors as well as its
    // progress.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), build, QStringLiteral("--prefix"), QLatin1String(kPrefix)});
    QVERIFY2(install.waitForFinished(300000), qPrintable(install.errorString()));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    QVERIFY(QFileInfo(programs() + QLatin1Char('/') + QLatin1String(kBoardTitle)).isExecutable());
    QVERIFY(QFileInfo::exists(m_root->path() + QLatin1String(kPrefix) + QStringLiteral("/share/sprel-pro/Language.ini")));
}

void TestInstalledSuite::everyProgramAnswersItsCommandLine()
{
    QStringList installed;
    // Shared libraries may carry the execute bit too, but they have no command line to answer.
    for (const QFileInfo& file : QDir(programs()).entryInfoList(QDir::Files | QDir::Executable, QDir::Name))
        if (!file.fileName().contains(QStringLiteral(".so")))
            installed.append(file.filePath());
    for (const QFileInfo& file : QDir(commands()).entryInfoList(QDir::Files | QDir::Executable, QDir::Name))
        installed.append(file.filePath());
    // Without a lower bound, an empty or half-filled folder would leave nothing to call and the
    // test would pass.
    QVERIFY2(installed.size() > 20, qPrintable(installed.join(QLatin1Char('\n'))));

    // Eight at a time: each answers before it needs anything else.
    std::vector<Run> runs;
    for (const QString& program : installed)
        for (const char* argument : {"--version", "--help", "--no-such-option"})
            runs.push_back({program, QLatin1String(argument), nullptr});
    QStringList wrong;
    constexpr std::size_t kBatch = 8;
    // Starts a whole batch before waiting for any of it. With 21 programs there are 63 calls:
    // seven batches of eight, then one of seven, which the std::min cuts short.
    for (std::size_t first = 0; first < runs.size(); first += kBatch) {
        const std::size_t end = std::min(runs.size(), first + kBatch);
        for (std::size_t i = first; i < end; ++i) {
            runs[i].process = std::make_unique<QProcess>();
            runs[i].process->start(runs[i].program, {runs[i].argument});
        }
        // Problems are collected instead of ending the test, so one run names each program that
        // answered wrongly.
        for (std::size_t i = first; i < end; ++i)
            if (const QString problem = answerProblem(runs[i]); !problem.isEmpty())
                wrong.append(QStringLiteral("%1 %2: %3").arg(QFileInfo(runs[i].program).fileName(), runs[i].argument, problem));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestInstalledSuite::boardStartsFromAFreshHome()
{
    QTemporaryDir scratch(qEnvironmentVariable("KT_TEST_HOME") + QStringLiteral("/fresh-XXXXXX"));
    QVERIFY(scratch.isValid());
    const QString home = scratch.filePath(QStringLiteral("home"));
    const QString runtime = scratch.filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(runtime));
    // The XDG rules ask for a runtime folder that only its owner can enter.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // What an older version kept in one folder.
    const QString oldBoard = home + QStringLiteral("/.local/share/Sprel Pro V2");
    const QString oldServer = home + QStringLiteral("/.local/share/Sprel Pro");
    QVERIFY(QDir().mkpath(oldBoard) && QDir().mkpath(oldServer));
    // Each temporary QSettings writes its file when it is destroyed at the end of the statement,
    // so both files exist before the listing below is taken. The marks 7 and 8 differ so that
    // swapped files would show.
    QSettings(oldBoard + QStringLiteral("/Advance.ini"), QSettings::IniFormat).setValue(QStringLiteral("Moved/Mark"), 7);
    QSettings(oldServer + QStringLiteral("/Option.ini"), QSettings::IniFormat).setValue(QStringLiteral("Moved/Mark"), 8);
    // Has to come after the old files are made and before the board starts: whatever is not in
    // this list counts as written by the board.
    const QStringList before = filesBelow(home);

    QProcess board;
    QString log;   // the board's and the device server's, which writes into the board's
    connect(&board, &QProcess::readyReadStandardError, this,
            [&] { log += QString::fromLocal8Bit(board.readAllStandardError()); });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The XDG variables would lead the board away from the fresh home. The platform variable could
    // keep it off the X server, and logging rules could silence the line about moved files that is
    // looked for below.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                 "QT_QPA_PLATFORM", "QT_LOGGING_RULES"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    board.setProcessEnvironment(environment);
    board.setWorkingDirectory(home);
    board.start(commands() + QStringLiteral("/sprel-pro"), QStringList());
    QVERIFY2(board.waitForStarted(), qPrintable(board.errorString()));
    const QString server = programs() + QLatin1Char('/') + QLatin1String(kServerProgram);
    // A failed QVERIFY returns from the function at once; this guard then still ends the board and
    // the server. The server is looked up by its file because it is a process of its own, not one
    // this test started.
    auto stop = qScopeGuard([&] {
        board.terminate();
        if (!board.waitForFinished(30000))
            board.kill();
        for (const qint64 pid : processesOf(server))
            ::kill(pid_t(pid), SIGTERM);
    });

    auto mainWindowShown = [] {
        // The width tells the main window from a smaller one with the same title.
        for (const Platform::WindowEntry& window : Platform::programWindows().topLevelWindows())
            if (window.title == QLatin1String(kBoardTitle) && window.shown && window.geometry.width() >= 800)
                return true;
        return false;
    };
    // The wait also ends when the board quits, so an early exit is reported at once by the next
    // check and not after the full two minutes.
    QTRY_VERIFY2_WITH_TIMEOUT(mainWindowShown() || board.state() == QProcess::NotRunning,
                              "the installed board showed no main window", kStartMs);
    QVERIFY2(board.state() == QProcess::Running, "the installed board ended before it showed its main window");
    // The board starts the installed device server beside it.
    QTRY_VERIFY_WITH_TIMEOUT(!processesOf(server).isEmpty(), kStartMs);

    // From here on the ending is itself tested: the board has 30 seconds to end after being asked,
    // and so has the server.
    stop.dismiss();
    board.terminate();
    QVERIFY(board.waitForFinished(30000));
    for (const qint64 pid : processesOf(server))
        ::kill(pid_t(pid), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(processesOf(server).isEmpty(), 30000);
    // Adds what the board wrote last and the connected slot has not fetched, before the log is
    // searched.
    log += QString::fromLocal8Bit(board.readAllStandardError());

    // The older files are where this version keeps them, whole, and logged as moved.
    QCOMPARE(QSettings(home + QStringLiteral("/.config/Sprel Pro V2/Advance.ini"), QSettings::IniFormat)
                 .value(QStringLiteral("Moved/Mark")).toInt(), 7);
    QCOMPARE(QSettings(home + QStringLiteral("/.config/Sprel Pro/Option.ini"), QSettings::IniFormat)
                 .value(QStringLiteral("Moved/Mark")).toInt(), 8);
    // The old file must be gone: a copy left behind would mean it was not moved.
    QVERIFY(!QFileInfo::exists(oldBoard + QStringLiteral("/Advance.ini")));
    QVERIFY2(log.contains(QStringLiteral("Moved '%1/Advance.ini'").arg(oldBoard)), qPrintable(log.left(3000)));

    // Nothing new outside the desktop's folders.
    const QSet<QString> old(before.begin(), before.end());
    QStringList outside;
    for (const QString& file : filesBelow(home)) {
        if (old.contains(file))
            continue;
        bool inside = false;
        // A folder matches by its own name or with a slash after it, so ".config/Sprel
        // Pro/Option.ini" is inside while ".configs/x" is not.
        for (const char* folder : {".config", ".cache", ".local/share", ".local/state"})
            inside = inside || file == QLatin1String(folder) || file.startsWith(QLatin1String(folder) + QLatin1Char('/'));
        if (!inside && file != QLatin1String(".local"))
            outside.append(file);
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
}

KT_TEST(TestInstalledSuite)

#include "TestInstalledSuite.moc"
