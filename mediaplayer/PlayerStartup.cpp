/*
 * Takes the player from its command line to the event loop. commandLine describes the options,
 * rejectWrongArguments turns arguments that do not fit into an exit code, and parse reads them
 * leniently into Options without refusing any. run then loads the board's settings and the
 * translation, ends early for help, a missing path or a film already shown elsewhere, and
 * otherwise sets the shared values, makes the window, opens the film and places it. The order in
 * run matters, because the window reads the shared values and starts its link as soon as it is
 * made.
 */
#include "PlayerStartup.h"

#include "AppGlobal.h"
#include "FilmInstance.h"
#include "FilmPlayerPlace.h"
#include "MediaPlayerConstants.h"
#include "MediaPlayerLog.h"
#include "MyVideoPlayerWidget.h"
#include "ToolProcess.h"
#include "ToolScreen.h"
#include "ToolStartup.h"

#include "platform/SettingsFile.h"
#include "platform/messages/ToolLinkPort.h"

#include <QApplication>
#include <QFileInfo>
#include <QCursor>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>

namespace PlayerStartup {

Platform::CommandLineSyntax commandLine()
{
    Platform::CommandLineSyntax syntax;
    syntax.title = QLatin1String(MediaPlayer::kProgramName);
    syntax.summary = QStringLiteral("The media player of the classroom board: plays a film or a sound, and hands a "
                                    "picture of the film to the board. \"-help\" or \"/?\" show the parameters "
                                    "in a message box.");
    syntax.options = {{QStringLiteral("mediapath"), QStringLiteral("file"), QStringLiteral("The film or sound to play.")},
                      {QStringLiteral("autostart"), QString(), QStringLiteral("Starts playing at once.")},
                      {QStringLiteral("place"), QStringLiteral("x,y,w,h"),
                       QStringLiteral("Where the window shows, in screen pixels (else in the middle of the screen).")},
                      {QStringLiteral("help"), QString(), QStringLiteral("Shows the parameters in a message box.")}};
    // Wrong arguments, help and a missing path all end with this one code.
    syntax.wrongArgumentCode = MediaPlayer::kNoMediaExitCode;
    return syntax;
}

// Returns the exit code to end with, or nullopt when every argument is known. It stops at the
// first one that does not fit.
std::optional<int> rejectWrongArguments(const QStringList& arguments, const Platform::CommandLineSyntax& syntax)
{
    // The options are matched by their beginnings, as the board program has always given them.
    const QString program = QFileInfo(arguments.value(0)).fileName();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(QLatin1String(MediaPlayer::kMediaPathOption))) {
            if (i + 1 >= arguments.size())
                return Platform::reportWrongArgument(program, QStringLiteral("\"-mediapath\" needs the file to play."),
                                                     syntax);
            // The value is skipped unexamined, so a file name is not refused as an unknown
            // argument.
            ++i;
            continue;
        }
        if (argument.startsWith(QLatin1String(MediaPlayer::kPlaceOption))) {
            if (i + 1 >= arguments.size())
                return Platform::reportWrongArgument(program, QStringLiteral("\"-place\" needs x,y,w,h."), syntax);
            ++i;
            continue;
        }
        if (argument.startsWith(QLatin1String(MediaPlayer::kAutoStartOption))
            || argument.startsWith(QLatin1String(MediaPlayer::kHelpOption))
            || argument.startsWith(QLatin1String(MediaPlayer::kHelpShortOption)))
            continue;
        return Platform::reportWrongArgument(program, QStringLiteral("unknown argument '%1'.").arg(argument), syntax);
    }
    return std::nullopt;
}

