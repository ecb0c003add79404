/*
 * Takes a tool program from its command line to the end of its event loop. A start with wrong
 * arguments returns before an application object exists. Otherwise the board's name is stored
 * first, because the path of its Advance.ini is built from it; the language and port read there
 * then go into ToolProcess before the window is made. The result of the translation load is kept
 * in one static value, which the window can already read while it is being built.
 */
#include "ToolStartup.h"

#include "TSCommonLog.h"
#include "ToolProcess.h"

#include "MissingHelperNotice.h"
#include "SuiteFolders.h"

#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "platform/SettingsFile.h"
#include "platform/SoundOutput.h"
#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkPort.h"

#include <QApplication>
#include <QSettings>
#include <QTranslator>

#include <algorithm>

namespace ToolStartup {

namespace {
// One start-up per process: what its translation load gave, for the program's own report.
TranslationLoad s_translationLoad;

Platform::CommandLineSyntax commandLine(const QString& programName)
{
    Platform::CommandLineSyntax syntax;
    syntax.title = programName;
    syntax.summary = QStringLiteral("A teaching tool of the classroom board, started by the board program, which it "
                                    "sends its results to.");
    syntax.arguments = {{QLatin1String(Platform::ToolLink::kToolArgument),
                         QStringLiteral("The word \"%1\": the board program starts the tool.")
                             .arg(QLatin1String(Platform::ToolLink::kToolArgument))},
                        {QStringLiteral("application"),
                         QStringLiteral("The board program's application name (\"%1\"), which names its folders.")
                             .arg(QLatin1String(Platform::ToolLink::kBoardApplicationName))}};
    // Counted without the program path, so the two here correspond to argc == 3 in run().
    syntax.minimumArguments = 2;
    syntax.maximumArguments = 2;
    syntax.wrongArgumentCode = kWrongArgumentCount;
    return syntax;
}
} // namespace

// Takes the later of the two separators, so mixed paths work: "C:\Tools\ToolRuler.exe" has its
// last one at 8, which leaves "ToolRuler.exe" and then "ToolRuler". Without a separator the index
// is -1 and the text is kept from 0; without a dot, left(-1) returns the whole name.
QString programNameOf(const QString& programPath)
{
    const int slash = std::max(programPath.lastIndexOf(QLatin1Char('\\')), programPath.lastIndexOf(QLatin1Char('/')));
    const QString file = programPath.mid(slash + 1);
    return file.left(file.indexOf(QLatin1Char('.')));
}

TranslationLoad lastTranslationLoad()
{
    return s_translationLoad;
}

TranslationLoad installTranslation(QTranslator& translator, const char* translationName, const QString& language)
{
    TranslationLoad load;
    // The language id is filled in before the folder is put in front, so a "%1" in the folder's
    // path stays untouched.
    load.file = Platform::installedDataFolder() + QString::fromLatin1(translationName).arg(language);
    load.loaded = translator.load(load.file);
    // The application refers to the caller's translator and takes no copy, so only one that holds
    // texts is installed.
    if (load.loaded)
        QCoreApplication::installTranslator(&translator);
    else
        qCDebug(lcTSCommon).noquote() << "No translation" << load.file;
    return load;
}

QString boardLanguage()
{
    // The folder follows the board's application name, so that name must be set before this is
    // called.
    const auto advance = Platform::openSettingsFile(ToolProcess::boardConfigFolder() + QLatin1String(kAdvanceFile));
    return advance->value(QLatin1String(kLanguageKey), QLatin1String(kDefaultLanguage)).toString();
}

int run(int argc, char** argv, const char* translationName,
        const std::function<std::unique_ptr<QWidget>()>& makeWindow)
{
    const QString programName = programNameOf(QString::fromLatin1(argv[0]));
    const Platform::CommandLineSyntax syntax = commandLine(programName);
    // Comes before the count check, because "--help" alone would otherwise be reported as a wrong
    // number of arguments.
    if (const std::optional<int> answered = Platform::answerHelpOrVersion(argc, argv, syntax))
        return *answered;
    // The count is checked before anything else, as the board program starts a tool with exactly
    // these two; no application object is made for a wrong start.
    if (argc != 3)
        return Platform::reportWrongArgument(programName, QStringLiteral("takes exactly two arguments, \"%1\" and the "
                                                                         "board program's application name.")
                                                              .arg(QLatin1String(Platform::ToolLink::kToolArgument)),
                                             syntax);
    const QString boardName = QString::fromLatin1(argv[2]);
    qCDebug(lcTSCommon).noquote() << "client AppName:" << programName;
    qCDebug(lcTSCommon).noquote() << "Server AppName:" << boardName;
    // The code returned by the report is dropped here, so that this case ends with its own exit
    // code.
    if (QString::fromLatin1(argv[1]) != QLatin1String(Platform::ToolLink::kToolArgument)) {
        Platform::reportWrongArgument(programName, QStringLiteral("the first argument must be \"%1\": the tool is "
                                                                  "started by the board program.")
                                                       .arg(QLatin1String(Platform::ToolLink::kToolArgument)),
                                      syntax);
        return kNotStartedByBoard;
    }

    // QApplication may take its own options out of argc and argv, which is why both arguments were
    // read above.
    QApplication app(argc, argv);
    Platform::prepareSoundOutput();
    // The windows set no title: on X11 they then carry the application name, by which the board
    // program finds a tool's window, so it must be the program name also when the program was
    // started through a link of another name. It names the program's own data folder as well.
    app.setApplicationName(programName);
    Vorin::Common::showMissingHelpersToTheTeacher();
    Vorin::Common::SuiteFolders::moveOlderVersionFiles();
    ToolProcess::setProgramName(programName);
    // A refused name does not end the start: ToolProcess keeps the name it has, and the settings
    // are read from that folder. Must stay before boardLanguage() and the port, which both depend
    // on it.
    ToolProcess::setBoardApplicationName(boardName);

    const QString language = boardLanguage();
    ToolProcess::setLanguage(language);
    const auto advance = Platform::openSettingsFile(ToolProcess::boardConfigFolder() + QLatin1String(kAdvanceFile));
    ToolProcess::setLinkPort(Platform::ToolLink::portForTool(*advance));

    QTranslator translator;
    s_translationLoad = installTranslation(translator, translationName, language);

    // Only "1025" turns the layout round; each other id gives left to right.
    const bool rightToLeft = language == QLatin1String(kRightToLeftLanguage);
    ToolProcess::setRightToLeft(rightToLeft);
    app.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    app.setProperty(kDirectionProperty, rightToLeft ? 1 : 0);

    // Made last, as its constructor opens the link and needs the port, language and direction set
    // above.
    std::unique_ptr<QWidget> window = makeWindow();
    const int result = app.exec();
    // Destroys the window while the application object and the translator still exist.
    window.reset();
    return result;
}

} // namespace ToolStartup
