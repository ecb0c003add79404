#pragma once
// The four-point touch frame (vendor 0x1101, product 0x0010), one object for the process. Its
// third collection speaks a vendor protocol of 64-byte reports whose byte 0 is 0xFD: the frame
// reports touches, its six-slot pen tray, touched hotkey zones and, while asked to, zone
// calibration points; it takes commands for its mouse function, hotkey zones, calibration and
// information. After every discovery a probe waits about 2.4 s (or for a pen-tray report), then
// asks for the lamp counts until the frame answers, and announces it ready.
//
// Commands run on the GUI thread. Those that wait block it for at most 600 ms on a condition
// variable (no event loop runs meanwhile): a wait is completed only by the acknowledgement of its
// own command or by FD FE, and its reply bytes are a copy of that report.

#include "hotkey/FrameCommand.h"
#include "hotkey/HidReplyWaiter.h"
#include "hotkey/HotKeyInfo.h"
#include "hotkey/VrUsbHidWrapper.h"

#include "platform/messages/STPENSTATUSC.h"

#include <QMetaType>

// The frame's nine-point calibration, frame units, row by row from the top-left: top-left,
// top-middle, top-right, middle-left, centre, middle-right, bottom-left, bottom-middle,
// bottom-right.
struct STCALIBRATEDATA9
{
    struct Point
    {
        qint32 x = 0;
        qint32 y = 0;
    };
    Point points[9];
};

bool operator==(const STCALIBRATEDATA9& a, const STCALIBRATEDATA9& b);

// What getDeviceInfo reads of the frame. The texts hold at most 31 UTF-16 units and end with a
// zero (deviceInfoText gives them as strings); fields of queries that were not answered stay 0.
struct DEVICEINFOEXC
{
    char16_t modelText[32] = {};
    qint32 versionFirst = 0;
    qint32 versionSecond = 0;
    qint32 checkSum = 0;
    qint32 a8ValueX = 0;
    qint32 a8ValueY = 0;
    qint32 maxTouchPoints = 0;
    qint32 lampCountX = 0;
    qint32 lampCountY = 0;
    char16_t panelLayoutText[32] = {};
    char16_t compileTimeText[32] = {};
    qint32 vendorId = 0;
    qint32 productId = 0;
};

QString deviceInfoText(const char16_t (&field)[32]);

class VrIWBCoordReceiver4Points : public VrUsbHidWrapper
{
    Q_OBJECT

public:
    // What the read thread does with a report of the frame's collection.
    enum class ReportKind { Touch, PenTray, HotkeyStatus, HotkeyCalPoint, Acknowledgement, Dropped };

    static constexpr int kReportLength = 64;
    static constexpr int kReplyWaitMs = 600;

    // Built on first use, never deleted: it lives as long as the program. Tests make their own.
    static VrIWBCoordReceiver4Points* instance();
    explicit VrIWBCoordReceiver4Points(QObject* parent = nullptr);
    ~VrIWBCoordReceiver4Points() override;

    // Start-up discovery of the third collection, then the readiness probe (whether or not a frame
    // was found); true when it is open.
    bool isConnected() override;
    bool compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const override;
    void getUsbIDs(int& vendorId, int& productId, int& version) const override;
    uint getWriteBuffer(uchar** buffer) override;

    // The sorting of the read thread, and whether `report` acknowledges the command whose bytes 1
    // and 2 are given (FD FE acknowledges any; the pen-tray report answers the pen-tray query).
    static ReportKind classifyReport(const uchar* report, int length);
    static bool acknowledges(uchar command1, uchar command2, const uchar* report, int length);
    // The collection opened for a device path: collection 1, instance 0000 becomes collection 3,
    // instance 0002; a path of collection 3 stays as it is.
    static QString interfacePath(const QString& devicePath);
    // The six slot states of a pen-tray report's bytes 5-10: 0 lies in its slot (1), any other
    // value lifted (2).
    static STPENSTATUSC penSlotStates(const uchar* report);

    // Ends the readiness probe and its retries until the next discovery.
    void stopTimers();

    bool isDeviceReady() const { return m_deviceReady; }
    void setDeviceReady(bool ready) { m_deviceReady = ready; }
    bool isReadyOnPenStatus() const { return m_readyOnPenStatus; }
    void setReadyOnPenStatus(bool ready) { m_readyOnPenStatus = ready; }

    // Waits for the acknowledgement of the command just sent: 0 (with the report in `reply`) or 1
    // after 600 ms. A time-out cancels nothing on the device.
    int readInputReport(QByteArray* reply = nullptr);

