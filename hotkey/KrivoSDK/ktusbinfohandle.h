#pragma once
// The serial ports of the machine with each one's USB vendor and product text and COM number, read
// from the instance IDs and friendly names of the port listing. One object for the process.

#include <QList>
#include <QObject>
#include <QString>

// One listed device.
struct InfoUsb
{
    QString vendor;    // the instance-ID part with "VID_", e.g. VID_0403
    QString product;   // the part with "PID_", e.g. PID_6001
    int port = -1;     // the COM number of the friendly name; -1 when it gives none
};

class KtUsbInfoHandle : public QObject
{
    Q_OBJECT

public:
    static KtUsbInfoHandle* instance();

    // The ports of the system's tree, or of the tree below `root` (tests).
    virtual QList<InfoUsb> ListSerialPorts();
    virtual QList<InfoUsb> ListDevices(const QString& root);

    // The entries that one port of `instanceId` and `friendlyName` gives (none, one or several).
    static QList<InfoUsb> parseDevice(const QString& instanceId, const QString& friendlyName);
    // The COM number of a friendly name "USB Serial Port (COMn)"; 0 for a text that is no number,
    // -1 for another prefix.
    static int portOfFriendlyName(const QString& friendlyName);

    // The tree ListSerialPorts reads; "/" unless a test has set another (empty restores it).
    static void setRoot(const QString& root);
};
