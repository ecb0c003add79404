#pragma once
// The response-system code names ports as COM ports ("COM9", "\\.\COM10"); these are their
// device nodes. COM n is /dev/ttyUSB(n - 1) unless a listing (UsbSerialPorts.h) or a test has
// named another node for it. Any thread.

#include <QByteArray>
#include <QString>

namespace Platform {

// The COM number of "COM%d" or "\\.\COM%d"; -1 for any other name.
int comNumberOfName(const QByteArray& name);
// The node of COM port `number`.
QString serialNodeForCom(int number);
// The node a COM name stands for; the name itself when it names no COM port.
QString serialNodeForName(const QByteArray& name);
// Names `node` the node of COM port `number` from now on; an empty node restores the rule.
void setSerialNodeForCom(int number, const QString& node);

} // namespace Platform
