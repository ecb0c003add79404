/*
 * Parses each request's head, looks its target up in the answers a test has set and writes the
 * reply by that answer's mode. Bytes gather per socket until the blank line that ends the head;
 * the request is then recorded before it is answered, so a dropped or held one counts as asked.
 * Held replies wait in a list with the unsent rest of their body, which release(), sendMore() and
 * the trickle timer consume. It all runs on the test's thread, so nothing moves while a test
 * blocks without an event loop.
 */
#include "ktjsonanalysis/tests/LibraryServer.h"

#include "core/CoreConstants.h"
#include "ktjsonanalysis/KtLibraryProtocol.h"

#include "platform/Folders.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTcpSocket>
#include <QTimer>

namespace {

QByteArray statusText(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LibraryServer::LibraryServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // As a child of m_server the socket would be deleted after m_buffers is gone but while
            // the connections to this object still stand, and its disconnected signal would reach
            // the dead hash. As a child of this object it goes in QObject's destructor, after
            // those connections are cut.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

LibraryServer::~LibraryServer() = default;

QString LibraryServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void LibraryServer::install() const
{
    // The file is overwritten in the current program folder, so a test puts its folder override in
    // place first.
    const QString path = Platform::programFolder() + QLatin1String(Core::kLangConfigFile);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("[General]\nNetworkResource=1\n%1=%2\n")
                   .arg(QLatin1String(KtLibraryProtocol::kServerKey), origin())
                   .toUtf8());
}

void LibraryServer::answer(const QByteArray& target, const Answer& answer)
{
    m_answers.insert(target, answer);
}

void LibraryServer::answerJson(const QByteArray& target, const QByteArray& json)
{
    Answer reply;
    reply.body = json;
    reply.contentType = "application/json;charset=UTF-8";
    answer(target, reply);
}

void LibraryServer::forget(const QByteArray& target)
{
    m_answers.remove(target);
}

QList<QByteArray> LibraryServer::targets() const
{
    QList<QByteArray> all;
    for (const Request& request : m_requests)
        all << request.target;
    return all;
}

int LibraryServer::countOf(const QByteArray& prefix) const
{
    int count = 0;
    for (const Request& request : m_requests)
        count += request.target.startsWith(prefix);
    return count;
}

int LibraryServer::held(const QByteArray& prefix) const
{
    int count = 0;
    // A client that aborted leaves its entry here with a null socket once the socket is deleted;
    // such an entry is not counted.
    for (const Held& held : m_held)
        count += held.target.startsWith(prefix) && held.socket;
    return count;
}

void LibraryServer::release(const QByteArray& prefix)
{
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (!it->target.startsWith(prefix)) {
            ++it;
            continue;
        }
        if (it->socket) {
            it->socket->write(it->rest);
            // Closing waits until the bytes written above have been sent.
            it->socket->disconnectFromHost();
        }
        it = m_held.erase(it);
    }
}

void LibraryServer::sendMore(const QByteArray& prefix, int bytes)
{
    for (Held& held : m_held) {
        if (!held.target.startsWith(prefix) || !held.socket)
            continue;
        held.socket->write(held.rest.left(bytes));
        held.socket->flush();
        // An entry whose rest runs empty stays in the list with its connection open until
        // release().
        held.rest.remove(0, bytes);
    }
}

