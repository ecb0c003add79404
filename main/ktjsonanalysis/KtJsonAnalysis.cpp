/*
 * Runs two separate flows of GET requests, each through a network manager of its own. sendRequest
 * marks a JSON reply with its kind and number; the finished slot reads these marks, drops outdated
 * replies and emits the parsed result, while timedOut ends late ones. Thumbnails move from a
 * waiting list to a running list, are written to disk as data arrives, and leave through
 * thumbnailEnded, which reports the result and starts the next. Because abort() emits finished
 * before it returns, the reason is stored first and the end handler has already run when the call
 * comes back.
 */
#include "ktjsonanalysis/KtJsonAnalysis.h"

#include "core/CoreConstants.h"
#include "ktjsonanalysis/ResourcesLog.h"
#include "widget/KtQuestion.h"

#include "KtGuiWidget/KtMsgBox.h"

#include "platform/Folders.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

namespace Library = KtLibraryProtocol;

namespace {

// The request a reply answers: its kind and number.
constexpr char kLibraryKindProperty[] = "ktLibraryKind";
constexpr char kLibraryNumberProperty[] = "ktLibraryNumber";
// Why the client ended a reply itself.
constexpr char kLibraryAbortProperty[] = "ktLibraryAbort";
// Set on a request aborted for its time: its end has been told already.
constexpr char kLibraryTimedOutProperty[] = "ktLibraryTimedOut";

void registerLibraryTypes()
{
    // Queued delivery may look argument types up by the name in the signal's signature, so these
    // spellings have to follow the signal declarations, including the class's own alias map
    // without a std:: prefix.
    qRegisterMetaType<S_jsonInfo>("S_jsonInfo");
    qRegisterMetaType<Library::SubjectMap>("map<QString,QStringList>");
    qRegisterMetaType<Library::ChildMap>("map<QString,QList<S_jsonInfo> >");
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
}

// The reply's own error, or the reason the client ended it.
QString libraryFailureOf(const QNetworkReply* reply)
{
    // An abort leaves only a general "canceled" error on the reply, so the stored reason goes
    // first; without it the log could not tell a timeout from an oversized body.
    const QString aborted = reply->property(kLibraryAbortProperty).toString();
    if (!aborted.isEmpty())
        return aborted;
    return QStringLiteral("%1 (%2)").arg(reply->errorString()).arg(int(reply->error()));
}

} // namespace

// One thumbnail fetch, held by exactly one of the two lists at a time. The lists own it through
// unique_ptr, so its address stays the same when it moves from waiting to running.
struct KtJsonAnalysis::Thumbnail
{
    QUrl address;
    QString fileName;
    int listNumber = 0;
    // Null while the fetch waits. The manager owns the reply, not this struct; thumbnailEnded
    // hands it to deleteLater.
    QNetworkReply* reply = nullptr;
    // Created only when the fetch starts, so dropping a waiting entry leaves nothing on disk.
    std::unique_ptr<QSaveFile> file;
    qint64 bytes = 0;
    // Empty as long as nothing has gone wrong on the writing side; the first reason set here stops
    // further writing.
    QString failure;
};

KtJsonAnalysis::KtJsonAnalysis(QObject* parent)
    : QObject(parent)
{
    registerLibraryTypes();
    // The folders are made from the outside in, and a member is filled only after the step before
    // it worked. If the cache or thumbnail folder cannot be made, m_thumbnailFolder or
    // m_downloadFolder stays empty, and an empty m_thumbnailFolder makes downloadThumbnail refuse.
    const QString cache = Platform::cacheLocation() + QLatin1String(Library::kCacheFolder);
    if (QDir().mkpath(cache)) {
        m_thumbnailFolder = KtLibraryProtocol::thumbnailFolder();
        if (QDir().mkpath(m_thumbnailFolder)) {
            m_downloadFolder = KtLibraryProtocol::downloadFolder();
            QDir().mkpath(m_downloadFolder);
        }
    } else {
        qCWarning(lcResources) << "network sources path create error!" << cache;
    }

    QString why;
    // An empty origin is a normal state, not an error: sendRequest returns at once and
    // serverAddress yields an invalid address, so neither flow sends anything.
    m_origin = Library::serverOrigin(&why);
    if (m_origin.isEmpty())
        qCInfo(lcResources).noquote() << QStringLiteral("The online resource library is not used: %1 (\"%2\" of %3).")
                                             .arg(why, QLatin1String(Library::kServerKey),
                                                  QLatin1String(Core::kLangConfigFile));

    // Two managers keep the flows apart: the finished signal connected below fires for JSON
    // replies only, and thumbnail replies are handled through their own signals.
    m_requestManager = new QNetworkAccessManager(this);
    m_thumbnailManager = new QNetworkAccessManager(this);
    // A redirect could lead to another host: only the server's own answers count.
    m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_thumbnailRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    connect(m_requestManager, &QNetworkAccessManager::finished, this, &KtJsonAnalysis::on_httpReplyFinish_slot);
}

