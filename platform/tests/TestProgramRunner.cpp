// The converter runner: a program on the PATH runs with its argument list as it stands (no shell
// reads it), its exit code and error output come back, and a run that hangs ends at its time limit
// or when cancelled, with the program killed.

#include "KtTestRegistry.h"

#include "platform/FakeProgramRunner.h"
#include "platform/ProgramRunner.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

using Platform::ProgramRun;

Q_DECLARE_METATYPE(ProgramRun::Outcome)

class TestProgramRunner : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void cancelFromAnotherThread();
    void runsSideBySide();
    void fedRun_data();
    void fedRun();
    void theFakeIsInstalledForItsLifetime();
};

void TestProgramRunner::outcomes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<ProgramRun::Outcome>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errorOutput");
    using O = ProgramRun::Outcome;
    QTest::newRow("ends well") << "sh" << QStringList{"-c", "exit 0"} << 0 << O::Finished << 0 << QByteArray();
    QTest::newRow("exit code and error output")
        << "sh" << QStringList{"-c", "echo refused >&2; exit 3"} << 0 << O::Finished << 3 << QByteArray("refused\n");
    // Standard output comes back too, its first megabyte only; the program is not held up by the rest.
    QTest::newRow("standard output")
        << "sh" << QStringList{"-c", "echo Pages: 3; head -c 3000000 /dev/zero; echo done >&2"} << 0 << O::Finished << 0
        << QByteArray("done\n");
    // Blanks, quotes and a leading "-" reach the program as three whole arguments.
    QTest::newRow("arguments as they stand")
        << "sh" << QStringList{"-c", "printf '%s|' \"$@\" >&2", "sh", "a b.pdf", "\"quoted\"", "-rf"} << 0
        << O::Finished << 0 << QByteArray("a b.pdf|\"quoted\"|-rf|");
    QTest::newRow("not on the PATH") << "kt-no-such-converter" << QStringList{} << 0 << O::NotInstalled << -1
                                     << QByteArray();
    QTest::newRow("crash") << "sh" << QStringList{"-c", "kill -SEGV $$"} << 0 << O::Crashed << -1 << QByteArray();
    QTest::newRow("time limit") << "sleep" << QStringList{"20"} << 300 << O::TimedOut << -1 << QByteArray();
    // A converter that reads its input finds it empty instead of waiting for it.
    QTest::newRow("input at its end") << "sh" << QStringList{"-c", "cat; echo end >&2"} << 0 << O::Finished << 0
                                      << QByteArray("end\n");
}

void TestProgramRunner::outcomes()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, limitMs);
    QFETCH(ProgramRun::Outcome, outcome);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errorOutput);
    QElapsedTimer clock;
    clock.start();
    const ProgramRun run = Platform::programRunner().run(program, arguments, limitMs, nullptr);
    QCOMPARE(run.outcome, outcome);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.errorOutput, errorOutput);
    if (QTest::currentDataTag() == QLatin1String("standard output")) {
        QCOMPARE(run.output.size(), ProgramRun::kMaxOutputBytes);
        QVERIFY(run.output.startsWith("Pages: 3\n"));
    }
    QCOMPARE(run.problem.isEmpty(), run.succeeded());
    // A hung program is killed, not waited for.
    QVERIFY(clock.elapsed() < 10000);
}

void TestProgramRunner::cancelFromAnotherThread()
{
    QTemporaryDir dir;
    const QString started = dir.filePath(QStringLiteral("started"));
    std::atomic_bool cancel{false};
    ProgramRun run;
    QElapsedTimer clock;
    clock.start();
    QThread* worker = QThread::create([&] {
        run = Platform::programRunner().run("sh", {"-c", "touch \"$0\"; exec sleep 20", started}, 0, &cancel);
    });
    worker->start();
    // Cancelled while the program runs.
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(started); }, 10000));
    cancel = true;
    QVERIFY(worker->wait(10000));
    delete worker;
    QCOMPARE(run.outcome, ProgramRun::Outcome::Cancelled);
    QVERIFY(!run.problem.isEmpty());
    QVERIFY(clock.elapsed() < 10000);
}

