// The main window's document commands: saving the working folder as the document's package, the
// place of linked files beside it, and taking over a document folder (the start-up recovery, and
// every open), and the PDF and presentation imports (their steps in MainWindowImport.cpp); the
// IWB import is in MainWindowImportIWB.cpp. Exports and printing are in MainWindowExport.cpp,
// drops in MainWindowDrop.cpp.

#include "mainwindow/MainWindow.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "document/KtCmdTimer.h"
#include "document/KtImportPDF.h"
#include "document/KtPdfPagePictures.h"
#include "msoffice/ImportPPTOptionDlg.h"
#include "msoffice/VrImpExpHelperBase.h"
#include "msoffice/VrImpExpPptAsPicController.h"
#include "msoffice/VrImpExpPptController.h"
#include "utils/PrimaryScreen.h"
#include "widget/KtProgressWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"
#include "core/ProgramFlags.h"
#include "document/RecoveryCheck.h"
#include "document/KtDocumentConstants.h"
#include "document/KtDocumentPaths.h"
#include "document/KtReadBoardFile.h"
#include "document/KtReadSlideRelationFile.h"
#include "document/KtStagingFolder.h"
#include "document/KtUnpackedPackage.h"
#include "document/KtZipFile.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/FileService.h"
#include "service/SlideService.h"
#include "tools/KtToolsManagement.h"
#include "widget/KtProgressGuard.h"
#include "mainwindow/KtRecoverDocumentWidget.h"

#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include "utils/ScreenFill.h"

#include <QPixmap>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QSignalBlocker>

