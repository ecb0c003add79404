#pragma once
// The values that start a program with the session: our stand-in for the machine-wide "Run" key
// and a program's own per-user key. The machine-wide value is a desktop entry "<name>.desktop" in
// the system autostart folder, written only where that folder exists and may be written (the
// Windows key needs administrator rights); the per-user value is a key of the program's per-user
// settings file "<name>.conf" in the user's settings folder, written only into a file that exists
// (the Windows key is opened, never created). Otherwise nothing is written and nothing is said.
// The system folder lies under a root folder, "/" unless a test has set one of its own.

#include <QString>

namespace Platform {

// "<root>/etc/xdg/autostart".
QString machineAutostartFolder();
// Replaces the root folder; empty restores "/".
void setAutorunRoot(const QString& root);

// Writes the entry that starts `program` (an absolute path, quoted as desktop entries quote) for
// every user; false when nothing was written.
bool setMachineAutorun(const QString& name, const QString& program);
// Sets `key` to `value` in the user's "<name>.conf"; false when the file is missing or could
// not be written.
bool setUserAutorunValue(const QString& name, const QString& key, int value);
// The user's settings file of that name.
QString userAutorunFile(const QString& name);

} // namespace Platform
