// Opening a document package: from the Open command, named at start-up, or handed over by a
// second start, where the package either replaces the lesson or adds its pages after the last.
// A package is never read in place: it is unpacked into a fresh folder of the cache and checked
// there before anything of the open lesson is touched, so that a file that is no lesson leaves the
// lesson as it was.

#include "mainwindow/MainWindow.h"

#include "core/UuidString.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "document/KtDocumentConstants.h"
#include "document/KtUnpackedPackage.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "mainwindow/MainWindowLog.h"
#include "service/FileService.h"
#include "tools/KtToolsManagement.h"
#include "widget/KtProgressGuard.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtMsgBox.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "utils/ScreenFill.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString absolutePackagePath(const QString& path)
{
    // A path given relative (the command line, a second start run from another folder) means the
    // folder it was given in, which is the one the program runs in only by chance.
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString cannotOpen(const QString& package, const QString& why)
{
    // The unpacking gives whole sentences; the checks give the cause alone.
    if (why.startsWith(QLatin1String("Could not open")))
        return why + QLatin1Char(' ') + MainWindow::tr("The open lesson was not changed.");
    return MainWindow::tr("Could not open '%1': %2. The open lesson was not changed.")
        .arg(QDir::toNativeSeparators(package), why);
}

// Renames a page's files in the unpacked folder, so that the page joins the document under id.
bool renamePage(const QString& folder, const QString& from, const QString& to)
{
    const QString slides = folder + QLatin1Char('/') + QLatin1String(KtDocument::kSlidesFolder) + QLatin1Char('/');
    for (const QString& suffix : {QString(), QStringLiteral(".png")}) {
        if (QFileInfo::exists(slides + from + suffix) && !QFile::rename(slides + from + suffix, slides + to + suffix))
            return false;
    }
    return true;
}

} // namespace

QString MainWindow::chooseOpenPath()
{
    KtFileDialog dialog(this, tr("Open"), QString(), QStringLiteral("*.KTF"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Lessons copied from other systems end in ".ktf": the filter matches the suffix in any case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    ModalDialogScope modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

bool MainWindow::changesSavedOrDropped()
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    if (!files || !files->isModified())
        return true;
    const int answer = askUser(tr("Do you want to save changes to the file?"), KtMsgBox::YesNoCancel);
    if (answer == QMessageBox::Cancel)
        return false;
    // A save that failed or was cancelled holds the only copy of the changes: the open stops.
    return answer != QMessageBox::Yes || saveDocument(false);
}

void MainWindow::onOpenFile()
{
    const DocumentOperations::Scope operation(m_documentOperations);
    if (!changesSavedOrDropped())
        return;
    KtToolsManagement::instance()->setToolsVisible(false);
    m_pBoard->hideFlashPlayers();
    const QString chosen = absolutePackagePath(chooseOpenPath());
    if (chosen.isEmpty()) {
        KtToolsManagement::instance()->setToolsVisible(true);
        m_pBoard->showFlashPlayers();
        return;
    }
    // The tool programs and the Flash players stay hidden after an open, as after a save.
    const QString problem = replaceDocument(chosen);
    if (!problem.isEmpty())
        askUser(problem, KtMsgBox::OkOnly);
}

void MainWindow::setOpenRunFilePath(const QString& path, bool flag)
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    if (!files)
        return;
    const DocumentOperations::Scope operation(m_documentOperations);
    const QString package = absolutePackagePath(path);
    if (!flag) {
        const QString problem = replaceDocument(package);
        if (!problem.isEmpty()) {
            qCWarning(lcMainWindow).noquote() << problem;
            askUser(problem, KtMsgBox::OkOnly);
        }
        // Whatever became of the document asked for, the board must not stay without a page.
        startNewDocumentIfEmpty();
        return;
    }
    const int answer = askUser(tr("Do you want to override the file?"), KtMsgBox::YesNoCancel);
    if (answer == QMessageBox::No) {
        appendDocument(package);
        return;
    }
    if (answer != QMessageBox::Yes || !changesSavedOrDropped())
        return;
    const QString problem = replaceDocument(package);
    if (!problem.isEmpty())
        askUser(problem, KtMsgBox::OkOnly);
}

void MainWindow::onOPenKTFDocument(QString strDocPath)
{
    // Hidden (desktop annotation mode, for one): the path handed over is dropped.
    if (!isVisible()) {
        qCInfo(lcMainWindow) << "A document was handed over while the window is hidden; it is not opened:" << strDocPath;
        return;
    }
    if (m_documentOperations.running()) {
        qCInfo(lcMainWindow) << "A document was handed over during an open, recovery or save; it is opened after it:"
                             << strDocPath;
        m_documentOperations.deferHandOver(strDocPath);
        return;
    }
    if (!strDocPath.isEmpty())
        setOpenRunFilePath(strDocPath, true);
    if (windowState() == Qt::WindowMaximized)
        ScreenFill::showMaximized(*this);
    else if (windowState() == Qt::WindowFullScreen)
        ScreenFill::showFullScreen(*this);
    else
        showNormal();
}

void MainWindow::emptyWorkingFolder()
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    // The steps of the lesson that goes name its pages: none may act on the new one.
    if (UndoManager* undo = m_pBoard->undoManager())
        undo->clear();
    getPageNavigationWidget()->clearPages();
    // Writes still queued for the old pages, and those removing them asked for, must not land in
    // the emptied folder, where the new lesson's files may take the same names.
    files->flush();
    const QString working = files->getWorkingPath();
    FileService::deleteDirectory(working + QLatin1Char('/') + QLatin1String(KtDocument::kSlidesFolder) + QLatin1Char('/'),
                                 false);
    FileService::deleteDirectory(working + QLatin1Char('/') + QLatin1String(KtDocument::kResourcesFolder), false);
    QFile::remove(working + QLatin1Char('/') + QLatin1String(KtDocument::kBoardFile));
}

