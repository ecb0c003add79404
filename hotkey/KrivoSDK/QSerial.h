#pragma once
// The lowest layer of the response-system support: the process's one serial port, shared by every
// QSerial object (every host device derives from it). The port belongs to the object that opened
// it: that object's destruction closes it, another's leaves it open. Building a QSerial closes an
// open port first, so its first owner is left without one. Reads and writes have bounded waits;
// the counts are the bytes really moved. Any thread: each operation is one call into the port.

class QSerial
{
public:
    QSerial();
    virtual ~QSerial();
    QSerial(const QSerial&) = delete;
    QSerial& operator=(const QSerial&) = delete;

    virtual void close();
    // `path` is a COM name ("COM3", "\\.\COM12"). 0 open and configured, 1 open failed, 2 the
    // configuration failed (closed again). An open port is closed first. outQueue has no
    // counterpart on this system: the send queue is the tty's.
    virtual int openPort(const char* path, int baud, int inQueue, int outQueue);
    // Always 1.
    virtual int closePort();
    // Always 1.
    virtual int clearReadBuffer();
    // True only when all `length` bytes were written within 1000 ms.
    virtual bool writeData(const char* data, int length);
    // The bytes written within 1000 ms; what was not is dropped.
    virtual int writeBytes(const char* data, int length);
    // The bytes read, 0 when nothing is queued or no port is open.
    virtual int readData(char* buffer, int maxLength);
    // After a 20 ms pause (it paces the callers' polling): the bytes queued to read / to send.
    virtual int bytesAvailable();
    virtual int bytesToWrite();

    // Whether this object opened the port that is open now.
    bool ownsPort() const;
};
