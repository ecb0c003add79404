#include "service/FileService.h"

#include "document/KtDocumentConstants.h"
#include "document/KtDocumentLog.h"
#include "document/KtDocumentPaths.h"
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
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isRefusedPath(const QString& path)
{
    return path.isEmpty() || path == QLatin1String(".") || path == QLatin1String("..");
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
    m_strCachePath = Platform::dataLocation() + QLatin1Char('/') + QLatin1String(kCacheFolder);
    if (QFileInfo(m_strCachePath).isDir())
        return m_strCachePath;
    if (QDir().mkpath(m_strCachePath))
        return m_strCachePath;
    qCWarning(lcDocument) << "Could not create the cache folder" << m_strCachePath;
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
    if (QFileInfo(temp).isDir() || QDir(cache).mkdir(QLatin1String(kTempFolder)))
        m_strTempPath = temp;
}

Status FileService::createWorkingFolder(const QString& cache)
{
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (cache.isEmpty() || !QDir(cache).mkdir(uuid)) {
        return Status::fail(tr("Could not create the working folder '%1'. Changes to the document cannot be kept.")
                                .arg(m_strCachePath + QLatin1Char('/') + uuid));
    }
    m_strWorkingPath = cache + QLatin1Char('/') + uuid;
    m_strBoardFilePath = m_strWorkingPath + QLatin1Char('/') + QLatin1String(kBoardFile);
    if (!QDir(m_strWorkingPath).mkdir(QLatin1String(kSlidesFolder))) {
        return Status::fail(tr("Could not create the folder '%1'. Changes to the document cannot be kept.")
                                .arg(m_strWorkingPath + QLatin1Char('/') + QLatin1String(kSlidesFolder)));
    }
    m_strSlidesPath = m_strWorkingPath + QLatin1Char('/') + QLatin1String(kSlidesFolder);
    m_strMarkerPath = m_strWorkingPath + QLatin1Char('/') + QLatin1String(kMarkerFile);
    QFile marker(m_strMarkerPath);
    if (!marker.open(QIODevice::WriteOnly))
        qCWarning(lcDocument) << "Could not create the marker" << m_strMarkerPath << marker.errorString();
    return Status::ok();
}

