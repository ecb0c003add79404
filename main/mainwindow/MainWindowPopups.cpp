// The main window's popups and side panels (their switch is BoardPopups'), the hand-over to desktop
// mode, and the busy, import, partial-import and printing prompts.

#include "mainwindow/MainWindow.h"

#include "core/CoreConstants.h"
#include "pen/BoardCommands.h"
#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "mainwindow/PageExportSizes.h"
#include "core/ProgramFlags.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "tools/KtToolsManagement.h"
#include "utils/ScreenScale.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtProgressWidget.h"
#include "msoffice/VrImpExpPptAsPicController.h"
#include "msoffice/VrImpExpPptController.h"
#include "mainwindow/KtRecoverDocumentWidget.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "widget/KtScreenCapture.h"
#include "toolbar/BoardPopups.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolsWidget.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtPrintPreviewDialog.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"
#include "platform/KtCheck.h"
#include "platform/ScreenGrab.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "utils/ScreenFill.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QSizeGrip>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

constexpr int kImportProgressDelayMs = 500;
constexpr int kPartialPrintDelayMs = 10;
constexpr int kDesktopRefitDelayMs = 200;

// Runs the print preview; paint draws the pages on the printer the preview asks for. Without a
// parent: the preview's frameless flags would make it a child widget of one, never shown.
void runPrintPreview(const std::function<void(QPrinter*)>& paint, QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(orientation);
    KtPrintPreviewDialog preview(&printer);
    // Above the full-screen board, and resizable though it has no frame.
    preview.setWindowFlags(preview.windowFlags() | Qt::WindowStaysOnTopHint);
    if (auto* box = qobject_cast<QBoxLayout*>(preview.layout()))
        box->addWidget(new QSizeGrip(&preview), 0, Qt::AlignBottom | Qt::AlignRight);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    // The dialog's own start size cuts its tool bar off and shows the sheet as a stamp: it opens at
    // three quarters of the screen under the cursor, never smaller than its tool bar needs.
    const QRect screen = KtScreenProbe::screenUnderCursor();
    if (!screen.isEmpty()) {
        const QSize wanted = (screen.size() * 3 / 4).expandedTo(preview.sizeHint()).boundedTo(screen.size());
        preview.setGeometry(QRect(screen.center() - QPoint(wanted.width() / 2, wanted.height() / 2), wanted));
    }
    ModalDialogScope modal;
    preview.exec();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The popup switch (BoardPopups)

// The switch is made first of all, but a call may come while the window is being built even
// before that.
void MainWindow::showSecondWidget(int number, bool repositionOnly)
{
    if (m_pPopups)
        m_pPopups->show(number, repositionOnly);
}

QWidget* MainWindow::popupWidget(int number) const
{
    return m_pPopups ? m_pPopups->popupWidget(number) : nullptr;
}

void MainWindow::on_hidesecondwidget_slot()
{
    showSecondWidget(PopupCloseAll, false);
    if (m_bPagePlayActive)
        for (QWidget* bar : {static_cast<QWidget*>(m_pPageSwitchLeft), static_cast<QWidget*>(m_pPageSwitchRight)})
            if (bar)
                bar->show();
}

void MainWindow::enterDesktopMode()
{
    if (windowState() & Qt::WindowFullScreen) {
        showSecondWidget(PopupCloseAll, false);
        ScreenFill::showMaximized(*this);
        QTimer::singleShot(kDesktopRefitDelayMs, this, &MainWindow::onMenuMaximizedWindowDelay);
    }
    m_pBoard->hideFlashPlayers();
    hide();
    if (m_pInkCanvas)
        m_pInkCanvas->connectInkSignals(false);
    KtToolsManagement::instance()->setToolsVisible(false);
    emit on_desktop_signal(m_pCommands->currentPenTraySlot());
    DrawingStateMgr::instance()->setWindowMode(0);
}

// ---------------------------------------------------------------------------------------------
// Recovery and busy prompts

void MainWindow::onOmitRecoverDocument()
{
    closeRecoverDocumentWidget();
    if (KtPageNavigationWidget* navigator = getPageNavigationWidget()) {
        m_bAddingDefaultPage = true;
        navigator->addDefaultPage();
        m_bAddingDefaultPage = false;
    }
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void MainWindow::onBeginImportPPT()
{
    m_bImportInProgress = true;
    m_nImportStartPage = m_pPageNavigationWidget ? m_pPageNavigationWidget->currentPageIndex() : -1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(kImportProgressDelayMs, this, &MainWindow::showProgressDelay);
}

void MainWindow::endImportBusyDisplay()
{
    if (!m_bImportInProgress)
        return;
    m_bImportInProgress = false;
    QApplication::restoreOverrideCursor();
    disconnect(m_presentationCancel);
    if (m_pProgressWidget) {
        m_pProgressWidget->setCancelVisible(false);
        m_pProgressWidget->hide();
    }
    if (!m_strCancelledPresentation.isEmpty()) {
        const QString file = QFileInfo(std::exchange(m_strCancelledPresentation, QString())).fileName();
        askUser(tr("The import of '%1' was cancelled. The pages it made before stay in the lesson.").arg(file),
                KtMsgBox::OkOnly);
    }
}

void MainWindow::cancelPresentationImport()
{
    for (VrImpExpControllerBase* controller : {static_cast<VrImpExpControllerBase*>(m_pPptAsPicController.get()),
                                               static_cast<VrImpExpControllerBase*>(m_pPptController.get())})
        if (controller && controller->isRunning()) {
            m_strCancelledPresentation = controller->filePath();
            controller->stop();
        }
}

void MainWindow::showProgressDelay()
{
    // An import that ended within the delay shows no busy display.
    if (!m_pProgressWidget || !m_bImportInProgress)
        return;
    m_pProgressWidget->setGrabDesktop(true);
    // A long presentation can be stopped, as a PDF can.
    m_pProgressWidget->setCancelVisible(true);
    disconnect(m_presentationCancel);
    m_presentationCancel = connect(m_pProgressWidget.get(), &KtProgressWidget::cancelRequested, this,
                                   &MainWindow::cancelPresentationImport);
    ScreenFill::showFullScreen(*m_pProgressWidget);
}

void MainWindow::onImpExpProgressChanged(int currentStep, int totalSteps)
{
    if (!m_pProgressWidget)
        return;
    if (currentStep == 0) {
        m_pProgressWidget->setProgressText(QString::asprintf("%d%%", 0));
        return;
    }
    // A report without a total has no share to show; it reads as done rather than as a number
    // divided by zero.
    const int percent = totalSteps > 0 ? static_cast<int>(currentStep * 100.0 / totalSteps) : 100;
    m_pProgressWidget->setProgressText(QString::asprintf("%2d%%", percent));
}

void MainWindow::onChangeImportPDFStep(int value)
{
    if (m_pProgressWidget)
        m_pProgressWidget->setProgressText(QStringLiteral("%1%").arg(value));
}

void MainWindow::onAskForPartialImport(bool* bAllowImport, int nCanImportPages)
{
    QApplication::restoreOverrideCursor();
    const int answer = askUser(tr("This document can only import %1 pages.").arg(nCanImportPages), KtMsgBox::OkCancel);
    const bool allow = answer == QMessageBox::Ok;
    if (allow)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    if (bAllowImport)
        *bAllowImport = allow;
}

// ---------------------------------------------------------------------------------------------
// Printing

void MainWindow::onPaintRequested(QPrinter* printer)
{
    printPages(printer);
}

void MainWindow::printPages(QPrinter* printer)
{
    KT_CHECK(printer, return);
    KtPageNavigationWidget* navigator = getPageNavigationWidget();
    const int first = printer->fromPage() > 0 ? printer->fromPage() - 1 : 0;
    const int end = printer->toPage() > 0 ? printer->toPage() : (navigator ? navigator->pageCount() : 0);
    QPainter painter(printer);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet(painter.viewport());
    for (int i = first; i < end; ++i) {
        if (i > first)
            printer->newPage();
        // A page the board no longer has leaves its sheet empty.
        if (Slide* slide = navigator ? m_pBoard->getSlideById(navigator->getPageId(i)) : nullptr) {
            slide->buildStrokes();
            const QRectF page = slide->sceneRect();
            slide->render(&painter, PageExportSizes::placeOnSheet(page.size(), sheet), page, Qt::KeepAspectRatio);
        }
    }
}

QPageLayout::Orientation MainWindow::printOrientation() const
{
    KtPageNavigationWidget* navigator = getPageNavigationWidget();
    Slide* first = navigator && navigator->pageCount() > 0 ? m_pBoard->getSlideById(navigator->getPageId(0)) : nullptr;
    return first ? PageExportSizes::sheetOrientation(first->sceneRect().size()) : QPageLayout::Landscape;
}

void MainWindow::printPicture(QPrinter* printer, const QPixmap& picture)
{
    KT_CHECK(printer, return);
    QPainter painter(printer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect page = painter.viewport();
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRect target(page.x() + (page.width() - size.width()) / 2, page.y() + (page.height() - size.height()) / 2,
                       size.width(), size.height());
    painter.drawPixmap(target, picture);
}

void MainWindow::onPrintView()
{
    runPrintPreview([this](QPrinter* printer) { onPaintRequested(printer); }, printOrientation());
}

void MainWindow::onPrintSelectArea()
{
    // The menu must have closed before the screen is grabbed.
    QTimer::singleShot(kPartialPrintDelayMs, this, &MainWindow::onShowPartPrinterWidget);
}

void MainWindow::onShowPartPrinterWidget()
{
    delete m_pPartialPrintCapture;
    constexpr int kPrintMenu = 2;   // "Add to Current Page" prints, "Cancel" drops the area
    m_pPartialPrintCapture = new KtScreenCapture(kPrintMenu, this);
    connectByName(m_pPartialPrintCapture, SIGNAL(signal_finishPixmap(QPixmap,MenuClickedType)), this,
                  SLOT(onCaptureFinishPixmap(QPixmap,MenuClickedType)));
    const QRect screen = KtScreenProbe::screenUnderCursor();
    m_pPartialPrintCapture->onloadBackgroundPixmap(Platform::screenGrab().grab(screen));
    m_pPartialPrintCapture->show();
}

KtScreenCapture* MainWindow::partialPrintCapture() const
{
    return m_pPartialPrintCapture;
}

void MainWindow::onCaptureFinishPixmap(QPixmap pixmap, MenuClickedType type)
{
    if (type != CaptureOk || pixmap.isNull())
        return;
    runPrintPreview([pixmap](QPrinter* printer) { printPicture(printer, pixmap); },
                    PageExportSizes::sheetOrientation(pixmap.size()));
}