namespace {

const char kPackageSuffix[] = ".KTF";

// The resources of one relation file copied into the staging folder. A relation file may come
// from a package of anyone's making: its ids name files in "Resources" only as plain names, and
// only files inside the working folder or media the teacher inserted in this run are copied, so
// that no relation carries a file of the computer into the lesson. Others are left out with a log
// line and named in leftOut; the save goes on.
Status stageResources(const QString& relationFile, const QString& staging, const FileService& files,
                      QStringList& leftOut)
{
    KtReadSlideRelationFile relations;
    const Status read = relations.onReadRelation(relationFile);
    if (!read)
        return read;
    const QMap<QString, QString> targets = relations.getRelations();
    for (auto it = targets.constBegin(); it != targets.constEnd(); ++it) {
        const Result<QString> target = KtDocumentPaths::resourceFile(staging + QStringLiteral("/Resources"), it.key());
        if (!target) {
            qCWarning(lcMainWindow).noquote() << "Relation left out of the package:" << target.error() << "in" << relationFile;
            leftOut << it.value();
            continue;
        }
        const QFileInfo source(it.value());
        if (!source.exists()) {
            qCWarning(lcMainWindow).noquote() << "Relation" << it.key() << "left out of the package: its file"
                                              << it.value() << "is no longer there";
            leftOut << it.value();
            continue;
        }
        if (!FileService::isInside(source.absoluteFilePath(), files.getWorkingPath())
            && !files.isInsertedMedia(it.value())) {
            qCWarning(lcMainWindow).noquote() << "Relation" << it.key() << "left out of the package: its file"
                                              << it.value() << "is neither in the working folder nor inserted media";
            leftOut << it.value();
            continue;
        }
        const bool copied = source.isDir() ? FileService::copyDirectory(source.absoluteFilePath(), target.value())
                                           : QFile::copy(source.absoluteFilePath(), target.value());
        if (!copied)
            return Status::fail(QObject::tr("The resource '%1' could not be copied.").arg(it.value()));
        if (!source.isDir())
            QFile::setPermissions(target.value(), QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
    return Status::ok();
}

// The slide files, thumbnails and resources of the listed pages, copied into the staging folder
// as the package lays them out. The first copy that fails ends it: a package without one of its
// pages must not replace the old one. Resources that cannot go in are named in leftOut.
Status stageSlides(const FileService& files, const QStringList& slideIds, const QString& staging,
                   QStringList& leftOut)
{
    const QSet<QString> listed(slideIds.cbegin(), slideIds.cend());
    const QFileInfoList entries =
        QDir(files.getSlidesPath()).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString base = entry.fileName().section(QLatin1Char('.'), 0, 0);
        if (!listed.contains(base))
            continue;
        QCoreApplication::processEvents();
        const QString suffix = entry.fileName().section(QLatin1Char('.'), 1);
        if (suffix.isEmpty() || suffix == QLatin1String("png")) {
            const QString target = staging + QStringLiteral("/Slides/") + entry.fileName();
            if (!QFile::copy(entry.absoluteFilePath(), target))
                return Status::fail(QObject::tr("The page file '%1' could not be copied.").arg(entry.fileName()));
            continue;
        }
        if (suffix != QLatin1String("rels"))
            continue;
        const Status staged = stageResources(entry.absoluteFilePath(), staging, files, leftOut);
        if (!staged)
            return staged;
    }
    return Status::ok();
}

} // namespace

bool MainWindow::refusedDuringDocumentOperation(const char* what) const
{
    if (!m_documentOperations.running())
        return false;
    qCInfo(lcMainWindow) << what << "refused: the document is being opened, recovered or saved";
    return true;
}

bool MainWindow::saveDocument(bool saveAs)
{
    const DocumentOperations::Scope operation(m_documentOperations);
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    if (saveAs || m_strDocumentPath.isEmpty()) {
        KtToolsManagement::instance()->setToolsVisible(false);
        m_pBoard->hideFlashPlayers();
        const QString chosen = chooseSavePath(saveAs);
        if (chosen.isEmpty()) {
            KtToolsManagement::instance()->setToolsVisible(true);
            m_pBoard->showFlashPlayers();
            return false;
        }
        m_strDocumentPath = chosen;
    }
    Status written = Status::ok();
    QStringList leftOut;
    {
        KtProgressGuard busy(m_pProgressWidget.get(), tr("saving files"));
        QCoreApplication::processEvents();
        written = writeDocumentPackage(leftOut);
    }
    if (!written) {
        qCWarning(lcMainWindow).noquote() << written.error();
        askUser(written.error(), KtMsgBox::OkOnly);
        return false;
    }
    updateWindowTitle();
    if (!leftOut.isEmpty()) {
        leftOut.removeDuplicates();
        for (QString& path : leftOut)
            path = QDir::toNativeSeparators(path);
        askUser(tr("'%1' was saved without these files that its pages show, since they could not be found or "
                   "taken into it: %2.")
                    .arg(QDir::toNativeSeparators(m_strDocumentPath + QLatin1String(kPackageSuffix)),
                         leftOut.join(QStringLiteral(", "))),
                KtMsgBox::OkOnly);
    }
    // Save As keeps the flag: the document under its old name still lacks the changes.
    if (!saveAs && files && !files->isInitializing())
        files->setModified(false);
    return true;
}

void MainWindow::updateWindowTitle()
{
    // The lesson's name first: the teacher tells the board's windows apart by it.
    const QString lesson = QFileInfo(m_strDocumentPath).completeBaseName();
    const QString program = QLatin1String(Core::kApplicationName);
    setWindowTitle(lesson.isEmpty() ? program : lesson + QLatin1String(" - ") + program);
}

QString MainWindow::chooseSavePath(bool saveAs)
{
    KtFileDialog dialog(nullptr, saveAs ? tr("SaveAs") : tr("Save"), QString(), QStringLiteral("*.KTF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.subClassButtons();
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    ModalDialogScope modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

Status MainWindow::writeDocumentPackage(QStringList& leftOut)
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    if (m_strDocumentPath.endsWith(QLatin1String(kPackageSuffix), Qt::CaseInsensitive))
        m_strDocumentPath.chop(4);
    const QString package = m_strDocumentPath + QLatin1String(kPackageSuffix);
    const auto failed = [&package](const QString& why) {
        return Status::fail(tr("Could not save '%1': %2 The document was not saved; its changes are kept.")
                                .arg(QDir::toNativeSeparators(package), why));
    };
    if (!files)
        return failed(tr("there is no open document."));
    // Every edit queued for the writer threads must be in the files before they are copied.
    files->flush();
    // The package is put together in a fresh hidden folder of ours in the cache's temporary
    // folder; a file or folder of the teacher's is never in the way, filled or deleted. One that an
    // interrupted save left is removed by the next save or the next start.
    KtStagingFolder stagingFolder(m_strDocumentPath, QStringLiteral("staging"), files->getTempPath());
    const Status created = stagingFolder.create();
    if (!created)
        return failed(created.error() + QLatin1Char('.'));
    const QString staging = stagingFolder.path();
    if (!QDir().mkpath(staging + QStringLiteral("/Slides")) || !QDir().mkpath(staging + QStringLiteral("/Resources")))
        return failed(tr("the folder '%1' could not be made.").arg(QDir::toNativeSeparators(staging)));
    QCoreApplication::processEvents();
    KtReadBoardFile board;
    const Status read = board.onReadFileCount(files->getBoardFilePath(), false);
    if (!read)
        return failed(read.error());
    const Status staged = stageSlides(*files, board.m_lsSlideIDs, staging, leftOut);
    if (!staged)
        return failed(staged.error());
    if (!QFile::copy(files->getBoardFilePath(), staging + QStringLiteral("/Board.xml")))
        return failed(tr("Board.xml could not be copied."));
    QCoreApplication::processEvents();
    // Packing replaces the old package only once the new one is complete.
    const Status packed = KtZipFile::packFolder(staging, package);
    if (!packed)
        return failed(packed.error());
    return Status::ok();
}

void MainWindow::onSaveFile()
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    if (files && files->isModified())
        saveDocument(false);
}

void MainWindow::onSaveAsFile()
{
    saveDocument(true);
}

void MainWindow::onLinkFileInKTFPath(const QString& srcFilePath, QString& outFilePath)
{
    qCDebug(lcMainWindow) << "srcFilePath:" << srcFilePath;
    qCDebug(lcMainWindow) << "save file path:" << m_strDocumentPath;
    // A linked file is looked for in the folder that holds the package, under its own name.
    outFilePath = QFileInfo(m_strDocumentPath).absolutePath() + QLatin1Char('/') + QFileInfo(srcFilePath).fileName();
    qCDebug(lcMainWindow) << "out file path:" << outFilePath;
}

// ---------------------------------------------------------------------------------------------
// Start-up documents and recovery

void MainWindow::startNewDocumentIfEmpty()
{
    // Whatever became of the document asked for, the board must not stay without a page: every
    // stroke would be dropped and no save could succeed. A document already open stays as it is.
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    if (pages && pages->pageCount() == 0)
        pages->addDefaultPage();
}

void MainWindow::checkRecoverDocuments()
{
    FileService* fileService = m_pApp ? m_pApp->getFileService() : nullptr;
    if (!fileService)
        return;
    const QStringList kept = RecoveryCheck::sweepLeftOverFolders(fileService->getCachePath(),
                                                                 fileService->getWorkingPath());
    if (kept.isEmpty()) {
        startNewDocumentIfEmpty();
        return;
    }
    delete m_pRecoverWidget;
    m_pRecoverWidget = new KtRecoverDocumentWidget(m_pApp, kept, nullptr);
    connectByName(m_pRecoverWidget, SIGNAL(signal_recoverDocument(QString)), this,
                  SLOT(onOuterRecoverDocument(QString)));
    connectByName(m_pRecoverWidget, SIGNAL(signal_OmitRecoverDocument()), this, SLOT(onOmitRecoverDocument()));
    // Placed over the whole screen before it goes full screen, so that it covers the screen also
    // where no window manager makes it full screen.
    m_pRecoverWidget->setGeometry(KtScreenProbe::screenUnderCursor());
    ScreenFill::showFullScreen(*m_pRecoverWidget);
}

KtRecoverDocumentWidget* MainWindow::recoverDocumentWidget() const
{
    return m_pRecoverWidget;
}

void MainWindow::closeRecoverDocumentWidget()
{
    if (!m_pRecoverWidget)
        return;
    m_pRecoverWidget->hide();
    // The prompt is emitting the answer that brought us here.
    m_pRecoverWidget->deleteLater();
    m_pRecoverWidget = nullptr;
}

void MainWindow::onOuterRecoverDocument(QString folder)
{
    closeRecoverDocumentWidget();
    m_bRecoveringDocument = true;
    onRecoverDocument(folder);
    m_bRecoveringDocument = false;
}

void MainWindow::onRecoverDocument(QString strDocPath)
{
    takeOverDocument(strDocPath);
}

bool MainWindow::takeOverDocument(const QString& folder, FolderOrigin origin)
{
    const DocumentOperations::Scope operation(m_documentOperations);
    closeRecoverDocumentWidget();
    QCoreApplication::processEvents();
    QString problem;
    QStringList unshown;
    {
        KtProgressGuard busy(getProgressWidget(), tr("loading files"));
        problem = recoverFolder(folder, busy, unshown, origin);
    }
    if (!problem.isEmpty()) {
        // The folder stays for the next start; the teacher goes on with a new document.
        qCWarning(lcMainWindow).noquote() << "Taking over" << folder << "failed:" << problem;
        askUser(problem, KtMsgBox::OkOnly);
        startNewDocumentIfEmpty();
        return false;
    }
    tellUnshown(unshown);
    return true;
}

void MainWindow::tellUnshown(const QStringList& unshown)
{
    if (unshown.isEmpty())
        return;
    qCWarning(lcMainWindow).noquote() << "Not shown:" << unshown;
    askUser(tr("Some parts of the lesson could not be shown: %1. What was found of them is kept with the lesson.")
                .arg(unshown.join(QStringLiteral(", "))),
            KtMsgBox::OkOnly);
}

QStringList MainWindow::copyResourceEntries(const QString& from, const QString& to,
                                            const std::function<void(int, int)>& progress, FolderOrigin origin)
{
    QDir().mkpath(to);
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    QStringList notCopied;
    for (int i = 0; i < entries.size(); ++i) {
        const QFileInfo& entry = entries[i];
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // An entry already there stays as it is: the document may use it. A rename moves nothing
        // over an entry already there either.
        const bool moved = origin == FolderOrigin::Unpacked && !QFileInfo::exists(target)
            && QDir().rename(entry.absoluteFilePath(), target);
        const bool copied = moved
            || (entry.isDir() ? FileService::copyDirectory(entry.absoluteFilePath(), target)
                              : (QFile::copy(entry.absoluteFilePath(), target) || QFileInfo(target).isFile()));
        if (!copied)
            notCopied << entry.fileName();
        if (progress)
            progress(i + 1, entries.size());
        QCoreApplication::processEvents();
    }
    return notCopied;
}

Slide* MainWindow::buildPageFromFolder(const QString& folder, const QString& id, int boardIndex, QPixmap& thumbnail,
                                       QStringList* unshown, KtPagePrebuild* prebuild, QStringList* thumbnailsToDraw,
                                       FolderOrigin origin)
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    if (!files || !m_pBoard)
        return nullptr;
    const QString working = files->getWorkingPath();
    QString thumbnailPath;
    KtPagePrebuild::Page* prebuilt = prebuild ? prebuild->page(id) : nullptr;
    Slide* slide = loadSlideFiles(folder, id,
                                  working + QLatin1Char('/') + QLatin1String(KtDocument::kSlidesFolder) + QLatin1Char('/'),
                                  working + QLatin1Char('/') + QLatin1String(KtDocument::kResourcesFolder),
                                  thumbnailPath, unshown, prebuilt, !prebuild, origin);
    if (!slide)
        return nullptr;
    slide->setID(id);
    m_pBoard->insert(slide, boardIndex, false);
    const QRectF area = slide->getRawBackgroundRectOnRead();
    if (prebuilt && prebuilt->read && !area.isEmpty() && prebuilt->authoredRect == area) {
        // The page's file records this very area: told of it, the page writer would read and
        // write the whole page again for nothing. The page counts as changed all the same.
        if (slide->getRawBackgroundRect() != area)
            slide->m_bChanged = true;
        const QSignalBlocker quiet(slide);
        slide->setRawBackgroundRect(area);
    } else {
        slide->setRawBackgroundRect(area);
    }
    thumbnail = QPixmap(thumbnailPath);
    if (thumbnail.isNull()) {
        thumbnail = QPixmap(300, 160);
        thumbnail.fill(Qt::white);
        if (thumbnailsToDraw)
            thumbnailsToDraw->append(id);
    }
    return slide;
}

QString MainWindow::recoverFolder(const QString& folder, KtProgressGuard& busy, QStringList& unshown,
                                  FolderOrigin origin)
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    if (!files || !pages || !m_pBoard)
        return tr("The lesson cannot be recovered now.");
    const QString sourceBoard = folder + QLatin1Char('/') + QLatin1String(KtDocument::kBoardFile);
    const QString damaged = tr("The lesson in '%1' is damaged and was not recovered. It is kept and offered again at "
                               "the next start.")
                                .arg(QDir::toNativeSeparators(folder));
    if (!QFileInfo(sourceBoard).isFile())
        return damaged;
    KtReadBoardFile board;
    if (!board.onReadFileCount(sourceBoard, true))
        return damaged;
    // Every page id must name a file of its own before anything is built.
    const QStringList ids = KtUnpackedPackage::pageIdsOf(board);
    const QString working = files->getWorkingPath();
    const QString destSlides = working + QLatin1Char('/') + QLatin1String(KtDocument::kSlidesFolder) + QLatin1Char('/');
    const QString destResources = working + QLatin1Char('/') + QLatin1String(KtDocument::kResourcesFolder);
    for (const QString& id : ids)
        if (!KtDocumentPaths::slideFile(destSlides, id))
            return damaged;

