#pragma once
// The coordinate-receiver touch frame (vendor 0x0483, product 0x5710, version 0x0200): its third
// collection, instance 0002, takes the commands that switch the frame between mouse and
// multi-touch reporting and its mouse function on and off, and sends the contact sizes of the
// touches as 64-byte reports beginning with 0xFE. The controller makes it as its child and
// publishes it as instance().
//
// A frame plugged in while the server runs counts as connected at once and is opened 5 s later;
// commands before then are refused.

#include "hotkey/VrUsbHidWrapper.h"

#include <initializer_list>

class VrIWBCoordReceiver : public VrUsbHidWrapper
{
    Q_OBJECT

public:
    static constexpr int kReportLength = 64;
    static constexpr int kOpenDelayMs = 5000;

    // Published as instance() for its lifetime.
    explicit VrIWBCoordReceiver(QObject* parent = nullptr);
    ~VrIWBCoordReceiver() override;

    // The process's receiver, or null before the controller has made it.
    static VrIWBCoordReceiver* instance();

    bool compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const override;
    void getUsbIDs(int& vendorId, int& productId, int& version) const override;
    uint getWriteBuffer(uchar** buffer) override;

    // Whether the read thread passes a report on: exactly 64 bytes, the first 0xFE.
    static bool acceptsReport(const uchar* report, int length);
    // The collection opened for a device path: whichever collection was found, the third one,
    // instance 0002.
    static QString interfacePath(const QString& devicePath);

    // True when the command was written.
    bool enableMouseFunc();
    bool disableMouseFunc();
    bool switchToMouseMode();
    bool switchToMultiTouchMode();

public slots:
    void onDeviceChanged(bool arrived, const Platform::HidNotification& notification) override;
    bool openReadWrite() override;

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void postReport(const uchar* data, int length) override;

private:
    bool sendCommand(std::initializer_list<uchar> bytes);
    void stopOpenTimer();

    QString m_readPath;
    QString m_writePath;
    int m_openTimerId = -1;
    uchar m_output[kReportLength] = {};
};
