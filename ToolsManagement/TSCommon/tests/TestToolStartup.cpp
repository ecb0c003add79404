// The common start-up of the tool programs, run as subprocesses of a test tool on the framework
// (ToolProbe), each with a data folder of its own.
#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include "ToolProcess.h"
#include "ToolStartup.h"

#include "platform/messages/ToolLinkPort.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr char kBoard[] = "Sprel Pro V2";

struct ProbeRun
{
    // This value stays when the probe did not end in time. It differs from the codes the tests
    // expect, 0, 1 and 255, so a hung probe cannot pass for a normal end.
    int exitCode = -2;
    QString output;
};

// A data home of its own and, beside it, program names as links to the probe.
class StartWorld
{
public:
    StartWorld() { QVERIFY(m_dir.isValid()); }

    // Only the path is made up here; the folder itself appears when something is first written
    // below it.
    QString dataHome() const { return m_dir.filePath(QStringLiteral("data")); }
    QString boardFolder() const { return dataHome() + QLatin1Char('/') + QLatin1String(kBoard); }
    void setBoardValue(const QString& key, const QString& value)
    {
        // The file constant is joined without a separator, so it has to bring its own. The
        // settings are written to disk when this object goes at the end of the function, before a
        // probe can be started to read them.
        QSettings advance(boardFolder() + QLatin1String(ToolStartup::kAdvanceFile), QSettings::IniFormat);
        advance.setValue(key, value);
    }
    // This changes only what run() hands to the probe. dataHome(), boardFolder() and
    // setBoardValue() go on using the default folder, so a test that moves the home must write its
    // settings there itself.
    void setDataHome(const QString& path) { m_dataHome = path; }

    // The probe started as `programName` (a link to it in the world's folder) with `arguments`.
    ProbeRun run(const QStringList& arguments, const QString& programName = QStringLiteral("ToolProbe"),
                 const QByteArray& portVariable = QByteArray())
    {
        // The probe is started through this link, so the path it sees carries the wanted program
        // name although the file behind it is the same.
        const QString link = m_dir.filePath(programName);
        // QFile::link() does not replace an existing file, and a test may run the probe several
        // times in one world.
        QFile::remove(link);
        QFile::link(KtTests::programDir() + QStringLiteral("/../tests/ToolProbe"), link);
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // One folder holds the settings and the data, as the board's folder of both kinds.
        const QString home = m_dataHome.isEmpty() ? dataHome() : m_dataHome;
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        environment.insert(QStringLiteral("TOOLPROBE_EXIT"), QStringLiteral("1"));
        // A port set in the environment of the test run would otherwise reach the probe and hide
        // the sources under test.
        environment.remove(QLatin1String(Platform::ToolLink::kPortVariable));
        // A null array means that the variable stays unset. An empty but non-null one would set it
        // to an empty text.
        if (!portVariable.isNull())
            environment.insert(QLatin1String(Platform::ToolLink::kPortVariable), QString::fromLatin1(portVariable));
        probe.setProcessEnvironment(environment);
        probe.start(link, arguments);
        ProbeRun result;
        // A sanitised start on a loaded machine can take long: the limit only catches a hung probe.
        if (!probe.waitForFinished(180000)) {
            // After the kill the test still waits for the process to end, so what it wrote can be
            // collected for the message.
            probe.kill();
            probe.waitForFinished();
            result.output = QStringLiteral("the probe did not end; it said: ")
                + QString::fromLocal8Bit(probe.readAllStandardOutput() + probe.readAllStandardError());
            return result;
        }
        result.exitCode = probe.exitCode();
        // After a normal end only standard output is kept. Standard error is added just for a
        // probe that hung.
        result.output = QString::fromLocal8Bit(probe.readAllStandardOutput());
        return result;
    }

private:
    QTemporaryDir m_dir;
    QString m_dataHome;
};

} // namespace

class TestToolStartup : public QObject
{
    Q_OBJECT

private slots:
    void programNameOfAPath_data();
    void programNameOfAPath();
    void boardFolderReplacesOnlyTheLastSegment();

    void commandLine_data();
    void commandLine();
    void nameFollowsTheProgramFile();
    void language_data();
    void language();
    void dataFolderNamedLikeTheToolAbove();
    void boardNameOnTheCommandLineMustBePlain();
    void portSourcesInOrder();
    void translationIsInstalledWhenItLoads();
};