    // The pages' files are read and their strokes built on worker threads, in the order the pages
    // are put together below, from now on while the resources are taken over; their pictures for
    // the page list are drawn once the lesson is open.
    QStringList order;
    if (board.m_mapGroupName.isEmpty())
        order = ids;
    else
        for (const QString& groupId : qAsConst(board.m_lsGroupIDs))
            order << board.m_mapGroupSlides.value(groupId);
    KtPagePrebuild prebuild(m_pBoard, folder + QLatin1Char('/') + QLatin1String(KtDocument::kSlidesFolder), order);

    pages->setGrouped(false);
    QFile::remove(working + QLatin1Char('/') + QLatin1String(KtDocument::kMarkerFile));
    busy.setProgress(10);
    QCoreApplication::processEvents();

    // Resources: a file or folder that cannot be copied keeps the source folder.
    const QStringList notCopied =
        copyResourceEntries(folder + QLatin1Char('/') + QLatin1String(KtDocument::kResourcesFolder), destResources,
                            [&busy](int done, int all) { busy.setProgress(int(10 + 20.0 * done / all)); }, origin);

    const QString workingBoard = working + QLatin1Char('/') + QLatin1String(KtDocument::kBoardFile);
    QFile::remove(workingBoard);
    const bool boardTaken = origin == FolderOrigin::Unpacked ? QFile::rename(sourceBoard, workingBoard)
                                                             : QFile::copy(sourceBoard, workingBoard);
    if (!boardTaken)
        return tr("The lesson in '%1' could not be copied into the working folder. It is kept and offered again "
                  "at the next start.")
            .arg(QDir::toNativeSeparators(folder));
    busy.setProgress(30);
    QCoreApplication::processEvents();

