// The media player, started by the board program for a video dropped on its page.

#include "MediaPlayerConstants.h"
#include "PlayerStartup.h"

#include "MissingHelperNotice.h"
#include "SuiteFolders.h"
#include "platform/CommandLine.h"

#include "platform/SoundOutput.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const Platform::CommandLineSyntax syntax = PlayerStartup::commandLine();
    if (const std::optional<int> answered = Platform::answerHelpOrVersion(argc, argv, syntax))
        return *answered;
    QApplication app(argc, argv);
    if (const std::optional<int> wrong = PlayerStartup::rejectWrongArguments(QApplication::arguments(), syntax))
        return *wrong;
    Vorin::Common::SuiteFolders::moveOlderVersionFiles();
    // It names the player's own data folder, beside which the board program's lies.
    QApplication::setApplicationName(QLatin1String(MediaPlayer::kProgramName));
    Vorin::Common::showMissingHelpersToTheTeacher();
    Platform::prepareSoundOutput();
    return PlayerStartup::run(QApplication::arguments());
}
