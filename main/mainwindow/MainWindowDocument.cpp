// The main window's document commands: saving the working folder as the document's package, the
// place of linked files beside it, and the start-up recovery. Opening, importing and exporting
// are still least forms (TODO(20)): they say so in the log and change nothing.

#include "mainwindow/MainWindow.h"

#include "core/CoreConstants.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "core/NotBuiltYet.h"
#include "core/ProgramFlags.h"
#include "core/RecoveryCheck.h"
#include "document/KtReadBoardFile.h"
#include "document/KtReadSlideRelationFile.h"
#include "document/KtZipFile.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/FileService.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "tools/KtToolsManagement.h"
#include "widget/KtToolDrag.h"
#include "widget/KtProgressGuard.h"
#include "widget/KtRecoverDocumentWidget.h"

#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include "canvas/Board.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

namespace {

const char kPackageSuffix[] = ".KTF";

// The slide files, thumbnails and resources of the listed pages, copied into the staging folder
// as the package lays them out. The first copy that fails ends it: a package without one of its
// pages must not replace the old one.
Status stageSlides(const QString& slidesFolder, const QStringList& slideIds, const QString& staging)
{
    const QSet<QString> listed(slideIds.cbegin(), slideIds.cend());
    const QFileInfoList entries = QDir(slidesFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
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
        KtReadSlideRelationFile relations;
        const Status read = relations.onReadRelation(entry.absoluteFilePath());
        if (!read)
            return read;
        const QMap<QString, QString> targets = relations.getRelations();
        for (auto it = targets.constBegin(); it != targets.constEnd(); ++it) {
            const QFileInfo source(it.value());
            // A resource that is no longer on the disk cannot go into the package.
            if (!source.exists())
                continue;
            const QString target = staging + QStringLiteral("/Resources/") + it.key();
            const bool copied = source.isDir() ? FileService::copyDirectory(source.absoluteFilePath(), target)
                                               : QFile::copy(source.absoluteFilePath(), target);
            if (!copied)
                return Status::fail(QObject::tr("The resource '%1' could not be copied.").arg(it.value()));
            if (!source.isDir())
                QFile::setPermissions(target, QFileDevice::ReadUser | QFileDevice::WriteUser);
        }
    }
    return Status::ok();
}

} // namespace

