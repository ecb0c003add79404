#pragma once
// Keeps the open document on disk while the user works. Owns the working folder (Cache/<uuid>
// with Board.xml, "Slides" and "Resources" and the marker "empty.txt" until the first change)
// and turns every change of pages, groups, elements, backgrounds and relations into a request to
// one of four workers on threads of their own: the board writer, the slide writer, the relation
// writer and the slide reader. Lives on the GUI thread; all its methods are called there. One
// instance, made by the application object; a short-lived parentless one that is never
// initialised touches no file and starts no thread.

#include "core/IManager.h"
#include "core/IService.h"
#include "document/KtFileRequests.h"
#include "document/KtSlideContent.h"
#include "platform/Result.h"

#include <QMap>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QStringList>

#include <functional>
#include <memory>

class KtReadSlideFile;
class KtSaveBoardFile;
class KtSaveSlideFile;
class KtSaveSlideRelationFile;
class QThread;

class FileService : public IManager, public IService
{
    Q_OBJECT
    Q_INTERFACES(IService)

public:
    explicit FileService(QObject* parent = nullptr);
    // Finishes what the writers have queued, then stops their threads.
    ~FileService() override;

    // Once, after the main window exists: creates the working folder and the temp folder and
    // starts the workers. When the working folder cannot be made, no worker starts, the user is
    // told, and every change request is refused (workingFolderStatus says why).
    void initialize() override;
    Status workingFolderStatus() const { return m_folderStatus; }

    QString getCachePath() const { return m_strCachePath; }
    QString getWorkingPath() const { return m_strWorkingPath; }
    QString getBoardFilePath() const { return m_strBoardFilePath; }
    QString getTempPath() const { return m_strTempPath; }
    QString getSlidesPath() const { return m_strSlidesPath; }
    bool isModified() const { return m_bModified; }
    void setModified(bool modified) { m_bModified = modified; }
    // The document has changed: sets the modified flag and deletes the marker "empty.txt".
    void markModified();
    // True until the page navigator builds the first page; while true only element requests
    // count as changes.
    bool isInitializing() const { return m_bInitializing; }
    void setInitializing(bool initializing) { m_bInitializing = initializing; }

    // Shows the messages of initialize; a box without parent unless replaced (tests).
    using ErrorPresenter = std::function<void(const QString& title, const QString& text)>;
    void setErrorPresenter(ErrorPresenter presenter) { m_presenter = std::move(presenter); }

    // Waits until each writer thread has written every request made so far. Call it before
    // packing, copying or deleting the working folder.
    void flush();

    // Change requests (document/KtFileRequests.h): each is queued to its writer and returns at once.
    KT_BOARD_FILE_REQUESTS(KT_FILE_REQUEST_METHOD)
    KT_SLIDE_FILE_REQUESTS(KT_FILE_REQUEST_METHOD)
    KT_RELATION_FILE_REQUESTS(KT_FILE_REQUEST_METHOD)
    // True for a file that a relation added in this run names: media the teacher inserted. A
    // save copies files outside the working folder only when they are such media, never because
    // a relation file read from the disk names them.
    bool isInsertedMedia(const QString& path) const;
    // The file a page shows, kept in the working folder, so that neither a recovery nor a save
    // depends on a file elsewhere (a temporary one above all): path itself when it lies in the
    // working folder already or is not there, else its copy in "Resources" named by the relation
    // id, made now (a copy already there of the same size is taken). path, with a log line, when
    // no copy can be made. Every relation request keeps its files so.
    QString keepInWorkingFolder(const QString& path, const QString& id) const;
    // True when path (links followed) lies below folder.
    static bool isInside(const QString& path, const QString& folder);
    // Reads the slide file after every write requested before; signal_readFinished follows.
    void readSlideContent(QString strSlideID, QString strNewID);

    // The results of the read whose signal_readFinished is being (or was last) emitted. Before
    // initialize the arguments stay unchanged and the rectangle is the primary screen's.
    void getBackground(QString& strType, QString& strValue) const;
    void getElements(QStringList& lsElements, QStringList& lsTags) const;
    QRectF getBackgroundRect() const;
    // Reads the page's relation file at once; an empty map when it has none.
    void getRelations(QString strSlideID, QMap<QString, QString>& mapRelations) const;

    // KtFolderTree's: the folder's content and, with removeRoot, the folder deleted, links never
    // entered; false for "", "." and "..", and at the first file that cannot be removed.
    static bool deleteDirectory(const QString& path, bool removeRoot);
    // Waits for the writers, then deletes the working folder.
    bool deleteWorkingFolder();
    // KtFolderTree's: copies the tree; false at the first failure, a file already at the
    // destination included.
    static bool copyDirectory(const QString& from, const QString& to);

signals:
    // Each carries its request to its writer.
    KT_BOARD_FILE_REQUESTS(KT_FILE_REQUEST_SIGNAL)
    KT_SLIDE_FILE_REQUESTS(KT_FILE_REQUEST_SIGNAL)
    KT_RELATION_FILE_REQUESTS(KT_FILE_REQUEST_SIGNAL)
    void signal_readSlideContent(QString strSlideID, QString strNewID);
    // The slide id that was read and the new id given to readSlideContent; the getters return
    // this read's results while it is emitted.
    void signal_readFinished(QString, QString);

private:
    // When a request marks the document changed: never, before it is queued, after it (both only
    // once the first page exists), or after it always.
    enum class Counts { Never, First, After, AfterAlways };
    template <typename Emit>
    void request(Counts counts, const char* name, Emit emitRequest);
    void onContentRead(QString strSlideID, QString strNewID, KtSlideContent content);
    // What a relation request does before it is queued: the files it adds join the inserted media
    // and are kept in the working folder, the request naming the copies.
    void noteRelation(const QString& slideId, QString& path, const QString& id);
    void noteRelation(const QString& slideId, QStringList& paths, const QStringList& ids);
    void noteRelation(const QString&, const QStringList&) {}

    QString initCacheFolder();
    void initTempFolder(const QString& cache);
    Status createWorkingFolder(const QString& cache);
    void startWorkers();
    void stopWorkers();
    void present(const QString& text) const;

    bool m_bModified = false;
    bool m_bInitializing = true;
    QString m_strCachePath;
    QString m_strWorkingPath;
    QSet<QString> m_insertedMedia;   // absolute, clean paths
    QString m_strBoardFilePath;
    QString m_strTempPath;
    QString m_strSlidesPath;
    QString m_strMarkerPath;
    // Each worker lives on its thread and is deleted there when the thread ends.
    KtSaveBoardFile* m_pSaveBoardFile = nullptr;
    KtSaveSlideFile* m_pSaveSlideFile = nullptr;
    KtSaveSlideRelationFile* m_pSaveSlideRelationFile = nullptr;
    KtReadSlideFile* m_pReadSlideFile = nullptr;
    std::unique_ptr<QThread> m_boardThread;
    std::unique_ptr<QThread> m_slideThread;
    std::unique_ptr<QThread> m_relationThread;
    std::unique_ptr<QThread> m_readerThread;

    bool m_bInitialized = false;
    Status m_folderStatus = Status::fail(QStringLiteral("The file service has not been initialised."));
    KtSlideContent m_readContent;
    ErrorPresenter m_presenter;
};