    const double step = ids.isEmpty() ? 0.0 : 70.0 / ids.size();
    QStringList thumbnailsToDraw;
    int built = 0;
    auto buildPage = [&](const QString& id, QTreeWidgetItem* group, int row) {
        QCoreApplication::processEvents();
        QPixmap thumbnail;
        if (!buildPageFromFolder(folder, id, built, thumbnail, &unshown, &prebuild, &thumbnailsToDraw, origin))
            return;
        pages->insertPageItem(group, row, thumbnail, id, board.m_mapSlideNote.value(id));
        // The first page is shown while the others are put together.
        if (++built == 1)
            pages->setCurrentPage(0);
        busy.setProgress(int(30 + built * step));
    };
    if (board.m_mapGroupName.isEmpty()) {
        int row = 0;
        for (const QString& id : ids)
            buildPage(id, nullptr, row++);
    } else {
        for (int g = 0; g < board.m_lsGroupIDs.size(); ++g) {
            const QString groupId = board.m_lsGroupIDs[g];
            const QStringList members = board.m_mapGroupSlides.value(groupId);
            qCDebug(lcMainWindow).noquote() << "Group Info: " << groupId << board.m_mapGroupName.value(groupId)
                                            << members;
            QTreeWidgetItem* group = pages->insertGroup(g, groupId, board.m_mapGroupName.value(groupId));
            for (int j = 0; j < members.size(); ++j)
                buildPage(members[j], group, j);
        }
    }
    pages->setCurrentPage(0);
    drawThumbnailsLater(thumbnailsToDraw);

