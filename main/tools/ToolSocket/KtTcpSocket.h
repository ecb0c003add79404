#pragma once
// One connection of the tool link in the board program: a thread that takes over the accepted
// socket, greets the tool program, writes the queued payloads every 50 ms and hands every payload
// it receives, with the connection's client id, on to the server. The thread object lives in the
// GUI thread; the socket and the send timer live in the connection thread while run() runs. Made
// and started by KtTcpServer; deletes itself (deleteLater) when its thread has finished.
// Not the tool programs' class of the same name, which is the client end.

#include "platform/messages/ToolLinkSendQueue.h"

#include <QByteArray>
#include <QThread>

class QTcpSocket;

class KtTcpSocket : public QThread
{
    Q_OBJECT

public:
    // `descriptor` is the accepted socket; `clientId` names the connection towards the tool manager.
    KtTcpSocket(int clientId, qintptr descriptor, QObject* parent = nullptr);
    // Quits the thread and waits for it.
    ~KtTcpSocket() override;

    int clientId() const { return m_clientId; }

    // Queues a payload for the next send tick. Any thread.
    void enqueuePacket(const QByteArray& payload);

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
    const int m_clientId;
    const qintptr m_descriptor;
    QTcpSocket* m_socket = nullptr;  // the connection thread's, while run() runs

    Platform::ToolLink::SendQueue m_sendQueue;  // the only member both threads use
    QByteArray m_receiveRemainder;  // connection thread only
};
