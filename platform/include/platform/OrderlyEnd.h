#pragma once
// The orderly end of a program of the suite. SIGTERM, SIGINT and SIGHUP (what a session's end or a
// terminal's sends) end the event loop as a quit does, instead of killing the program where it
// stands, so that what the program does at its end happens then too; a second such signal ends
// it at once, as the system would. The files a program must not leave behind (its sockets and
// their lock files) are removed when it exits, also those of objects that live until the end.

#include <QString>

namespace Platform {

// Installs the handlers, once a process, on the thread of the application object (which must
// exist); later calls do nothing.
void endOnTerminationSignals();

// path is removed when the process exits (after main has returned or exit() was called), unless
// it is forgotten before: whoever removes the file itself earlier forgets it, so that an exit
// never takes a file that another program has made under the same name meanwhile.
void removeAtExit(const QString& path);
void forgetAtExit(const QString& path);

} // namespace Platform
