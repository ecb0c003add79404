#pragma once
// The keypad echo queue: texts a keypad shows after an answer, queued as frames and written to the
// current host every 20 ms, never more than the free part of the driver's send queue, 3 ms apart.
// An entry leaves the queue only once it was written whole. Owned by the facade.

#include "hotkey/KrivoSDK/HostFrame.h"
#include "hotkey/KrivoSDK/PassGate.h"

#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>

class DeviceWrapper;

// One echo, passed by value (72 bytes).
struct KEYPADECHOCONTENT
{
    int unused = 0;
    quint16 value = 0;
    quint16 keypadId = 0;
    char upContent[20] = {};       // zero-terminated 8-bit texts
    char middleContent[20] = {};
    char bottomContent[20] = {};
    int flashTimes = 0;            // logged, never sent
};
static_assert(sizeof(KEYPADECHOCONTENT) == 72, "the echo record is 72 bytes");

class QComWriteThread : public QThread
{
public:
    explicit QComWriteThread(QObject* parent = nullptr);
    ~QComWriteThread() override;

    void SetDevice(DeviceWrapper* devices, int index);
    // Off returns when the running pass ends.
    void SetWriteEnable(bool enabled);
    bool writeEnabled();
    void AddEchoContent(KEYPADECHOCONTENT content);
    // One writing pass. The queue is not locked while it writes or pauses.
    void WriteQueued();
    int queuedCount();

    // The echo frame of `content`, 50 bytes.
    static QByteArray echoFrame(const KEYPADECHOCONTENT& content);

    std::atomic<int> model{0};

protected:
    void run() override;

private:
    QMutex m_queueMutex;
    QList<std::shared_ptr<DATARECEIVESTRUCT>> m_queue;   // oldest first
    std::atomic<DeviceWrapper*> m_devices{nullptr};
    std::atomic<int> m_index{-1};
    PassGate m_writing;   // the writing switch; off at first
};
