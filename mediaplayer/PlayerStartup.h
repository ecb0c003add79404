#pragma once
// The media player's start-up, after its application object exists: it reads the command line
// ("-mediapath" and the file, "-autostart", "-place x,y,w,h", "-help" or "/?", every option matched
// by prefix), shows the usage box where asked, hands a film that a player shows already to that
// player, finds the tool link's port as the tool programs do, opens the window on the file where
// the place says (else at its size in the middle of the screen) and runs the event loop. The board
// program starts the player with "-mediapath", the file, "-autostart" and, for a film dropped on
// the page, the place over it.

#include <QRect>
#include <QString>
#include <QStringList>

namespace PlayerStartup {

struct Options
{
    QString mediaPath;
    bool autoStart = false;
    QRect place;  // invalid: none given
    bool usage = false;  // the usage box is asked for, or the program was given nothing
};

// arguments: the program path first, as QCoreApplication::arguments gives them.
Options parse(const QStringList& arguments);

// The usage box, modal, without a parent.
void showUsage();

// Runs the player; the exit code. The usage box and a start without a file end with
// MediaPlayer::kNoMediaExitCode before any window is made.
int run(const QStringList& arguments);

} // namespace PlayerStartup
