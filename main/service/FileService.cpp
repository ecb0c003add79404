/*
 * Makes the working folder of the open document and passes each change of it on as a signal to a
 * worker on a thread of its own. The request methods, signals and connections are generated from
 * the same request tables, so they stay in step. A change goes through request, which marks the
 * document modified and emits; the signal is then queued to its writer. initialize has to run
 * before requests reach a worker, and flush is the barrier that makes the files on disk current
 * before they are read, deleted or the threads stopped.
 */
#include "service/FileService.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "document/KtDocumentPaths.h"
#include "document/KtFolderTree.h"
#include "document/KtReadSlideFile.h"
#include "document/KtReadSlideRelationFile.h"
#include "document/KtSaveBoardFile.h"
#include "document/KtSaveSlideFile.h"
#include "document/KtSaveSlideRelationFile.h"
#include "platform/Folders.h"
#include "platform/KtCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QUuid>

using namespace KtDocument;

namespace {

// The form of a path that the set of inserted media holds.
QString mediaKey(const QString& path)
{
    // Different spellings of one path, such as "a/../b.mp3" and "b.mp3", must give the same key.
    // Links are not resolved.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

FileService::FileService(QObject* parent)
    : IManager(parent)
{
}

FileService::~FileService()
{
    stopWorkers();
}

void FileService::present(const QString& text) const
{
    if (m_presenter)
        m_presenter(tr("Info"), text);
    else
        QMessageBox::information(nullptr, tr("Info"), text, QMessageBox::Ok);
}

// ---------------------------------------------------------------------------------------------
// Folders

QString FileService::initCacheFolder()
{
    m_strCachePath = Platform::cacheLocation() + QLatin1Char('/') + QLatin1String(kCacheFolder);
    // The lessons' working copies and everything imported pass through it: the user's alone.
    const Status made = Platform::makePrivateFolder(m_strCachePath);
    if (made)
        return m_strCachePath;
    // An error with the folder present is only logged, and the folder is used as it is. The user
    // is told only when there is no folder at all.
    if (QFileInfo(m_strCachePath).isDir()) {
        qCWarning(lcDocument).noquote() << made.error();
        return m_strCachePath;
    }
    qCWarning(lcDocument).noquote() << "Could not create the cache folder" << m_strCachePath << made.error();
    present(tr("Create Folder Failed."));
    return QString();
}

void FileService::initTempFolder(const QString& cache)
{
    // Without a cache folder the path would be "/Temp" at the root of the file system.
    m_strTempPath.clear();
    if (cache.isEmpty())
        return;
    const QString temp = cache + QLatin1Char('/') + QLatin1String(kTempFolder);
    // mkdir reports failure for a folder that exists already, hence the test before it. If both
    // fail, the temp path stays empty.
    if (QFileInfo(temp).isDir() || QDir(cache).mkdir(QLatin1String(kTempFolder)))
        m_strTempPath = temp;
}

Status FileService::createWorkingFolder(const QString& cache)
{
    // A fresh id gives each run a folder of its own; mkdir would refuse an existing one.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (cache.isEmpty() || !QDir(cache).mkdir(uuid)) {
        return Status::fail(tr("Could not create the working folder '%1'. Changes to the document cannot be kept.")
                                .arg(m_strCachePath + QLatin1Char('/') + uuid));
    }
    // The paths are set one by one as their folders come into being. If the slides folder fails,
    // the working and board paths are set while the slides and marker paths stay empty.
    m_strWorkingPath = cache + QLatin1Char('/') + uuid;
    m_strBoardFilePath = m_strWorkingPath + QLatin1Char('/') + QLatin1String(kBoardFile);
    if (!QDir(m_strWorkingPath).mkdir(QLatin1String(kSlidesFolder))) {
        return Status::fail(tr("Could not create the folder '%1'. Changes to the document cannot be kept.")
                                .arg(m_strWorkingPath + QLatin1Char('/') + QLatin1String(kSlidesFolder)));
    }
    m_strSlidesPath = m_strWorkingPath + QLatin1Char('/') + QLatin1String(kSlidesFolder);
    m_strMarkerPath = m_strWorkingPath + QLatin1Char('/') + QLatin1String(kMarkerFile);
    QFile marker(m_strMarkerPath);
    // A missing marker does not stop the document from being kept, so the status is still ok.
    if (!marker.open(QIODevice::WriteOnly))
        qCWarning(lcDocument) << "Could not create the marker" << m_strMarkerPath << marker.errorString();
    return Status::ok();
}

void FileService::initialize()
{
    KT_CHECK(!m_bInitialized, return);
    m_bInitialized = true;
    const QString cache = initCacheFolder();   // tells the user when it fails
    // Called with an empty cache too, so that m_folderStatus then holds the reason with which
    // later requests are refused.
    m_folderStatus = createWorkingFolder(cache);
    initTempFolder(cache);
    if (!m_folderStatus) {
        qCWarning(lcDocument).noquote() << m_folderStatus.error();
        // With an empty cache initCacheFolder has already shown its message; a second one is
        // avoided.
        if (!cache.isEmpty())
            present(m_folderStatus.error());
        return;
    }
    startWorkers();
}

namespace {

template <typename Worker>
Worker* startOnThread(std::unique_ptr<QThread>& thread, Worker* worker, const char* name)
{
    // The worker must have no parent, or moveToThread refuses it. Nothing else deletes the worker:
    // the finished signal triggers deleteLater, which Qt still carries out for objects of the
    // ending thread.
    thread = std::make_unique<QThread>();
    thread->setObjectName(QLatin1String(name));
    worker->moveToThread(thread.get());
    QObject::connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
    thread->start();
    return worker;
}

} // namespace

void FileService::startWorkers()
{
    // Each request's signal to its writer's slot of the same parameters (overloads included).
#define KT_CONNECT_REQUEST(counts, method, signal, slot, parameters, arguments)                              \
    connect(this, static_cast<void (FileService::*) parameters>(&FileService::signal), writer,               \
            static_cast<void (Writer::*) parameters>(&Writer::slot));
    {
        using Writer = KtSaveBoardFile;
        // The connecting macro uses the names Writer and writer of the block around it, so each
        // block must define both. The connections are made before the writer changes threads; that
        // is fine, because Qt picks direct or queued delivery at each emit, and by then the writer
        // lives on its own thread.
        auto* writer = new Writer(m_strBoardFilePath);
        KT_BOARD_FILE_REQUESTS(KT_CONNECT_REQUEST)
        m_pSaveBoardFile = startOnThread(m_boardThread, writer, "Board writer");
    }
    {
        using Writer = KtSaveSlideFile;
        auto* writer = new Writer(m_strSlidesPath);
        // A fast writer's strokes queue up behind a large page's write; they go into the next one.
        writer->setWriteMode(KtSaveSlideFile::WriteMode::WhenQueueDrains);
        KT_SLIDE_FILE_REQUESTS(KT_CONNECT_REQUEST)
        m_pSaveSlideFile = startOnThread(m_slideThread, writer, "Slide writer");
    }
    {
        using Writer = KtSaveSlideRelationFile;
        auto* writer = new Writer(m_strSlidesPath);
        connect(this, &FileService::signal_emptySlideFilesCreate, writer, &KtSaveSlideRelationFile::onCreateFile);
        KT_RELATION_FILE_REQUESTS(KT_CONNECT_REQUEST)
        m_pSaveSlideRelationFile = startOnThread(m_relationThread, writer, "Relation writer");
    }
#undef KT_CONNECT_REQUEST

    // The reader's results travel with its signal, so that each signal_readFinished hands on the
    // results of its own read even when a second read has begun meanwhile.
    auto* reader = new KtReadSlideFile(m_strSlidesPath);
    connect(this, &FileService::signal_readSlideContent, reader, &KtReadSlideFile::onReadFileCount);
    connect(reader, &KtReadSlideFile::contentRead, this, &FileService::onContentRead);
    m_pReadSlideFile = startOnThread(m_readerThread, reader, "Slide reader");
}

void FileService::stopWorkers()
{
    // quit ends an event loop without working off the requests still queued in it, so they have to
    // be finished first.
    flush();
    // Threads that were never started are skipped, as after a failed initialize. A QThread must
    // not be destroyed while it runs, so each is waited for before its reset.
    for (std::unique_ptr<QThread>* thread : {&m_boardThread, &m_slideThread, &m_relationThread, &m_readerThread}) {
        if (!*thread)
            continue;
        (*thread)->quit();
        (*thread)->wait();
        thread->reset();
    }
    // The workers were deleted along with their threads. With null pointers a later flush returns
    // at once instead of calling into them.
    m_pSaveBoardFile = nullptr;
    m_pSaveSlideFile = nullptr;
    m_pSaveSlideRelationFile = nullptr;
    m_pReadSlideFile = nullptr;
}

void FileService::flush()
{
    // Queued after every request made so far, so it runs once they are applied; the slide writer
    // then writes the pages it holds changed.
    const auto waitFor = [](QObject* writer, auto call) {
        if (!writer)
            return;
        // A blocking call to the caller's own thread would wait for itself forever.
        KT_CHECK(writer->thread() != QThread::currentThread(), return);
        QMetaObject::invokeMethod(writer, call, Qt::BlockingQueuedConnection);
    };
    // An empty call is enough here: it only has to get its turn in the writer's queue. The reader
    // is not waited for.
    waitFor(m_pSaveBoardFile, [] {});
    waitFor(m_pSaveSlideFile, [slide = m_pSaveSlideFile] { slide->writeChangedPages(); });
    waitFor(m_pSaveSlideRelationFile, [] {});
}

// ---------------------------------------------------------------------------------------------
// Change requests

void FileService::markModified()
{
    m_bModified = true;
    if (m_strMarkerPath.isEmpty())
        return;
    // If the marker cannot be removed, its path is kept and the next change tries again.
    if (QFile::exists(m_strMarkerPath) && !QFile::remove(m_strMarkerPath)) {
        qCWarning(lcDocument) << "Could not remove the marker" << m_strMarkerPath;
        return;
    }
    // Nothing makes the marker again for this folder: every later change would only ask the
    // disk again (an eraser stroke across the page asks it for each stroke it takes off).
    m_strMarkerPath.clear();
}

// Wraps every change request: marks the document at the moment counts names and runs emitRequest
// in between. While the first page is being built, First and After mark nothing and only
// AfterAlways does. The marking does not depend on the emit: a request refused for want of a
// working folder still sets the modified flag.
template <typename Emit>
void FileService::request(Counts counts, const char* name, Emit emitRequest)
{
    if (counts == Counts::First && !m_bInitializing)
        markModified();
    // Before initialize a request reaches no worker; after a failed one it is refused.
    if (m_bInitialized && !m_folderStatus)
        qCWarning(lcDocument).noquote() << "Change" << name << "not written:" << m_folderStatus.error();
    else
        emitRequest();
    if ((counts == Counts::After && !m_bInitializing) || counts == Counts::AfterAlways)
        markModified();
}

// The arguments come from the table as a list in parentheses, so "signal arguments" expands to a
// call. The lambda may capture the parameters by reference because request runs it before it
// returns.
#define KT_DEFINE_REQUEST(counts, method, signal, slot, parameters, arguments) \
    void FileService::method parameters { request(Counts::counts, #method, [&] { emit signal arguments; }); }
KT_BOARD_FILE_REQUESTS(KT_DEFINE_REQUEST)
KT_SLIDE_FILE_REQUESTS(KT_DEFINE_REQUEST)
#undef KT_DEFINE_REQUEST

// A relation request first notes the media it names.
#define KT_DEFINE_RELATION_REQUEST(counts, method, signal, slot, parameters, arguments)                      \
    void FileService::method parameters                                                                    \
    {                                                                                                      \
        noteRelation arguments;                                                                            \
        request(Counts::counts, #method, [&] { emit signal arguments; });                                 \
    }
KT_RELATION_FILE_REQUESTS(KT_DEFINE_RELATION_REQUEST)
#undef KT_DEFINE_RELATION_REQUEST

void FileService::noteRelation(const QString&, QString& path, const QString& id)
{
    // The key is taken from the path as given, before it is replaced by the copy, so
    // isInsertedMedia answers for the teacher's own file. The new value of path is what the
    // request then emits.
    m_insertedMedia.insert(mediaKey(path));
    path = keepInWorkingFolder(path, id);
}

void FileService::noteRelation(const QString&, QStringList& paths, const QStringList& ids)
{
    // Each path belongs to the id at the same index. The media are noted even when the lengths
    // differ; only the copying is left out.
    for (int i = 0; i < paths.size(); ++i) {
        m_insertedMedia.insert(mediaKey(paths[i]));
        // Lists of different length change nothing in the relation file; nothing is copied then.
        if (paths.size() == ids.size())
            paths[i] = keepInWorkingFolder(paths[i], ids[i]);
    }
}

QString FileService::keepInWorkingFolder(const QString& path, const QString& id) const
{
    const QFileInfo source(path);
    // Before initialize there is no working folder to copy into, and a file already inside it must
    // not be copied onto itself or a second time.
    if (!m_bInitialized || !m_folderStatus || path.isEmpty() || !source.exists()
        || isInside(path, m_strWorkingPath))
        return path;
    const Result<QString> target = KtDocumentPaths::resourceFile(
        m_strWorkingPath + QLatin1Char('/') + QLatin1String(kResourcesFolder), id);
    if (!target) {
        qCWarning(lcDocument).noquote() << "Not kept in the working folder:" << path << target.error();
        return path;
    }
    // An existing copy is never overwritten. Files are compared by size alone: with 2048 bytes on
    // both sides the copy is used, with a source of 4096 bytes the original path is returned. Two
    // folders match without a look at their contents.
    const QFileInfo kept(target.value());
    // The same resource placed again (a redo, a copy of the element): its copy is there.
    if (kept.exists())
        return kept.isDir() == source.isDir() && (source.isDir() || kept.size() == source.size()) ? target.value() : path;
    // mkpath makes the resources folder on first use, since createWorkingFolder makes only the
    // slides folder.
    const bool copied = QDir().mkpath(kept.path())
                        && (source.isDir() ? copyDirectory(source.absoluteFilePath(), target.value())
                                           : QFile::copy(source.absoluteFilePath(), target.value()));
    if (!copied) {
        qCWarning(lcDocument).noquote() << "Could not copy" << path << "into the working folder as" << target.value()
                                        << "; the page names the file where it is.";
        return path;
    }
    // QFile::copy takes over the source's permissions, so a file from a read-only medium would
    // leave a copy that cannot be changed or, on some systems, deleted.
    if (!source.isDir())
        QFile::setPermissions(target.value(), QFileDevice::ReadUser | QFileDevice::WriteUser);
    return target.value();
}

bool FileService::isInside(const QString& path, const QString& folder)
{
    // canonicalFilePath is empty for a path that does not exist, so such a path is never inside.
    // The slash added to root keeps "/work2/a.png" from counting as inside "/work"; the folder
    // itself does not count either.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !canonical.isEmpty() && !root.isEmpty() && canonical.startsWith(root + QLatin1Char('/'));
}

bool FileService::isInsertedMedia(const QString& path) const
{
    return m_insertedMedia.contains(mediaKey(path));
}

void FileService::readSlideContent(QString strSlideID, QString strNewID)
{
    // A pasted page is built from its source's files: they must hold every change made so far.
    flush();
    // Reading is no change, hence Never. After a failed initialize the request is refused and no
    // signal_readFinished follows.
    request(Counts::Never, "readSlideContent", [&] { emit signal_readSlideContent(strSlideID, strNewID); });
}

// ---------------------------------------------------------------------------------------------
// Reading back

void FileService::onContentRead(QString strSlideID, QString strNewID, KtSlideContent content)
{
    // Runs on the GUI thread, as the reader's signal is queued across. The content must be stored
    // before the emit, because the slots fetch it through the getters; the next read replaces it.
    m_readContent = std::move(content);
    emit signal_readFinished(strSlideID, strNewID);
}

void FileService::getBackground(QString& strType, QString& strValue) const
{
    if (!m_bInitialized)
        return;
    strType = m_readContent.fillType;
    strValue = m_readContent.fillValue;
}

void FileService::getElements(QStringList& lsElements, QStringList& lsTags) const
{
    if (!m_bInitialized)
        return;
    lsElements = m_readContent.elements;
    lsTags = m_readContent.tags;
}

QRectF FileService::getBackgroundRect() const
{
    if (m_bInitialized)
        return m_readContent.backgroundRect;
    // A process with only a QCoreApplication has no screens to ask; the rectangle is then empty.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? QRectF(screen->geometry()) : QRectF();
}

void FileService::getRelations(QString strSlideID, QMap<QString, QString>& mapRelations) const
{
    // Cleared first, so a slide id that gives no valid path leaves an empty map and not the
    // caller's old entries.
    mapRelations.clear();
    const Result<QString> path = KtDocumentPaths::slideFile(m_strSlidesPath, strSlideID, QLatin1String(kRelationSuffix));
    if (!path)
        return;
    // This reader works on the calling thread, outside the queues, and does not wait for the
    // relation writer. A caller that needs changes just requested has to call flush first.
    KtReadSlideRelationFile reader;
    reader.onReadRelation(path.value());
    mapRelations = reader.getRelations();
}

// ---------------------------------------------------------------------------------------------
// Folder trees

bool FileService::deleteDirectory(const QString& path, bool removeRoot)
{
    return KtFolderTree::deleteDirectory(path, removeRoot);
}

bool FileService::deleteWorkingFolder()
{
    // Writes still queued would otherwise meet a folder that is half deleted or gone. The threads
    // keep running and the paths stay set afterwards, so no further changes should be requested.
    // If no folder was ever made, the path is empty and the result is false.
    flush();
    return deleteDirectory(m_strWorkingPath, true);
}

bool FileService::copyDirectory(const QString& from, const QString& to)
{
    return KtFolderTree::copyDirectory(from, to);
}
