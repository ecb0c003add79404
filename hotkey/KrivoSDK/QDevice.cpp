/*
 * Adapts the serial layer to the device interface: the port operations pass straight to the
 * matching serial calls, while detection adds a short exchange of its own. It opens the port,
 * sends a request, waits, and closes the port again before judging the answer. A match therefore
 * leaves only the recorded port and model, not an open port.
 */
#include "hotkey/KrivoSDK/QDevice.h"

#include "hotkey/KrivoSDK/KrivoConstants.h"

#include "platform/Sleeper.h"

QDevice::QDevice(int receiveQueueSize, int sendQueueSize)
    : m_receiveQueueSize(receiveQueueSize), m_sendQueueSize(sendQueueSize)
{
}

QByteArray QDevice::devicePath(int port)
{
    return port < 10 ? QByteArray("COM") + QByteArray::number(port) : QByteArray("\\\\.\\COM") + QByteArray::number(port);
}

int QDevice::openAt(int port, int baud)
{
    return openPort(devicePath(port).constData(), baud, m_receiveQueueSize, m_sendQueueSize);
}

void QDevice::found(int port, int model)
{
    m_model = model;
    m_portNumber = port;
    m_portName = devicePath(port);
}

int QDevice::detectFramed(int port, char modelByte, int model)
{
    m_portNumber = -1;
    if (openAt(port, Krivo::kBaudFramed) != 0)
        return 3;
    // An empty frame with id 0 and length 0; the last byte is the XOR of the four before it, here
    // F0 again.
    static const char request[] = {char(0xF0), 0, 0, 0, char(0xF0)};
    writeData(request, sizeof request);
    Platform::sleeper().sleep(1000);
    char answer[5] = {};
    int read = 0;
    if (bytesAvailable() > 4)
        read = readData(answer, 5);
    const bool isThisModel = read >= 4 && answer[0] == char(0xF0) && answer[3] == modelByte;
    clearReadBuffer();
    closePort();
    if (!isThisModel)
        return 3;
    found(port, model);
    return 0;
}

void QDevice::closeDevice()
{
    close();
}

int QDevice::flushInput()
{
    return clearReadBuffer();
}

bool QDevice::sendData(const char* data, int length)
{
    return writeData(data, length);
}

int QDevice::sendBytes(const char* data, int length)
{
    return writeBytes(data, length);
}

int QDevice::receiveData(char* buffer, int maxLength)
{
    return readData(buffer, maxLength);
}

int QDevice::inputCount()
{
    return bytesAvailable();
}

int QDevice::bytesToWrite()
{
    // The qualified name is needed, since a plain call would enter this override again without
    // end.
    return QSerial::bytesToWrite();
}