void FileService::initialize()
{
    KT_CHECK(!m_bInitialized, return);
    m_bInitialized = true;
    const QString cache = initCacheFolder();   // tells the user when it fails
    m_folderStatus = createWorkingFolder(cache);
    initTempFolder(cache);
    if (!m_folderStatus) {
        qCWarning(lcDocument).noquote() << m_folderStatus.error();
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
    auto* board = new KtSaveBoardFile(m_strBoardFilePath);
    connect(this, &FileService::signal_createFile, board, &KtSaveBoardFile::onCreateFile);
    connect(this, &FileService::signal_addPage, board, &KtSaveBoardFile::onAddPage);
    connect(this, &FileService::signal_firstAddGroup, board, &KtSaveBoardFile::onFirstAddGroup);
    connect(this, &FileService::signal_cancelGrouped, board, &KtSaveBoardFile::onCancelGrouped);
    connect(this, QOverload<QString, QString, int>::of(&FileService::signal_addGroup), board,
            QOverload<QString, QString, int>::of(&KtSaveBoardFile::onAddGroup));
    connect(this, QOverload<QString, int, QString, QString, QString>::of(&FileService::signal_addGroup), board,
            QOverload<QString, int, QString, QString, QString>::of(&KtSaveBoardFile::onAddGroup));
    connect(this, &FileService::signal_deletePage, board, &KtSaveBoardFile::onDeletePage);
    connect(this, &FileService::signal_deleteMultiplePages, board, &KtSaveBoardFile::onDeleteMultiplePages);
    connect(this, QOverload<QString, QString>::of(&FileService::signal_deleteGroup), board,
            QOverload<QString, QString>::of(&KtSaveBoardFile::onDeleteGroup));
    connect(this, QOverload<QString, QString, QString, bool>::of(&FileService::signal_deleteGroup), board,
            QOverload<QString, QString, QString, bool>::of(&KtSaveBoardFile::onDeleteGroup));
    connect(this, &FileService::signal_deleteMultipleGroups, board, &KtSaveBoardFile::onDeleteMultipleGroups);
    connect(this, &FileService::signal_changePageSequence, board, &KtSaveBoardFile::onChangePageSequence);
    connect(this, &FileService::signal_changeGroupSequence, board, &KtSaveBoardFile::onChangeGroupSequence);
    connect(this, &FileService::signal_changeGroupName, board, &KtSaveBoardFile::onChangeGroupName);
    connect(this, &FileService::signal_changePageNote, board, &KtSaveBoardFile::onChangePageNote);
    m_pSaveBoardFile = startOnThread(m_boardThread, board, "Board writer");

    auto* slide = new KtSaveSlideFile(m_strSlidesPath);
    // A fast writer's strokes queue up behind a large page's write; they go into the next one.
    slide->setWriteMode(KtSaveSlideFile::WriteMode::WhenQueueDrains);
    connect(this, &FileService::signal_emptySlideFilesCreate, slide, &KtSaveSlideFile::onCreateFile);
    connect(this, &FileService::signal_changeBackgroundType, slide, &KtSaveSlideFile::onChangeBackgroundType);
    connect(this, &FileService::signal_addElement, slide, &KtSaveSlideFile::onAddElement);
    connect(this, &FileService::signal_addMultipleElements, slide, &KtSaveSlideFile::onAddMultipleElement);
    connect(this, &FileService::signal_changeElement, slide, &KtSaveSlideFile::onChangeElement);
    connect(this, &FileService::signal_deleteElement, slide, &KtSaveSlideFile::onDeleteElement);
    connect(this, &FileService::signal_deleteMultipleElements, slide, &KtSaveSlideFile::onDeleteMultipleElements);
    connect(this, &FileService::signal_addGroupElement, slide, &KtSaveSlideFile::onAddGroupElement);
    connect(this, &FileService::signal_addUnGroupElements, slide, &KtSaveSlideFile::onAddUnGroupElements);
    connect(this, &FileService::signal_changeGroupElemt, slide, &KtSaveSlideFile::onChangeGroupElements);
    connect(this, &FileService::signal_changeBackgroundRect, slide, &KtSaveSlideFile::onChangeBackgroundRect);
    m_pSaveSlideFile = startOnThread(m_slideThread, slide, "Slide writer");

    auto* relation = new KtSaveSlideRelationFile(m_strSlidesPath);
    connect(this, &FileService::signal_emptySlideFilesCreate, relation, &KtSaveSlideRelationFile::onCreateFile);
    connect(this, &FileService::signal_addRelation, relation, &KtSaveSlideRelationFile::onAddRelation);
    connect(this, &FileService::signal_addMultipleRelations, relation, &KtSaveSlideRelationFile::onAddMultipleRelation);
    connect(this, &FileService::signal_deleteMultipleRelations, relation,
            &KtSaveSlideRelationFile::onDeleteMultipleRelation);
    m_pSaveSlideRelationFile = startOnThread(m_relationThread, relation, "Relation writer");

    // The reader's results travel with its signal, so that each signal_readFinished hands on the
    // results of its own read even when a second read has begun meanwhile.
    auto* reader = new KtReadSlideFile(m_strSlidesPath);
    connect(this, &FileService::signal_readSlideContent, reader, &KtReadSlideFile::onReadFileCount);
    connect(reader, &KtReadSlideFile::contentRead, this, &FileService::onContentRead);
    m_pReadSlideFile = startOnThread(m_readerThread, reader, "Slide reader");
}

void FileService::stopWorkers()
{
    flush();
    for (std::unique_ptr<QThread>* thread : {&m_boardThread, &m_slideThread, &m_relationThread, &m_readerThread}) {
        if (!*thread)
            continue;
        (*thread)->quit();
        (*thread)->wait();
        thread->reset();
    }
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
        KT_CHECK(writer->thread() != QThread::currentThread(), return);
        QMetaObject::invokeMethod(writer, call, Qt::BlockingQueuedConnection);
    };
    waitFor(m_pSaveBoardFile, [] {});
    waitFor(m_pSaveSlideFile, [slide = m_pSaveSlideFile] { slide->writeChangedPages(); });
    waitFor(m_pSaveSlideRelationFile, [] {});
}

// ---------------------------------------------------------------------------------------------
// Change requests

void FileService::markModified()
{
    m_bModified = true;
    if (!m_strMarkerPath.isEmpty() && QFile::exists(m_strMarkerPath) && !QFile::remove(m_strMarkerPath))
        qCWarning(lcDocument) << "Could not remove the marker" << m_strMarkerPath;
}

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

void FileService::createFile(QString strID, QString strGroupID, QString strGroupName)
{
    request(Counts::Never, "createFile", [&] { emit signal_createFile(strID, strGroupID, strGroupName); });
}

void FileService::addPage(QString strSlideIDs, QString strGroupID, int nIndex, QString strSlideID)
{
    request(Counts::Never, "addPage", [&] { emit signal_addPage(strSlideIDs, strGroupID, nIndex, strSlideID); });
}