// The member lists are destroyed before the QObject base deletes the managers, so running replies
// are cut off first. A late signal would otherwise reach a Thumbnail that no longer exists.
KtJsonAnalysis::~KtJsonAnalysis()
{
    // The replies go with their managers; an unfinished thumbnail file is discarded with its object.
    for (const auto& fetch : m_runningThumbnails)
        fetch->reply->disconnect(this);
}

void KtJsonAnalysis::sendRequest(const QString& url, bool catalogue)
{
    if (m_origin.isEmpty())
        return;
    const Kind kind = catalogue ? CatalogueKind : FileListKind;
    m_request.setUrl(QUrl(url, QUrl::TolerantMode));
    m_request.setHeader(QNetworkRequest::ContentTypeHeader, QLatin1String(Library::kJsonContentType));
    QNetworkReply* reply = m_requestManager->get(m_request);
    Latest& latest = m_latest[kind];
    // One counter serves both kinds, but the latest number is kept per kind. If a catalogue gets
    // 1, a file list 2 and another catalogue 3, reply 1 is dropped while reply 2 is still read.
    latest.number = ++m_requests;
    reply->setProperty(kLibraryKindProperty, int(kind));
    reply->setProperty(kLibraryNumberProperty, latest.number);
    // Counts the bytes really received, as the announced total may be unknown. The property check
    // keeps a further progress signal from aborting the reply twice.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received <= Library::kMaxReplyBytes || reply->property(kLibraryAbortProperty).isValid())
            return;
        reply->setProperty(kLibraryAbortProperty,
                           QStringLiteral("the reply is larger than %1 bytes").arg(Library::kMaxReplyBytes));
        reply->abort();
    });
    // Each request has a timer of its own, which goes with its reply.
    QTimer::singleShot(kRequestTimeoutMs, reply, [this, reply] { timedOut(reply); });
    qCDebug(lcResources) << "Asked the resource server for" << (catalogue ? "a catalogue:" : "a file list:") << url;
}

void KtJsonAnalysis::on_httpReplyFinish_slot(QNetworkReply* reply)
{
    if (!reply)
        return;
    // The slot runs inside a signal of this reply, so deletion has to wait for the event loop.
    // Doing it first covers all the early returns below.
    reply->deleteLater();
    bool known = false;
    const int kindValue = reply->property(kLibraryKindProperty).toInt(&known);
    // The flag from toInt matters: a reply without the property would read as 0, which is
    // FileListKind.
    if (!known || kindValue < 0 || kindValue >= Kinds)
        return;
    const Kind kind = Kind(kindValue);
    const Latest& latest = m_latest[kind];
    // timedOut is still on the call stack here and does the logging and reporting itself once
    // abort() returns.
    if (reply->property(kLibraryTimedOutProperty).toBool())
        return;
    if (reply->property(kLibraryNumberProperty).toInt() != latest.number) {
        qCInfo(lcResources) << "A reply of the resource server to a request that a newer one replaced was dropped:"
                            << reply->url().toString();
        return;
    }
    if (reply->error() != QNetworkReply::NoError || reply->property(kLibraryAbortProperty).isValid()) {
        qCWarning(lcResources).noquote() << "network request error:" << reply->error() << libraryFailureOf(reply)
                                         << reply->url().toString();
        // A catalogue error may be the first failure, which is not shown; a file list's always is.
        reportFailure(kind == CatalogueKind);
        return;
    }
    // The body is read in one go at the end. A body that cannot be parsed gives empty lists, and
    // the signal is still emitted with true.
    const QByteArray body = reply->readAll();
    if (kind == CatalogueKind) {
        const Library::Catalogue catalogue = Library::readCatalogue(body);
        emit on_JsonInfo_signal(true, catalogue.subjects, catalogue.children);
    } else {
        emit on_sourcesInfo_signal(true, Library::readResourceRows(body));
    }
}

