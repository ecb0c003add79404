#pragma once
// The tool program's end of the tool link: a thread that connects to the board program's tool-link
// server on 127.0.0.1 (the port of ToolProcess), writes the payloads the program queues every 50 ms,
// splits what arrives into payloads and hands each one to the window on the GUI thread. When the
// board program drops the connection the tool program quits; when the window destroys its link,
// the connection closes and the program goes on. A connection that cannot be made within 30 s
// leaves the program without a link: nothing queued is ever sent.
//
// The thread object lives in the GUI thread; the socket and the send timer live in the link thread
// while run() runs. The send queue, under its lock, is the only data both threads touch. Made by
// the tool window's constructor (not the board program's class of the same name, which is the
// server's end of one connection).

#include <QByteArray>
#include <QThread>

#include <memory>

class KtTcpSocket : public QThread
{
    Q_OBJECT

public:
    // To the port ToolProcess found at start-up.
    KtTcpSocket();
    explicit KtTcpSocket(quint16 port);
    // Closes the connection without quitting the program, and waits for the thread.
    ~KtTcpSocket() override;

    // Queues a payload (Latin-1 command text) for the next send tick. Any thread.
    void enqueuePacket(const QByteArray& payload);
    // True while the connection stands.
    bool isLinked() const;
    // How many payloads the links of this process have handed to their windows so far: counted on
    // the GUI thread after the window's own slot has run, so that a test can wait until a window
    // has taken what the board sent. GUI thread.
    static int payloadsHandedOver();

signals:
    // Socket errors and status texts (the tool programs leave it unconnected; the debug log has them).
    void error(const QString& text);
    void onReceivePacket_Signal(const QByteArray& payload);

public slots:
    void onReadMessageSlot();          // link thread
    void onDisconnectedSlot();         // GUI thread
    void onSendMessageToServerSlot();  // link thread, on the send timer
    void onErrorSlot();                // link thread

protected:
    void run() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