Options parse(const QStringList& arguments)
{
    Options options;
    // Only the program's own name is there, so the usage is shown.
    if (arguments.size() <= 1) {
        options.usage = true;
        return options;
    }
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(QLatin1String(MediaPlayer::kMediaPathOption))) {
            // The path is looked at as an option in its own turn: one that begins with
            // "-autostart" also sets the flag.
            if (i + 1 < arguments.size()) {
                // If the option is given twice, the later path wins. A missing value leaves the
                // path as it was.
                options.mediaPath = arguments.at(i + 1);
                qCDebug(lcMediaPlayer).noquote() << "media path:" << options.mediaPath;
            }
            continue;
        }
        if (argument.startsWith(QLatin1String(MediaPlayer::kPlaceOption))) {
            // Here the value is consumed by the increment, unlike the path above, so it is not
            // looked at as an option. Without a value the place stays unset.
            if (i + 1 < arguments.size())
                options.place = FilmPlayerPlace::fromArgument(arguments.at(++i));
            continue;
        }
        if (argument.startsWith(QLatin1String(MediaPlayer::kAutoStartOption))) {
            options.autoStart = true;
        } else if (argument.startsWith(QLatin1String(MediaPlayer::kHelpOption))
                   || argument.startsWith(QLatin1String(MediaPlayer::kHelpShortOption))) {
            options.usage = true;
            // Help ends the reading at once; later arguments no longer matter, and run looks at
            // usage before anything else.
            return options;
        }
    }
    return options;
}

void showUsage()
{
    QMessageBox::information(nullptr, QLatin1String(MediaPlayer::kTitle),
                             QCoreApplication::translate("PlayerStartup", MediaPlayer::kUsageText), QMessageBox::Ok);
}

int run(const QStringList& arguments)
{
    // The board's settings: the teacher's language for the player's few texts, and the tool
    // link's port, which the board hands down in the environment as to every tool program.
    const auto advance =
        Platform::openSettingsFile(ToolProcess::boardConfigFolder() + QLatin1String(ToolStartup::kAdvanceFile));
    // Declared in run, and before the window, so it lives as long as the window and the event loop
    // that use its texts. It is installed before parse so that the usage box can be translated
    // too.
    QTranslator translator;
    ToolStartup::installTranslation(translator, "//Lang//VrMediaplayer%1.qm",
                                    advance->value(QLatin1String(ToolStartup::kLanguageKey),
                                                   QLatin1String(ToolStartup::kDefaultLanguage)).toString());

    const Options options = parse(arguments);
    if (options.usage) {
        showUsage();
        return MediaPlayer::kNoMediaExitCode;
    }
    if (options.mediaPath.isEmpty()) {
        qCInfo(lcMediaPlayer) << "No media file on the command line; the player ends.";
        return MediaPlayer::kNoMediaExitCode;
    }
    // One player per film: a film shown already comes forward where it was asked for.
    FilmInstance film(options.mediaPath);
    // Asked before the window and its link exist, so a second start for the same film leaves
    // nothing behind but the request, with its place, to the player already showing it. That
    // counts as success, hence 0.
    if (film.handOver(options.place)) {
        qCInfo(lcMediaPlayer) << "The film is shown by a player already; it comes to the front.";
        return 0;
    }
    // Set before the film is opened: the window reads the autostart flag when video becomes
    // available.
    AppGlobal::instance()->setMediaPath(options.mediaPath);
    AppGlobal::instance()->setAutoStart(options.autoStart);
    // Must come before the window is made, as its constructor starts the link, which connects to
    // this port.
    ToolProcess::setLinkPort(Platform::ToolLink::portForTool(*advance));

    MyVideoPlayerWidget window;
    window.openMedia(options.mediaPath, options.autoStart);
    // Used for the first placement and for later requests. A valid rectangle is taken as it is;
    // otherwise the window goes around the middle of the screen that holds the cursor.
    const auto placeWindow = [&window](const QRect& place) {
        if (place.isValid()) {
            window.setGeometry(place);
            return;
        }
        const QRect screen = ToolScreen::screenAt(QCursor::pos());
        window.setGeometry(FilmPlayerPlace::around(screen.center(), screen));
    };
    placeWindow(options.place);
    // Runs when another start hands this film over. The captured references are to locals of run,
    // which stay alive until exec returns.
    film.listen([&window, &placeWindow](const QRect& place) {
        if (window.isFullScreen() || window.isMinimized())
            window.showNormal();
        // A request without a place leaves the window where the user has it, whereas the first
        // placement falls back to the middle of the screen.
        if (place.isValid())
            placeWindow(place);
        window.show();
        // Showing alone does not bring an already visible window forward; raise lifts it above the
        // others and activateWindow asks for the keyboard focus.
        window.raise();
        window.activateWindow();
    });
    window.show();
    return QApplication::exec();
}

} // namespace PlayerStartup
