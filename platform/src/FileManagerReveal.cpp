/*
 * Shows files in the desktop's file manager, or at least opens their folder. showItems sends one
 * blocking call over the session bus, and every way in which that does not succeed leaves its
 * reason in a string and leads to the same fallback, programStarter().open. Only when the fallback
 * fails too does the caller see an error, which then carries both reasons. Callers reach one
 * process-wide object through fileManagerReveal(), and setFileManagerReveal() puts another
 * implementation in its place.
 */
#include "platform/LinuxFileManagerReveal.h"

#include "platform/ProcessWide.h"
#include "platform/ProgramStarter.h"

#include <QDBusMessage>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcFileManagerReveal, "kt.platform.filemanager", QtInfoMsg)

namespace Platform {
namespace {

const char kFileManagerService[] = "org.freedesktop.FileManager1";
const char kFileManagerPath[] = "/org/freedesktop/FileManager1";
const char kFileManagerInterface[] = "org.freedesktop.FileManager1";

// A file manager answers at once, or is started by the bus; the caller, who has just written the
// files, does not wait longer than this for it.
constexpr int kShowReplyTimeoutMs = 2000;

using Reveals = ProcessWide<IFileManagerReveal, LinuxFileManagerReveal>;

} // namespace

LinuxFileManagerReveal::LinuxFileManagerReveal(const QDBusConnection& bus)
    : m_busName(bus.name())
{
}

Status LinuxFileManagerReveal::showItems(const QString& folder, const QStringList& files)
{
    // Looks the connection up by name; a name that Qt does not know gives an unconnected object,
    // which takes the fallback below.
    const QDBusConnection bus(m_busName);
    QString why = QStringLiteral("there is no session bus");
    if (bus.isConnected()) {
        QStringList uris;
        for (const QString& file : files)
            uris.append(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kFileManagerService), QString::fromLatin1(kFileManagerPath),
            QString::fromLatin1(kFileManagerInterface), QStringLiteral("ShowItems"));
        // ShowItems takes a list of URIs and a startup id, so the second argument must be sent
        // even when there is no id.
        call << uris << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, kShowReplyTimeoutMs);
        // A timeout or a bus without such a service also comes back as a message, of error type,
        // whose text is kept for the fallback.
        if (reply.type() == QDBusMessage::ReplyMessage) {
            qCDebug(lcFileManagerReveal) << "the file manager shows" << files;
            return Status::ok();
        }
        why = reply.errorMessage();
    }
    qCDebug(lcFileManagerReveal) << "no file manager showed the files:" << why << "- opening" << folder;
    const Status opened = programStarter().open(folder);
    if (!opened)
        return Status::fail(QStringLiteral("Could not show the folder '%1': no file manager answered (%2). %3")
                                .arg(folder, why, opened.error()));
    return Status::ok();
}

IFileManagerReveal& fileManagerReveal()
{
    return Reveals::get();
}

void setFileManagerReveal(IFileManagerReveal* reveal)
{
    Reveals::replace(reveal);
}

} // namespace Platform
