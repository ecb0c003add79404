#pragma once
// The LibreOffice that the teacher opened from the desktop, reached through its own programming
// interface on a named pipe of this user. LibreOffice listens on the pipe when its profile says so:
// the device server writes that listening setting into the user's profile once (ensure...), and
// the office takes it at its next start. activeObject(kServiceManager) of the Office automation
// gives the running office's root object, or none at once when no office of this user listens.

#include "platform/Result.h"

#include <QString>

namespace Platform::LibreOffice {

// The registration name of the office's root object, its service manager (as LibreOffice
// registers itself as an automation server).
inline constexpr char kServiceManager[] = "com.sun.star.ServiceManager";

// The pipe's name. The system keeps each user's pipes apart by the user's number.
QString pipeName();
// A test's own pipe, so that its office never meets the user's; empty restores the suite's.
void setPipeName(const QString& name);
// LibreOffice's listening-connection setting for that pipe.
QString acceptString();
// The user's LibreOffice profile folder ("~/.config/libreoffice/4/user").
QString userProfile();
// True while a LibreOffice holds the profile (its lock file beside the profile folder).
bool profileInUse(const QString& profile);

enum class SettingWritten { AlreadyThere, Written };
// Puts the listening setting into the profile's registrymodifications.xcu (made, with the
// profile folder, when missing), written beside the old file and then put in its place. A
// LibreOffice running meanwhile drops it when it closes: write it again after that. Fails with a
// sentence when the file cannot be read or written, or when it already names another connection
// (a school's own setting, kept).
Result<SettingWritten> ensureListeningSetting(const QString& profile);

// An office of this user listens on the pipe now: its socket is there and is this user's. Looks at
// one file, nothing else.
bool listening();

} // namespace Platform::LibreOffice
