// The pick-a-student demo: the window alone, in the language of the board's settings; no
// placement and no link. It takes no arguments.

#include "PickDemoStart.h"

#include "platform/CommandLine.h"

#include <QApplication>

namespace {

Platform::CommandLineSyntax commandLine()
{
    Platform::CommandLineSyntax syntax;
    syntax.title = QStringLiteral("PickDemo");
    syntax.summary = QStringLiteral("The pick-a-student demo: the window of the pick-a-student tool on its own.");
    return syntax;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = Platform::answerHelpOrVersion(argc, argv, commandLine()))
        return *answered;
    QApplication application(argc, argv);
    if (const std::optional<int> wrong = Platform::rejectWrongArguments(QApplication::arguments(), commandLine()))
        return *wrong;
    QTranslator translator;
    PickDemo::installLanguage(translator);
    const std::unique_ptr<KtChosePeople> window = PickDemo::makeWindow();
    window->show();
    return application.exec();
}
