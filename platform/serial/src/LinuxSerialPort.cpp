/*
 * Carries each call from the caller's thread to a worker that alone touches the QSerialPort, and
 * brings the result back while the caller waits. Input can sit in two places, the tty's queue and
 * the port's buffer, so the worker moves it from the first to the second before it reads, clears
 * or counts. The two byte totals outlive a close, which is why input about to be dropped is
 * counted first.
 */
#include "LinuxSerialPort.h"

#include "SerialLog.h"

#include "platform/ProcessWide.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>

#include <cerrno>
#include <sys/ioctl.h>
#include <termios.h>

// The default level is info, so the debug messages below appear only when a logging rule turns
// them on.
Q_LOGGING_CATEGORY(lcSerial, "kt.platform.serial", QtInfoMsg)

namespace Platform {

// The port itself, used on the port thread only.
class SerialPortWorker : public QObject
{
public:
    SerialOpenResult open(const QString& node, int baud, int readBufferSize)
    {
        close();
        m_port.setPortName(node);
        if (!m_port.open(QIODevice::ReadWrite))
            return failure(SerialOpenResult::OpenFailed);
        // 28800 is no standard rate of the tty layer: QtSerialPort sets it as a custom one, which a
        // driver may refuse.
        if (!m_port.setBaudRate(baud) || !m_port.setDataBits(QSerialPort::Data8)
            || !m_port.setParity(QSerialPort::NoParity) || !m_port.setStopBits(QSerialPort::OneStop)
            || !m_port.setFlowControl(QSerialPort::NoFlowControl)) {
            // Taken before close(), whose own system calls could change errno and the port's
            // error.
            const SerialOpenResult refused = failure(SerialOpenResult::ConfigurationFailed);
            close();
            return refused;
        }
        m_port.setReadBufferSize(readBufferSize);
        m_readBufferSize = readBufferSize;
        // The buffer starts empty for the new port, while the received and sent totals run on
        // across opens.
        m_buffered = 0;
        return {SerialOpenResult::Opened, QString()};
    }

    void close()
    {
        if (!m_port.isOpen())
            return;
        // Input left in the buffer or the tty is lost with the close, so both are counted while
        // the handle can still be asked.
        absorb();
        m_received += quint64(kernelQueued(FIONREAD));
        m_port.close();
        m_buffered = 0;
    }

    bool isOpen() const { return m_port.isOpen(); }

    void clearInput()
    {
        if (!m_port.isOpen())
            return;
        // Discarded input still counts as received. What the buffer has no room for stays in the
        // tty and is counted by its queue length.
        fetch();
        m_received += quint64(kernelQueued(FIONREAD));
        m_port.clear(QSerialPort::Input);
        m_buffered = 0;
    }

    int write(const QByteArray& data, int timeoutMs)
    {
        if (!m_port.isOpen() || data.isEmpty())
            return 0;
        m_port.write(data);
        QElapsedTimer clock;
        clock.start();
        // The wait is at least 1 ms: time can run out between the test and the call, and Qt takes
        // a negative time-out as no limit.
        while (m_port.bytesToWrite() > 0 && clock.elapsed() < timeoutMs)
            m_port.waitForBytesWritten(int(qMax<qint64>(1, timeoutMs - clock.elapsed())));
        const int unwritten = int(m_port.bytesToWrite());
        if (unwritten > 0) {
            // What the device did not take in time is never sent: the caller counts it as unsent.
            m_port.clear(QSerialPort::Output);
            qCDebug(lcSerial) << "write timed out;" << unwritten << "of" << data.size() << "bytes dropped";
        }
        m_port.clearError();
        // Waiting for the write can also bring input into the buffer.
        absorb();
        // With 100 bytes given and 30 left over, 70 are added to the total and returned.
        m_sent += quint64(data.size() - unwritten);
        return data.size() - unwritten;
    }

    QByteArray read(int maxLength)
    {
        QByteArray bytes;
        if (!m_port.isOpen() || maxLength <= 0)
            return bytes;
        fetch();
        // One fill of the buffer may not be enough: with a buffer of 4096 and 6000 bytes waiting,
        // a read of 6000 takes 4096, finds the buffer empty, fetches again and takes the other
        // 1904.
        while (bytes.size() < maxLength) {
            const QByteArray part = m_port.read(maxLength - bytes.size());
            // Lowered to what the read has left; otherwise absorb() would miss as many new bytes
            // as were taken out.
            m_buffered = m_port.bytesAvailable();
            if (part.isEmpty()) {
                if (kernelQueued(FIONREAD) == 0)
                    break;
                fetch();
                if (m_port.bytesAvailable() == 0)
                    break;
                continue;
            }
            bytes += part;
        }
        return bytes;
    }

    int bytesAvailable()
    {
        if (!m_port.isOpen())
            return 0;
        fetch();
        return int(m_port.bytesAvailable()) + kernelQueued(FIONREAD);
    }

    int bytesToWrite()
    {
        if (!m_port.isOpen())
            return 0;
        return int(m_port.bytesToWrite()) + kernelQueued(TIOCOUTQ);
    }