void TestToolStartup::programNameOfAPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // The name begins after the last separator, whether slash or backslash, and ends at the first
    // dot after it. "ToolRuler.beta.exe" therefore gives "ToolRuler", and the dot in "/opt/v2.0/"
    // does not count.
    QTest::newRow("Windows path") << "D:\\Apps\\ToolRuler.exe" << "ToolRuler";
    QTest::newRow("bare file") << "ToolRuler.exe" << "ToolRuler";
    QTest::newRow("two dots") << "ToolRuler.beta.exe" << "ToolRuler";
    QTest::newRow("Linux path") << "/opt/sprel/bin/ToolRuler" << "ToolRuler";
    QTest::newRow("a dotted folder") << "/opt/v2.0/ToolRuler" << "ToolRuler";
}

void TestToolStartup::programNameOfAPath()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(ToolStartup::programNameOf(path), name);
}

void TestToolStartup::boardFolderReplacesOnlyTheLastSegment()
{
    // The tool's name stands twice in this path, once as the user's folder. A plain text
    // replacement would change both.
    QCOMPARE(ToolProcess::boardDataFolder(QStringLiteral("/home/ToolRuler/.local/share/ToolRuler"), kBoard),
             QStringLiteral("/home/ToolRuler/.local/share/Sprel Pro V2"));
}

void TestToolStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("started");
    // The start needs exactly two arguments, TS and the board's name. A wrong number of them ends
    // with 1; the right number with another first word, such as "ts", ends with 255.
    QTest::newRow("started by the board") << QStringList{"TS", kBoard} << 0 << true;
    QTest::newRow("lower-case ts") << QStringList{"ts", kBoard} << 255 << false;
    QTest::newRow("TS alone") << QStringList{"TS"} << 1 << false;
    QTest::newRow("three arguments") << QStringList{"TS", kBoard, "x"} << 1 << false;
    QTest::newRow("none") << QStringList{} << 1 << false;
}

void TestToolStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, started);
    StartWorld world;
    const ProbeRun run = world.run(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // The word in the output is checked beside the exit code, so a refused start must also end
    // before the tool reports that it runs.
    QCOMPARE(run.output.contains(QLatin1String("started")), started);
}

void TestToolStartup::nameFollowsTheProgramFile()
{
    StartWorld world;
    // The link is called ToolRuler.beta, so the name and the title show that the cut at the first
    // dot also holds in a real start.
    const QString output = world.run({"TS", kBoard}, QStringLiteral("ToolRuler.beta")).output;
    QVERIFY2(output.contains("name=ToolRuler board="), qPrintable(output));
    QVERIFY2(output.contains("title=ToolRuler "), qPrintable(output));
}

void TestToolStartup::language_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("kept");
    // Only the exact text "1025" turns the layout from right to left. With a blank behind it the
    // layout stays left to right, yet the id is kept with its blank.
    QTest::newRow("1025") << "1025" << "direction=1 rtl=1" << "1025";
    QTest::newRow("1025 with a blank") << "1025 " << "direction=0 rtl=0" << "1025 ";
    QTest::newRow("1033") << "1033" << "direction=0 rtl=0" << "1033";
    QTest::newRow("2052 without its translation") << "2052" << "direction=0 rtl=0" << "2052";
    // The null string stands for settings that were never written, and the id then falls back to
    // 1033.
    QTest::newRow("no settings file") << QString() << "direction=0 rtl=0" << "1033";
}

void TestToolStartup::language()
{
    QFETCH(QString, language);
    QFETCH(QString, direction);
    QFETCH(QString, kept);
    StartWorld world;
    if (!language.isNull())
        world.setBoardValue(QLatin1String(ToolStartup::kLanguageKey), language);
    const ProbeRun run = world.run({"TS", kBoard});
    // The whole output is the failure message here, as the probe runs in another process and its
    // text is the only trace of what it did.
    QVERIFY2(run.output.contains(direction), qPrintable(run.output));
    // The windows read the id as the settings give it (the web pages take it as it stands).
    QVERIFY2(run.output.contains(QStringLiteral("language=%1\n").arg(kept)), qPrintable(run.output));
}