QString MainWindow::replaceDocument(const QString& package)
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    if (!files || !getPageNavigationWidget() || !m_pBoard)
        return cannotOpen(package, tr("there is no board to open it on"));
    KtProgressGuard busy(getProgressWidget(), tr("loading files"));
    busy.setProgress(1);
    QCoreApplication::processEvents();
    KtUnpackedPackage unpacked(files->getCachePath() + QLatin1Char('/') + createUuidString());
    const Status checked = unpacked.unpack(package, PageTree::kMaxPages);
    if (!checked) {
        qCWarning(lcMainWindow).noquote() << "Not opened:" << package << checked.error();
        return cannotOpen(package, checked.error());
    }
    busy.setProgress(5);
    QCoreApplication::processEvents();
    emptyWorkingFolder();
    busy.setProgress(8);
    QCoreApplication::processEvents();
    // The takeover deletes the folder once everything is copied, or keeps it and says why.
    unpacked.handOn();
    if (!takeOverDocument(unpacked.folder(), FolderOrigin::Unpacked))
        return QString();
    // Only a package that opened is the one a later Save writes.
    m_strDocumentPath = package;
    updateWindowTitle();
    files->flush();
    if (!files->isInitializing())
        files->setModified(false);
    return QString();
}

void MainWindow::appendDocument(const QString& package)
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    if (!files || !pages || !m_pBoard)
        return;
    const int room = PageTree::kMaxPages - pages->pageCount();
    if (room <= 0) {
        askUser(tr("Page number has reached the upper limit."), KtMsgBox::OkOnly);
        return;
    }
    QString problem;
    QStringList unshown;
    {
        KtProgressGuard busy(getProgressWidget(), tr("loading files"));
        QCoreApplication::processEvents();
        const int firstNew = pages->pageCount();
        KtUnpackedPackage unpacked(files->getCachePath() + QLatin1Char('/') + createUuidString());
        const Status checked = unpacked.unpack(package, PageTree::kMaxPages);
        if (!checked) {
            qCWarning(lcMainWindow).noquote() << "Not appended:" << package << checked.error();
            problem = cannotOpen(package, checked.error());
        } else {
            QCoreApplication::processEvents();
            const KtReadBoardFile& board = unpacked.board();
            const QStringList ids = unpacked.pageIds();
            if (ids.size() > room
                && askUser(tr("This document can only import %1 pages.").arg(room), KtMsgBox::OkCancel) != QMessageBox::Ok)
                return;
            const QString working = files->getWorkingPath();
            const QStringList notCopied = copyResourceEntries(
                unpacked.folder() + QLatin1Char('/') + QLatin1String(KtDocument::kResourcesFolder),
                working + QLatin1Char('/') + QLatin1String(KtDocument::kResourcesFolder));
            if (!notCopied.isEmpty())
                unshown << notCopied;

            // A page or group already in the lesson (the same package added twice) joins under a
            // fresh id, its files renamed with it, so that no two pages share one file.
            const QString workingSlides = working + QLatin1Char('/') + QLatin1String(KtDocument::kSlidesFolder) + QLatin1Char('/');
            QMap<QString, QString> newIds;
            for (const QString& id : ids) {
                const bool taken = m_pBoard->getSlideById(id) || QFileInfo::exists(workingSlides + id);
                const QString fresh = taken ? createUuidString() : id;
                if (taken && !renamePage(unpacked.folder(), id, fresh)) {
                    unshown << tr("the page file '%1'").arg(id);
                    continue;
                }
                newIds.insert(id, fresh);
            }
            // Each group of the package goes after the lesson's last group; the first one makes
            // the lesson's own pages a group of their own.
            auto groupAtTheEnd = [pages](const QString& id, const QString& name) {
                if (!pages->isGrouped())
                    return pages->createFirstGroup(id, name);
                pages->addGroup(id, name, pages->tree()->topLevelItemCount());
                return pages->findGroupItem(id);
            };
            int appended = 0;
            auto appendPage = [&](const QString& id, QTreeWidgetItem* group, int position) {
                QCoreApplication::processEvents();
                const QString newId = newIds.value(id);
                QPixmap thumbnail;
                if (newId.isEmpty() || !buildPageFromFolder(unpacked.folder(), newId, firstNew + appended, thumbnail, &unshown))
                    return;
                pages->insertPageItemAndSave(group, position, thumbnail, newId, board.m_mapSlideNote.value(id));
                ++appended;
            };
            if (board.m_mapGroupName.isEmpty()) {
                QTreeWidgetItem* group = groupAtTheEnd(createUuidString(), tr("New Group"));
                int position = 0;
                for (const QString& id : ids) {
                    if (appended >= room)
                        break;
                    appendPage(id, group, position++);
                }
            } else {
                for (const QString& groupId : board.m_lsGroupIDs) {
                    const QStringList members = board.m_mapGroupSlides.value(groupId);
                    const QString name = board.m_mapGroupName.value(groupId);
                    qCDebug(lcMainWindow).noquote() << "Group Info: " << groupId << name << members;
                    const QString id = pages->findGroupItem(groupId) ? createUuidString() : groupId;
                    QTreeWidgetItem* group = groupAtTheEnd(id, name);
                    for (int j = 0; j < members.size() && appended < room; ++j)
                        appendPage(members[j], group, j);
                }
            }
            QCoreApplication::processEvents();
            if (pages->pageCount() > firstNew)
                pages->setCurrentPage(firstNew);
        }
    }
    if (!problem.isEmpty())
        askUser(problem, KtMsgBox::OkOnly);
    tellUnshown(unshown);
}
