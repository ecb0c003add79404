#pragma once
// The command line every program of the suite shares: "--help" and "--version" answered on the
// standard output before the program needs a display, and a wrong argument named on the standard
// error with a non-zero exit code. The programs' own arguments keep their forms: a one-dash
// option such as "-mediapath" is read by Qt's parser as one long option.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Platform {

struct CommandLineSyntax
{
    struct Option
    {
        QString name;        // without its dash: "mediapath"
        QString valueName;   // empty for a switch
        QString description;
    };
    struct Argument
    {
        QString name;
        QString description;
    };

    QString title;             // the program's name in the version line: "Sprel Pro V2.0"
    QString summary;           // one sentence on what the program is
    QList<Option> options;     // the program's own options
    QList<Argument> arguments; // its positional arguments, in order
    int minimumArguments = 0;
    int maximumArguments = 0;
    int wrongArgumentCode = 2; // the exit code of a wrong argument
};

// The version of the suite, the same for every program: "2.0.58".
QString suiteVersion();

// "--help" ("-h") or "--version" ("-v") anywhere before a lone "--": Qt's
// parser writes the help, the text goes to the standard output and 0 is returned, for the program
// to end with. No display is needed. Otherwise nothing; the program runs on.
std::optional<int> answerHelpOrVersion(int argc, char** argv, const CommandLineSyntax& syntax);

// `arguments` (the program's file first) checked against the syntax: an unknown option, a missing
// value or too few or too many arguments is written to the standard error with a hint to --help,
// and syntax.wrongArgumentCode is returned. Otherwise nothing.
std::optional<int> rejectWrongArguments(const QStringList& arguments, const CommandLineSyntax& syntax);
// The same for argv as the program received it.
std::optional<int> rejectWrongArguments(int argc, char** argv, const CommandLineSyntax& syntax);

// Writes "<program>: <problem>" and the hint to --help to the standard error; returns
// syntax.wrongArgumentCode. For the checks a program makes of its own arguments' values.
int reportWrongArgument(const QString& program, const QString& problem, const CommandLineSyntax& syntax);

// The help text of "--help", `program` being the name the program was started by. Needs an
// application object.
QString helpText(const QString& program, const CommandLineSyntax& syntax);

} // namespace Platform
