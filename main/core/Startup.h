#pragma once
// The steps of the board program's start before the application object exists (main.cpp runs
// them in order): the hand-over of a second start, the shared texts, the style sheet and the
// device server. The language is StartupLanguage.

#include <QString>

class QtSingleApplication;

namespace Startup {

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
