#pragma once
// The HID device base of the server's USB devices, and the pen dongle's own class: a plain object
// with the dongle's identity is the dongle. It finds its collection among the present HID
// interfaces at start, follows plug notifications, opens the collection once for reading and once
// for writing, reads reports on a thread of its own and hands each to the GUI thread as a posted
// event, and writes one output report at a time on a second thread, padded with zeros to the
// report length; a second report offered while one is in flight is refused, not queued.
//
// Connected means both connections are open: a device whose opening failed stays disconnected and
// waits for its next arrival. The flags are atomic; opening and closing hold a mutex, and a close
// wakes the reader and waits for it to leave, so no read outlives its connection.

#include "platform/hid/IHidBackend.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

class DetectUsbDevChangeWidget;

class VrUsbHidWrapper : public QObject
{
    Q_OBJECT

public:
    explicit VrUsbHidWrapper(QObject* parent = nullptr);
    // Calls shutdown().
    ~VrUsbHidWrapper() override;

    // Once after construction: starts the two threads and follows the plug notifications.
    virtual bool initDevice();
    // Start-up discovery: looks for the device among the present collections and opens the first
    // that matches; true when it is open.
    virtual bool isConnected();
    // Writes one output report (at most the report length); true when the write was started.
    virtual bool SendData(const uchar* data, uint length);
    // The identity test of a collection: by its path's text (plug notifications) or by its
    // attributes (start-up discovery).
    virtual bool compareUsbID(const Platform::HidDeviceInfo& device, bool byAttributes) const;
    virtual void getUsbIDs(int& vendorId, int& productId, int& version) const;
    // The output staging buffer and its length, the report length.
    virtual uint getWriteBuffer(uchar** buffer);

    // Waits until no report is in flight; false when one still is after `milliseconds`.
    bool waitForSendDone(int milliseconds);
    // Lets a report already offered go out (for at most half a second), then closes both
    // connections.
    void closeDriver();
    // Closes the connections, then wakes and joins the threads; at exit.
    virtual void shutdown();
    void closeDevice() { closeDriver(); }
    QString devicePath() const;
    bool connectedNow() const { return m_connected.load(); }
    bool sendingNow() const { return m_sending.load(); }

signals:
    void myDeviceConnectionChanged(bool connected);
    // `data` is valid only while the signal is delivered: receivers copy what they keep.
    void receiveData(uchar* data, uint length);
    void comDeviceConnectionChanged(bool connected, int port);

public slots:
    virtual void onDeviceChanged(bool arrived, const Platform::HidNotification& notification);
    // Opens the device path for reading and for writing; false (and disconnected) when either
    // fails, with the reason logged.
    virtual bool openReadWrite();

protected:
    bool event(QEvent* event) override;
    // A read report, on the read thread: the dongle posts it as a RecvPentrayDataEvent.
    virtual void postReport(const uchar* data, int length);
    // The text the start-up discovery requires in a collection's path, in any letter case.
    void setCollection(const QString& collection) { m_collection = collection; }
    // SendData writes on the calling thread and returns when the report is written (true) or the
    // write failed, instead of handing it to the write thread.
    void setSynchronousWrites(bool synchronous) { m_synchronousWrites = synchronous; }
    void setDevicePath(const QString& path);
    // Opens `readPath` for reading and `writePath` for writing; false (and disconnected) when
    // either fails, with the reason logged. The frames open another collection than the one found.
    bool openPaths(const QString& readPath, const QString& writePath);
    // Whether the path names this class's vendor and product ("VID_26e3", "PID_af02" in any case).
    bool pathNamesIdentity(const QString& path) const;
    // `path` with each pair's first text replaced by its second, in the order given, each
    // compared case-sensitively: the frames open another collection of the device found.
    // The bytes as two lower-case hexadecimal digits each, each followed by a blank.
    static QString hexText(const uchar* data, int length);
    static QString rewritePath(QString path, std::initializer_list<std::pair<const char*, const char*>> replacements);

private:
    void readLoop();
    void writeLoop();
    // A synchronous write of the staging buffer, entered with the lock held and left without it.
    bool writeNow(std::unique_lock<std::mutex>& lock, const uchar* report, int length);

    // The longest report of the device classes: the touch frames' 64 bytes.
    static constexpr int kMaxReportLength = 64;
    static constexpr int kFlushLimitMs = 500;

    QString m_devicePath;
    QString m_collection;   // a text the start-up discovery requires in the path; empty for the dongle
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_sending{false};
    bool m_synchronousWrites = false;

    // Guards the connections and the threads' hand-over state below.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::shared_ptr<Platform::IHidConnection> m_read;
    std::shared_ptr<Platform::IHidConnection> m_write;
    Platform::IHidConnection* m_failedRead = nullptr;   // ended by the device: wait for a new one
    bool m_readerBusy = false;
    bool m_writerBusy = false;
    bool m_writePending = false;
    bool m_stop = false;
    std::thread m_readThread;
    std::thread m_writeThread;

    uchar m_input[kMaxReportLength] = {};
    uchar m_output[32] = {};   // the dongle's reports
    DetectUsbDevChangeWidget* m_notifications = nullptr;
};
