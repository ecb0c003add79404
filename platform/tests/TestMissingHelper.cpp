// A feature whose helper program is missing tells the teacher which feature and which package,
// once per package, and logs it each time: the table of the converters, a converter missing from
// the PATH, and the touch keyboard without its program.

#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include "platform/MissingHelper.h"
#include "platform/OnboardKeyboard.h"
#include "platform/ProgramRunner.h"

#include <QDBusConnection>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

class TestMissingHelper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void toldOncePerPackage();
    void helperPrograms_data();
    void helperPrograms();
    void converterMissingFromThePath();
    void touchKeyboardWithoutItsProgram();

private:
    QStringList m_told;
};

// What was told and who is notified is kept for the whole process, not in this object. Without
// forgetting it first, a package told in one test would stay silent in the next.
void TestMissingHelper::init()
{
    Platform::forgetToldHelpers();
    m_told.clear();
    Platform::setMissingHelperNotice([this](const QString& sentence) { m_told << sentence; });
}

void TestMissingHelper::cleanup()
{
    // The notice holds a pointer to this object, so it is taken out before the object can go.
    Platform::setMissingHelperNotice({});
    Platform::forgetToldHelpers();
}

void TestMissingHelper::toldOncePerPackage()
{
    // Collects the category's messages while it lives, so it has to stand before the first call
    // that logs.
    const KtTests::CategoryLines log("kt.platform.helpers");
    const QString sentence = Platform::missingHelperSentence(QStringLiteral("The touch keyboard"), QStringLiteral("onboard"));
    QCOMPARE(sentence, QStringLiteral("The touch keyboard needs the Debian package onboard, which is not installed."));
    // The result says whether the notice went out: true the first time, false for the repeat. The
    // package decides, so ffmpeg below is told although onboard was told before.
    QVERIFY(Platform::tellMissingHelper(QStringLiteral("onboard"), sentence));
    QVERIFY(!Platform::tellMissingHelper(QStringLiteral("onboard"), sentence));
    QVERIFY(Platform::tellMissingHelper(QStringLiteral("ffmpeg"), QStringLiteral("other")));
    QCOMPARE(m_told, (QStringList{sentence, QStringLiteral("other")}));
    // The log has it every time.
    QCOMPARE(log.lines(), (QStringList{sentence, sentence, QStringLiteral("other")}));
}

void TestMissingHelper::helperPrograms_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("package");
    QTest::newRow("camera and films") << "ffmpeg" << "ffmpeg";
    QTest::newRow("PDF pages") << "pdftoppm" << "poppler-utils";
    // Two programs share one package, so missing both of them leads to a single notice.
    QTest::newRow("PDF page count") << "pdfinfo" << "poppler-utils";
    QTest::newRow("presentations") << "soffice" << "libreoffice-impress";
    QTest::newRow("touch keyboard") << "onboard" << "onboard";
    // An unknown program gives an empty package and an empty feature. The last check of
    // helperPrograms() makes sure the two are empty together or set together.
    QTest::newRow("not one of ours") << "kt-no-such-converter" << "";
}

void TestMissingHelper::helperPrograms()
{
    QFETCH(QString, program);
    QFETCH(QString, package);
    const Platform::HelperProgram helper = Platform::helperProgram(program);
    QCOMPARE(helper.package, package);
    QCOMPARE(helper.feature.isEmpty(), package.isEmpty());
}

void TestMissingHelper::converterMissingFromThePath()
{
    QTemporaryDir emptyFolder;
    const QByteArray path = qgetenv("PATH");
    // Puts the old PATH back however the test ends, also when a check returns early. The variable
    // is captured by reference and declared before the guard, so it is still there when the guard
    // runs.
    const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
    // With one empty folder as the whole PATH, pdftoppm is not found even on a machine that has
    // it.
    qputenv("PATH", QFile::encodeName(emptyFolder.path()));
    // Both runs must fail in the same way and name the package to the caller, while the notice
    // goes out for the first one alone.
    for (int i = 0; i < 2; ++i) {
        const Platform::ProgramRun run = Platform::programRunner().run(QStringLiteral("pdftoppm"), {}, 0, nullptr);
        QCOMPARE(run.outcome, Platform::ProgramRun::Outcome::NotInstalled);
        QVERIFY2(run.problem.contains(QLatin1String("poppler-utils")), qPrintable(run.problem));
    }
    QCOMPARE(m_told.size(), 1);
    QVERIFY2(m_told.first().startsWith(QLatin1String("Importing PDF files")), qPrintable(m_told.first()));
    QVERIFY2(m_told.first().contains(QLatin1String("poppler-utils")), qPrintable(m_told.first()));
    // A program of no feature of ours is only reported to its caller.
    const Platform::ProgramRun other = Platform::programRunner().run(QStringLiteral("kt-no-such-converter"), {}, 0, nullptr);
    QCOMPARE(other.outcome, Platform::ProgramRun::Outcome::NotInstalled);
    // Still the one notice from pdftoppm: the unknown program has no package that could be named.
    QCOMPARE(m_told.size(), 1);
}

void TestMissingHelper::touchKeyboardWithoutItsProgram()
{
    QTemporaryDir folder;
    // The path points into an empty folder and the bus connection was never made, so the keyboard
    // can neither be started nor reached.
    Platform::OnboardKeyboard keyboard(folder.filePath(QStringLiteral("onboard")), QDBusConnection(QStringLiteral("kt-no-bus")));
    // Three requests, by two different calls, give one notice between them, and the keyboard must
    // not count as shown after any failed start.
    keyboard.toggle();
    keyboard.showSystemKeyboard();
    keyboard.toggle();
    QVERIFY(!keyboard.isShown());
    QCOMPARE(m_told, (QStringList{QStringLiteral("The touch keyboard needs the Debian package onboard, which is not installed.")}));
}

KT_TEST(TestMissingHelper)
#include "TestMissingHelper.moc"
