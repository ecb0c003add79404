#pragma once
// A resource server for the tests: HTTP on 127.0.0.1 at a port the system picked, run by the
// test's own event loop. A request is answered from the answer set for its target (path and
// query as sent), else with 404, and its connection is closed after the answer. An answer can
// come at once, be held until the test releases it (all of it, or the rest after a part of its
// body, which may trickle meanwhile), or end in a dropped connection (before anything, or after a
// part of the body). Every request is recorded.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QColor;
class QTcpSocket;

class LibraryServer : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        enum Mode { Send, Hold, Drop };
        int status = 200;
        QByteArray body;
        Mode mode = Send;
        // Hold and Drop: the bytes of the body sent first (the headers promise all of it); -1 for
        // Drop closes before the headers.
        int partBytes = 0;
        // Hold: one more byte of the rest every trickleMs while it is held (0: none).
        int trickleMs = 0;
        QByteArray contentType = "application/octet-stream";
    };
    struct Request
    {
        QByteArray target;
        QByteArray head;  // the request line and headers as received
    };

    LibraryServer();
    ~LibraryServer() override;

    QString origin() const;
    // Lang/Config.ini of the program folder names this server (and keeps the online tab on).
    void install() const;

    void answer(const QByteArray& target, const Answer& answer);
    void answerJson(const QByteArray& target, const QByteArray& json);
    void forget(const QByteArray& target);

    // The targets asked for, in order; how many began with prefix.
    QList<QByteArray> targets() const;
    int countOf(const QByteArray& prefix) const;
    const QList<Request>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Answers held now whose target begins with prefix.
    int held(const QByteArray& prefix = QByteArray()) const;
    // Sends the rest of the held answers whose target begins with prefix.
    void release(const QByteArray& prefix = QByteArray());
    // Sends the next bytes of the held answers whose target begins with prefix; they stay held.
    void sendMore(const QByteArray& prefix, int bytes);

    // What the tests' servers hand out: PNG files of a plain colour, or of noise (large, so that
    // it arrives in many parts); a file-list row (its thumbnail's path "/thumbs/<id>.<format>"
    // unless url is given) and a JSON array of such rows.
    static QByteArray picture(int w, int h, const QColor& colour);
    static QByteArray noisyPicture(int w, int h);
    static QByteArray fileRow(const char* id, const char* name, const char* format, const char* size = "1.5MB",
                              const char* url = nullptr);
    static QByteArray jsonArray(const QList<QByteArray>& entries);

    static QByteArray catalogueTarget(int edition);
    static QByteArray fileListTarget(int edition, const QByteArray& node);
    static QByteArray downloadTarget(const QByteArray& resId);

private:
    struct Held
    {
        QPointer<QTcpSocket> socket;
        QByteArray target;
        QByteArray rest;
    };

    void read(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const QByteArray& target);

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QList<Request> m_requests;
    QList<Held> m_held;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
