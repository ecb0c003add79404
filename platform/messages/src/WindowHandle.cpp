#include "platform/messages/WindowHandle.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace Platform {

WindowHandle windowHandleForTitle(const QString& title)
{
    const QByteArray digest = QCryptographicHash::hash("Ketlo window\n" + title.toUtf8(), QCryptographicHash::Sha1);
    // 48 bits: unique enough between the few titles of one desktop, short enough to read in a log line.
    const WindowHandle handle = qFromLittleEndian<quint64>(digest.constData()) & 0xFFFFFFFFFFFFull;
    return handle ? handle : 1;
}

} // namespace Platform
