#include "hotkey/KrivoSDK/QComWriteThread.h"

#include "hotkey/KrivoSDK/DeviceWrapper.h"
#include "hotkey/KrivoSDK/IDevice.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"

#include "platform/Sleeper.h"

#include <QMutexLocker>

#include <cstring>

namespace {

constexpr int kPassMs = 20;
constexpr int kFramePauseMs = 3;
constexpr quint8 kEchoHead = 0xFC;
constexpr int kEntrySize = int(sizeof(DATARECEIVESTRUCT));

// The first bytes of a zero-terminated field, at most `width`, zero-filled to `width`.
QByteArray field(const char* text, int size, int width)
{
    QByteArray bytes(text, int(qstrnlen(text, uint(size))));
    bytes.truncate(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}

} // namespace

QComWriteThread::QComWriteThread(QObject* parent) : QThread(parent) {}

QComWriteThread::~QComWriteThread()
{
    requestInterruption();
    quit();
    wait();
}

void QComWriteThread::SetDevice(DeviceWrapper* devices, int index)
{
    m_devices = devices;
    m_index = index;
}

void QComWriteThread::SetWriteEnable(bool enabled)
{
    QMutexLocker lock(&m_stateMutex);
    m_writeEnabled = enabled;
}

QByteArray QComWriteThread::echoFrame(const KEYPADECHOCONTENT& content)
{
    QByteArray payload;
    payload.append(char(content.value & 0xFF)).append(char(content.value >> 8)).append('\0');
    payload += field(content.upContent, sizeof content.upContent, 10);
    payload.append('\0');
    payload += field(content.middleContent, sizeof content.middleContent, 16);
    payload.append('\0');
    payload += field(content.bottomContent, sizeof content.bottomContent, 14);
    return HostFrame::frame(kEchoHead, content.keypadId, payload);
}

void QComWriteThread::AddEchoContent(KEYPADECHOCONTENT content)
{
    const QByteArray frame = echoFrame(content);
    auto entry = std::make_shared<DATARECEIVESTRUCT>();
    entry->head = quint8(frame[0]);
    entry->idLow = quint8(frame[1]);
    entry->idHigh = quint8(frame[2]);
    entry->length = quint8(frame[3]);
    std::memcpy(entry->data, frame.constData() + 4, entry->length);
    entry->checksum = quint8(frame[frame.size() - 1]);
    QMutexLocker lock(&m_queueMutex);
    m_queue.append(entry);
}

int QComWriteThread::queuedCount()
{
    QMutexLocker lock(&m_queueMutex);
    return m_queue.size();
}

void QComWriteThread::run()
{
    while (!isInterruptionRequested()) {
        // The pause paces the queue, not a protocol: a real one.
        QThread::msleep(kPassMs);
        QMutexLocker lock(&m_stateMutex);
        if (m_writeEnabled)
            WriteQueued();
    }
}

void QComWriteThread::WriteQueued()
{
    DeviceWrapper* list = m_devices;
    const int index = m_index;
    IDevice* device = list ? list->GetDevice(index) : nullptr;
    if (!device)
        return;
    QMutexLocker lock(&m_queueMutex);
    if (m_queue.isEmpty())
        return;
    const int budget = (Krivo::kQueueSize - device->bytesToWrite()) / kEntrySize;
    for (int i = 0; i < budget; ++i) {
        const QByteArray frame = HostFrame::frameOf(*m_queue.first());
        if (list->WriteData(index, frame.constData(), frame.size()) != frame.size())
            return;   // kept at the head for the next pass
        m_queue.removeFirst();
        if (m_queue.isEmpty())
            return;
        Platform::sleeper().sleep(kFramePauseMs);
    }
}
