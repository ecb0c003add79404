// Split screen: the dialog that chooses the areas, the switch of the central layout to the bare
// board and back, the question on leaving, and the block of pen commands while it runs.

#include "mainwindow/MainWindow.h"

#include "core/CoreConstants.h"
#include "frames/CustomizedElementFrame.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "core/ProgramFlags.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "msoffice/ImpExpHelper.h"
#include "service/ModeService.h"
#include "tools/KtToolsManagement.h"
#include "widget/KtStyleSheets.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/Slide.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Corners of the areas' background picture that keep their size when it is stretched.
constexpr int kBackgroundCorner = 200;

// The fixed corner along one side of a picture: at most kBackgroundCorner, and less than half
// the side, so that a small picture (the dialog's own are 192 x 108) keeps a middle to stretch
// over the screen instead of leaving it empty.
int backgroundCorner(int pictureSide)
{
    return qBound(0, (pictureSide - 1) / 2, kBackgroundCorner);
}
// The board takes its touch handling back once the window has settled.
constexpr int kTouchHandBackMs = 500;

Q_CANVAS_ENUM::SplitScreenType splitTypeFor(int screenNumber)
{
    switch (screenNumber) {
    case 3: return Q_CANVAS_ENUM::SplitScreen_ThreeAreas;
    case 4: return Q_CANVAS_ENUM::SplitScreen_FourAreas;
    default: return Q_CANVAS_ENUM::SplitScreen_TwoAreas;
    }
}

void emptyLayout(QLayout* layout)
{
    // The items only: the widgets stay children of the central widget.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
    layout->setContentsMargins(0, 0, 0, 0);
}

// A pinned resource panel is laid out anew beside the board by closing and reopening it.
void relayPinnedResourcePanel(KtPageResourceWidget* panel, KtToolWidgetLeft* leftToolbar)
{
    if (!panel || !leftToolbar || !panel->isNailed())
        return;
    panel->setNailed(false);
    leftToolbar->on_resources_slot();
    panel->setNailed(true);
}

} // namespace

void MainWindow::on_handleSplitBoardSignal_slot()
{
    if (!isVisible())
        return;
    if (isBlockTavroSignal()) {
        if (!m_pBoard->boardState()->m_bTouchingBoard && m_bSplitScreenActive)
            on_exitSplitScreen_slot();
        return;
    }
    if (!m_pMultiScreenWidget)
        return;
    if (m_pMultiScreenWidget->isVisible()) {
        m_pMultiScreenWidget->hide();
        modalDialogOpen = false;
        KtToolsManagement::instance()->setToolsVisible(true);
        return;
    }
    openSplitScreenChooser();
}

void MainWindow::openSplitScreenChooser()
{
    if (!m_pMultiScreenWidget)
        return;
    KtToolsManagement::instance()->setToolsVisible(false);
    m_pMultiScreenWidget->resetChoice();
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
        modes->switchToSelectTool();
    const QRect screen = KtScreenProbe::screenUnderCursor();
    m_pMultiScreenWidget->move(screen.left() + (screen.width() - m_pMultiScreenWidget->width()) / 2,
                               screen.top() + (screen.height() - m_pMultiScreenWidget->height()) / 2);
    // Set from here through split-screen drawing; the chooser clears it on every other way out.
    modalDialogOpen = true;
    m_pMultiScreenWidget->show();
}

void MainWindow::onShortcutABSplitScreen()
{
    if (isMinimized() || !isVisible() || m_bSplitScreenActive)
        return;
    if (m_pToolWidgetCenter && m_pToolWidgetCenter->isPagePlay())
        return;
    if (KtPageNavigationWidget* navigator = getPageNavigationWidget())
        if (navigator->isPageViewVisible())
            return;
    // While the dialog is up the shortcut closes it again; any other modal window keeps it out.
    if (!modalDialogOpen || (m_pMultiScreenWidget && m_pMultiScreenWidget->isVisible()))
        on_handleSplitBoardSignal_slot();
}

void MainWindow::on_startSplitScreen_slot(int screenNumber, QString path)
{
    if (m_bSplitScreenActive)
        return;
    if (auto* frame = dynamic_cast<CustomizedElementFrame*>(m_pBoard->elementFrame()))
        frame->onHideFrame();
    emptyLayout(m_pCentralLayout);
    m_pCentralLayout->addWidget(m_pBoard);
    const Q_CANVAS_ENUM::SplitScreenType type = splitTypeFor(screenNumber);
    setMainToolbarsVisible(false);
    showSecondWidget(PopupClearScreen, false);

    const QRect screenRect = screen() ? screen()->geometry() : KtScreenProbe::screenUnderCursor();
    auto* slide = new Slide;
    // The engine takes the areas' background as a picture of the screen's size.
    const QSize pictureSize = QImageReader(path).size();
    const QImage background = createBkgImage(path, screenRect.size(), backgroundCorner(pictureSize.width()),
                                             backgroundCorner(pictureSize.height()));
    const QString png = getTempFilePath(QStringLiteral(".png"));
    if (!background.save(png, "PNG"))
        qCWarning(lcMainWindow) << "The split-screen background could not be written to" << png
                                << "; the areas are drawn without it.";
    m_strSplitBackgroundPng = png;

    m_pBoard->insertSplitSlide(slide);
    m_pBoard->resetTransform();
    m_pBoard->enterSplitScreenDrawing(type, screenRect, png);
    m_pBoard->setCursor(QCursor(Qt::ArrowCursor));
    m_bSplitScreenActive = true;
}

void MainWindow::on_exitSplitScreen_slot()
{
    if (!m_bSplitScreenActive)
        return;
    if (askUser(tr("Do you want to close mutil screen?"), KtMsgBox::YesNoCancel) != QMessageBox::Yes)
        return;

    // Back to the layout the window was built with: the board alone. The toolbar holder is never
    // shown here, so a holder below the board with a spacing of -200 over it would only push the
    // board's bottom 200 design pixels below the window and the fitted page down with it.
    emptyLayout(m_pCentralLayout);
    m_pCentralLayout->addWidget(m_pBoard);

    m_pBoard->exitSplitScreenDrawing();
    m_pBoard->removeSplitSlide();
    // The engine read the picture when the drawing began.
    if (!m_strSplitBackgroundPng.isEmpty())
        QFile::remove(m_strSplitBackgroundPng);
    m_strSplitBackgroundPng.clear();

    setMainToolbarsVisible(true);
    KtToolsManagement::instance()->setToolsVisible(true);
    m_bSplitScreenActive = false;
    relayPinnedResourcePanel(m_pPageResourceWidget, m_pToolWidgetLeft);
    refitPageBackground();
    QTimer::singleShot(kTouchHandBackMs, this, &MainWindow::on_board_updateTouchOperator);
}

bool MainWindow::isBlockTavroSignal() const
{
    const bool touching = m_pBoard->boardState()->m_bTouchingBoard;
    qCDebug(lcMainWindow) << "isTouchingBoard:" << (touching ? "true" : "false");
    return touching || m_bSplitScreenActive || m_bImportInProgress;
}
