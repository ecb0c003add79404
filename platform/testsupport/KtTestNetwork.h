#pragma once
// A network for the tests that reaches nothing: every request for an address outside the machine
// (any scheme but "file", "qrc" and "data") is recorded and answered at once with a refused
// connection, so a web view under test neither waits nor sends a byte. Local addresses load as
// usual. Give it to a web page with QWebPage::setNetworkAccessManager; it outlives the page.

#include <QList>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace KtTests {

class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        open(QIODevice::ReadOnly);
        setError(QNetworkReply::ConnectionRefusedError, QStringLiteral("The tests reach no network."));
        QMetaObject::invokeMethod(
            this,
            [this] {
                setFinished(true);
                emit errorOccurred(QNetworkReply::ConnectionRefusedError);
                emit finished();
            },
            Qt::QueuedConnection);
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

class RefusingNetwork : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    static bool isLocal(const QUrl& url)
    {
        const QString scheme = url.scheme().toLower();
        return scheme == QLatin1String("file") || scheme == QLatin1String("qrc") || scheme == QLatin1String("data");
    }

    // Every address refused so far, in the order asked.
    QList<QUrl> requests;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data) override
    {
        if (isLocal(request.url()))
            return QNetworkAccessManager::createRequest(operation, request, data);
        requests.append(request.url());
        return new RefusedReply(operation, request, this);
    }
};

} // namespace KtTests