void KtJsonAnalysis::timedOut(QNetworkReply* reply)
{
    // A finished reply lives on until its deferred deletion, so the timer can still fire for it.
    if (reply->isFinished())
        return;
    const Kind kind = Kind(reply->property(kLibraryKindProperty).toInt());
    const bool replaced = reply->property(kLibraryNumberProperty).toInt() != m_latest[kind].number;
    // Both marks must be set before abort(), which runs on_httpReplyFinish_slot inside the call.
    // That slot sees the mark and leaves; the reply stays usable below because it is only
    // scheduled for deletion.
    reply->setProperty(kLibraryTimedOutProperty, true);
    reply->setProperty(kLibraryAbortProperty, QStringLiteral("no answer within %1 ms").arg(kRequestTimeoutMs));
    // Its connection is free for the next request as soon as it is aborted.
    reply->abort();
    if (replaced) {
        qCInfo(lcResources) << "A request to the resource server that a newer one replaced was aborted after"
                            << kRequestTimeoutMs << "ms:" << reply->url().toString();
        return;
    }
    qCWarning(lcResources) << "The resource server did not answer a"
                           << (kind == CatalogueKind ? "catalogue" : "file-list") << "request within"
                           << kRequestTimeoutMs << "ms; it was aborted.";
    reportFailure(true);
}

// Only a call with quietOnce true can use up the quiet failure. A file-list error that comes first
// is shown and leaves m_quietOnce set, so a catalogue error after it is still only logged.
void KtJsonAnalysis::reportFailure(bool quietOnce)
{
    if (quietOnce && m_quietOnce) {
        m_quietOnce = false;
        return;
    }
    showNetworkError();
}

void KtJsonAnalysis::showNetworkError()
{
    KtQuestion::ask(tr("网络资源请求错误..."), KtMsgBox::OkOnly, tr("Tips"));
}

// After false no signal follows. After true one follows unless dropQueuedThumbnails removes the
// entry first, and it can arrive before this method returns, when the file cannot be opened.
bool KtJsonAnalysis::downloadThumbnail(const QString& path, const QString& fileName, int listNumber)
{
    const QUrl address = Library::serverAddress(m_origin, path);
    if (m_thumbnailFolder.isEmpty())
        return false;
    if (!address.isValid()) {
        // Without an origin the constructor has already logged the reason, so it is not repeated
        // for each picture.
        if (!m_origin.isEmpty())
            qCInfo(lcResources).noquote()
                << QStringLiteral("The thumbnail '%1' is not a path on the resource server; it was not fetched.")
                       .arg(path);
        return false;
    }
    // The name is appended directly to the folder path, so a separator or a dot name would point
    // away from a file in that folder.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String(".")
        || fileName == QLatin1String("..")) {
        qCWarning(lcResources).noquote()
            << QStringLiteral("A thumbnail may not be saved as '%1'; it was not fetched.").arg(fileName);
        return false;
    }
    auto fetch = std::make_unique<Thumbnail>();
    fetch->address = address;
    fetch->fileName = fileName;
    fetch->listNumber = listNumber;
    m_waitingThumbnails.push_back(std::move(fetch));
    startThumbnails();
    return true;
}

void KtJsonAnalysis::dropQueuedThumbnails()
{
    // No on_thumbnail_signal is emitted for the entries removed here, so a caller must not wait
    // for them.
    m_waitingThumbnails.clear();
}

