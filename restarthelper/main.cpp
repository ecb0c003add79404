// SprelServerHelper: waits, starts the program named after "-restart" again and ends about 200 ms
// later. It shows nothing: a restart that fails ends the same way. A command line it cannot read
// (an unknown argument, no "-restart" with its program) is named on the standard error and ends
// it at once with code 2.

#include "RestartRequest.h"

#include "platform/CommandLine.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QTimer>

// Quiet unless asked for: the helper writes no log.
Q_LOGGING_CATEGORY(lcRestart, "kt.restart", QtWarningMsg)

namespace {

Platform::CommandLineSyntax commandLine()
{
    Platform::CommandLineSyntax syntax;
    syntax.title = QStringLiteral("SprelServerHelper");
    syntax.summary = QStringLiteral("Starts a program of the suite again after a wait, once the program has ended "
                                    "(the device server, the board program after a change of language).");
    syntax.options = {{QStringLiteral("restart"), QStringLiteral("program"), QStringLiteral("The program to start again.")},
                      {QStringLiteral("time"), QStringLiteral("ms"), QStringLiteral("The wait before, in milliseconds (1000).")}};
    return syntax;
}

} // namespace

int main(int argc, char** argv)
{
    const Platform::CommandLineSyntax syntax = commandLine();
    if (const std::optional<int> answered = Platform::answerHelpOrVersion(argc, argv, syntax))
        return *answered;
    QApplication app(argc, argv);
    if (const std::optional<int> wrong = Platform::rejectWrongArguments(QCoreApplication::arguments(), syntax))
        return *wrong;
    const RestartRequest request = RestartRequest::fromArguments(QCoreApplication::arguments());
    if (request.program.isEmpty())
        return Platform::reportWrongArgument(QStringLiteral("SprelServerHelper"),
                                             QStringLiteral("\"-restart\" and the program to start again are missing."),
                                             syntax);
    QMainWindow window;   // the helper's form, never shown
    window.hide();

    const Status restarted = restartProgram(request);
    if (!restarted)
        qCDebug(lcRestart) << restarted.error();

    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    return app.exec();
}
