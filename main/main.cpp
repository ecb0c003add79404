// The board program. One instance runs per user: a second start hands its document to the running
// one and ends with code 1. The first makes the user's folders private, chooses the language, sets
// the program-wide font and style, starts the device server beside it and runs the application
// object.

#include "core/CoreConstants.h"
#include "app/KtApplication.h"
#include "core/Startup.h"
#include "core/StartupLanguage.h"
#include "utils/KtFont.h"

#include "MissingHelperNotice.h"
#include "SuiteFolders.h"
#include "SuiteIcon.h"
#include "platform/CommandLine.h"

namespace {

Platform::CommandLineSyntax commandLine()
{
    Platform::CommandLineSyntax syntax;
    syntax.title = QLatin1String(Core::kProductName);
    syntax.summary = QStringLiteral("The classroom board: write, draw and present the pages of a lesson. A second "
                                    "start hands its lesson to the board program already running.");
    syntax.arguments = {{QStringLiteral("lesson"), QStringLiteral("A lesson to open (.KTF).")}};
    syntax.maximumArguments = 1;
    return syntax;
}

} // namespace

#include "platform/SoundOutput.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = Platform::answerHelpOrVersion(argc, argv, commandLine()))
        return *answered;
    Startup::nameApplication();
    Startup::leaveOpenGlUnloaded();
    KtApplication app(QLatin1String(Core::kApplicationId), argc, argv);
    // Qt has taken its own options out of the arguments by now.
    if (const std::optional<int> wrong = Platform::rejectWrongArguments(KtApplication::arguments(), commandLine()))
        return *wrong;
    // Before the design screen is measured: only the DPI correction applies to this font.
    app.setFont(KtFont(QLatin1String(Core::kApplicationFontFamily), Core::kApplicationFontPointSize, QFont::Normal,
                       false));

    if (app.isRunning()) {
        Startup::handOverToRunningInstance(app, app.documentPath());
        return 1;
    }

    Vorin::Common::SuiteFolders::moveOlderVersionFiles();
    KtApplication::setWindowIcon(Vorin::Common::suiteIcon(QStringLiteral("sprel-pro")));
    Startup::makeUserFoldersPrivate();
    Vorin::Common::showMissingHelpersToTheTeacher();
    const StartupLanguage language;
    Platform::prepareSoundOutput();
    Startup::retranslateSharedTexts();
    Startup::applyStyleSheet();
    Startup::startDeviceServer();
    return app.run();
}