namespace {

QByteArray pngOf(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

QByteArray LibraryServer::picture(int w, int h, const QColor& colour)
{
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(colour);
    return pngOf(picture);
}

QByteArray LibraryServer::noisyPicture(int w, int h)
{
    QImage picture(w, h, QImage::Format_RGB32);
    // The fixed seed gives the same picture in each run. The product wraps at 32 bits, and the
    // shift drops the lowest bits, which repeat soonest.
    quint32 noise = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            noise = noise * 1103515245u + 12345u;
            picture.setPixel(x, y, noise >> 8);
        }
    return pngOf(picture);
}

QByteArray LibraryServer::fileRow(const char* id, const char* name, const char* format, const char* size,
                                  const char* url)
{
    // A null url gives "/thumbs/r1.jpg" for id r1 and format jpg; an empty one stays empty.
    const QString path = url ? QString::fromUtf8(url)
                             : QStringLiteral("/thumbs/%1.%2").arg(QLatin1String(id), QLatin1String(format));
    // One arg() call with all five texts fills them in a single pass, so a "%2" inside a name is
    // not taken for a place to fill.
    return QStringLiteral(R"({"res_id":"%1","name":"%2","res_format":"%3","size":"%4","url":"%5"})")
        .arg(QString::fromUtf8(id), QString::fromUtf8(name), QString::fromUtf8(format), QString::fromUtf8(size), path)
        .toUtf8();
}

QByteArray LibraryServer::jsonArray(const QList<QByteArray>& entries)
{
    QByteArray json = "[";
    for (const QByteArray& entry : entries)
        json += (json.size() > 1 ? "," : "") + entry;
    return json + "]";
}

QByteArray LibraryServer::catalogueTarget(int edition)
{
    // The result must equal the client's request byte for byte, as answers are looked up by the
    // exact target.
    return QByteArray(KtLibraryProtocol::kCatalogueRequest).replace("%1", QByteArray::number(edition));
}

QByteArray LibraryServer::fileListTarget(int edition, const QByteArray& node)
{
    return QByteArray(KtLibraryProtocol::kFileListRequest)
        .replace("%1", QByteArray::number(edition))
        .replace("%2", node);
}

QByteArray LibraryServer::downloadTarget(const QByteArray& resId)
{
    return QByteArray(KtLibraryProtocol::kDownloadRequest) + resId;
}

void LibraryServer::read(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray head = buffer.left(end);
    // Emptied before respond(): closing the socket there can emit disconnected at once, which
    // removes this entry and leaves the reference dangling.
    buffer.clear();
    // "GET <target> HTTP/1.1"
    const QList<QByteArray> line = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray target = line.value(1);
    m_requests.append({target, head});
    respond(socket, target);
}

void LibraryServer::respond(QTcpSocket* socket, const QByteArray& target)
{
    const auto found = m_answers.constFind(target);
    Answer answer;
    if (found != m_answers.constEnd()) {
        answer = *found;
    } else {
        answer.status = 404;
        answer.body = "<html><body>Not here</body></html>";
        answer.contentType = "text/html";
    }
    if (answer.mode == Answer::Drop && answer.partBytes < 0) {
        socket->disconnectFromHost();
        return;
    }
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + statusText(answer.status)
                            + "\r\nContent-Type: " + answer.contentType
                            + "\r\nContent-Length: " + QByteArray::number(answer.body.size())
                            + "\r\nConnection: close\r\n\r\n";
    if (answer.mode == Answer::Send) {
        socket->write(head + answer.body);
        socket->disconnectFromHost();
        return;
    }
    const int part = qMin(answer.partBytes, answer.body.size());
    socket->write(head + answer.body.left(part));
    if (answer.mode == Answer::Drop) {
        socket->disconnectFromHost();
        return;
    }
    socket->flush();
    // With partBytes 0 the headers have gone out and the whole body is the rest.
    m_held.append({socket, target, answer.body.mid(part)});
    if (answer.trickleMs <= 0)
        return;
    // The timer belongs to the socket and ends with it. It looks its entry up at each tick,
    // because m_held may have changed; after release() it finds none and sends nothing.
    auto* trickle = new QTimer(socket);
    connect(trickle, &QTimer::timeout, socket, [this, socket] {
        for (Held& held : m_held) {
            if (held.socket != socket || held.rest.isEmpty())
                continue;
            socket->write(held.rest.left(1));
            socket->flush();
            held.rest.remove(0, 1);
        }
    });
    trickle->start(answer.trickleMs);
}
