#pragma once
// The Subject tab's client of the online resource library: asks the server for the catalogue of an
// edition and the file list of a catalogue entry, reads the JSON replies into what the tab shows,
// fetches picture thumbnails into the cache, and makes the cache folders. One client per Subject
// tab, on the GUI thread, made by the tab without a parent and deleted with it.
//
// Each request remembers its kind and number: a reply is read by the kind of its own request, and
// dropped when a newer request of its kind has replaced it. A request that has not ended 3000 ms
// after it was sent is aborted, replaced or not, so that a server that answers slowly or trickles
// holds none of the connections that later requests need. The first failure after construction
// (a timeout or a catalogue error) is logged only; every later one, and every file-list error, is
// also shown to the teacher; a replaced request that times out is only logged. Without a server
// setting nothing is sent (KtLibraryProtocol::serverOrigin).

#include "ktjsonanalysis/KtLibraryProtocol.h"

#include <QNetworkRequest>
#include <QObject>

#include <list>
#include <map>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

class KtJsonAnalysis : public QObject
{
    Q_OBJECT

public:
    // The catalogue's containers under the names its signal has always carried.
    template <typename K, typename V>
    using map = std::map<K, V>;

    static constexpr int kRequestTimeoutMs = 3000;
    // A thumbnail fetch ends after this; at most kParallelThumbnails run at once, the rest wait.
    static constexpr int kThumbnailTimeoutMs = 10000;
    static constexpr int kParallelThumbnails = 4;

    explicit KtJsonAnalysis(QObject* parent = nullptr);
    ~KtJsonAnalysis() override;

    // The server's origin; empty when no usable server is set.
    QString origin() const { return m_origin; }
    QString thumbnailFolder() const { return m_thumbnailFolder; }
    QString downloadFolder() const { return m_downloadFolder; }

    // Sends a catalogue (catalogue true) or file-list request for url and starts its timeout; an
    // earlier request of that kind still under way goes on until its own timeout, its reply dropped.
    void sendRequest(const QString& url, bool catalogue);
    // Queues the fetch of the server's picture at path into the thumbnail cache as fileName (a
    // plain file name), for the list numbered listNumber; on_thumbnail_signal tells when it has
    // ended. False, and nothing is fetched, when path is not one of the server's own paths.
    bool downloadThumbnail(const QString& path, const QString& fileName, int listNumber);
    // Forgets the thumbnails that wait for their turn; the fetches under way end as usual.
    void dropQueuedThumbnails();

signals:
    // Once per catalogue reply read (ok is always true).
    void on_JsonInfo_signal(bool ok, map<QString, QStringList> subjects, map<QString, QList<S_jsonInfo>> children);
    // Once per file-list reply read (ok is always true).
    void on_sourcesInfo_signal(bool ok, QList<QStringList> rows);
    // A thumbnail fetch has ended; saved: its file is in the cache, whole.
    void on_thumbnail_signal(int listNumber, QString fileName, bool saved);

public slots:
    void on_httpReplyFinish_slot(QNetworkReply* reply);

private:
    enum Kind { FileListKind = 0, CatalogueKind = 1, Kinds = 2 };
    struct Latest
    {
        int number = 0;
    };
    struct Thumbnail;

    // The request of reply has not ended in time: it is aborted.
    void timedOut(QNetworkReply* reply);
    // Shown unless it is the first failure since construction; decides and clears the flag.
    void reportFailure(bool quietOnce);
    void showNetworkError();
    void startThumbnails();
    void thumbnailData(Thumbnail& fetch);
    void thumbnailEnded(QNetworkReply* reply);

    QString m_origin;
    QString m_thumbnailFolder;
    QString m_downloadFolder;
    QNetworkAccessManager* m_requestManager = nullptr;
    QNetworkRequest m_request;
    Latest m_latest[Kinds];
    int m_requests = 0;
    QNetworkAccessManager* m_thumbnailManager = nullptr;
    QNetworkRequest m_thumbnailRequest;
    std::list<std::unique_ptr<Thumbnail>> m_waitingThumbnails;
    std::list<std::unique_ptr<Thumbnail>> m_runningThumbnails;
    bool m_quietOnce = true;
};
