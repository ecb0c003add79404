/*
 * Carries the serial operations of all device objects over one process-wide port, with an atomic
 * pointer naming the object that opened it. A successful open sets the owner and a close clears
 * it. Reads, writes and counts do not look at the owner, so they act on whichever port is open.
 */
#include "hotkey/KrivoSDK/QSerial.h"

#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/MyLog.h"
#include "hotkey/ServerLog.h"

#include "platform/Sleeper.h"
#include "platform/serial/ISerialPort.h"
#include "platform/serial/SerialPortNames.h"

#include <QAtomicPointer>

#include <cstring>

namespace {

// The object that opened the process's port; null while none is open.
QAtomicPointer<const QSerial> s_owner;

Platform::ISerialPort& port()
{
    return Platform::serialPort();
}

} // namespace

QSerial::QSerial()
{
    // Forgetting an open port would keep its node busy: close it, and its first owner has none.
    if (s_owner.loadAcquire()) {
        port().close();
        s_owner.storeRelease(nullptr);
    }
}

QSerial::~QSerial()
{
    // The derived parts are already destroyed here, so closePort runs QSerial's own version even
    // when a subclass overrides it.
    if (ownsPort())
        closePort();
}

bool QSerial::ownsPort() const
{
    return s_owner.loadAcquire() == this;
}

void QSerial::close()
{
    closePort();
}

int QSerial::openPort(const char* path, int baud, int inQueue, int outQueue)
{
    Q_UNUSED(outQueue)
    if (s_owner.loadAcquire()) {
        port().close();
        s_owner.storeRelease(nullptr);
    }
    const QString name = QString::fromLatin1(path);
    const Platform::SerialOpenResult opened = port().open(Platform::serialNodeForName(path), baud, inQueue);
    switch (opened.code) {
    case Platform::SerialOpenResult::Opened:
        // Set only after a fully configured open; on both failures the owner stays null, as it was
        // cleared above.
        s_owner.storeRelease(this);
        MyLog::instance()->write(QString::fromLatin1(Krivo::kLogOpened).arg(name).arg(baud));
        return 0;
    case Platform::SerialOpenResult::ConfigurationFailed:
        qCDebug(lcServer).noquote() << Krivo::kDebugConfigFailed << opened.errorCode << Q_FUNC_INFO << __FILE__;
        MyLog::instance()->write(QString::fromLatin1(Krivo::kLogConfigFailed).arg(opened.errorCode));
        return 2;
    case Platform::SerialOpenResult::OpenFailed:
        break;
    }
    qCDebug(lcServer).noquote() << Krivo::kDebugOpenFailed << opened.errorCode << Q_FUNC_INFO << __FILE__;
    MyLog::instance()->write(QString::fromLatin1(Krivo::kLogOpenFailed).arg(opened.errorCode, name).arg(baud));
    return 1;
}

int QSerial::closePort()
{
    port().close();
    s_owner.storeRelease(nullptr);
    return 1;
}

int QSerial::clearReadBuffer()
{
    port().clearInput();
    return 1;
}

bool QSerial::writeData(const char* data, int length)
{
    // The length test matters: writeBytes returns 0 for a length of 0, and 0 == 0 would otherwise
    // count as success.
    return length > 0 && writeBytes(data, length) == length;
}

int QSerial::writeBytes(const char* data, int length)
{
    if (length <= 0)
        return 0;
    return port().write(QByteArray(data, length), Krivo::kWriteTimeoutMs);
}

int QSerial::readData(char* buffer, int maxLength)
{
    const QByteArray bytes = port().read(maxLength);
    // The size comes from what the port returned, so the buffer needs room for maxLength bytes; no
    // terminating zero is added.
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    return bytes.size();
}

int QSerial::bytesAvailable()
{
    // Each query pays this pause, so a caller that asks twice waits twice.
    Platform::sleeper().sleep(Krivo::kQueryPauseMs);
    return port().bytesAvailable();
}

int QSerial::bytesToWrite()
{
    Platform::sleeper().sleep(Krivo::kQueryPauseMs);
    return port().bytesToWrite();
}
