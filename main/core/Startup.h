#pragma once
// The steps of the board program's start before the application object exists (main.cpp runs
// them in order): the program's name, the hand-over of a second start, the user's folders, the
// shared texts, the style sheet and the device server. The language is StartupLanguage.

#include <QString>

class QtSingleApplication;

namespace Startup {

// Names the program "Sprel Pro V2", the name its greeting and the tool programs' command line
// carry: the data folder is named by it, and the tool programs look for Advance.ini and
// "Cache/Temp" in the folder of that name. Runs before anything uses the data location.
void nameApplication();

// No window of the board program draws with OpenGL, yet the X11 platform loads the OpenGL driver
// at start unless told not to (about 50 MiB of a start's memory). Leaves it unloaded, unless the
// environment already chooses an integration. Runs before the application object exists.
void leaveOpenGlUnloaded();

// Makes the data location (settings, the cache with the lessons' working copies, the personal
// resources) and the settings folder shared with the device server this user's alone (mode 0700).
// Runs before anything writes into them.
void makeUserFoldersPrivate();

// A second start: tells the running instance, then hands it the document path (also an empty
// one) through its receiver window. Nothing is sent when that window is not open.
void handOverToRunningInstance(QtSingleApplication& app, const QString& documentPath);

// Replaces the texts that the board engine and the styled widget library keep for the whole
// program with their translations. Runs after the translators are installed.
void retranslateSharedTexts();

// The application style sheet ":/qss/qss/classic.qss": its text up to the first NUL byte.
void applyStyleSheet();

// Starts the device server from the program folder unless its receiver window is open. A server
// that cannot be started is only logged: the board works without pens and trays.
void startDeviceServer();

} // namespace Startup
