// ResIndexGen: writes the resource library's two index files from a resource folder, into the
// folder it is started in.
#include "MainWindow.h"

#include "platform/CommandLine.h"

#include <QApplication>

namespace {

Platform::CommandLineSyntax commandLine()
{
    Platform::CommandLineSyntax syntax;
    syntax.title = QStringLiteral("ResIndexGen");
    syntax.summary = QStringLiteral("The resource index generator: writes the resource library's category and resource index files from a resource folder into the folder it is started in.");
    return syntax;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> answered = Platform::answerHelpOrVersion(argc, argv, commandLine()))
        return *answered;
    QApplication app(argc, argv);
    if (const std::optional<int> wrong = Platform::rejectWrongArguments(QApplication::arguments(), commandLine()))
        return *wrong;
    IndexGen::MainWindow window;
    window.show();
    return app.exec();
}
