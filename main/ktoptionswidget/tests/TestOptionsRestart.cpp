// A new interface language at OK: the question, what is stored for each answer, and the restart
// through the helper once the main window has closed with its lesson.
#include "ktoptionswidget/tests/OptionsWorld.h"
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "core/SettingsFiles.h"

#include "KtGuiWidget/KtSToolButton.h"
#include "platform/FakeProgramStarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QtTest>

namespace {

// The box's title, then its text.
const QString kQuestion = QStringLiteral("Sprel Pro V2.0|Software need to restart to use the new language.");

// Opens the option file apart from the dialog's Advance.ini. A missing key gives an empty string,
// which no expected language equals.
QString serverLanguage()
{
    QSettings option(SettingsFiles::optionSettingsPath(), QSettings::IniFormat);
    return option.value(QStringLiteral("LanguageHWR/ServerLan")).toString();
}

// The program to start again is the running one, here the test program itself.
QStringList restartArguments()
{
    return {QStringLiteral("-restart"), QCoreApplication::applicationFilePath(), QStringLiteral("-time"),
            QStringLiteral("3000")};
}

} // namespace

// One test runs the dialog inside a fixture main window, where closing, the working folder and the
// quit can be checked. The other two use OptionsWorld, whose application has no main window. The
// fake starter records the start requests.
class TestOptionsRestart : public QObject
{
    Q_OBJECT

private slots:
    void newLanguage_data();
    void newLanguage();
    void noAnswerAsksAgain();
    void withoutMainWindow();
};

// The number of answers is also the number of questions expected, so a row with two answers
// demands two boxes.
void TestOptionsRestart::newLanguage_data()
{
    QTest::addColumn<QList<int>>("answers");    // the question, then the window's save question
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("restarts");
    QTest::addColumn<QString>("storedLanguage");
    QTest::newRow("Yes") << QList<int>{QMessageBox::Yes} << false << true << "1031";
    QTest::newRow("No") << QList<int>{QMessageBox::No} << false << false << "1033";
    QTest::newRow("Cancel") << QList<int>{QMessageBox::Cancel} << false << false << "1033";
    // The teacher cancels at the window's own save question: the lesson and this run stay, the
    // language is stored for the next start.
    QTest::newRow("Yes, then Cancel at the save question")
        << QList<int>{QMessageBox::Yes, QMessageBox::Cancel} << true << false << "1031";
}

// Chooses 1031 over the stored 1033, presses OK and compares what was stored with what the window
// did. Both can differ: a cancelled save question stores the language but restarts nothing.
void TestOptionsRestart::newLanguage()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, modified);
    QFETCH(bool, restarts);
    QFETCH(QString, storedLanguage);
    // The stored handwriting language, 1045, differs from both interface languages, so the check
    // further down can tell an untouched value from a written one.
    MainWindowWorld world(QRect(0, 0, 1920, 1080),
                          QByteArray("[Language]\nSelectLanguage=1033\n[HWRRecognize]\nHWLanguage=1045\n"));
    world.start();
    world.showAt(QRect(0, 0, 1920, 1080));
    FixtureMainWindow* window = world.window.get();
    const QString workingFolder = world.files.getWorkingPath();
    QVERIFY(QDir(workingFolder).exists());
    world.files.setModified(modified);
    Platform::FakeProgramStarter starter;
    KtOptionsWidget* options = window->getOptionsWidget();
    chooseLanguage(options->languageCombo(), QStringLiteral("1031"));
    // The handwriting combo followed the choice before OK, so both languages are waiting to be
    // stored.
    QCOMPARE(options->handwritingCombo()->currentData().toString(), QStringLiteral("1031"));

    MessageBoxAnswers boxes(answers);
    options->okButton()->click();

    QCOMPARE(boxes.texts.size(), answers.size());
    QCOMPARE(boxes.texts.first(), kQuestion);
    // The device server hears the new language whatever the answer.
    QCOMPARE(serverLanguage(), QStringLiteral("1031"));
    world.advance->sync();
    QCOMPARE(world.advance->value(QStringLiteral("Language/SelectLanguage")).toString(), storedLanguage);
    // The handwriting language shares the fate of the interface language: after No the file keeps
    // 1045 although the combo shows 1031.
    QCOMPARE(world.advance->value(QStringLiteral("HWRRecognize/HWLanguage")).toString(),
             storedLanguage == QLatin1String("1031") ? QStringLiteral("1031") : QStringLiteral("1045"));
    QCOMPARE(options->getConfigs().value(KtOptionsWidget::SelectLanguage), storedLanguage);
    // No does not reset the combo. It still differs from the settings map, and the next OK asks
    // again.
    QCOMPARE(options->languageCombo()->currentData().toString(), QStringLiteral("1031"));
    // A restart shows in four places together: the window is closed, its working folder is gone,
    // one quit is counted and one program start is recorded. Without a restart none of them may
    // happen.
    QCOMPARE(window->isVisible(), !restarts);
    QCOMPARE(QDir(workingFolder).exists(), !restarts);
    QCOMPARE(window->quits, restarts ? 1 : 0);
    QCOMPARE(starter.calls.size(), restarts ? 1 : 0);
    if (restarts) {
        QCOMPARE(starter.calls.first().kind, QStringLiteral("start"));
        QCOMPARE(starter.calls.first().program, QStringLiteral("SprelServerHelper"));
        QCOMPARE(starter.calls.first().arguments, restartArguments());
    }
}

// Two presses of OK with No each time. The refused choice stays in the combo and the stored
// language stays 1033, so the second press finds the same difference and puts the same question.
void TestOptionsRestart::noAnswerAsksAgain()
{
    const QByteArray ini("[Language]\nSelectLanguage=1033\n");
    OptionsWorld w(&ini);
    KtOptionsWidget* options = w.create();
    Platform::FakeProgramStarter starter;
    chooseLanguage(options->languageCombo(), QStringLiteral("2052"));
    MessageBoxAnswers boxes({QMessageBox::No, QMessageBox::No});
    options->okButton()->click();
    options->okButton()->click();
    QCOMPARE(boxes.texts, (QStringList{kQuestion, kQuestion}));
    QCOMPARE(OptionsWorld::stored("Language/SelectLanguage").toString(), QStringLiteral("1033"));
    QVERIFY(starter.calls.isEmpty());
}

// With no window to close there is no save question, so one Yes is enough for the start request
// and the quit. CountingOptions only counts that quit; the event loop of the test goes on.
void TestOptionsRestart::withoutMainWindow()
{
    const QByteArray ini("[Language]\nSelectLanguage=1033\n");
    OptionsWorld w(&ini);
    CountingOptions* options = w.create();
    Platform::FakeProgramStarter starter;
    chooseLanguage(options->languageCombo(), QStringLiteral("1034"));
    MessageBoxAnswers boxes({QMessageBox::Yes});
    options->okButton()->click();
    QCOMPARE(OptionsWorld::stored("Language/SelectLanguage").toString(), QStringLiteral("1034"));
    // The file had no handwriting key at all; Yes writes it together with the interface language.
    QCOMPARE(OptionsWorld::stored("HWRRecognize/HWLanguage").toString(), QStringLiteral("1034"));
    QCOMPARE(starter.calls.size(), 1);
    QCOMPARE(starter.calls.first().arguments, restartArguments());
    QCOMPARE(options->quits, 1);
}

KT_TEST(TestOptionsRestart)
#include "TestOptionsRestart.moc"