void TestProgramRunner::runsSideBySide()
{
    // Eight converters started at once from eight threads: each run gets its own program's
    // output and end.
    constexpr int kRuns = 8;
    ProgramRun runs[kRuns];
    std::vector<std::unique_ptr<QThread>> workers;
    for (int i = 0; i < kRuns; ++i) {
        workers.emplace_back(QThread::create([&runs, i] {
            runs[i] = Platform::programRunner().run("sh", {"-c", "echo \"$0\"; echo \"$0\" >&2; exit \"$0\"", QString::number(i)},
                                                    0, nullptr);
        }));
        workers.back()->start();
    }
    for (auto& worker : workers)
        QVERIFY(worker->wait(10000));
    for (int i = 0; i < kRuns; ++i) {
        QCOMPARE(runs[i].outcome, ProgramRun::Outcome::Finished);
        QCOMPARE(runs[i].exitCode, i);
        QCOMPARE(runs[i].output, QByteArray::number(i) + '\n');
        QCOMPARE(runs[i].errorOutput, QByteArray::number(i) + '\n');
    }
}

void TestProgramRunner::fedRun_data()
{
    QTest::addColumn<QStringList>("arguments");   // of sh
    QTest::addColumn<int>("pieces");              // -1: endless
    QTest::addColumn<int>("endWaitMs");
    QTest::addColumn<ProgramRun::Outcome>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errorOutput");
    using O = ProgramRun::Outcome;
    // Four pieces of 300,000 bytes, more than a pipe holds at once.
    QTest::newRow("the input reaches the program") << QStringList{"-c", "wc -c >&2"} << 4 << 10000 << O::Finished << 0
                                                   << QByteArray("1200000\n");
    QTest::newRow("no input at all") << QStringList{"-c", "wc -c >&2"} << 0 << 10000 << O::Finished << 0
                                     << QByteArray("0\n");
    // A program that gives up on its input ends the run as it ended, however much input remains.
    QTest::newRow("the program ends while fed")
        << QStringList{"-c", "head -c 10 >/dev/null; echo no more >&2; exit 4"} << -1 << 10000 << O::Finished << 4
        << QByteArray("no more\n");
    QTest::newRow("no end once the input is closed")
        << QStringList{"-c", "cat >/dev/null; exec sleep 20"} << 2 << 300 << O::TimedOut << -1 << QByteArray();
}

void TestProgramRunner::fedRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, pieces);
    QFETCH(int, endWaitMs);
    QFETCH(ProgramRun::Outcome, outcome);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errorOutput);
    int given = 0;
    const auto feed = [&given, pieces](QByteArray& piece) {
        if (pieces >= 0 && given >= pieces)
            return false;
        ++given;
        piece = QByteArray(300000, 'x');
        return true;
    };
    QElapsedTimer clock;
    clock.start();
    const ProgramRun run = Platform::programRunner().runFed("sh", arguments, feed, 0, endWaitMs, nullptr);
    QCOMPARE(run.outcome, outcome);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.errorOutput, errorOutput);
    QCOMPARE(run.problem.isEmpty(), run.succeeded());
    if (pieces >= 0)
        QCOMPARE(given, pieces);
    QVERIFY(clock.elapsed() < 10000);

    // Not installed: the feed is never asked.
    given = 0;
    QCOMPARE(Platform::programRunner().runFed("kt-no-such-converter", {}, feed, 0, 100, nullptr).outcome,
             ProgramRun::Outcome::NotInstalled);
    QCOMPARE(given, 0);
}

void TestProgramRunner::theFakeIsInstalledForItsLifetime()
{
    {
        Platform::FakeProgramRunner fake;
        fake.setBehaviour([](const auto&, const std::atomic_bool*) {
            return Platform::FakeProgramRunner::ended(ProgramRun::Outcome::Crashed, "crashed");
        });
        QCOMPARE(Platform::programRunner().run("pdftoppm", {"in.pdf"}, 5, nullptr).outcome, ProgramRun::Outcome::Crashed);
        QCOMPARE(fake.calls().size(), 1);
        QCOMPARE(fake.calls().first().arguments, QStringList{"in.pdf"});
        QCOMPARE(fake.calls().first().timeLimitMs, 5);
    }
    QCOMPARE(Platform::programRunner().run("kt-no-such-converter", {}, 0, nullptr).outcome,
             ProgramRun::Outcome::NotInstalled);
}

KT_TEST(TestProgramRunner)
#include "TestProgramRunner.moc"
