/*
 * Locks the user's session, first by asking a screen saver over D-Bus and, if none confirms, by
 * starting loginctl. The first service that sends a normal reply ends the search, so the fallback
 * runs only after both services were missing or failed. The object keeps the bus name rather than
 * the connection and looks the connection up again at each attempt. Callers go through
 * sessionLock(), and setSessionLock() hands a replacement to the same process-wide holder.
 */
#include "platform/LinuxSessionLock.h"

#include "platform/ProcessWide.h"
#include "platform/ProgramStarter.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcSessionLock, "kt.platform.sessionlock", QtInfoMsg)

namespace Platform {
namespace {

struct ScreenSaver
{
    const char* service;
    const char* path;
    const char* interface;
};

// Tried in this order; each answers "Lock" once the screen is locked or locking.
const ScreenSaver kScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};

// A screen saver answers at once; a hung one must not hold the board for long.
constexpr int kLockReplyTimeoutMs = 3000;

using Locks = ProcessWide<ISessionLock, LinuxSessionLock>;

} // namespace

LinuxSessionLock::LinuxSessionLock(const QDBusConnection& bus, const QString& loginctl)
    : m_busName(bus.name())
    , m_loginctl(loginctl)
{
}

Status LinuxSessionLock::lock()
{
    if (lockThroughScreenSaver())
        return Status::ok();
    // A path given to the constructor is used as it stands; an empty one makes each call search
    // PATH again.
    const QString loginctl =
        m_loginctl.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("loginctl")) : m_loginctl;
    if (loginctl.isEmpty())
        return Status::fail(QStringLiteral("Could not lock the screen: the desktop has no screen saver to ask and "
                                           "loginctl is not installed."));
    // The result rests on what start() reports; the session's lock state is not read back.
    const Status started = programStarter().start(loginctl, {QStringLiteral("lock-session")});
    if (!started)
        return Status::fail(QStringLiteral("Could not lock the screen: %1").arg(started.error()));
    qCDebug(lcSessionLock) << "asked" << loginctl << "to lock the session";
    return Status::ok();
}

// False means that nothing confirmed the lock, and lock() then turns to loginctl. The Lock calls
// block the caller: two hung services cost 2 x 3000 ms, about 6 seconds.
bool LinuxSessionLock::lockThroughScreenSaver() const
{
    const QDBusConnection bus(m_busName);
    if (!bus.isConnected() || !bus.interface())
        return false;
    for (const ScreenSaver& saver : kScreenSavers) {
        const QString service = QString::fromLatin1(saver.service);
        // Asking first matters because a call to a name without an owner can make the bus start
        // that service.
        if (!bus.interface()->isServiceRegistered(service).value())
            continue;
        const QDBusMessage call = QDBusMessage::createMethodCall(
            service, QString::fromLatin1(saver.path), QString::fromLatin1(saver.interface), QStringLiteral("Lock"));
        const QDBusMessage reply = bus.call(call, QDBus::Block, kLockReplyTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            qCDebug(lcSessionLock) << "locked through" << service;
            return true;
        }
        // An error reply and a timeout both end up here, and the next service gets its turn.
        qCDebug(lcSessionLock) << service << "did not lock:" << reply.errorMessage();
    }
    return false;
}

ISessionLock& sessionLock()
{
    return Locks::get();
}

void setSessionLock(ISessionLock* lock)
{
    Locks::replace(lock);
}

} // namespace Platform
