// The device server. One instance runs per user: a later start ends at once with code 0. The first
// starts its log, takes its language from Option.ini, and runs its controller hidden until the
// controller ends the event loop; closing a window never ends it.

#include "hotkey/MyLog.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLanguage.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "MissingHelperNotice.h"
#include "OptionIni.h"
#include "QtSingleApplication.h"
#include "SuiteFolders.h"
#include "SuiteIcon.h"
#include "platform/CommandLine.h"

#include <QTranslator>

namespace {

Platform::CommandLineSyntax commandLine()
{
    Platform::CommandLineSyntax syntax;
    syntax.title = QStringLiteral("Sprel Pro Server");
    syntax.summary = QStringLiteral("The device server of the classroom board: pens, pen trays and touch frames, "
                                    "their settings window in the notification area.");
    return syntax;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = Platform::answerHelpOrVersion(argc, argv, commandLine()))
        return *answered;
    // Before anything can log; it outlives the application object.
    MyLog* log = MyLog::instance();
    QtSingleApplication app(argc, argv);
    if (const std::optional<int> wrong = Platform::rejectWrongArguments(QtSingleApplication::arguments(), commandLine()))
        return *wrong;
    if (app.isRunning())
        return 0;
    app.setQuitOnLastWindowClosed(false);
    Vorin::Common::SuiteFolders::moveOlderVersionFiles();
    QtSingleApplication::setWindowIcon(Vorin::Common::suiteIcon(QStringLiteral("sprel-pro-server")));
    Vorin::Common::OptionIni::makeFolder();
    Vorin::Common::showMissingHelpersToTheTeacher();

    log->startThread();
    log->setLogFileName(Vorin::Common::OptionIni::logFolder() + QLatin1String(Server::kLogFile));

    const QString languageId = ServerLanguage::readLanguageId();
    const std::unique_ptr<QTranslator> translator = ServerLanguage::loadTranslator(languageId);
    if (translator)
        app.installTranslator(translator.get());
    ServerLanguage::applyLanguage(app, languageId);

    auto controller = std::make_unique<MainSettingsWidget>();
    controller->hide();
    const int code = app.exec();
    controller.reset();
    return code;
}
