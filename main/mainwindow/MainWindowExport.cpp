// The main window's exports of the pages: every page as a numbered picture in a folder named after
// the chosen file, all pages into one PDF file, printing with the system dialog; and where the
// desktop picture goes when desktop annotation mode ends (the current page, a new page, a file).
// Every export runs as a document operation: pending events are processed between pages so that
// the progress window paints, and a hand-over or a close must wait meanwhile. The teacher's input
// waits for the export's end, and reaches the board before the closing message.

#include "mainwindow/MainWindow.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/PageExportSizes.h"
#include "service/SlideService.h"
#include "toolbar/KtToolsWidget.h"
#include "tools/KtToolsManagement.h"
#include "utils/PictureFile.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtProgressGuard.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"

#include "KtGuiWidget/KtDialogFolder.h"
#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "platform/WholeFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace {

// The teaching-tool programs and the board's Flash players stay out of the way of a file dialog
// and of the export that follows it.
class ToolsAndPlayersHidden
{
public:
    explicit ToolsAndPlayersHidden(Board* board)
        : m_board(board)
    {
        KtToolsManagement::instance()->setToolsVisible(false);
        m_board->hideFlashPlayers();
    }
    ~ToolsAndPlayersHidden()
    {
        KtToolsManagement::instance()->setToolsVisible(true);
        m_board->showFlashPlayers();
    }
    ToolsAndPlayersHidden(const ToolsAndPlayersHidden&) = delete;
    ToolsAndPlayersHidden& operator=(const ToolsAndPlayersHidden&) = delete;

private:
    Board* m_board;
};

QString runFileDialog(QFileDialog& dialog)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    ModalDialogScope modal;
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString chosen = KtFileDialog::chosenSavePath(dialog);
    KtDialogFolder::remember(chosen);
    return chosen;
}

// Between the pages the progress window paints and timers run, but the teacher's clicks and
// strokes wait: handled in the middle of an export, a stroke was cut off by the message that
// closes it, and a click could change the pages being written.
void paintWhileExporting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The input that waited reaches the board once the export has ended, before its message opens.
void deliverHeldInput()
{
    QCoreApplication::processEvents();
}

// The page drawn into a white picture of that size, its proportions kept.
QImage renderPage(Slide* slide, const QSize& size, const QRectF& source)
{
    slide->buildStrokes();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    slide->render(&painter, QRectF(picture.rect()), source, Qt::KeepAspectRatio);
    return picture;
}

QString pictureName(const QString& folder, int number, const QString& suffix)
{
    return folder + QStringLiteral("/%1.").arg(number) + suffix;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Dialogs

QString MainWindow::chooseExportPath(ExportDialog which)
{
    const QString bmp = QStringLiteral("BMP (*.bmp; *.dib)");
    const QString jpeg = QStringLiteral("JPEG (*.jpg;*.jpeg;*.jpe;*.jfif)");
    const QString png = QStringLiteral("PNG (*.png)");
    // PNG is chosen first: a page as a bitmap takes megabytes, the same page as PNG a fraction.
    if (which == ExportDialog::Image) {
        // The desktop picture is saved with the system's own dialog.
        QFileDialog dialog(nullptr, tr("Save Image"), KtDialogFolder::start(),
                           QStringList{bmp, jpeg, png}.join(QStringLiteral(";;")));
        dialog.selectNameFilter(png);
        return runFileDialog(dialog);
    }
    const bool pictures = which == ExportDialog::Pictures;
    KtFileDialog dialog(nullptr, pictures ? tr("export") : tr("Export"), QString(),
                        pictures ? QString() : QStringLiteral("PDF (*.pdf)"));
    if (pictures) {
        dialog.setNameFilters({bmp, jpeg, png});
        dialog.selectNameFilter(png);
    }
    dialog.subClassButtons();
    return runFileDialog(dialog);
}

QString MainWindow::defaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

bool MainWindow::runPrintDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, nullptr);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    dialog.setMinMax(1, pages ? pages->pageCount() : 1);
    return dialog.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------------------------------------
// Exports

QStringList MainWindow::exportPageIds() const
{
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    return pages ? pages->getAllPageIds().split(QLatin1Char(';'), Qt::SkipEmptyParts) : QStringList();
}

