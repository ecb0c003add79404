// SprelServerHelper: waits, starts the program named after "-restart" again and ends about 200 ms
// later. It shows nothing and writes no log; what it could not start it says on its error output
// and ends with a non-zero code, so that a technician or a script can tell. A command line it
// cannot read (an unknown argument, no "-restart" with its program) is named on the standard
// error and ends it at once with code 2.

#include "RestartRequest.h"

#include "platform/CommandLine.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kNotRestarted = 1;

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
    if (!restarted) {
        std::fprintf(stderr, "SprelServerHelper: %s\n", restarted.error().toLocal8Bit().constData());
        return kNotRestarted;
    }

    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    return app.exec();
}