    if (notCopied.isEmpty())
        FileService::deleteDirectory(folder, true);
    else
        askUser(tr("Some files of the recovered lesson could not be copied: %1. The lesson's folder '%2' is kept.")
                    .arg(notCopied.join(QStringLiteral(", ")), QDir::toNativeSeparators(folder)),
                KtMsgBox::OkOnly);
    if (!files->isInitializing())
        files->markModified();
    QCoreApplication::processEvents();
    return QString();
}

// ---------------------------------------------------------------------------------------------
// The imports: PDF and the presentation import's main-window side

void MainWindow::onImportPDF()
{
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    if (!pages || !files || !m_pProgressWidget)
        return;
    if (m_pPdfImporter || m_bImportInProgress) {
        qCInfo(lcMainWindow) << "PDF import refused: another import is running";
        return;
    }
    if (pages->pageCount() >= PageTree::kMaxPages) {
        askUser(tr("Page number has reached the upper limit."), KtMsgBox::OkOnly);
        return;
    }
    KtToolsManagement::instance()->setToolsVisible(false);
    m_pBoard->hideFlashPlayers();
    QString pdf;
    if (!getImportFileName(QStringLiteral("*.PDF"), tr("Open"), pdf) || pdf.isEmpty()) {
        KtToolsManagement::instance()->setToolsVisible(true);
        m_pBoard->showFlashPlayers();
        return;
    }
    m_pProgressWidget->setText(tr("file import..."));
    m_pProgressWidget->setProgressText(QStringLiteral("1%"));
    m_pProgressWidget->setCancelVisible(true);
    // Placed over the whole screen first, so that it covers it also where no window manager
    // makes it full screen.
    m_pProgressWidget->setGeometry(KtScreenProbe::screenUnderCursor());
    ScreenFill::showFullScreen(*m_pProgressWidget);
    QCoreApplication::processEvents();
    const QString folder = files->getTempPath() + QStringLiteral("/tempPdf");
    if (!emptyPdfFolder(folder)) {
        m_pProgressWidget->setCancelVisible(false);
        m_pProgressWidget->hide();
        askUser(tr("Error Unable to import image extract PDF files."), KtMsgBox::OkOnly);
        return;
    }
    // The reader tells how many pages the file has; only those that can be imported are rendered.
    const int allowed = PageTree::kMaxPages - pages->pageCount();
    const QString resources = files->getWorkingPath() + QStringLiteral("/Resources");
    m_pPdfStepTimer.reset();
    m_pPdfImporter = std::make_unique<KtImportPDF>(pdf, folder, allowed, pdfRenderDpi(PrimaryScreen::geometry().height()),
                                                   PrimaryScreen::geometry().size());
    m_pPdfImporter->setStoreFolder(resources);
    m_pPdfStepTimer = std::make_unique<KtCmdTimer>();
    // The pages the converter has finished are stored while it renders the next ones.
    m_pPdfPagePictures =
        std::make_unique<KtPdfPagePictures>(folder, resources, PrimaryScreen::geometry().size(), allowed);
    KtImportPDF* importer = m_pPdfImporter.get();
    connect(m_pPdfStepTimer.get(), &KtCmdTimer::changeStep, this, &MainWindow::onChangeImportPDFStep);
    connect(importer, &KtImportPDF::processEnd, this, &MainWindow::onEndProcessPDF);
    connect(importer, &QThread::finished, m_pPdfStepTimer.get(), &QThread::quit);
    connect(m_pProgressWidget.get(), &KtProgressWidget::cancelRequested, importer, [importer] { importer->cancel(); });
    importer->start(QThread::InheritPriority);
    m_pPdfStepTimer->start(QThread::InheritPriority);
}

