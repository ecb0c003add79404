// The steps of the PDF and presentation imports behind the main window's import commands: the
// import file dialog and the free-space rule, the converter folder, the PDF threads' end, the
// pictures made pages, and the start of a presentation controller.

#include "mainwindow/MainWindow.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "document/KtCmdTimer.h"
#include "document/KtImportPDF.h"
#include "document/KtPdfPagePictures.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "mainwindow/MainWindowLog.h"
#include "msoffice/VrImpExpControllerBase.h"
#include "msoffice/VrImpExpHelperBase.h"
#include "msoffice/VrImpExpPptAsPicController.h"
#include "msoffice/VrImpExpPptController.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "tools/KtToolsManagement.h"
#include "utils/PictureFile.h"
#include "utils/PrimaryScreen.h"
#include "widget/KtProgressWidget.h"

#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtMsgBox.h"

#include "canvas/Board.h"
#include "canvas/PictureElemnt.h"

#include "platform/KtCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>

namespace {

// Prepares imports and turns the resulting pictures into pages of the open document. For a
// presentation, the path goes from the file dialog through the free-space rule to a controller
// thread, whose signals bring progress, errors and questions back to the window. PDF pictures come
// from m_pPdfPagePictures instead, and buildPdfPages can take them in several calls because
// m_pdfPages remembers how far it got. A PDF importer that still exists blocks a new presentation
// import until stopPdfThreads has released it.
constexpr int kDesignScreenHeight = 1080;
constexpr int kPdfBaseDpi = 96;
// Page building starts at this share of the progress display and fills the rest up to 100.
constexpr double kPdfPagesFirstPercent = 30.0;

} // namespace

// Scales the base resolution with the screen height but never goes below it: 1080 gives 96, 1440
// gives 128, 2160 gives 192, and 768 still gives 96.
int MainWindow::pdfRenderDpi(int screenHeight)
{
    const double factor = std::max(1.0, double(screenHeight) / kDesignScreenHeight);
    return int(std::lround(kPdfBaseDpi * factor));
}

// Writes filePath only when it returns true; after a cancel the caller's string is unchanged.
bool MainWindow::getImportFileName(const QString& filter, const QString& caption, QString& filePath)
{
    KtFileDialog dialog(nullptr, caption, QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.subClassButtons();
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    ModalDialogScope modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    filePath = dialog.selectedFiles().first();
    return true;
}

// Measures the volume that holds the working path, or the temp folder when there is no file
// service. An invalid volume or a negative reading counts as 0 bytes free.
quint64 MainWindow::getSysDiskFreeSpace() const
{
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    const QStorageInfo volume(files ? files->getWorkingPath() : QDir::tempPath());
    const qint64 free = volume.isValid() ? volume.bytesFree() : 0;
    qCDebug(lcMainWindow) << "sys disk space:" << free << "bytes";
    return free > 0 ? quint64(free) : 0;
}

// With 900 MB free, a file of 300 MB passes and a larger one is refused. A file that does not
// exist has size 0 and passes.
bool MainWindow::isEnoughDiskSpaceForImport(const QString& filePath) const
{
    const quint64 size = quint64(std::max<qint64>(0, QFileInfo(filePath).size()));
    qCDebug(lcMainWindow) << "file size:" << size << "bytes";
    // size <= free / 3 is 3 x size <= free without overflowing.
    return size <= getSysDiskFreeSpace() / 3;
}

// Removes only the files directly in the folder; subfolders stay. A missing folder is created with
// its parents. The first file that cannot be removed ends the work with false, so the folder may
// then be partly emptied.
bool MainWindow::emptyPdfFolder(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return QDir().mkpath(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!dir.remove(name)) {
            qCWarning(lcMainWindow) << "Could not remove" << dir.filePath(name) << "from the PDF folder";
            return false;
        }
    }
    return true;
}

void MainWindow::stopPdfThreads()
{
    if (m_pPdfStepTimer) {
        // Disconnected first, so that steps emitted while the thread winds down make no new calls
        // into the window.
        m_pPdfStepTimer->disconnect(this);
        m_pPdfStepTimer->quit();
        m_pPdfStepTimer->wait();
    }
    if (m_pPdfImporter)
        m_pPdfImporter->wait();
    if (m_pProgressWidget)
        m_pProgressWidget->setCancelVisible(false);
    m_pPdfStepTimer.reset();
    m_pPdfImporter.reset();
}