    quint64 bytesReceived()
    {
        if (m_port.isOpen())
            fetch();
        // Bytes still in the tty are added to the answer but not to m_received, since absorb()
        // counts them once they reach the buffer.
        return m_received + quint64(m_port.isOpen() ? kernelQueued(FIONREAD) : 0);
    }

    quint64 bytesSent() const { return m_sent; }

private:
    SerialOpenResult failure(SerialOpenResult::Code code)
    {
        // Saved first, because the calls below may overwrite errno.
        const int systemError = errno;
        const QString text = QStringLiteral("%1 (errno %2)").arg(int(m_port.error())).arg(systemError);
        qCDebug(lcSerial).noquote() << m_port.portName() << m_port.errorString() << text;
        m_port.clearError();
        return {code, text};
    }

    // Length of the tty's input queue (FIONREAD) or output queue (TIOCOUTQ); 0 without a handle or
    // when the ioctl fails, so callers can add it unchecked.
    int kernelQueued(unsigned long request) const
    {
        int count = 0;
        if (m_port.handle() < 0 || ::ioctl(m_port.handle(), request, &count) != 0)
            return 0;
        return count;
    }

    // Counts what the event loop has read in since the last call.
    void absorb()
    {
        // Only growth counts: if 10 bytes were buffered and 16 are now, 6 are added to the total.
        const qint64 now = m_port.bytesAvailable();
        if (now > m_buffered)
            m_received += quint64(now - m_buffered);
        m_buffered = now;
    }

    // Takes what the tty holds into the port's buffer, up to its size.
    void fetch()
    {
        absorb();
        // A time-out of 0 takes what is already there without blocking. The loop ends when the
        // buffer is full, the tty is empty or nothing more could be read.
        while (m_port.bytesAvailable() < m_readBufferSize && kernelQueued(FIONREAD) > 0
               && m_port.waitForReadyRead(0))
            absorb();
        // A wait that found nothing leaves a time-out error on the port, which is no failure here.
        m_port.clearError();
        absorb();
    }

    QSerialPort m_port{this};   // a child: it moves to the port thread with the worker
    qint64 m_readBufferSize = 0;
    qint64 m_buffered = 0;     // the port's buffer as last counted
    quint64 m_received = 0;
    quint64 m_sent = 0;
};

// The worker gets no parent, as Qt does not move an object that has one to another thread.
LinuxSerialPort::LinuxSerialPort()
    : m_thread(std::make_unique<QThread>())
    , m_worker(new SerialPortWorker)
{
    m_thread->setObjectName(QStringLiteral("serial port"));
    m_worker->moveToThread(m_thread.get());
    m_thread->start();
}

LinuxSerialPort::~LinuxSerialPort()
{
    // The port is closed on its own thread while that thread's event loop still runs; after quit()
    // a blocking call would have nobody to answer it.
    run([this] { m_worker->close(); });
    m_thread->quit();
    m_thread->wait();
    delete m_worker;   // its thread has ended
}

void LinuxSerialPort::run(const std::function<void()>& call)
{
    // A blocking queued call from the port thread to itself would deadlock, so it is made
    // directly. For other callers the thread's event queue puts the calls in turn, and the wait
    // keeps the locals their lambdas refer to alive.
    if (QThread::currentThread() == m_thread.get())
        call();
    else
        QMetaObject::invokeMethod(m_worker, call, Qt::BlockingQueuedConnection);
}

SerialOpenResult LinuxSerialPort::open(const QString& node, int baud, int readBufferSize)
{
    SerialOpenResult result;
    run([&] { result = m_worker->open(node, baud, readBufferSize); });
    return result;
}

void LinuxSerialPort::close()
{
    run([this] { m_worker->close(); });
}

bool LinuxSerialPort::isOpen()
{
    bool open = false;
    run([&] { open = m_worker->isOpen(); });
    return open;
}

void LinuxSerialPort::clearInput()
{
    run([this] { m_worker->clearInput(); });
}

int LinuxSerialPort::write(const QByteArray& data, int timeoutMs)
{
    int written = 0;
    run([&] { written = m_worker->write(data, timeoutMs); });
    return written;
}

QByteArray LinuxSerialPort::read(int maxLength)
{
    QByteArray bytes;
    run([&] { bytes = m_worker->read(maxLength); });
    return bytes;
}

int LinuxSerialPort::bytesAvailable()
{
    int count = 0;
    run([&] { count = m_worker->bytesAvailable(); });
    return count;
}

int LinuxSerialPort::bytesToWrite()
{
    int count = 0;
    run([&] { count = m_worker->bytesToWrite(); });
    return count;
}

quint64 LinuxSerialPort::bytesReceived()
{
    quint64 count = 0;
    run([&] { count = m_worker->bytesReceived(); });
    return count;
}

quint64 LinuxSerialPort::bytesSent()
{
    quint64 count = 0;
    run([&] { count = m_worker->bytesSent(); });
    return count;
}

namespace {
using SerialPorts = ProcessWide<ISerialPort, LinuxSerialPort>;
} // namespace

ISerialPort& serialPort()
{
    return SerialPorts::get();
}

void setSerialPort(ISerialPort* port)
{
    SerialPorts::replace(port);
}

} // namespace Platform