bool MainWindow::mayWritePagePictures(const QString& folder, const QString& suffix, int pages)
{
    // The folder may be the teacher's own: what is there is replaced only when the teacher agrees.
    for (int n = 1; n <= pages; ++n)
        if (QFileInfo::exists(pictureName(folder, n, suffix)))
            return askUser(tr("The folder '%1' already holds pictures of these names. Do you want to replace them?")
                               .arg(QDir::toNativeSeparators(folder)),
                           KtMsgBox::YesNo)
                   == QMessageBox::Yes;
    return true;
}

void MainWindow::onExportPicture()
{
    const ToolsAndPlayersHidden hidden(m_pBoard);
    const QString chosen = chooseExportPath(ExportDialog::Pictures);
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    const QString folder = file.absolutePath() + QLatin1Char('/') + file.baseName();
    const QString suffix = file.completeSuffix();
    const QStringList ids = exportPageIds();
    if (!mayWritePagePictures(folder, suffix, ids.size()))
        return;
    const DocumentOperations::Scope operation(m_documentOperations);
    // The first failure, told to the teacher.
    QString failure;
    {
        KtProgressGuard busy(m_pProgressWidget.get(), tr("saving files"));
        paintWhileExporting();
        if (!QDir().mkpath(folder)) {
            qCWarning(lcMainWindow) << "The export folder" << folder << "could not be made.";
            failure = tr("The folder '%1' could not be made.").arg(QDir::toNativeSeparators(folder));
        }
        // The engine loads the pictures of a page left for the cache again when it is painted.
        const int height = KtScreenProbe::primaryAvailableGeometry().height();
        const bool folderMade = failure.isEmpty();
        for (int n = 1; folderMade && n <= ids.size(); ++n) {
            paintWhileExporting();
            Slide* slide = m_pBoard->getSlideById(ids[n - 1]);
            const QSize size = slide ? PageExportSizes::pictureSize(slide->sceneRect(), height) : QSize();
            const Status saved = size.isEmpty() ? Status::fail(QStringLiteral("Page %1 has nothing to draw.").arg(n))
                                                : PictureFile::write(renderPage(slide, size, QRectF()),
                                                                     pictureName(folder, n, suffix));
            if (!saved) {
                qCWarning(lcMainWindow).noquote() << "Export of page" << n << "failed:" << saved.error();
                if (failure.isEmpty())
                    failure = tr("Page %1: %2").arg(n).arg(saved.error());
            }
        }
    }
    deliverHeldInput();
    askUser(failure.isEmpty() ? tr("Export Successful.") : tr("Export Failed.") + QLatin1Char('\n') + failure,
            KtMsgBox::OkOnly);
}

void MainWindow::onExportPDF()
{
    const ToolsAndPlayersHidden hidden(m_pBoard);
    const QString chosen = chooseExportPath(ExportDialog::Pdf);
    if (chosen.isEmpty())
        return;
    const DocumentOperations::Scope operation(m_documentOperations);
    Status written = Status::ok();
    {
        KtProgressGuard busy(m_pProgressWidget.get(), tr("saving files"));
        paintWhileExporting();
        written = writePagesPdf(chosen);
    }
    if (!written)
        qCWarning(lcMainWindow).noquote() << "PDF export to" << chosen << "failed:" << written.error();
    deliverHeldInput();
    askUser(written ? tr("Export Successful.") : tr("Export failed.") + QLatin1Char('\n') + written.error(),
            KtMsgBox::OkOnly);
}

Status MainWindow::writePagesPdf(const QString& path)
{
    // Written beside a file already there, which is replaced only by a complete export.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        qCWarning(lcMainWindow) << "failed to open file, is it writable?";
        return Status::fail(out.errorString());
    }
    QPdfWriter pdf(&out);
    const QDesktopWidget* desktop = QApplication::desktop();
    // Each PDF page is its page: the paper takes the page's size, and the page's picture fills it.
    const auto paperFor = [&](const QSize& page) {
        const QSizeF points = PageExportSizes::pdfPaperPoints(page, desktop->physicalDpiX(), desktop->physicalDpiY());
        return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                           QMarginsF());
    };
    paintWhileExporting();
    QPainter painter;
    const QStringList ids = exportPageIds();
    for (int i = 0; i < ids.size(); ++i) {
        paintWhileExporting();
        Slide* slide = m_pBoard->getSlideById(ids[i]);
        QGraphicsItem* background = slide ? slide->backgroundItem() : nullptr;
        const QRectF area = background ? background->sceneBoundingRect() : QRectF();
        const QSize size(qRound(area.width()), qRound(area.height()));
        if (size.isEmpty()) {
            if (painter.isActive())
                painter.end();
            return Status::fail(QStringLiteral("Page %1 has no background to give its size.").arg(i + 1));
        }
        pdf.setPageLayout(paperFor(size));
        if (i == 0) {
            if (!painter.begin(&pdf)) {
                qCWarning(lcMainWindow) << "failed to open file, is it writable?";
                return Status::fail(QStringLiteral("The PDF could not be started."));
            }
        } else if (!pdf.newPage()) {
            qCWarning(lcMainWindow) << "failed in flushing page to disk, disk full?";
            painter.end();
            return Status::fail(QStringLiteral("A new page could not be started."));
        }
        const bool shown = slide == m_pBoard->currentSlide();
        if (!shown)
            slide->reloadAllPixmapFromCacheWait();
        const QImage picture = renderPage(slide, size, area);
        if (!shown)
            slide->cacheAllPixmp();
        painter.drawImage(QRectF(pdf.pageLayout().paintRectPixels(pdf.resolution())), picture);
    }
    if (!painter.isActive()) {
        qCWarning(lcMainWindow) << "failed to open file, is it writable?";
        return Status::fail(QStringLiteral("The document has no page to export."));
    }
    painter.end();
    if (!Platform::commitWhole(out))
        return Status::fail(out.errorString());
    return Status::ok();
}

