/*
 * Fetches one library file over HTTP into a QSaveFile and commits it only if nothing failed. The
 * constructor works out address and path and moves the object to its own thread; start() queues
 * begin() there, which opens the file and sends the request. Arriving data is written chunk by
 * chunk, and each outcome, early failures included, ends in on_downloadFinished_slot(). That slot
 * cleans up, reports, moves the object back and ends the thread, which leads to its deletion.
 */
#include "ktpageresourcewidget/KtNetworkDownload.h"

#include "ktjsonanalysis/KtLibraryProtocol.h"
#include "ktjsonanalysis/ResourcesLog.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace Library = KtLibraryProtocol;

KtNetworkDownload::KtNetworkDownload(const QStringList& row)
    : m_row(row)
{
    const QString origin = Library::serverOrigin();
    // Id and format come from the row and go into the address and the file path. If one is
    // refused, the address stays empty and begin() reports the failure.
    if (!origin.isEmpty() && Library::isSafeName(row.value(Library::ResId))
        && Library::isSafeName(row.value(Library::Format))) {
        m_address = QUrl(origin + QLatin1String(Library::kDownloadRequest) + row.value(Library::ResId),
                         QUrl::TolerantMode);
        m_path = Library::cachedDownload(row);
    }
    // Queued: the thread says it has finished from its own side; by then the object is back on
    // the GUI thread.
    connect(&m_thread, &QThread::finished, this, &QObject::deleteLater);
    m_thread.start(QThread::InheritPriority);
    moveToThread(&m_thread);
}

KtNetworkDownload::~KtNetworkDownload()
{
    // Must not run on m_thread itself, where wait() could not see the thread end.
    m_thread.quit();
    m_thread.wait();
}

void KtNetworkDownload::start()
{
    // Queued, so that file, manager and reply are created on the object's thread and belong to it.
    QMetaObject::invokeMethod(this, &KtNetworkDownload::begin, Qt::QueuedConnection);
}

void KtNetworkDownload::begin()
{
    if (!m_address.isValid()) {
        fail(QStringLiteral("no resource server is set, or the file's id or format cannot name a file"));
        on_downloadFinished_slot();
        return;
    }
    m_file = new QSaveFile(m_path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        fail(m_file->errorString());
        on_downloadFinished_slot();
        return;
    }
    m_manager = new QNetworkAccessManager;
    QNetworkRequest request(m_address);
    // A redirect is not followed: its 3xx status fails the test for 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kStallTimeoutMs);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &KtNetworkDownload::on_downloadFinished_slot);
    connect(m_reply, &QNetworkReply::readyRead, this, &KtNetworkDownload::on_downloadReadyRead_slot);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &KtNetworkDownload::on_updateProgress_slot);
}

void KtNetworkDownload::fail(const QString& why)
{
    // The first reason wins; the cancel error that follows an abort() does not replace it.
    if (m_failure.isEmpty())
        m_failure = why;
}

void KtNetworkDownload::on_downloadReadyRead_slot()
{
    if (!m_file || !m_reply || !m_failure.isEmpty() || !m_reply->isOpen())
        return;
    // Without a length header this is 0, and only the bytes counted in m_written can pass the
    // limit.
    const qint64 promised = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const QByteArray data = m_reply->readAll();
    m_written += data.size();
    if (promised > Library::kMaxDownloadBytes || m_written > Library::kMaxDownloadBytes)
        fail(QStringLiteral("the file is larger than %1 bytes").arg(Library::kMaxDownloadBytes));
    else if (m_file->write(data) != data.size())
        fail(m_file->errorString());
    if (!m_failure.isEmpty())
        m_reply->abort();
}

void KtNetworkDownload::on_updateProgress_slot(qint64 received, qint64 total)
{
    emit on_updateProgress_signal(received, total);
}

void KtNetworkDownload::on_downloadFinished_slot()
{
    if (m_reply) {
        // Takes what is still buffered before the outcome is judged; a write error here still
        // prevents the commit.
        on_downloadReadyRead_slot();
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_reply->error() != QNetworkReply::NoError)
            fail(QStringLiteral("%1 (%2)").arg(m_reply->errorString()).arg(int(m_reply->error())));
        else if (status != 200)
            fail(QStringLiteral("the server answered with status %1").arg(status));
        m_reply->disconnect(this);
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_file) {
        if (m_failure.isEmpty() && !m_file->commit())
            fail(m_file->errorString());
        // Uncommitted, its temporary file goes with it.
        delete m_file;
        m_file = nullptr;
    }
    if (m_manager) {
        m_manager->deleteLater();
        m_manager = nullptr;
    }
    if (m_failure.isEmpty())
        qCInfo(lcResources).noquote()
            << QStringLiteral("Downloaded '%1' into %2.").arg(m_row.value(Library::Name), m_path);
    else
        qCWarning(lcResources).noquote() << QStringLiteral("The download of '%1' from %2 failed: %3. Nothing was kept.")
                                                .arg(m_row.value(Library::Name), m_address.toString(), m_failure);
    emit on_downloadFinished_signal();
    // Back to the GUI thread, where it is deleted once its thread has ended; the reply and the
    // manager are deleted on this thread as it ends.
    moveToThread(QCoreApplication::instance()->thread());
    m_thread.quit();
}
