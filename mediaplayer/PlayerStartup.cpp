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
#include <QCursor>
#include <QMessageBox>
#include <QSettings>

namespace PlayerStartup {

Options parse(const QStringList& arguments)
{
    Options options;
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
                options.mediaPath = arguments.at(i + 1);
                qCDebug(lcMediaPlayer).noquote() << "media path:" << options.mediaPath;
            }
            continue;
        }
        if (argument.startsWith(QLatin1String(MediaPlayer::kPlaceOption))) {
            if (i + 1 < arguments.size())
                options.place = FilmPlayerPlace::fromArgument(arguments.at(++i));
            continue;
        }
        if (argument.startsWith(QLatin1String(MediaPlayer::kAutoStartOption))) {
            options.autoStart = true;
        } else if (argument.startsWith(QLatin1String(MediaPlayer::kHelpOption))
                   || argument.startsWith(QLatin1String(MediaPlayer::kHelpShortOption))) {
            options.usage = true;
            return options;
        }
    }
    return options;
}

void showUsage()
{
    QMessageBox::information(nullptr, QLatin1String(MediaPlayer::kTitle), QLatin1String(MediaPlayer::kUsageText),
                             QMessageBox::Ok);
}

int run(const QStringList& arguments)
{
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
    if (film.handOver(options.place)) {
        qCInfo(lcMediaPlayer) << "The film is shown by a player already; it comes to the front.";
        return 0;
    }
    AppGlobal::instance()->setMediaPath(options.mediaPath);
    AppGlobal::instance()->setAutoStart(options.autoStart);

    // The board program hands its port down in the environment; without one it is the board's
    // setting, as for every tool program.
    const auto advance =
        Platform::openSettingsFile(ToolProcess::boardDataFolder() + QLatin1String(ToolStartup::kAdvanceFile));
    ToolProcess::setLinkPort(Platform::ToolLink::portForTool(*advance));

    MyVideoPlayerWidget window;
    window.openMedia(options.mediaPath, options.autoStart);
    const auto placeWindow = [&window](const QRect& place) {
        if (place.isValid()) {
            window.setGeometry(place);
            return;
        }
        const QRect screen = ToolScreen::screenAt(QCursor::pos());
        window.setGeometry(FilmPlayerPlace::around(screen.center(), screen));
    };
    placeWindow(options.place);
    film.listen([&window, &placeWindow](const QRect& place) {
        if (window.isFullScreen() || window.isMinimized())
            window.showNormal();
        if (place.isValid())
            placeWindow(place);
        window.show();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return QApplication::exec();
}

} // namespace PlayerStartup
