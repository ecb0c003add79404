#pragma once
// The media player's start-up, after its application object exists: it reads the command line
// ("-mediapath" and the file, "-autostart", "-place x,y,w,h", "-help" or "/?", every option matched
// by prefix), shows the usage box where asked, hands a film that a player shows already to that
// player, finds the tool link's port as the tool programs do, opens the window on the file where
// the place says (else at its size in the middle of the screen) and runs the event loop. The board
// program starts the player with "-mediapath", the file, "-autostart" and, for a film dropped on
// the page, the place over it.

#include "platform/CommandLine.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace PlayerStartup {

// The player's command line for "--help" and for the check of a wrong argument.
Platform::CommandLineSyntax commandLine();
// An argument that none of the player's options begins, or "-mediapath" without its file, is
// named on the standard error and answered with the exit code of a wrong argument.
std::optional<int> rejectWrongArguments(const QStringList& arguments, const Platform::CommandLineSyntax& syntax);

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