void TestToolStartup::dataFolderNamedLikeTheToolAbove()
{
    // The user's folders above the data location carry the tool's name: only the last segment
    // names the board's folder.
    StartWorld world;
    const QString home = world.dataHome() + QStringLiteral("/ToolProbe/share");
    world.setDataHome(home);
    // The file is opened directly because setBoardValue() would write below the default data home
    // and not below this one.
    QSettings advance(home + QStringLiteral("/Sprel Pro V2/Advance.ini"), QSettings::IniFormat);
    advance.setValue(QLatin1String(ToolStartup::kLanguageKey), QStringLiteral("1025"));
    // This object lives until the end of the test, so the value must be written out now, before
    // the probe reads the file.
    advance.sync();
    const ProbeRun run = world.run({"TS", kBoard});
    QVERIFY2(run.output.contains(QStringLiteral("folder=%1/Sprel Pro V2 direction=1").arg(home)),
             qPrintable(run.output));
}

void TestToolStartup::boardNameOnTheCommandLineMustBePlain()
{
    StartWorld world;
    // A name with separators is dropped for the default one. The folder is checked too, since it
    // is built from the name.
    const ProbeRun run = world.run({"TS", "../../somewhere"});
    QVERIFY2(run.output.contains(QStringLiteral("board=Sprel Pro V2 folder=%1 ").arg(world.boardFolder())),
             qPrintable(run.output));
}

void TestToolStartup::portSourcesInOrder()
{
    StartWorld world;
    const ProbeRun first = world.run({"TS", kBoard});
    // With neither a setting nor the variable, the built-in port is used. The exit code is put in
    // the message, so a probe that never started can be told from one with another port.
    QVERIFY2(first.output.contains("port=308"), qPrintable(QStringLiteral("exit %1: %2").arg(first.exitCode).arg(first.output)));
    // The setting stays in this world for the runs that follow. The variable 4200 then wins over
    // it, while 70000 is above 65535, the highest port, and so falls back to the setting's 4100.
    world.setBoardValue(QLatin1String(Platform::ToolLink::kPortKey), QStringLiteral("4100"));
    QVERIFY(world.run({"TS", kBoard}).output.contains("port=4100"));
    QVERIFY(world.run({"TS", kBoard}, QStringLiteral("ToolProbe"), "4200").output.contains("port=4200"));
    QVERIFY(world.run({"TS", kBoard}, QStringLiteral("ToolProbe"), "70000").output.contains("port=4100"));
    // Now both sources hold words and not numbers, so the choice falls through to the built-in
    // port.
    world.setBoardValue(QLatin1String(Platform::ToolLink::kPortKey), QStringLiteral("port"));
    QVERIFY(world.run({"TS", kBoard}, QStringLiteral("ToolProbe"), "abc").output.contains("port=308"));
}

void TestToolStartup::translationIsInstalledWhenItLoads()
{
    // The probe's translation lies in its own folder: "<folder>//Lang//ToolProbe<id>.qm".
    QTemporaryDir sources;
    const QString ts = sources.filePath(QStringLiteral("probe.ts"));
    QFile file(ts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"ar\">"
               "<context><name>ToolProbe</name><message><source>Probe</source><translation>Sonde</translation>"
               "</message></context></TS>");
    // The text must be on disk before lrelease opens the file.
    file.close();
    // The id is part of the file name, so this translation serves language 1025 alone.
    const QString qm = KtTests::programDir() + QStringLiteral("/../tests/Lang/ToolProbe1025.qm");
    QDir().mkpath(QFileInfo(qm).absolutePath());
    // The test needs lrelease on the search path. Where it cannot be started, execute() returns a
    // negative value and the comparison fails.
    QCOMPARE(QProcess::execute(QStringLiteral("lrelease"), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm}), 0);
    // The compiled file lies beside the probe and not in a temporary folder. The guard removes it
    // even when a check below leaves the test early, or later runs with language 1025 would load
    // it.
    const auto removeQm = qScopeGuard([&] { QFile::remove(qm); });

    StartWorld world;
    world.setBoardValue(QLatin1String(ToolStartup::kLanguageKey), QStringLiteral("1025"));
    QVERIFY(world.run({"TS", kBoard}).output.contains(QLatin1String("text=Sonde")));
    // For 1033 the test makes no file, so the text stays as it is in the source, "Probe".
    world.setBoardValue(QLatin1String(ToolStartup::kLanguageKey), QStringLiteral("1033"));
    QVERIFY(world.run({"TS", kBoard}).output.contains(QLatin1String("text=Probe")));
}

KT_TEST(TestToolStartup)
#include "TestToolStartup.moc"
