// The command line the suite's programs share: what counts as a wrong argument, and the help text
// that names the programs' own one-dash options as they are given.

#include "platform/CommandLine.h"

#include "KtTestRegistry.h"

#include <QtTest>

namespace {

// A syntax with one option that takes a value (mediapath, whose value is shown as "file"), one
// flag without a value (autostart, whose value name is null) and room for one plain argument. The
// code 7 lets the test see that the syntax's own code is returned.
Platform::CommandLineSyntax playerLike()
{
    Platform::CommandLineSyntax syntax;
    syntax.title = "Player";
    syntax.summary = "Plays.";
    syntax.options = {{"mediapath", "file", "The film."}, {"autostart", QString(), "Starts at once."}};
    syntax.arguments = {{"lesson", "A lesson."}};
    syntax.maximumArguments = 1;
    syntax.wrongArgumentCode = 7;
    return syntax;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void wrongArguments_data();
    void wrongArguments();
    void helpNamesOneDashOptions();
};

void TestCommandLine::wrongArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("wrong");
    QTest::newRow("nothing") << QStringList{} << false;
    // The "a.mp4" belongs to -mediapath and does not count as the plain argument.
    QTest::newRow("one dash option with its value") << QStringList{"-mediapath", "a.mp4", "-autostart"} << false;
    QTest::newRow("two dashes read the same") << QStringList{"--autostart", "x.KTF"} << false;
    QTest::newRow("unknown option") << QStringList{"-loud"} << true;
    QTest::newRow("value missing") << QStringList{"-mediapath"} << true;
    // The syntax allows one plain argument, so the second file name makes the line wrong.
    QTest::newRow("one argument too many") << QStringList{"a.KTF", "b.KTF"} << true;
}

void TestCommandLine::wrongArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, wrong);
    // The list starts with the program's path, which must not count as an argument. If it did, the
    // row with "x.KTF" would have two and be rejected.
    const std::optional<int> code = Platform::rejectWrongArguments(QStringList{"/usr/lib/x/Player"} + arguments, playerLike());
    QCOMPARE(code.has_value(), wrong);
    // The optional is empty for a good command line, and reading it then would be undefined.
    if (wrong)
        QCOMPARE(*code, 7);
}

void TestCommandLine::helpNamesOneDashOptions()
{
    const QString text = Platform::helpText("player", playerLike());
    QVERIFY2(text.startsWith("Usage: player [options] [lesson]\nPlays.\n"), qPrintable(text));
    QVERIFY2(text.contains("\n  -mediapath <file>   The film.\n"), qPrintable(text));
    QVERIFY2(text.contains("\n  -h, --help          Shows this help and ends.\n"), qPrintable(text));
    // Two dashes are accepted on the command line, but the help shows the one-dash form only.
    QVERIFY2(!text.contains("--mediapath"), qPrintable(text));
}

KT_TEST(TestCommandLine)

#include "TestCommandLine.moc"