void MainWindow::onImportPPT()
{
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    if (!pages)
        return;
    if (pages->pageCount() >= PageTree::kMaxPages) {
        askUser(tr("Page number has reached the upper limit."), KtMsgBox::OkOnly);
        return;
    }
    // Made once and kept: the last choice stays with it.
    if (!m_pImportPPTOptionDlg)
        m_pImportPPTOptionDlg = std::make_unique<ImportPPTOptionDlg>(nullptr);
    ImportPPTOptionDlg* dialog = m_pImportPPTOptionDlg.get();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        dialog->move(screen->geometry().center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    int result = QDialog::Rejected;
    {
        ModalDialogScope modal;
        result = dialog->exec();
    }
    if (result != QDialog::Accepted)
        return;
    // Without a converter the pictures import says so itself; the objects import reads ".pptx"
    // without one.
    const int allowed = PageTree::kMaxPages - pages->pageCount();
    if (dialog->importChoice == ImportPPTOptionDlg::AsPictures)
        onImportPPTAsPic(allowed);
    else if (dialog->importChoice == ImportPPTOptionDlg::AsObjects)
        onImportPPTAsObjects(allowed);
}

void MainWindow::onImportPPTAsPic(int allowImportCount)
{
    QString path;
    if (!choosePresentation(path))
        return;
    m_pPptAsPicController.reset();
    m_pPptAsPicController = std::make_unique<VrImpExpPptAsPicController>(this, path);
    startPresentationImport(m_pPptAsPicController.get(), allowImportCount, false);
}

void MainWindow::onImportPPTAsObjects(int allowImportCount)
{
    QString path;
    if (!choosePresentation(path))
        return;
    m_pPptController.reset();
    m_pPptController = std::make_unique<VrImpExpPptController>(this, path);
    startPresentationImport(m_pPptController.get(), allowImportCount, true);
}

void MainWindow::onEndImportPPT()
{
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    // Only an import that added pages moves the view, to the first of them.
    if (m_bImportInProgress && pages && pages->pageCount() > m_nPagesBeforeImport)
        onGotoPage(m_nImportStartPage + 2);
    if (m_pProgressWidget)
        m_pProgressWidget->setGrabDesktop(false);
    endImportBusyDisplay();
    for (VrImpExpControllerBase* controller : {static_cast<VrImpExpControllerBase*>(m_pPptAsPicController.get()),
                                               static_cast<VrImpExpControllerBase*>(m_pPptController.get())}) {
        if (!controller)
            continue;
        controller->disconnectImporterSignals();
        disconnect(controller, &QThread::started, this, &MainWindow::onBeginImportPPT);
        disconnect(controller->importer(), nullptr, this, nullptr);
    }
}

void MainWindow::onImpExpError(int errorCode)
{
    onEndImportPPT();
    const QMap<int, QString> messages{
        {0, tr("Import Successful.")},
        {1, tr("No presentation converter is installed.")},
        {2, tr("Microsoft Word is not installed.")},
        {3, tr("Unable to open the file.")},
        {5, tr("The presentation could not be converted to pictures.")},
    };
    if (messages.contains(errorCode))
        askUser(messages.value(errorCode), KtMsgBox::OkOnly);
    // A stopped import also takes back the wait cursor that its controller's stop put up.
    if (errorCode == 4)
        QApplication::restoreOverrideCursor();
    if (errorCode >= 0 && errorCode <= 5 && m_pProgressWidget) {
        m_pProgressWidget->setProgressText(QStringLiteral("0%"));
        m_pProgressWidget->hide();
    }
    m_bImportInProgress = false;
}

void MainWindow::onEndProcessPDF(QString strPath)
{
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    if (!m_pPdfImporter || !pages)
        return;
    // processEnd is the run's last step: the thread is about to finish.
    m_pPdfImporter->wait();
    const QString problem = m_pPdfImporter->problem();
    const QString file = QFileInfo(m_pPdfImporter->pdfPath()).fileName();
    const int pdfPages = m_pPdfImporter->pageCount();
    QMap<int, QString> leftOut;
    for (const KtImportPDF::FailedPage& failed : m_pPdfImporter->failedPages())
        leftOut.insert(failed.page, failed.reason);
    stopPdfThreads();
    // Page pictures not made pages are deleted with the store; what the converter left, with its
    // folder's files.
    const auto stop = [this, strPath](const QString& why) {
        m_pPdfPagePictures.reset();
        emptyPdfFolder(strPath);
        m_pProgressWidget->hide();
        if (!why.isEmpty())
            askUser(why, KtMsgBox::OkOnly);
    };
    if (!problem.isEmpty() || !m_pPdfPagePictures)
        return stop(problem);
    m_pPdfPagePictures->collect(true);
    if (pdfPages == 0 || m_pPdfPagePictures->count() == 0) {
        const QString why = leftOut.isEmpty() ? QString() : QLatin1Char(' ') + leftOutPages(file, leftOut);
        return stop(tr("The file PDF cannot be converted to images.") + why);
    }
    const int allowed = PageTree::kMaxPages - pages->pageCount();
    int count = pdfPages;
    if (allowed < pdfPages) {
        if (askUser(tr("This document can only import %1 pages.").arg(allowed), KtMsgBox::OkCancel) != QMessageBox::Ok)
            return stop(QString());
        count = allowed;
    }
    // A page without its picture stays empty: the teacher is told which.
    for (int page : importPdfPictures(count, 70.0 / count)) {
        if (!leftOut.contains(page))
            leftOut.insert(page, tr("its picture could not be read or stored"));
    }
    onGotoPage(m_nImportStartPage + 2);
    for (auto it = leftOut.begin(); it != leftOut.end();)
        it = it.key() > count ? leftOut.erase(it) : std::next(it);
    stop(leftOut.isEmpty() ? QString() : leftOutPages(file, leftOut));
}

QString MainWindow::leftOutPages(const QString& file, const QMap<int, QString>& leftOut)
{
    // Pages of one reason together: "3, 4 and 9 (the converter took longer than 30 seconds)".
    QMap<QString, QStringList> byReason;
    for (auto it = leftOut.cbegin(); it != leftOut.cend(); ++it)
        byReason[it.value()] << QString::number(it.key());
    QStringList parts;
    for (auto it = byReason.cbegin(); it != byReason.cend(); ++it)
        parts << QStringLiteral("%1 (%2)").arg(it.value().join(QStringLiteral(", ")), it.key());
    return tr("These pages of '%1' could not be imported and stay empty: %2.").arg(file, parts.join(QStringLiteral("; ")));
}