    // Results: 0 acknowledged (outputs filled), 1 not connected, not acknowledged, or an argument
    // outside the accepted values. The mouse function's two commands wait for nothing: true when
    // written.
    bool enableMouseFunc();
    bool disableMouseFunc();
    int setModeOne();
    int getLampNumber(int& x, int& y);
    int openHotkeys();
    int closeHotkeys();
    // Zone slot `index` (0-49) with the rectangle (lamp units) and enabled flag of `info`.
    int setHotkeyInfo(int index, const HotKeyInfo& info);
    // The frame's zone `index`: enabled and the rectangle in the frame's zone units (32 a lamp).
    int getHotkeyInfo(int index, HotKeyInfo& info);
    int startHotkeyCalibration();
    int stopHotkeyCalibration();
    int getPenStatus(STPENSTATUSC& status);
    // Four queries; one not answered ends it with 1, the later fields as they were.
    int getDeviceInfo(DEVICEINFOEXC& info);

    // Calibration (VrIWBCoordReceiver4PointsCalibration.cpp). Items: 1-4 the two-point values
    // (first x, first y, second x, second y); 5-13 the x and 14-22 the y of the nine points in
    // STCALIBRATEDATA9's order.
    int calibrationType() const { return m_calibrationType; }
    // The frame's order of the nine points on the wire, by index into STCALIBRATEDATA9: top-left,
    // top-right, bottom-right, bottom-left, centre, middle-left, top-middle, middle-right,
    // bottom-middle.
    static constexpr int kNinePointWireOrder[9] = {0, 2, 8, 6, 4, 3, 1, 5, 7};
    // The frame's largest coordinate on either axis.
    static constexpr int kMaxFrameUnit = 4095;
    // The frame's default grid, 128, 2048 and 3968 on both axes.
    static STCALIBRATEDATA9 defaultGrid();
    const STCALIBRATEDATA9& cachedNinePointData() const { return m_ninePointData; }
    // 1 two-point, 2 nine-point; 0 is remembered and sends nothing (result 1).
    int startCalibration(int type);
    int enterCalibrationMode();
    int exitCalibrationMode();
    int saveCalibration();
    int resetCalibrationData();
    int getDeviceCalibrationData(STCALIBRATEDATA9& data);
    int setDeviceCalibrationData(const STCALIBRATEDATA9& data);
    int adjustDeviceCalibrationData(int item, STCALIBRATEDATA9& data, int delta);
    // The nine targets of the calibration screen, x and y each, in its order: centre, top-middle,
    // bottom-middle, middle-left, middle-right, top-left, top-right, bottom-right, bottom-left.
    int setCalibrationPoints(const int points[18]);
    int writeDefaultCalibration();
    int adjustTwoPointData(int item, int delta);
    int adjustNinePointData(int item, int delta);
    int setNinePointValue(int item, int x, int y);
    int adjustCalibration(int item, int delta);

signals:
    void recvHotkeyInfo(EHOTKEYSTATUSC eHotKeyStaus, int iIndex);
    void recvHotKeyCalPoint(EHOTKEYSTATUSC eHotKeyStaus, STPOINTC stPoint);
    void recvPenStatus(STPENSTATUSC stPenStatus);
    void deviceReadyChanged(bool ready);
    // For the calibration screen; the frame itself never emits it.
    void messageText(const QString& text);

public slots:
    void onDeviceChanged(bool bConnected, const Platform::HidNotification& pdbi) override;
    bool openReadWrite() override;

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void postReport(const uchar* data, int length) override;

private:
    // Arms the wait for the command's acknowledgement, sends the command and waits.
    int exchange(const FrameCommand& command, QByteArray* reply = nullptr);
    int exchange(std::initializer_list<uchar> bytes, int length, QByteArray* reply = nullptr);
    // 1 at once while the frame is not connected; otherwise exchange's result.
    int exchangeIfConnected(std::initializer_list<uchar> bytes, int length, QByteArray* reply = nullptr);
    // The steps one after another while each is acknowledged: 0, or 1 at the first that is not.
    int exchangeSteps(std::initializer_list<FrameCommand> steps);
    int writeNinePointData(const STCALIBRATEDATA9& data);
    void probeTick();
    void retryTick();
    void announceReady(const char* line);
    void stopTimer(int& id);

    QString m_readPath;
    QString m_writePath;
    HidReplyWaiter m_replies;
    bool m_deviceReady = false;
    bool m_readyOnPenStatus = false;
    int m_calibrationType = 2;
    int m_probeTimerId = -1;
    int m_probeCount = 0;
    int m_retryTimerId = -1;
    STCALIBRATEDATA9 m_ninePointData;
    uchar m_output[kReportLength] = {};
};

Q_DECLARE_METATYPE(EHOTKEYSTATUSC)
Q_DECLARE_METATYPE(STPOINTC)
