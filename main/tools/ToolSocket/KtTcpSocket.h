#pragma once
// One connection of the tool link in the board program: a thread that takes over the accepted
// socket, greets the tool program, writes the queued payloads every 50 ms and hands every payload
// it receives, with the connection's client id, on to the server. A peer that sends faster than the
// board applies is slowed down, nothing dropped: while kMaxPayloadsInFlight of its payloads wait to
// be applied, the connection reads no more, and the system's flow control holds the peer until
// the board has caught up. A connection that has not registered (command 0) within its time-out
// is closed, so that idle connections never hold the places of the tool programs. The thread
// object lives in the GUI thread; the socket and the timers live in the connection thread while
// run() runs. Made and started by KtTcpServer; deletes itself (deleteLater) when its thread has
// finished. Not the tool programs' class of the same name, which is the client end.

#include "platform/messages/ToolLinkSendQueue.h"

#include <QByteArray>
#include <QThread>

#include <atomic>

class QTcpSocket;
class QTimer;

class KtTcpSocket : public QThread
{
    Q_OBJECT

public:
    // Payloads handed on and not yet applied, at most, before the connection stops reading.
    static constexpr int kMaxPayloadsInFlight = 256;

    // `descriptor` is the accepted socket; `clientId` names the connection towards the tool manager;
    // registrationTimeoutMs: how long the peer has to register.
    KtTcpSocket(int clientId, qintptr descriptor, int registrationTimeoutMs, QObject* parent = nullptr);
    // Quits the thread and waits for it.
    ~KtTcpSocket() override;

    int clientId() const { return m_clientId; }

    // Queues a payload for the next send tick. Any thread.
    void enqueuePacket(const QByteArray& payload);
    // One payload handed on has been applied. Any thread.
    void payloadApplied();

signals:
    // Socket errors and status texts.
    void error(const QString& text);
    void onDisconnected_Signal(int clientId);
    void onReceivePacket_Signal(int clientId, const QByteArray& payload);

private slots:
    void onSendMessageToClientSlot();  // connection thread, on the send timer
    void onReadMessageSlot();          // connection thread
    void onDisconnectedSlot();         // GUI thread
    void onErrorSlot();                // connection thread

protected:
    void run() override;

private:
    void closeUnregistered();  // connection thread

    const int m_clientId;
    const qintptr m_descriptor;
    const int m_registrationTimeoutMs;
    QTcpSocket* m_socket = nullptr;  // the connection thread's, while run() runs
    QTimer* m_registration = nullptr;  // the connection thread's, while run() runs

    // The members both threads use.
    Platform::ToolLink::SendQueue m_sendQueue;
    std::atomic<int> m_inFlight{0};

    QByteArray m_receiveRemainder;  // connection thread only
};
