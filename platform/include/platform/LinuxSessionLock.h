#pragma once
// The Linux session lock: the desktop's screen saver over the session bus (the freedesktop
// interface that most desktops serve, then GNOME's own), else "loginctl lock-session", which asks
// the login manager to lock the session for whichever locker the desktop runs.

#include "platform/SessionLock.h"

#include <QDBusConnection>
#include <QString>

namespace Platform {

class LinuxSessionLock : public ISessionLock
{
public:
    // `bus`: where the screen saver is looked for; `loginctl`: the program of the fallback, empty
    // to look "loginctl" up on the PATH at each lock. The program is started through the
    // process's program starter.
    explicit LinuxSessionLock(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                              const QString& loginctl = {});

    Status lock() override;

private:
    bool lockThroughScreenSaver() const;

    QString m_busName;  // looked up at each call, so that no connection outlives the bus manager
    QString m_loginctl;
};

} // namespace Platform
