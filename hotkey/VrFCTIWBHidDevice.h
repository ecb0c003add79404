#pragma once
// The FCT touch frame (vendor 0x28E1, product 0xB006), one object for the process. Its interface
// 0 ("&mi_00") carries, among others, the frame's vendor collection ("Col02", report id A1), which
// takes the commands (hotkey zones, calibration, model query), answers them and reports touched
// hotkey zones, and the collection of the pen tray built into the frame ("&mi_00&col04", report
// id A3), which reports the six pen slots. The two are opened apart: the frame collection for
// reading and writing, the pen tray's for reading on a second read thread of its own. Touch
// coordinates of this frame are not read.
//
// Commands are written synchronously on the GUI thread (64-byte reports, zero-padded) and wait for
// nothing, except the model query, which waits up to 600 ms for the frame's reply without an event
// loop; its reply is a copy of the report that answered, taken under the lock.

#include "hotkey/HidReplyWaiter.h"
#include "hotkey/VrUsbHidWrapper.h"

#include "platform/messages/STPENSTATUSC.h"

#include <QPoint>

#include <atomic>
#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>

class VrFCTIWBHidDevice : public VrUsbHidWrapper
{
    Q_OBJECT

public:
    // What the frame read thread does with a report of the frame collection.
    enum class ReportKind { ZoneTouch, Reply, Dropped };

    static constexpr int kReportLength = 64;
    static constexpr int kReplyWaitMs = 600;
    // The zones of the frame's default tables, numbered 1-24 in its zone reports.
    static constexpr int kZoneCount = 24;

    // Built on first use, never deleted: it lives as long as the program. Tests make their own.
    static VrFCTIWBHidDevice* instance();
    explicit VrFCTIWBHidDevice(QObject* parent = nullptr);
    ~VrFCTIWBHidDevice() override;

    // Also starts the pen tray's read thread.
    bool initDevice() override;
    // Closes the pen tray too, and ends its thread.
    void shutdown() override;
    // Start-up discovery: one pass over the present collections opens the pen tray's collection
    // and the frame collection wherever they come; true when the frame collection is open.
    bool isConnected() override;
    // The path must name interface 0 ("&mi_00"); then the identity by the path's text or by the
    // attributes. The collection is tested by the callers.
    bool compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const override;
    void getUsbIDs(int& vendorId, int& productId, int& version) const override;
    uint getWriteBuffer(uchar** buffer) override;

    static ReportKind classifyReport(const uchar* report, int length);
    // Bit i of a pen-tray report's byte 3 set: slot i + 1 lifted (2), else lying in its slot (1).
    static STPENSTATUSC penSlotStates(uchar slotBits);
    // Bytes 1-15 of the calibration report for the four touched points (1/4096 of the screen, in
    // the order top-left, top-right, bottom-right, bottom-left): the least-squares correction
    // a, b, c, d, e, f (X = a x + b y + c, Y = d x + e y + f), a, b, d and e in 1/4096, as signed
    // 16-bit little-endian values from byte 3. False, the buffer untouched and the reason logged,
    // for points that give no correction (all on one line) or one the report cannot carry.
    static bool OldAlgorithm_Cmd(const QPoint* points, unsigned char* buffer);

    // The commands; true when the report was written.
    bool startCalibration();
    bool resetCalibration();
    // The four touched points of the calibration screen (see OldAlgorithm_Cmd); false, and
    // nothing written, when they give no usable correction: the screen asks for them again.
    bool setCalibrationPoints(const QPoint points[4]);
    bool removeHotkeys();
    // The default zone table for the frame's model (the 82-inch board's when the model name ends
    // in 82, else the 79-inch board's), as five reports; true when all five were written.
    bool setDefaultHotkeys();
    // The model name of the frame's reply and the version of its USB device ("%04X"); false,
    // outputs untouched, while the frame is not connected or when it does not answer.
    bool getModelAndVersion(QString& model, QString& version);
    // Waits for the reply to the query armed before it was sent: 0 with the reply in `reply`, 1
    // after 600 ms.
    int readInputReport(QByteArray* reply = nullptr);
    // Opens the pen tray's collection when `path` is this frame's; true when it was and its
    // opening was attempted (also when the open failed).
    bool openForPentray(const QString& path);
    bool isPentrayOpen() const { return m_pentrayOpen.load(); }
    int versionNumber() const { return m_versionNumber; }

signals:
    // A touched hotkey zone, 0-23 (the report's zone number less 1).
    void recvHotkeyInfo(int zone);
    void recvPenStatus(STPENSTATUSC status);

public slots:
    void onDeviceChanged(bool arrived, const Platform::HidNotification& notification) override;
    // Closes the pen tray's collection, when it is open.
    void closePentray();

protected:
    bool event(QEvent* event) override;
    void postReport(const uchar* data, int length) override;

private:
    bool openPentray(const Platform::HidDeviceInfo& device);
    // The present collection of `path` (any letter case), for its attributes; false when none is.
    static bool attributesOf(const QString& path, Platform::HidDeviceInfo& device);
    bool sendCommand(std::initializer_list<uchar> bytes);
    void pentrayLoop();

    HidReplyWaiter m_replies;
    int m_versionNumber = 0;   // the bcdDevice of the frame's USB device, taken when it is found
    uchar m_output[kReportLength] = {};

    // The pen tray's connection and its read thread.
    std::atomic<bool> m_pentrayOpen{false};
    mutable std::mutex m_pentrayMutex;
    std::condition_variable m_pentrayWake;
    std::shared_ptr<Platform::IHidConnection> m_pentrayRead;
    Platform::IHidConnection* m_pentrayFailed = nullptr;   // ended by the device: wait for a new one
    bool m_pentrayBusy = false;
    bool m_pentrayStop = false;
    std::thread m_pentrayThread;
};
