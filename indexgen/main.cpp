// ResIndexGen: writes the resource library's two index files from a resource folder, into the
// folder it is started in; its window, or "-generate <folder>" without one. It speaks the
// language the teacher chose in the board program.
#include "IndexGenCommandLine.h"
#include "MainWindow.h"

#include "SuiteFolders.h"
#include "platform/CommandLine.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>

namespace {

Platform::CommandLineSyntax commandLine()
{
    Platform::CommandLineSyntax syntax;
    syntax.title = QStringLiteral("ResIndexGen");
    syntax.summary = QStringLiteral("The resource index generator: writes the resource library's category and "
                                    "resource index files from a resource folder into the folder it is started in.");
    syntax.options = {{QStringLiteral("generate"), QStringLiteral("folder"),
                       QStringLiteral("Writes the index files of the folder without the window.")}};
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
    QTextStream out(stdout);
    if (const std::optional<int> code = IndexGen::runCommandLine(app.arguments().mid(1), out))
        return *code;
    QTranslator translator;
    Vorin::Common::SuiteFolders::installProgramTranslation(translator, QStringLiteral("ResIndexGen"),
                                                          Vorin::Common::SuiteFolders::boardLanguage());
    IndexGen::MainWindow window;
    window.show();
    return app.exec();
}