// Without wait, it builds only the pages whose pictures are ready, in order, and a later call goes
// on from m_pdfPages.built. With wait, it goes on through all remaining pages without asking
// whether they are ready.
void MainWindow::buildPdfPages(bool wait)
{
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    const int count = m_pdfPages.toBuild;
    if (!pages || !modes || !m_pPdfPagePictures || count <= 0 || m_pdfPages.built >= count)
        return;
    // The progress window covers the screen: what the window shows behind it is drawn once, at
    // the end, instead of after every page.
    setUpdatesEnabled(false);
    const auto showAgain = qScopeGuard([this] { setUpdatesEnabled(true); });
    // For 4 pages the step is 17.5, so the text shows 47% at the first page and 100% at the last.
    const double step = (100.0 - kPdfPagesFirstPercent) / count;
    while (m_pdfPages.built < count && m_pPdfPagePictures && (wait || m_pPdfPagePictures->ready(m_pdfPages.built))) {
        // k counts pages from 1, while the pictures are indexed from 0. The page is counted before
        // it is built, so a failed one is not tried again.
        const int k = ++m_pdfPages.built;
        m_pProgressWidget->setProgressText(QStringLiteral("%1%").arg(int(kPdfPagesFirstPercent + k * step)));
        pages->addPage(TYPE_PAGE::WHITE_PAGE);
        const KtPdfPagePictures::PagePicture page = m_pPdfPagePictures->take(k - 1);
        if (page.path.isEmpty()) {
            m_pdfPages.empty << k;  // its page stays empty
            continue;
        }
        qCDebug(lcMainWindow) << "fileName:" << page.path;
        const QSize size = page.picture.isNull() ? PictureFile::shownSize(page.path) : page.picture.size();
        const QPoint viewCentre((m_pBoard->viewport()->width() - 1) / 2, (m_pBoard->viewport()->height() - 1) / 2);
        const QPointF centre = m_pBoard->mapToScene(viewCentre);
        // Centres the picture in the visible part of the board at whole coordinates: an 800 x 600
        // picture around (960.4, 540.2) goes to (560, 240).
        const QPointF place(int(centre.x()) - size.width() / 2, int(centre.y()) - size.height() / 2);
        if (auto* picture = dynamic_cast<PictureElemnt*>(modes->insertImage(page.path, page.picture, place, false)))
            picture->setPagePicture(true);
        else
            m_pdfPages.empty << k;
        // The pictures the converters finished meanwhile are stored while this page is built on.
        if (!wait)
            m_pPdfPagePictures->collect(false);
    }
}

bool MainWindow::isPresentationImportRunning() const
{
    return (m_pPptAsPicController && m_pPptAsPicController->isRunning())
           || (m_pPptController && m_pPptController->isRunning());
}

// A true result means that a file was chosen and the space suffices. When space is short, path is
// already set although the result is false.
bool MainWindow::choosePresentation(QString& path)
{
    const bool busy = m_bImportInProgress || m_pPdfImporter || isPresentationImportRunning();
    if (busy) {
        qCInfo(lcMainWindow) << "Presentation import refused: another import is running";
        return false;
    }
    KtToolsManagement::instance()->setToolsVisible(false);
    m_pBoard->hideFlashPlayers();
    const bool chosen = getImportFileName(QStringLiteral("*.ppt;*.pptx;(*.ppt *.pptx)"), tr("Import"), path);
    // Restored before the result is looked at, so a cancelled dialog also brings back the tools
    // and players.
    KtToolsManagement::instance()->setToolsVisible(true);
    m_pBoard->showFlashPlayers();
    if (!chosen)
        return false;
    if (!isEnoughDiskSpaceForImport(path)) {
        askUser(tr("Insuffient Disk Space for Importing"), KtMsgBox::OkOnly);
        return false;
    }
    return true;
}

// All connections are made before the thread starts, so that no early signal is lost.
void MainWindow::startPresentationImport(VrImpExpControllerBase* controller, int allowImportCount, bool endOnFinished)
{
    VrImpExpHelperBase* importer = controller->importer();
    KT_CHECK(importer, return);
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    m_nPagesBeforeImport = pages ? pages->pageCount() : 0;
    importer->setAllowImportCount(allowImportCount);
    connect(controller, &QThread::started, this, &MainWindow::onBeginImportPPT);
    if (endOnFinished)
        connect(controller, &QThread::finished, this, &MainWindow::onEndImportPPT);
    connect(importer, &VrImpExpHelperBase::stepChanged, this, &MainWindow::onImpExpProgressChanged);
    connect(importer, &VrImpExpHelperBase::errorOccured, this, &MainWindow::onImpExpError);
    // The importing thread stands still until the window's slot returns. The window's thread must
    // therefore keep handling events, and emitting this signal from that same thread would
    // deadlock.
    connect(importer, &VrImpExpHelperBase::askForPartialImport, this, &MainWindow::onAskForPartialImport,
            Qt::BlockingQueuedConnection);
    controller->start(QThread::InheritPriority);
}
