// The media player, started by the board program for a video dropped on its page.

#include "MediaPlayerConstants.h"
#include "PlayerStartup.h"

#include "MissingHelperNotice.h"

#include "platform/SoundOutput.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // It names the player's own data folder, beside which the board program's lies.
    QApplication::setApplicationName(QLatin1String(MediaPlayer::kProgramName));
    Vorin::Common::showMissingHelpersToTheTeacher();
    Platform::prepareSoundOutput();
    return PlayerStartup::run(QApplication::arguments());
}
