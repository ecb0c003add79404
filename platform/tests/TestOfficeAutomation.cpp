// The Linux presentation program with the programs it runs played back: LibreOffice's conversion
// (its argument list, a profile of the program's own, a time limit that grows with the file, the
// stop flag), the slide count from pdfinfo, the pictures from pdftoppm, a saved copy that opens
// without a second conversion, the failures, and the working folder gone with the program.

#include "platform/FakeProgramRunner.h"
#include "platform/OfficeAutomation.h"
#include "KtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <atomic>

using namespace Platform;

namespace {

// What the converter does with the file it is handed: a PDF in the folder after "--outdir".
ProgramRun converted(const FakeProgramRunner::Call& call, bool writesPdf)
{
    const int outdir = call.arguments.indexOf(QStringLiteral("--outdir"));
    if (writesPdf && outdir >= 0) {
        QFile pdf(QDir(call.arguments.value(outdir + 1)).filePath(QStringLiteral("presentation.pdf")));
        pdf.open(QIODevice::WriteOnly);
        pdf.write("%PDF-1.4");
    }
    return FakeProgramRunner::ended(ProgramRun::Outcome::Finished, QString(), 0);
}

ProgramRun pdfInfo(int pages)
{
    ProgramRun run = FakeProgramRunner::ended(ProgramRun::Outcome::Finished, QString(), 0);
    run.output = "Pages:          " + QByteArray::number(pages) + "\nPage    1 size: 720 x 405 pts\n";
    return run;
}

} // namespace

class TestOfficeAutomation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void convertsRendersAndCleansUp();
    void failuresOpenNothing_data();
    void failuresOpenNothing();
    void noOfficeProgramRuns();

private:
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<QTemporaryDir> m_temp;
    QByteArray m_savedTemp;
};

void TestOfficeAutomation::init()
{
    if (QByteArray(QTest::currentTestFunction()) == "noOfficeProgramRuns")
        return;
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice (libreoffice-impress) is not installed");
    // The program's working folder goes into a temporary folder of the test's own; the test's
    // files lie elsewhere.
    m_files = std::make_unique<QTemporaryDir>();
    m_temp = std::make_unique<QTemporaryDir>();
    m_savedTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", m_temp->path().toLocal8Bit());
}

void TestOfficeAutomation::cleanup()
{
    if (m_savedTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_savedTemp);
    m_temp.reset();
    m_files.reset();
}

