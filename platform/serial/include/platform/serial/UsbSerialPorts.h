#pragma once
// The USB serial ports of a sysfs tree, described as the response-system code expects them of the
// adapter's driver: the FTDI driver's ports (ftdi_sio) get the instance ID
// "FTDIBUS\VID_vvvv+PID_pppp+<serial>\0000" and the friendly name "USB Serial Port (COMn)", COM n
// standing for /dev/ttyUSB(n - 1); any other USB serial port "USB\VID_vvvv&PID_pppp\<serial>" and
// a friendly name without a COM number. Listing an FTDI port names its node the node of its COM
// number (SerialPortNames.h).

#include <QList>
#include <QString>

namespace Platform {

struct UsbSerialPort
{
    QString node;          // "<root>/dev/ttyUSB0"
    QString instanceId;
    QString friendlyName;
};

// `root` is "/" on a real system, a folder the tests write otherwise; in the order of the node names.
QList<UsbSerialPort> listUsbSerialPorts(const QString& root = QStringLiteral("/"));

} // namespace Platform