void FileService::firstAddGroup(QString strGroupID, QString strGroupName, QString strGroupID2, QString strGroupName2)
{
    request(Counts::First, "firstAddGroup",
            [&] { emit signal_firstAddGroup(strGroupID, strGroupName, strGroupID2, strGroupName2); });
}

void FileService::cancelGrouped(QString strGroupID)
{
    request(Counts::Never, "cancelGrouped", [&] { emit signal_cancelGrouped(strGroupID); });
}

void FileService::addGroup(QString strGroupID, QString strGroupName, int nIndex)
{
    request(Counts::First, "addGroup", [&] { emit signal_addGroup(strGroupID, strGroupName, nIndex); });
}

void FileService::addGroupWithPage(QString strSlideIDs, int nIndex, QString strGroupID, QString strGroupName,
                                   QString strSlideID)
{
    request(Counts::First, "addGroupWithPage",
            [&] { emit signal_addGroup(strSlideIDs, nIndex, strGroupID, strGroupName, strSlideID); });
}

void FileService::deletePage(QString strSlideIDs, QString strGroupID, QString strSlideID)
{
    request(Counts::First, "deletePage", [&] { emit signal_deletePage(strSlideIDs, strGroupID, strSlideID); });
}

void FileService::deleteMultiplePages(QString strSlideIDs, QString strGroupID, QString strDelSlideIDs)
{
    request(Counts::First, "deleteMultiplePages",
            [&] { emit signal_deleteMultiplePages(strSlideIDs, strGroupID, strDelSlideIDs); });
}

void FileService::deleteGroup(QString strSlideIDs, QString strDeleteGroupID)
{
    request(Counts::First, "deleteGroup", [&] { emit signal_deleteGroup(strSlideIDs, strDeleteGroupID); });
}

void FileService::deleteGroup(QString strSlideIDs, QString strDeleteGroupID, QString strDestGroupID, bool bInsertTop)
{
    request(Counts::First, "deleteGroup",
            [&] { emit signal_deleteGroup(strSlideIDs, strDeleteGroupID, strDestGroupID, bInsertTop); });
}

void FileService::deleteMultipleGroups(QString strSlideIDs, QString strDeleteGroupIDs)
{
    request(Counts::First, "deleteMultipleGroups",
            [&] { emit signal_deleteMultipleGroups(strSlideIDs, strDeleteGroupIDs); });
}

void FileService::changePageSequence(QString strSlideIDs, QString strSourceGroupID, QString strSlideID, int nIndex,
                                     QString strDestGroupID)
{
    request(Counts::First, "changePageSequence", [&] {
        emit signal_changePageSequence(strSlideIDs, strSourceGroupID, strSlideID, nIndex, strDestGroupID);
    });
}

void FileService::changeGroupSequence(QString strSlideIDs, QString strGroupID, int nIndex)
{
    request(Counts::First, "changeGroupSequence",
            [&] { emit signal_changeGroupSequence(strSlideIDs, strGroupID, nIndex); });
}

void FileService::changeGroupName(QString strGroupID, QString strGroupName)
{
    request(Counts::First, "changeGroupName", [&] { emit signal_changeGroupName(strGroupID, strGroupName); });
}

void FileService::changePageNote(QString strGroupID, QString strSlideID, QString strNote)
{
    request(Counts::First, "changePageNote", [&] { emit signal_changePageNote(strGroupID, strSlideID, strNote); });
}

void FileService::createEmptySlideFiles(QString strSlideID, QSizeF pageSz)
{
    request(Counts::After, "createEmptySlideFiles", [&] { emit signal_emptySlideFilesCreate(strSlideID, pageSz); });
}

void FileService::changeBackgroundType(QString strSlideID, QString strType, QString strValue)
{
    request(Counts::After, "changeBackgroundType",
            [&] { emit signal_changeBackgroundType(strSlideID, strType, strValue); });
}

void FileService::addElement(QString strSlideID, QString strContent)
{
    request(Counts::AfterAlways, "addElement", [&] { emit signal_addElement(strSlideID, strContent); });
}

void FileService::addMultipleElements(QString strSlideID, QStringList lsEleContents)
{
    request(Counts::AfterAlways, "addMultipleElements",
            [&] { emit signal_addMultipleElements(strSlideID, lsEleContents); });
}

void FileService::changeElement(QString strSlideID, QString strEleID, QString strContent)
{
    request(Counts::AfterAlways, "changeElement", [&] { emit signal_changeElement(strSlideID, strEleID, strContent); });
}