bool MainWindow::saveDocument(bool saveAs)
{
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
    {
        KtProgressGuard busy(m_pProgressWidget.get(), tr("saving files"));
        QCoreApplication::processEvents();
        written = writeDocumentPackage();
    }
    if (!written) {
        qCWarning(lcMainWindow).noquote() << written.error();
        askUser(written.error(), KtMsgBox::OkOnly);
        return false;
    }
    // Save As keeps the flag: the document under its old name still lacks the changes.
    if (!saveAs && files && !files->isInitializing())
        files->setModified(false);
    return true;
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

Status MainWindow::writeDocumentPackage()
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    if (m_strDocumentPath.endsWith(QLatin1String(kPackageSuffix), Qt::CaseInsensitive))
        m_strDocumentPath.chop(4);
    const QString staging = m_strDocumentPath;
    const QString package = staging + QLatin1String(kPackageSuffix);
    const auto failed = [&package](const QString& why) {
        return Status::fail(tr("Could not save '%1': %2 The document was not saved; its changes are kept.")
                                .arg(QDir::toNativeSeparators(package), why));
    };
    if (!files)
        return failed(tr("there is no open document."));
    // Every edit queued for the writer threads must be in the files before they are copied.
    files->flush();
    // The package is packed from a folder of its own name beside it; a file or folder of the
    // user's that is already there is never filled or deleted.
    if (QFileInfo::exists(staging))
        return failed(tr("'%1' is in the way.").arg(QDir::toNativeSeparators(staging)));
    if (!QDir().mkpath(staging + QStringLiteral("/Slides")) || !QDir().mkpath(staging + QStringLiteral("/Resources"))) {
        FileService::deleteDirectory(staging, true);
        return failed(tr("the folder '%1' could not be made.").arg(QDir::toNativeSeparators(staging)));
    }
    const auto dropStaging = qScopeGuard([&staging] {
        if (QFileInfo::exists(staging))
            FileService::deleteDirectory(staging, true);
    });
    QCoreApplication::processEvents();
    KtReadBoardFile board;
    const Status read = board.onReadFileCount(files->getBoardFilePath(), false);
    if (!read)
        return failed(read.error());
    const Status staged = stageSlides(files->getSlidesPath(), board.m_lsSlideIDs, staging);
    if (!staged)
        return failed(staged.error());
    if (!QFile::copy(files->getBoardFilePath(), staging + QStringLiteral("/Board.xml")))
        return failed(tr("Board.xml could not be copied."));
    QCoreApplication::processEvents();
    // Packing replaces the old package only once the new one is complete, and deletes the
    // staging folder after that.
    const Status packed = KtZipFile::persistantDocument(staging);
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
// Start-up documents

void MainWindow::setOpenRunFilePath(const QString& path, bool)
{
    qCDebug(lcMainWindow).noquote() << "Opening documents is not built yet; not opened:" << path;
}

void MainWindow::onOPenKTFDocument(QString strDocPath)
{
    setOpenRunFilePath(strDocPath, true);
}

void MainWindow::checkRecoverDocuments()
{
    FileService* fileService = m_pApp ? m_pApp->getFileService() : nullptr;
    if (!fileService)
        return;
    const QStringList kept = RecoveryCheck::sweepLeftOverFolders(fileService->getCachePath(),
                                                                 fileService->getWorkingPath());
    if (kept.isEmpty()) {
        getPageNavigationWidget()->addDefaultPage();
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
    m_pRecoverWidget->showFullScreen();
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
    // Rebuilding a document from its working folder comes with opening documents. Until then the
    // folder stays where it is, offered again at the next start, and the program goes on with a
    // new document.
    qCDebug(lcMainWindow).noquote() << "Recovering documents is not built yet; kept for the next start:" << folder;
    getPageNavigationWidget()->addDefaultPage();
}

// ---------------------------------------------------------------------------------------------
// Least forms of the other document commands

void MainWindow::onRecoverDocument(QString strDocPath)
{
    onOuterRecoverDocument(strDocPath);
}

void MainWindow::onDropEvent(QDropEvent* event)
{
    // A teaching tool dragged out of the tool panel starts as its button would.
    const QString tool = event ? KtToolDrag::toolFromMimeData(event->mimeData()) : QString();
    if (!tool.isEmpty()) {
        const QMap<QString, int> ids = m_pApp ? m_pApp->getButtonIds() : QMap<QString, int>();
        if (KtToolWidgetCenter* centre = getToolWidgetCenter(); centre && ids.contains(tool))
            centre->dispatchTool(ids.value(tool));
        else
            qCInfo(lcMainWindow) << "A dropped tool" << tool << "names no command; nothing was started.";
        showSecondWidget(PopupCloseAll, false);
        return;
    }
    logNotBuiltYet("MainWindow::onDropEvent (dropping files on the board)");
}

void MainWindow::onOpenFile()
{
    logNotBuiltYet("MainWindow::onOpenFile");
}

void MainWindow::onExportPDF()
{
    logNotBuiltYet("MainWindow::onExportPDF");
}

void MainWindow::onExportPicture()
{
    logNotBuiltYet("MainWindow::onExportPicture");
}

void MainWindow::onImportPDF()
{
    logNotBuiltYet("MainWindow::onImportPDF");
}

void MainWindow::onImportIWB()
{
    logNotBuiltYet("MainWindow::onImportIWB");
}

void MainWindow::onImportPPT()
{
    logNotBuiltYet("MainWindow::onImportPPT");
}

void MainWindow::onImportPPTAsPic(int)
{
    logNotBuiltYet("MainWindow::onImportPPTAsPic");
}

void MainWindow::onImportPPTAsObjects(int)
{
    logNotBuiltYet("MainWindow::onImportPPTAsObjects");
}

void MainWindow::onEndImportPPT()
{
    endImportBusyDisplay();
    logNotBuiltYet("MainWindow::onEndImportPPT (the pages of the import)");
}

void MainWindow::onImpExpError(int errorCode)
{
    endImportBusyDisplay();
    qCWarning(lcMainWindow) << "Import or export failed with code" << errorCode;
}

void MainWindow::onPrint()
{
    logNotBuiltYet("MainWindow::onPrint");
}

void MainWindow::onEndProcessPDF(QString)
{
    logNotBuiltYet("MainWindow::onEndProcessPDF");
}

void MainWindow::on_savePixmapMode_slot(int)
{
    logNotBuiltYet("MainWindow::on_savePixmapMode_slot");
}