// ---------------------------------------------------------------------------------------------
// Printing

void MainWindow::onPrint()
{
    if (defaultPrinterName().isEmpty()) {
        askUser(tr("Nothing Printer"), KtMsgBox::OkOnly);
        return;
    }
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(printOrientation());
    ModalDialogScope modal;
    if (runPrintDialog(printer))
        printPages(&printer);
}

// ---------------------------------------------------------------------------------------------
// The desktop picture

void MainWindow::on_savePixmapMode_slot(int mode)
{
    switch (mode) {
    case 0:
        addDesktopPictureToCurrentPage();
        break;
    case 1:
        addDesktopPictureToNewPage();
        break;
    case 2:
        // The screen as the teacher left it: with the annotations.
        saveImageToFile(m_desktopPixItems.copy());
        break;
    default:
        break;
    }
}

bool MainWindow::putDesktopPictureOnPage()
{
    SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr;
    if (!slides)
        return false;
    const Result<QString> saved = KtCaptureFormWidget::saveCaptureFile(m_pApp, m_desktopPixmap);
    if (!saved) {
        qCWarning(lcMainWindow).noquote() << saved.error();
        askUser(tr("The desktop picture could not be saved, so it was not put on the page. The page stays as it was."),
                KtMsgBox::OkOnly);
        return false;
    }
    m_pPagePropertyWidget->m_strBackgroundImagePath = saved.value();
    // At its own size, as the screen showed it: the annotations then keep their shape over it.
    slides->changeSlideBackground(saved.value(), false, 255, false, nullptr, true);
    m_pPagePropertyWidget->onRefreshInfo();
    return true;
}

void MainWindow::addDesktopPictureToCurrentPage()
{
    if (!putDesktopPictureOnPage())
        return;
    desktopBoardCopytoMainBoard(desktopElements());
    m_pToolsWidget->updateToolbarColors(Qt::white);
}

void MainWindow::addDesktopPictureToNewPage()
{
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    if (!pages)
        return;
    if (pages->pageCount() >= PageTree::kMaxPages) {
        askUser(tr("Page has reached its limit, please add page after deletion."), KtMsgBox::OkOnly);
        return;
    }
    // The picture taken as desktop mode ended, under the annotations drawn on it: a picture of
    // the screen taken now would come after the copies, and show the desktop as it is once the
    // board has come back.
    pages->addPage(TYPE_PAGE::WHITE_PAGE);
    putDesktopPictureOnPage();
    desktopBoardCopytoMainBoard(desktopElements());
    if (pages->isVisible())
        pages->refreshCurrentThumbnail();
    m_pToolsWidget->updateToolbarColors(Qt::white);
}

void MainWindow::saveImageToFile(QPixmap pixmap)
{
    const QString path = chooseExportPath(ExportDialog::Image);
    if (path.isEmpty())
        return;
    const Status saved = PictureFile::write(pixmap.toImage(), path);
    if (!saved)
        qCWarning(lcMainWindow).noquote() << saved.error();
    // "Suceess" kept: the text as the program has always shown it, and as its translations know it.
    askUser(saved ? tr("Save Image Suceess!") : tr("Save Image Failed!"), KtMsgBox::OkOnly,
            QCoreApplication::translate("KtMsgBox", "Sprel Pro"));
}
