#pragma once
// What the calibration tests share: the process's four-point and FCT frames open on the fake HID
// backend, acknowledging every command, the four-point frame holding a calibration of its own
// (kOldCalibration, in the frame's wire order); the frames' commands in hexadecimal, padded as
// they go out; and the screen's timings shortened.

#include "FrameTestWorld.h"
#include "ServerWindowWorld.h"

#include "hotkey/gui/CalibrateWidget.h"

#include "OptionIni.h"

#include <QPoint>
#include <QSettings>

#include <memory>

namespace CalibrationTests {

using Points = QList<QPoint>;
using FrameTests::report;

// The frame's calibration before a run, in its wire order.
inline const Points kOldCalibration{{100, 110}, {3900, 120}, {3910, 3920}, {130, 3930}, {2000, 2010},
                                    {140, 2020}, {2030, 150}, {3940, 2040}, {2050, 3950}};
// The default grid in the wire order.
inline const Points kGrid{{128, 128},   {3968, 128},  {3968, 3968}, {128, 3968}, {2048, 2048},
                          {128, 2048},  {2048, 128},  {3968, 2048}, {2048, 3968}};

// The points as 16-bit big-endian x and y each, in hexadecimal.
inline QByteArray pointsHex(const Points& points)
{
    QByteArray hex;
    for (const QPoint& point : points)
        hex += QByteArray::number(quint16(point.x()) | 0x10000, 16).mid(1)
            + QByteArray::number(quint16(point.y()) | 0x10000, 16).mid(1);
    return hex;
}

// The reports as the frame's node gets them: padded to 64 bytes.
inline QList<QByteArray> padded(const QList<QByteArray>& hex)
{
    QList<QByteArray> reports;
    for (const QByteArray& bytes : hex)
        reports << report(bytes.constData()).toHex();
    return reports;
}

inline QList<QByteArray> ninePoints(const Points& points)
{
    return {"fda101020000" + pointsHex(points)};
}
inline const QList<QByteArray> kExitMode{"fda400000003", "fd0401", "fd0401", "fda212000001"};
inline const QList<QByteArray> kEnterMode{"fda4040000", "fda400000002", "fd0400", "fda212000000"};
inline const QList<QByteArray> kStartNinePoints = QList<QByteArray>{"fda106000002"} + kEnterMode;
inline const QList<QByteArray> kSave{"fda10202"};

struct CalibrationWorld : ServerWindowWorld
{
    explicit CalibrationWorld(const QSize& screen = QSize(1920, 1080)) : ServerWindowWorld(screen) {}

    void connectFourPointFrame()
    {
        frames.backend.setDevices(frames.backend.enumerate() + FrameTests::fourPointCollections());
        frame->initDevice();
        QVERIFY(frame->isConnected());
        script = std::make_unique<FrameTests::ScriptedFrame>(frames.backend, FrameTests::kFourPointPath);
        script->on("fd", {report("fdfe")});
        answerCalibration(kOldCalibration);
        frames.backend.clearWritten(FrameTests::kFourPointPath);
    }
    // The frame's answer to the question for its calibration.
    void answerCalibration(const Points& wireOrder)
    {
        script->on("fda10302", {report(QByteArray("fda183000000" + pointsHex(wireOrder)).constData())});
    }
    void connectFctFrame()
    {
        frames.backend.setDevices(frames.backend.enumerate() + FrameTests::fctCollections());
        fct->initDevice();
        QVERIFY(fct->isConnected());
        frames.backend.clearWritten(FrameTests::kFctFramePath);
    }
    // The four-point frame's commands since the last call.
    QList<QByteArray> takeWritten()
    {
        const QList<QByteArray> hex = frames.writtenHex(FrameTests::kFourPointPath);
        frames.backend.clearWritten(FrameTests::kFourPointPath);
        return hex;
    }
    QList<QByteArray> takeFctWritten()
    {
        const QList<QByteArray> hex = frames.writtenHex(FrameTests::kFctFramePath);
        frames.backend.clearWritten(FrameTests::kFctFramePath);
        return hex;
    }
    QVariant storedResolution() const
    {
        return QSettings(Vorin::Common::OptionIni::path(), QSettings::IniFormat).value("DeviceCalData/Resolution");
    }

    FrameTests::FrameHidWorld frames;
    std::unique_ptr<FrameTests::ScriptedFrame> script;
    VrIWBCoordReceiver4Points* frame = VrIWBCoordReceiver4Points::instance();
    VrFCTIWBHidDevice* fct = VrFCTIWBHidDevice::instance();
};

// Short times for a screen's press stages; its animation keeps its own.
inline void shortenTimings(CalibrateWidget* screen)
{
    screen->setTimingsForTest(5, 30, 100);
}

// A finger held on `at` until the screen took its point for the current target, then lifted.
inline bool holdMouse(CalibrateWidget* screen, const QPoint& at)
{
    const int target = screen->currentTarget();
    const bool last = target == screen->targetCount() - 1;
    QTest::mousePress(screen, Qt::LeftButton, {}, at);
    const bool taken = QTest::qWaitFor(
        [&] { return last ? screen->isFinished() : screen->currentTarget() == target + 1; }, 10000);
    QTest::mouseRelease(screen, Qt::LeftButton, {}, at);
    return taken;
}

} // namespace CalibrationTests
