#pragma once
// A serial port in memory: records the opens and the bytes written, plays back the bytes a test
// queues, refuses the rates it is told to, and reports the send queue a test sets. Installs itself
// for its lifetime. Any thread.

#include "platform/serial/ISerialPort.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace Platform {

class FakeSerialPort : public ISerialPort
{
public:
    FakeSerialPort() { setSerialPort(this); }
    ~FakeSerialPort() override { setSerialPort(nullptr); }

    struct Open { QString node; int baud; int readBufferSize; };

    SerialOpenResult open(const QString& node, int baud, int readBufferSize) override
    {
        QMutexLocker lock(&mutex);
        opens.append({node, baud, readBufferSize});
        m_open = false;
        if (failingNodes.contains(node))
            return {SerialOpenResult::OpenFailed, QStringLiteral("2 (errno 16)")};
        if (refusedBauds.contains(baud))
            return {SerialOpenResult::ConfigurationFailed, QStringLiteral("10 (errno 22)")};
        m_open = true;
        return {SerialOpenResult::Opened, QString()};
    }
    void close() override { QMutexLocker lock(&mutex); m_open = false; }
    bool isOpen() override { QMutexLocker lock(&mutex); return m_open; }
    void clearInput() override { QMutexLocker lock(&mutex); input.clear(); }
    int write(const QByteArray& data, int) override
    {
        QMutexLocker lock(&mutex);
        if (!m_open)
            return 0;
        const int taken = writeLimit < 0 ? data.size() : qMin(writeLimit, data.size());
        written.append(data.left(taken));
        writes.append(data.left(taken));
        return taken;
    }
    QByteArray read(int maxLength) override
    {
        QMutexLocker lock(&mutex);
        if (!m_open)
            return QByteArray();
        const QByteArray part = input.left(maxLength);
        input.remove(0, part.size());
        return part;
    }
    int bytesAvailable() override { QMutexLocker lock(&mutex); return m_open ? input.size() : 0; }
    int bytesToWrite() override { QMutexLocker lock(&mutex); return m_open ? pendingWrite : 0; }
    quint64 bytesReceived() override { return 0; }
    quint64 bytesSent() override { QMutexLocker lock(&mutex); return quint64(written.size()); }

    QMutex mutex;
    QList<Open> opens;
    QSet<QString> failingNodes;
    QSet<int> refusedBauds;
    QByteArray input;         // what the device has sent
    QByteArray written;       // everything written, in order
    QList<QByteArray> writes; // one entry per write
    int pendingWrite = 0;
    int writeLimit = -1;      // >= 0: a write takes at most this many bytes

private:
    bool m_open = false;
};

} // namespace Platform
