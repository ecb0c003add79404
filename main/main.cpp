// The board program. One instance runs per user: a second start hands its document to the running
// one and ends with code 1. The first chooses the language, sets the program-wide font and style,
// starts the device server beside it and runs the application object.

#include "core/CoreConstants.h"
#include "app/KtApplication.h"
#include "core/Startup.h"
#include "core/StartupLanguage.h"
#include "utils/KtFont.h"

#include "MissingHelperNotice.h"

int main(int argc, char** argv)
{
    Startup::nameApplication();
    Startup::leaveOpenGlUnloaded();
    KtApplication app(QLatin1String(Core::kApplicationId), argc, argv);
    // Before the design screen is measured: only the DPI correction applies to this font.
    app.setFont(KtFont(QLatin1String(Core::kApplicationFontFamily), Core::kApplicationFontPointSize, QFont::Normal,
                       false));

    if (app.isRunning()) {
        Startup::handOverToRunningInstance(app, app.documentPath());
        return 1;
    }

    Vorin::Common::showMissingHelpersToTheTeacher();
    const StartupLanguage language;
    Startup::retranslateSharedTexts();
    Startup::applyStyleSheet();
    Startup::startDeviceServer();
    return app.run();
}