void TestOfficeAutomation::convertsRendersAndCleansUp()
{
    QVERIFY(officeAutomation().hasPresentationProgram());
    QTemporaryDir& files = *m_files;
    const QString file = files.filePath("-Unit 3.pptx");
    QFile presentation(file);
    QVERIFY(presentation.open(QIODevice::WriteOnly));
    presentation.write(QByteArray(3 * 1024 * 1024, 'p'));
    presentation.close();

    FakeProgramRunner runner;
    runner.setBehaviour([](const FakeProgramRunner::Call& call, const std::atomic_bool*) {
        if (call.program == QLatin1String("soffice"))
            return converted(call, true);
        if (call.program == QLatin1String("pdfinfo"))
            return pdfInfo(4);
        for (int page = 1; page <= call.arguments.at(3).toInt(); ++page) {
            QFile picture(call.arguments.last() + QStringLiteral("-%1.png").arg(page));
            picture.open(QIODevice::WriteOnly);
        }
        return FakeProgramRunner::ended(ProgramRun::Outcome::Finished, QString(), 0);
    });
    std::atomic_bool stop{false};
    PresentationProgramOptions options;
    options.cancel = &stop;
    options.pictureBox = QSize(1920, 1000);
    std::unique_ptr<IPresentationProgram> program = officeAutomation().startPresentationProgram(options);
    QVERIFY(program);
    std::unique_ptr<IOfficePresentation> opened = program->open(file);
    QVERIFY(opened);
    QCOMPARE(opened->slideCount(), 4);

    const QList<FakeProgramRunner::Call> calls = runner.calls();
    QCOMPARE(calls.size(), 2);
    const FakeProgramRunner::Call soffice = calls.at(0);
    QCOMPARE(soffice.arguments.mid(0, 2), (QStringList{"--headless", "--norestore"}));
    const QString profile = QUrl(soffice.arguments.at(2).mid(QStringLiteral("-env:UserInstallation=").size())).toLocalFile();
    QVERIFY2(soffice.arguments.at(2).startsWith("-env:UserInstallation=file:///"), qPrintable(soffice.arguments.at(2)));
    QVERIFY2(profile.startsWith(m_temp->path() + "/"), qPrintable(profile));
    QCOMPARE(soffice.arguments.mid(3, 3), (QStringList{"--convert-to", "pdf", "--outdir"}));
    // LibreOffice reads a copy in the program's folder, never the teacher's file or its folder.
    const QString read = soffice.arguments.at(7);
    QVERIFY2(read.startsWith(m_temp->path() + "/") && read.endsWith(".pptx"), qPrintable(read));
    QCOMPARE(soffice.arguments.size(), 8);
    // 90 s, and 10 s more for each whole MiB.
    QCOMPARE(soffice.timeLimitMs, 90000 + 3 * 10000);
    QCOMPARE(calls.at(1).program, QStringLiteral("pdfinfo"));

    // A copy it saved opens as the same presentation, without converting it again.
    const QString copy = files.filePath("5e0c.tmp");
    QVERIFY(opened->saveCopyAs(copy));
    QCOMPARE(QFileInfo(copy).size(), qint64(3 * 1024 * 1024));
    std::unique_ptr<IOfficePresentation> again = program->open(copy);
    QVERIFY(again);
    QCOMPARE(again->slideCount(), 4);
    QCOMPARE(runner.calls().size(), 2);

    // The first slides as pictures that fill the box with the slides' proportions.
    const QString pngPath = m_temp->filePath("{3c7a}.png");
    QVERIFY(again->saveAsPictures(pngPath, 3));
    const FakeProgramRunner::Call render = runner.calls().last();
    QCOMPARE(render.program, QStringLiteral("pdftoppm"));
    QCOMPARE(render.arguments.mid(0, 9),
             (QStringList{"-f", "1", "-l", "3", "-scale-to-x", "1778", "-scale-to-y", "1000", "-png"}));
    QCOMPARE(render.arguments.last(), m_temp->filePath("{3c7a}/Slide"));
    QCOMPARE(render.timeLimitMs, 3 * 30000);
    QCOMPARE(QDir(m_temp->filePath("{3c7a}")).entryList(QDir::Files), (QStringList{"Slide-1.png", "Slide-2.png", "Slide-3.png"}));
    again->close();
    QDir(m_temp->filePath("{3c7a}")).removeRecursively();

    // The profile, the copies and the PDF go with the program.
    again.reset();
    opened.reset();
    program.reset();
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestOfficeAutomation::failuresOpenNothing_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("writesPdf");
    QTest::addColumn<bool>("fileExists");
    using O = ProgramRun::Outcome;
    QTest::newRow("the file is not there") << int(O::Finished) << true << false;
    QTest::newRow("no PDF though the converter ended well") << int(O::Finished) << false << true;
    QTest::newRow("stopped by the stop flag") << int(O::Cancelled) << false << true;
    QTest::newRow("past its time limit") << int(O::TimedOut) << false << true;
}

void TestOfficeAutomation::failuresOpenNothing()
{
    QFETCH(int, outcome);
    QFETCH(bool, writesPdf);
    QFETCH(bool, fileExists);
    const QString file = m_files->filePath("lesson.ppt");
    if (fileExists) {
        QFile presentation(file);
        QVERIFY(presentation.open(QIODevice::WriteOnly));
        presentation.write("not a presentation");
    }
    FakeProgramRunner runner;
    runner.setBehaviour([=](const FakeProgramRunner::Call& call, const std::atomic_bool*) {
        if (call.program == QLatin1String("pdfinfo"))
            return pdfInfo(1);
        if (ProgramRun::Outcome(outcome) != ProgramRun::Outcome::Finished)
            return FakeProgramRunner::ended(ProgramRun::Outcome(outcome), QStringLiteral("stopped"));
        return converted(call, writesPdf);
    });
    std::unique_ptr<IPresentationProgram> program = officeAutomation().startPresentationProgram({});
    QVERIFY(program);
    QStringList told;
    program->setExceptionHandler([&told](const OfficeException& exception) { told << exception.description; });
    QVERIFY(!program->open(file));
    QCOMPARE(told.size(), 1);
    QCOMPARE(runner.calls().size(), fileExists ? 1 : 0);
    program.reset();
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestOfficeAutomation::noOfficeProgramRuns()
{
    // The Office annotation attaches only to running programs: none runs here, and asking starts none.
    for (const char* progId : {"Word.Application", "Excel.Application", "PowerPoint.Application"})
        QVERIFY(!Platform::officeAutomation().activeObject(QLatin1String(progId)));
}

KT_TEST(TestOfficeAutomation)
#include "TestOfficeAutomation.moc"
