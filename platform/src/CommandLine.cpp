/*
 * Answers the command-line questions the suite's programs share, from a CommandLineSyntax that
 * describes each program. answerHelpOrVersion() comes first, before the program has an application
 * object, and rejectWrongArguments() after it, since the latter knows "--help" only if the syntax
 * lists it. Both return an exit code when the program should end and nullopt when it should go on.
 * Qt's parser does the reading and writes the help, which helpText() then adjusts to the single
 * dash of the programs' own options.
 */
#include "platform/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

#ifndef KT_SUITE_VERSION
// Has to be a string literal, quotes included, because suiteVersion() passes it to QStringLiteral.
#define KT_SUITE_VERSION "0"
#endif

namespace Platform {
namespace {

QStringList argumentList(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

// The name without its folder: "/usr/bin/player" gives "player". An empty argument list gives an
// empty name.
QString programName(const QStringList& arguments)
{
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
}

// Flushed at once, so the text is out before the caller goes on to end the program.
void write(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

QString suiteVersion()
{
    return QStringLiteral(KT_SUITE_VERSION);
}

// Needs an existing QCoreApplication, because both Qt's parser and the replacement at the end read
// its arguments. answerHelpOrVersion() makes one for this purpose.
QString helpText(const QString& program, const CommandLineSyntax& syntax)
{
    // Qt's parser writes the text; it names the program by the application object's arguments.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(syntax.summary);
    const QStringList help{QStringLiteral("h"), QStringLiteral("help")};
    const QStringList version{QStringLiteral("v"), QStringLiteral("version")};
    parser.addOption(QCommandLineOption(help, QStringLiteral("Shows this help and ends.")));
    parser.addOption(QCommandLineOption(version, QStringLiteral("Shows the version and ends.")));
    QStringList ownNames;
    for (const CommandLineSyntax::Option& option : syntax.options) {
        if (help.contains(option.name) || version.contains(option.name))
            continue;   // the media player's "-help" is said in its summary
        parser.addOption(QCommandLineOption(option.name, option.description, option.valueName));
        ownNames.append(option.name);
    }
    for (int i = 0; i < syntax.arguments.size(); ++i) {
        const CommandLineSyntax::Argument& argument = syntax.arguments.at(i);
        parser.addPositionalArgument(argument.name, argument.description,
                                     i < syntax.minimumArguments ? QStringLiteral("<%1>").arg(argument.name)
                                                                 : QStringLiteral("[%1]").arg(argument.name));
    }
    QStringList lines = parser.helpText().split(QLatin1Char('\n'));
    // The programs' own options keep the one dash they have always been given with; the space the
    // dash leaves goes before the description, which stays in its column.
    for (QString& line : lines) {
        for (const QString& name : ownNames) {
            const QString written = QStringLiteral("  --%1").arg(name);
            // The name has to end where the match ends, at a blank or at the end of the line;
            // otherwise the option "out" would also match the line of "--output".
            if (!line.startsWith(written) || (line.size() > written.size() && line.at(written.size()) != QLatin1Char(' ')))
                continue;
            // Takes one of the two dashes after the indent: "  --size <px>   Width" becomes "
            // -size <px>   Width". The search for the next double blank starts behind the indent,
            // and the blank inserted there moves "Width" back to its column. A line without such a
            // gap has no description to move.
            line.remove(2, 1);
            const int gap = line.indexOf(QStringLiteral("  "), 2);
            if (gap > 0)
                line.insert(gap, QLatin1Char(' '));
        }
    }
    QString text = lines.join(QLatin1Char('\n'));
    // Qt puts the first argument into the usage line as it was typed, for example
    // "/usr/bin/player"; the caller's short name replaces it.
    text.replace(QCoreApplication::arguments().value(0), program);
    return text;
}

// Returns 0 as the exit code once help or version has been printed, or nullopt if neither was
// asked for. Call it before the program creates its own application object, since only one may
// exist at a time; the one made here is gone on return.
std::optional<int> answerHelpOrVersion(int argc, char** argv, const CommandLineSyntax& syntax)
{
    const QStringList arguments = argumentList(argc, argv);
    const QStringList help{QStringLiteral("--help"), QStringLiteral("-h")};
    const QStringList version{QStringLiteral("--version"), QStringLiteral("-v")};
    // Starts behind the program's name, and the first match decides: "-v --help" prints the
    // version. After "--" come plain arguments, so the search ends there.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        const bool wantsHelp = help.contains(argument);
        if (!wantsHelp && !version.contains(argument))
            continue;
        // An application object without a display, for the parser; the program ends after it.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(syntax.title);
        QCoreApplication::setApplicationVersion(suiteVersion());
        if (wantsHelp)
            write(stdout, helpText(programName(arguments), syntax));
        else
            write(stdout, QStringLiteral("%1 %2\nLicense GPL-3.0-or-later: <https://www.gnu.org/licenses/gpl.html>\n")
                              .arg(syntax.title, suiteVersion()));
        return 0;
    }
    return std::nullopt;
}

int reportWrongArgument(const QString& program, const QString& problem, const CommandLineSyntax& syntax)
{
    // Both texts go into one arg() call, so a "%1" inside the problem, which may quote user input,
    // is not taken for a placeholder.
    write(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for what it takes.\n").arg(program, problem));
    return syntax.wrongArgumentCode;
}

// Returns nullopt if the arguments fit the syntax, otherwise the program's wrongArgumentCode after
// the first problem found has gone to stderr. Unknown options are checked before the number of
// arguments.
std::optional<int> rejectWrongArguments(const QStringList& arguments, const CommandLineSyntax& syntax)
{
    QCommandLineParser parser;
    // With this mode "-size" is read as the one option "size" and not as the letters s, i, z and
    // e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const CommandLineSyntax::Option& option : syntax.options)
        parser.addOption(QCommandLineOption(option.name, option.description, option.valueName));
    const QString program = programName(arguments);
    // parse() only reports a failure, where process() would end the program itself and bypass
    // wrongArgumentCode.
    if (!parser.parse(arguments))
        return reportWrongArgument(program, parser.errorText(), syntax);
    const int count = parser.positionalArguments().size();
    if (count < syntax.minimumArguments) {
        QStringList missing;
        // Names what was left out: with a minimum of 2, the names "file" and "folder" and one
        // argument given, the message says "folder". The second bound covers a minimum larger than
        // the list of described arguments.
        for (int i = count; i < syntax.minimumArguments && i < syntax.arguments.size(); ++i)
            missing.append(syntax.arguments.at(i).name);
        return reportWrongArgument(program, QStringLiteral("missing argument: %1.").arg(missing.join(QStringLiteral(", "))), syntax);
    }
    if (count > syntax.maximumArguments) {
        // Positions count from 0, so the index maximumArguments is the first one too many: with a
        // maximum of 2 it is the third argument. It exists because count is larger.
        const QString first = parser.positionalArguments().at(syntax.maximumArguments);
        return reportWrongArgument(program,
                                   syntax.maximumArguments == 0
                                       ? QStringLiteral("takes no arguments, but was given '%1'.").arg(first)
                                       : QStringLiteral("takes at most %1 argument(s); '%2' is one too many.")
                                             .arg(syntax.maximumArguments)
                                             .arg(first),
                                   syntax);
    }
    return std::nullopt;
}

std::optional<int> rejectWrongArguments(int argc, char** argv, const CommandLineSyntax& syntax)
{
    return rejectWrongArguments(argumentList(argc, argv), syntax);
}

} // namespace Platform
