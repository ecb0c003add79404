#pragma once
// What the touch-frame tests share: the fake HID backend with the frames' collections, a test's
// clock for the device timers, scripted frames that answer the commands written to them, and the
// process's four-point and FCT frames (which outlive every test) closed, deaf to plug
// notifications until a controller starts them again, and quiet again before the backend goes,
// with the lamp counts as they were.

#include "HidTestPaths.h"
#include "FakeDeviceTimers.h"

#include "hotkey/DetectUsbDevChangeWidget.h"
#include "hotkey/HotKeyInfo.h"
#include "hotkey/VrFCTIWBHidDevice.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"

#include "platform/hid/FakeHidBackend.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <mutex>

namespace FrameTests {

inline const QString kFourPointPath = HidTestPaths::frameCollection(HidTestPaths::kFourPointDevice, 3);
inline const QString kReceiverPath = HidTestPaths::frameCollection(HidTestPaths::kReceiverDevice, 3);

inline QByteArray report(const char* hex)
{
    return HidTestPaths::frameReport(hex);
}

// The four-point frame's collections 1 to 3 (and so its third, where it talks).
inline QList<Platform::HidDeviceInfo> fourPointCollections()
{
    QList<Platform::HidDeviceInfo> devices;
    for (int collection = 1; collection <= 3; ++collection)
        devices.append({HidTestPaths::frameCollection(HidTestPaths::kFourPointDevice, collection), 0x1101, 0x0010, 0x4200});
    return devices;
}

// The FCT frame's collections: its interface 0 with the frame's (2) and the pen tray's (4), and
// its interface 1; its USB device's version 0x01AB.
inline const QString kFctFramePath = HidTestPaths::fctCollection(2);
inline const QString kFctPentrayPath = HidTestPaths::fctCollection(4);
constexpr int kFctVersion = 0x01AB;

inline QList<Platform::HidDeviceInfo> fctCollections()
{
    QList<Platform::HidDeviceInfo> devices;
    for (int collection : {1, 2, 3, 4, 0})
        devices.append({HidTestPaths::fctCollection(collection), 0x28E1, 0xB006, kFctVersion});
    return devices;
}

inline Platform::HidDeviceInfo receiverCollection()
{
    return {kReceiverPath, 0x0483, 0x5710, 0x0200};
}

// Answers by the written report's first bytes (hexadecimal, longest match first), in the order
// given; a report without an answer gets none.
class ScriptedFrame
{
public:
    ScriptedFrame(Platform::FakeHidBackend& backend, const QString& path) : m_backend(backend), m_path(path)
    {
        m_backend.setResponder(path, [this](const QByteArray& written) { return answer(written); });
    }
    ~ScriptedFrame() { m_backend.setResponder(m_path, nullptr); }
    ScriptedFrame(const ScriptedFrame&) = delete;
    ScriptedFrame& operator=(const ScriptedFrame&) = delete;

    void on(const QByteArray& commandHex, const QList<QByteArray>& replies)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.insert(QByteArray::fromHex(commandHex), replies);
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.clear();
    }

private:
    QList<QByteArray> answer(const QByteArray& written)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QByteArray best;
        for (auto it = m_answers.constBegin(); it != m_answers.constEnd(); ++it)
            if (written.startsWith(it.key()) && it.key().size() > best.size())
                best = it.key();
        return best.isEmpty() ? QList<QByteArray>{} : m_answers.value(best);
    }

    Platform::FakeHidBackend& m_backend;
    QString m_path;
    std::mutex m_mutex;
    QMap<QByteArray, QList<QByteArray>> m_answers;
};

struct FrameHidWorld
{
    FrameHidWorld() { quietProcessFrame(); }
    ~FrameHidWorld()
    {
        quietProcessFrame();
        lampCounts() = m_lampCounts;
    }
    FrameHidWorld(const FrameHidWorld&) = delete;
    FrameHidWorld& operator=(const FrameHidWorld&) = delete;

    // The hex of the reports written to `path`, in order.
    QList<QByteArray> writtenHex(const QString& path) const
    {
        QList<QByteArray> hex;
        for (const QByteArray& written : backend.written(path))
            hex << written.toHex();
        return hex;
    }

    Platform::FakeHidBackend backend;
    FakeDeviceTimers timers;

private:
    static void quietProcessFrame()
    {
        VrIWBCoordReceiver4Points* frame = VrIWBCoordReceiver4Points::instance();
        // A test's frame objects hear the notifications alone.
        QObject::disconnect(DetectUsbDevChangeWidget::instance(), nullptr, frame, nullptr);
        frame->stopTimers();
        frame->closeDriver();
        frame->setDeviceReady(false);
        frame->setReadyOnPenStatus(false);
        VrFCTIWBHidDevice* fct = VrFCTIWBHidDevice::instance();
        QObject::disconnect(DetectUsbDevChangeWidget::instance(), nullptr, fct, nullptr);
        fct->closeDriver();
        fct->closePentray();
    }

    LampCounts m_lampCounts = lampCounts();
};

} // namespace FrameTests
