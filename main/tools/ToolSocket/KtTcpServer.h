#pragma once
// The board program's end of the tool link: a TCP server on the loopback interface that serves each
// tool program's connection on a thread of its own (KtTcpSocket) and hands every payload, with the
// connection's client id, to the tool manager on the GUI thread, one at a time in arrival order,
// from the event loop (as many in one turn as a frame's time allows), each once the one before
// has been applied: a payload whose handling waits or shows a message never has the next one
// applied inside it. Client ids count the accepted
// connections from 1, so an old connection's late report never reaches a newer one. Only peers of
// this user are served, at most 30 at once; any other connection is closed at once, and one that
// does not register in time is closed then.
//
// It listens from construction on, at "ToolLink/Port" of Advance.ini (308 by default) or, when
// that port cannot be had, on a free port the system picks (logged), and sets KT_TOOL_LINK_PORT to
// the port in use for the programs the board starts. Listening not at all is reported through
// error("server listen error!"); isListening() then stays false, which the tool manager tells the
// teacher about. Made by the tool manager and kept for the program's life. GUI thread only, but
// for the signals of its connections.

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTcpServer>

class KtTcpSocket;

class KtTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    // Up to 30 clients on 127.0.0.1 at the configured port; listens at once.
    explicit KtTcpServer(QObject* parent = nullptr);
    // Up to 5 clients on `host` and `port`; listens at once.
    KtTcpServer(const QString& host, int port, QObject* parent = nullptr);
    // Ends every connection and waits for its thread.
    ~KtTcpServer() override;

    // Forgets the clients and listens on the host and port set last, else on a free port of that
    // host; publishes the port in use (none when it cannot listen) in KT_TOOL_LINK_PORT.
    void startListen();
    // For a later startListen.
    void setListenHost(const QString& host);
    void setListenPort(const int& port);

    // Queues the payload for the client's next send tick; false when the client is not served.
    bool sendToClient(int clientId, const QByteArray& payload);
    // False, changing nothing, for a limit below the clients served now.
    bool setMaxClients(int count);
    // For the connections accepted from now on (Tools::kRegistrationTimeoutMs by default).
    void setRegistrationTimeout(int ms) { m_registrationTimeoutMs = ms; }
    // Ends every connection, forgets them and disconnects everything from this server's signals.
    void closeAllClients();

    int clientCount() const { return m_clients.size(); }
    // Payloads received and not yet applied, of every connection.
    int pendingPayloads() const { return m_pending.size(); }

signals:
    // Errors and status texts.
    void error(const QString& text);
    void onConnected_Signal(int clientId);
    void onDisconnected_Signal(int clientId);
    void onReceivePacket_Signal(int clientId, const QByteArray& payload);

public slots:
    void onDisconnectedSlot(int clientId);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Pending
    {
        int clientId;
        QByteArray payload;
    };

    void onPayloadReceived(int clientId, const QByteArray& payload);
    void scheduleApply();
    void applyNext();
    // Why a peer is not served; empty when it is.
    QString refusal(qintptr descriptor) const;
    int takeClientId();
    // Drops the entry of a connection whose thread ended without a disconnection (it could not
    // take over its socket).
    void forgetThread(int clientId);
    void endThreads();

    int m_maxClients;
    QString m_host;
    int m_port;
    int m_lastClientId = 0;
    int m_registrationTimeoutMs;
    // Payloads received and not yet applied, in arrival order; each connection stops reading at
    // its limit, so this stays short.
    QQueue<Pending> m_pending;
    bool m_applying = false;
    bool m_applyScheduled = false;
    QMap<int, QPointer<KtTcpSocket>> m_clients;
    // Every thread started and not yet deleted, also those already dropped from m_clients, so that
    // none outlives the server.
    QList<QPointer<KtTcpSocket>> m_threads;
};
