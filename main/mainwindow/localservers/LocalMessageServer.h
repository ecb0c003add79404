#pragma once
// A local server that takes one text message per connection, for the programs beside the board
// that hand it a file. It listens in the user's private runtime folder ($XDG_RUNTIME_DIR/<name>),
// so only this user's programs can connect and no other user can take the name first. Each
// connection is read without blocking: its bytes are collected until the first NUL, the peer's
// disconnect or the time-out, whichever comes first, so a message split over several writes
// arrives whole and a peer that sends nothing holds nothing up. GUI thread only.

#include "platform/Result.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

class LocalMessageServer : public QObject
{
    Q_OBJECT

public:
    LocalMessageServer(const QString& name, int timeoutMs, QObject* parent = nullptr);

    // Starts listening; fails, saying why, when the name cannot be taken.
    Status listen();
    bool isListening() const;
    QString name() const;

signals:
    // The message of one connection: its bytes before the first NUL as Latin-1 text, never empty.
    // The connection is closed right after.
    void messageReceived(const QString& text);

private:
    void acceptConnections();

    QString m_name;
    int m_timeoutMs;
    QLocalServer m_server;
};