void KtJsonAnalysis::startThumbnails()
{
    // With six fetches queued, four start and two wait; each end calls this again and fills the
    // free place. Both sizes are checked anew on each pass, since a slot called by the emit below
    // may queue more.
    while (int(m_runningThumbnails.size()) < kParallelThumbnails && !m_waitingThumbnails.empty()) {
        std::unique_ptr<Thumbnail> fetch = std::move(m_waitingThumbnails.front());
        m_waitingThumbnails.pop_front();
        // Written beside its place and put there only whole: a cached thumbnail is always complete.
        fetch->file = std::make_unique<QSaveFile>(m_thumbnailFolder + fetch->fileName);
        if (!fetch->file->open(QIODevice::WriteOnly)) {
            qCWarning(lcResources) << "The thumbnail" << fetch->file->fileName()
                                   << "cannot be written:" << fetch->file->errorString();
            emit on_thumbnail_signal(fetch->listNumber, fetch->fileName, false);
            continue;
        }
        m_thumbnailRequest.setUrl(fetch->address);
        QNetworkReply* reply = m_thumbnailManager->get(m_thumbnailRequest);
        fetch->reply = reply;
        // The plain pointer stays valid after the move, because only the unique_ptr moves. It may
        // be used until thumbnailEnded takes the entry off the list.
        Thumbnail* running = fetch.get();
        m_runningThumbnails.push_back(std::move(fetch));
        connect(reply, &QNetworkReply::readyRead, this, [this, running] { thumbnailData(*running); });
        connect(reply, &QNetworkReply::finished, this, [this, reply] { thumbnailEnded(reply); });
        // The limit covers the whole fetch, as arriving data does not restart the timer. With
        // reply as context, the timer does nothing once the reply is deleted.
        QTimer::singleShot(kThumbnailTimeoutMs, reply, [reply] {
            reply->setProperty(kLibraryAbortProperty,
                               QStringLiteral("no answer within %1 ms").arg(kThumbnailTimeoutMs));
            reply->abort();
        });
    }
}

void KtJsonAnalysis::thumbnailData(Thumbnail& fetch)
{
    if (!fetch.failure.isEmpty())
        return;
    const QByteArray data = fetch.reply->readAll();
    fetch.bytes += data.size();
    // The sum over all chunks counts, and a picture of exactly the limit is still accepted.
    if (fetch.bytes > Library::kMaxThumbnailBytes)
        fetch.failure = QStringLiteral("it is larger than %1 bytes").arg(Library::kMaxThumbnailBytes);
    else if (fetch.file->write(data) != data.size())
        fetch.failure = fetch.file->errorString();
    // For a running fetch, abort() calls thumbnailEnded, which destroys the Thumbnail, so fetch
    // must not be touched after this call.
    if (!fetch.failure.isEmpty())
        fetch.reply->abort();
}

void KtJsonAnalysis::thumbnailEnded(QNetworkReply* reply)
{
    const auto found = std::find_if(m_runningThumbnails.begin(), m_runningThumbnails.end(),
                                    [reply](const std::unique_ptr<Thumbnail>& fetch) { return fetch->reply == reply; });
    if (found == m_runningThumbnails.end())
        return;
    // Taken off the list before anything else, so that a repeated finished signal finds no entry
    // and the place is free for startThumbnails. The local pointer keeps the object alive until
    // the end of this method.
    const std::unique_ptr<Thumbnail> fetch = std::move(*found);
    m_runningThumbnails.erase(found);
    reply->deleteLater();
    // Picks up data that no readyRead has delivered yet; it must be written before the commit
    // below.
    if (fetch->failure.isEmpty() && reply->error() == QNetworkReply::NoError)
        thumbnailData(*fetch);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The first reason found wins. The fetch's own comes first, because the abort it caused also
    // leaves an error on the reply.
    QString failure = fetch->failure;
    if (failure.isEmpty()
        && (reply->error() != QNetworkReply::NoError || reply->property(kLibraryAbortProperty).isValid()))
        failure = libraryFailureOf(reply);
    // Redirects are not followed, so a 3xx answer can end without a network error; this check
    // keeps its body out of the cache.
    if (failure.isEmpty() && status != 200)
        failure = QStringLiteral("the server answered with status %1").arg(status);
    // commit() puts the temporary file in its final place, and is reached only when all earlier
    // checks have passed.
    if (failure.isEmpty() && !fetch->file->commit())
        failure = fetch->file->errorString();
    if (!failure.isEmpty()) {
        fetch->file->cancelWriting();
        qCInfo(lcResources).noquote()
            << QStringLiteral("The thumbnail %1 was not kept: %2.").arg(fetch->address.toString(), failure);
    }
    emit on_thumbnail_signal(fetch->listNumber, fetch->fileName, failure.isEmpty());
    startThumbnails();
}
