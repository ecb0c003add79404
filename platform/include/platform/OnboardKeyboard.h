#pragma once
// The Linux touch keyboard: Debian's "onboard". While a session bus is there the keyboard is driven
// through onboard's D-Bus service, which keeps the keyboard's state, so that every program of the
// suite sees the same keyboard. Without a bus the keyboard program is started and stopped as a
// process that this object tracks. Without the program every call does nothing.

#include "platform/TouchKeyboard.h"

#include <QDBusConnection>
#include <QString>

namespace Platform {

class OnboardKeyboard : public ITouchKeyboard
{
public:
    // `program`: the keyboard program's file; empty looks "onboard" up on the PATH at each start.
    // `bus`: the bus onboard's service is on; a connection that is not connected means the
    // tracked process. The keyboard is left running when this object goes: it is the desktop's.
    explicit OnboardKeyboard(const QString& program = {},
                             const QDBusConnection& bus = QDBusConnection::sessionBus());

    void toggle() override;
    bool close() override;
    bool isShown() override;
    void showSystemKeyboard() override;

private:
    QDBusConnection bus() const;
    bool serviceRunning() const;
    void callService(const QString& method) const;
    QString programFile() const;
    void start();
    bool trackedRunning() const;
    void stopTracked();

    QString m_program;
    QString m_busName;  // looked up at each call, so that no connection outlives the bus manager
    qint64 m_pid = 0;   // the tracked keyboard process; 0 when none
    QString m_trackedProgram;
};

} // namespace Platform
