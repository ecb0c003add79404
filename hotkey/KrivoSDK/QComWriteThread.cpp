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
    m_writing.setOn(enabled);
}

bool QComWriteThread::writeEnabled()
{
    return m_writing.isOn();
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
        // The pause paces the queue, not a protocol: a real one, taken with no lock held.
        QThread::msleep(kPassMs);
        if (m_writing.beginPass()) {
            WriteQueued();
            m_writing.endPass();
        }
    }
}

void QComWriteThread::WriteQueued()
{
    DeviceWrapper* list = m_devices;
    const int index = m_index;
    IDevice* device = list ? list->GetDevice(index) : nullptr;
    if (!device || queuedCount() == 0)
        return;
    // The queue's lock is held only to look at its head and to take it off: the writes and the
    // pauses between them run without it, so a text queued meanwhile never waits for the pass.
    // Only this pass takes entries off, so the head it wrote is still the head afterwards.
    const int budget = (Krivo::kQueueSize - device->bytesToWrite()) / kEntrySize;
    for (int i = 0; i < budget; ++i) {
        QByteArray frame;
        {
            QMutexLocker lock(&m_queueMutex);
            frame = HostFrame::frameOf(*m_queue.first());
        }
        if (list->WriteData(index, frame.constData(), frame.size()) != frame.size())
            return;   // kept at the head for the next pass
        {
            QMutexLocker lock(&m_queueMutex);
            m_queue.removeFirst();
            if (m_queue.isEmpty())
                return;
        }
        Platform::sleeper().sleep(kFramePauseMs);
    }
}
