#pragma once
// A response-system host in a test: a pseudo-terminal whose slave stands for a COM port (through
// the port names' map) and whose master a thread of its own serves, answering requests byte for
// byte as the test scripted them. Unsolicited bytes (keypad answers) are sent with send().

#include "platform/serial/SerialPortNames.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

class PtyHost
{
public:
    // Looks at what the host has received and not yet handled: the number of bytes it takes (0:
    // wait for more, -1: not its request) and the reply to them.
    using Responder = std::function<int(const QByteArray& pending, QByteArray& reply)>;

    // `com` > 0 maps COM `com` to the slave.
    explicit PtyHost(int com = 0) : m_com(com)
    {
        char name[256] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
            qFatal("openpty failed");
        m_slaveName = QString::fromLatin1(name);
        // Raw before the port layer opens it: what it restores at close is raw too, so nothing is
        // ever echoed back to the host.
        termios raw{};
        ::tcgetattr(m_slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slave, TCSANOW, &raw);
        if (m_com > 0)
            Platform::setSerialNodeForCom(m_com, m_slaveName);
        m_thread.reset(QThread::create([this] { serve(); }));
        m_thread->start();
    }
    ~PtyHost()
    {
        {
            QMutexLocker lock(&m_mutex);
            m_stop = true;
        }
        m_wake.wakeAll();
        m_thread->wait();
        if (m_com > 0)
            Platform::setSerialNodeForCom(m_com, QString());
        ::close(m_slave);
        ::close(m_master);
    }
    PtyHost(const PtyHost&) = delete;
    PtyHost& operator=(const PtyHost&) = delete;

    QString slaveName() const { return m_slaveName; }

    // Every `request` is answered with `reply` (nothing when empty), or with the replies in turn.
    void answer(const QByteArray& request, const QByteArray& reply) { answerInTurn(request, {reply}); }
    void answerInTurn(const QByteArray& request, QList<QByteArray> replies)
    {
        auto turn = std::make_shared<int>(0);
        respond([request, replies, turn](const QByteArray& pending, QByteArray& reply) {
            if (pending.size() < request.size())
                return request.startsWith(pending) ? 0 : -1;
            if (!pending.startsWith(request))
                return -1;
            reply = replies.value(qMin(*turn, replies.size() - 1));
            ++*turn;
            return int(request.size());
        });
    }
    void respond(Responder responder)
    {
        QMutexLocker lock(&m_mutex);
        m_responders.append(std::move(responder));
    }
    void send(const QByteArray& bytes)
    {
        QMutexLocker lock(&m_mutex);
        writeAll(bytes);
    }
    // The host stops reading (a peer that never takes what is written).
    void setReading(bool reading)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_reading = reading;
        }
        m_wake.wakeAll();
    }

    QByteArray received()
    {
        QMutexLocker lock(&m_mutex);
        return m_received;
    }
    void clearReceived()
    {
        QMutexLocker lock(&m_mutex);
        m_received.clear();
    }
    quint64 receivedCount() const { return m_receivedCount; }
    quint64 sentCount() const { return m_sentCount; }
    // Nothing waits in the master and everything received was handled.
    bool idle()
    {
        int queued = 0;
        ::ioctl(m_master, FIONREAD, &queued);
        QMutexLocker lock(&m_mutex);
        return queued == 0 && m_pendingHandled;
    }

private:
    void serve()
    {
        while (!m_stop) {
            if (!m_reading) {
                // A host that does not read sleeps until it reads again or is ended.
                QMutexLocker lock(&m_mutex);
                while (!m_reading && !m_stop)
                    m_wake.wait(&m_mutex);
                continue;
            }
            pollfd fd{m_master, POLLIN, 0};
            if (::poll(&fd, 1, 5) <= 0 || !(fd.revents & POLLIN))
                continue;
            char buffer[4096];
            const ssize_t count = ::read(m_master, buffer, sizeof buffer);
            if (count <= 0)
                continue;
            QMutexLocker lock(&m_mutex);
            m_pendingHandled = false;
            m_received.append(buffer, int(count));
            m_pending.append(buffer, int(count));
            m_receivedCount += quint64(count);
            handlePending();
            m_pendingHandled = true;
        }
    }

    void handlePending()
    {
        while (!m_pending.isEmpty()) {
            bool waiting = false;
            bool handled = false;
            for (const Responder& responder : m_responders) {
                QByteArray reply;
                const int taken = responder(m_pending, reply);
                if (taken == 0) {
                    waiting = true;
                    continue;
                }
                if (taken > 0) {
                    m_pending.remove(0, taken);
                    writeAll(reply);
                    handled = true;
                    break;
                }
            }
            if (handled)
                continue;
            if (waiting)
                return;
            m_pending.remove(0, 1);   // a byte no script answers
        }
    }

    void writeAll(const QByteArray& bytes)
    {
        int done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
            if (written <= 0)
                return;
            done += int(written);
        }
        m_sentCount += quint64(done);
    }

    int m_com;
    int m_master = -1;
    int m_slave = -1;
    QString m_slaveName;
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_reading{true};
    QMutex m_mutex;
    QWaitCondition m_wake;
    QList<Responder> m_responders;
    QByteArray m_received;
    QByteArray m_pending;
    bool m_pendingHandled = true;
    std::atomic<quint64> m_receivedCount{0};
    std::atomic<quint64> m_sentCount{0};
};