void FileService::deleteElement(QString strSlideID, QString strEleID)
{
    request(Counts::AfterAlways, "deleteElement", [&] { emit signal_deleteElement(strSlideID, strEleID); });
}

void FileService::deleteMultipleElements(QString strSlideID, QStringList lsEleIDs)
{
    request(Counts::AfterAlways, "deleteMultipleElements",
            [&] { emit signal_deleteMultipleElements(strSlideID, lsEleIDs); });
}

void FileService::addGroupElement(QString strSlideID, QStringList lsDeleteIDs, QStringList lsEleContens)
{
    request(Counts::First, "addGroupElement",
            [&] { emit signal_addGroupElement(strSlideID, lsDeleteIDs, lsEleContens); });
}

void FileService::addUnGroupElements(QString strSlideID, QString strGroupID, QStringList lsEleContents)
{
    request(Counts::First, "addUnGroupElements",
            [&] { emit signal_addUnGroupElements(strSlideID, strGroupID, lsEleContents); });
}

void FileService::changeGroupElements(QString strSlideID, QString strGroupID, QStringList lsEleContents)
{
    request(Counts::First, "changeGroupElements",
            [&] { emit signal_changeGroupElemt(strSlideID, strGroupID, lsEleContents); });
}

void FileService::changeBackgroundRect(QString strSlideID, QRectF bkgRect)
{
    request(Counts::First, "changeBackgroundRect", [&] { emit signal_changeBackgroundRect(strSlideID, bkgRect); });
}

bool FileService::isInsertedMedia(const QString& path) const
{
    return m_insertedMedia.contains(mediaKey(path));
}

void FileService::addRelation(QString strSlideID, QString strPath, QString strID)
{
    m_insertedMedia.insert(mediaKey(strPath));
    request(Counts::First, "addRelation", [&] { emit signal_addRelation(strSlideID, strPath, strID); });
}

void FileService::addMultipleRelations(QString strSlideID, QStringList lsPaths, QStringList lsIDs)
{
    for (const QString& path : qAsConst(lsPaths))
        m_insertedMedia.insert(mediaKey(path));
    request(Counts::First, "addMultipleRelations",
            [&] { emit signal_addMultipleRelations(strSlideID, lsPaths, lsIDs); });
}

void FileService::deleteMultipleRelations(QString strSlideID, QStringList lsIDs)
{
    request(Counts::First, "deleteMultipleRelations", [&] { emit signal_deleteMultipleRelations(strSlideID, lsIDs); });
}

void FileService::readSlideContent(QString strSlideID, QString strNewID)
{
    // A pasted page is built from its source's files: they must hold every change made so far.
    flush();
    request(Counts::Never, "readSlideContent", [&] { emit signal_readSlideContent(strSlideID, strNewID); });
}

// ---------------------------------------------------------------------------------------------
// Reading back

void FileService::onContentRead(QString strSlideID, QString strNewID, KtSlideContent content)
{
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
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? QRectF(screen->geometry()) : QRectF();
}

void FileService::getRelations(QString strSlideID, QMap<QString, QString>& mapRelations) const
{
    mapRelations.clear();
    const Result<QString> path = KtDocumentPaths::slideFile(m_strSlidesPath, strSlideID, QLatin1String(kRelationSuffix));
    if (!path)
        return;
    KtReadSlideRelationFile reader;
    reader.onReadRelation(path.value());
    mapRelations = reader.getRelations();
}

// ---------------------------------------------------------------------------------------------
// Folder trees

bool FileService::deleteDirectory(const QString& path, bool removeRoot)
{
    if (isRefusedPath(path))
        return false;
    // A link is removed as a link: what it points to may lie outside the cache.
    const QFileInfo rootInfo(path);
    if (rootInfo.isSymLink())
        return removeRoot ? QFile::remove(path) : true;
    QDir dir(path);
    if (dir.exists()) {
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir() && !entry.isSymLink())
                deleteDirectory(entry.absoluteFilePath(), true);
            else if (!QFile::remove(entry.absoluteFilePath()))
                return false;
        }
    }
    return removeRoot ? QDir().rmdir(path) : true;
}

bool FileService::deleteWorkingFolder()
{
    flush();
    return deleteDirectory(m_strWorkingPath, true);
}

bool FileService::copyDirectory(const QString& from, const QString& to)
{
    if (isRefusedPath(from))
        return false;
    if (!QDir().mkpath(to))
        return false;
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString source = from + QLatin1Char('/') + entry.fileName();
        const QString target = to + QLatin1Char('/') + entry.fileName();
        const bool copied = entry.isDir() ? copyDirectory(source, target) : QFile::copy(source, target);
        if (!copied)
            return false;
    }
    return true;
}
