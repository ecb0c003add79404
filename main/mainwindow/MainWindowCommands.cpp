// The main window as the host of the board's commands (BoardCommands runs them): the drawing
// popups and the centre toolbar that apply and mark a changed tool, the window operations that
// the hotkeys start (the desktop picture page, desktop mode on or off, the session lock), and the
// device-server and shortcut slots, which hand their events to the commands.

#include "mainwindow/MainWindow.h"

#include "core/IApplication.h"
#include "deskmode_two/KtDeskModeToolBar.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "mainwindow/MainWindowLog.h"
#include "pen/BoardCommands.h"
#include "service/SlideService.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "utils/PrimaryScreen.h"
#include "utils/ScreenFill.h"
#include "widget/KtIrregularCapture.h"
#include "widget/KtScreenCapture.h"
#include "widget/KtTimeMsgBox.h"

#include "platform/ScreenGrab.h"
#include "platform/SessionLock.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"

#include <QTimer>

namespace {

// The window must be off the screen before the desktop is grabbed: a compositor takes a moment
// to take it away.
constexpr int kDesktopPictureDelayMs = 1000;

bool isTouched(Board* board)
{
    return board && board->boardState()->m_bTouchingBoard;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// What the commands need of the window

bool MainWindow::areBoardCommandsHeld() const
{
    const KtToolWidgetCenter* center = getToolWidgetCenter();
    const KtPageNavigationWidget* navigator = getPageNavigationWidget();
    return (center && center->isPagePlay()) || (navigator && navigator->isPageViewVisible()) || isBlockTavroSignal();
}

bool MainWindow::isCaptureOverlayShown() const
{
    if (!m_pCaptureFormWidget)
        return false;
    const QWidget* rectangle = m_pCaptureFormWidget->rectangleOverlay();
    const QWidget* lasso = m_pCaptureFormWidget->lassoOverlay();
    return (rectangle && rectangle->isVisible()) || (lasso && lasso->isVisible());
}

void MainWindow::applyPens()
{
    m_pPensFormWidget->applyPenState(0, 0);
}

void MainWindow::applyEraser()
{
    m_pClearFormWidget->applyEraserState();
}

void MainWindow::applyShapes()
{
    m_pShapesFormWidget->updateShapeState();
}

void MainWindow::markModeTool(int tool)
{
    getToolWidgetCenter()->selectModeTool(tool, false);
}

void MainWindow::dispatchCentreTool(int tool)
{
    getToolWidgetCenter()->dispatchTool(tool);
}

void MainWindow::captureFullDesktop()
{
    getCaptureFormWidget()->on_fullDesktopCapture_slot();
}

void MainWindow::startPagePlay()
{
    if (KtPageNavigationWidget* navigator = getPageNavigationWidget())
        navigator->onPlayPage();
}

void MainWindow::saveDocumentFor(const char* what)
{
    if (!refusedDuringDocumentOperation(what))
        saveDocument(false);
}

void MainWindow::startDesktopPicturePage()
{
    KtPageNavigationWidget* navigator = getPageNavigationWidget();
    navigator->addPage(TYPE_PAGE::WHITE_PAGE);
    startScreenPicture(navigator->getPageId(navigator->currentPageIndex()), PrimaryScreen::virtualGeometry(), false);
}

void MainWindow::startScreenPicture(const QString& pageId, const QRect& screen, bool scaled)
{
    setVisible(false);
    // A timer, not a wait: the board keeps handling its events while the window goes away.
    QTimer::singleShot(kDesktopPictureDelayMs, this,
                       [this, pageId, screen, scaled] { finishScreenPicture(pageId, screen, scaled); });
}

void MainWindow::finishScreenPicture(const QString& pageId, const QRect& screen, bool scaled)
{
    const QPixmap desktop = Platform::screenGrab().grab(screen);
    if (isFullScreen()) {
        ScreenFill::showMaximized(*this);
        ScreenFill::showFullScreen(*this);
    } else {
        setVisible(true);
    }
    const Result<QString> saved = KtCaptureFormWidget::saveCaptureFile(m_pApp, desktop);
    if (!saved) {
        // The new page stays white rather than pointing at a file that is not there.
        qCWarning(lcMainWindow).noquote() << saved.error();
        KtTimeMsgBox::instance()->showMessage(saved.error(), -1000, -1000);
        return;
    }
    KtPageNavigationWidget* navigator = getPageNavigationWidget();
    if (navigator->getPageId(navigator->currentPageIndex()) != pageId) {
        qCWarning(lcMainWindow) << "The page of the screen picture is no longer the current page; its"
                                << "background stays as it is.";
        return;
    }
    if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr)
        slides->changeSlideBackground(saved.value(), scaled, 255, false, nullptr, true);
    if (navigator->isVisible())
        navigator->refreshCurrentThumbnail();
}

void MainWindow::toggleDesktopMode()
{
    if (isVisible()) {
        const BoardState* state = m_pBoard->boardState();
        if (state->m_bTouchingBoard || state->m_bBusy)
            return;
        if (m_pMultiScreenWidget && m_pMultiScreenWidget->isVisible())
            m_pMultiScreenWidget->hide();
        enterDesktopMode();
        return;
    }
    auto* desktop = qobject_cast<KtDesktopMode_Two*>(m_pApp ? m_pApp->getDesktopMode() : nullptr);
    if (!desktop || isTouched(desktop->board()))
        return;
    desktop->toolBar()->selectButton(true, KtDeskModeToolBar::Back);
}

void MainWindow::lockSession()
{
    Board* board = m_pBoard;
    if (!isVisible()) {
        auto* desktop = qobject_cast<KtDesktopMode_Two*>(m_pApp ? m_pApp->getDesktopMode() : nullptr);
        board = desktop ? desktop->board() : nullptr;
    }
    if (isTouched(board))
        return;
    const Status locked = Platform::sessionLock().lock();
    if (!locked) {
        qCWarning(lcMainWindow).noquote() << locked.error();
        KtTimeMsgBox::instance()->showMessage(locked.error(), -1000, -1000);
    }
}

// ---------------------------------------------------------------------------------------------
// The commands' state and entry points, as the window's callers and the device server know them

const QMap<int, QString>& MainWindow::tavroCommandMap() const
{
    return m_pCommands->commandMap();
}

QStringList MainWindow::colorListA() const
{
    return m_pCommands->colorListA();
}

QStringList MainWindow::colorListB() const
{
    return m_pCommands->colorListB();
}

int MainWindow::currentPenTraySlot() const
{
    return m_pCommands->currentPenTraySlot();
}

QShortcut* MainWindow::configurableShortcut(const QString& key) const
{
    return m_pCommands->configurableShortcut(key);
}

void MainWindow::loadFunctionShortcutMap()
{
    m_pCommands->loadFunctionShortcutMap();
}

void MainWindow::processTavroSignals(int messageNo)
{
    m_pCommands->runPenButton(messageNo);
}

void MainWindow::processTavroSignals(const QString& keyText)
{
    m_pCommands->runFunctionShortcut(keyText);
}

void MainWindow::on_handleTavroMessageNo_slot(int msgNo)
{
    if (isVisible()) {
        processTavroSignals(msgNo);
        return;
    }
    // Desktop mode is in front: its own board takes the pen buttons.
    if (auto* desktop = qobject_cast<KtDesktopMode_Two*>(m_pApp ? m_pApp->getDesktopMode() : nullptr))
        desktop->processTavroSignals(msgNo);
}

void MainWindow::on_handleHotkeyReceivedEvent_slot(int hotkey)
{
    m_pCommands->runHotkey(hotkey);
}

void MainWindow::on_handlePenStatusChanged_slot(bool, STPENSTATUSC status)
{
    m_pCommands->applyPenStatus(status);
}

void MainWindow::on_handlePenStatusChangedfromServer_slot(bool flag, STPENSTATUSC status)
{
    on_handlePenStatusChanged_slot(flag, status);
}

// A frame that went away mid-touch never ends its touch: the pen command block is released.
void MainWindow::on_handleIWBConnectionChanged_slot(bool connected)
{
    m_pCommands->touchFrameConnectionChanged(connected, 1);
}

void MainWindow::on_handleIWB4PtConnectionChanged_slot(bool connected)
{
    m_pCommands->touchFrameConnectionChanged(connected, 0);
}

void MainWindow::on_handleSaveSignal_slot()
{
    m_pCommands->saveFromTray();
}

// Device-server and tray events that have no effect in this build; they stay connected.
void MainWindow::on_handleUsbConnectionChanged_slot(bool) {}
void MainWindow::on_handleErrorConnectToServer_slot() {}
void MainWindow::on_handleIWBPointReceived_slot(IWBPoint&) {}
void MainWindow::on_handleIWB4PtPointReceived_slot(IWBPoint&) {}
void MainWindow::on_handleStartSignal_slot() {}
void MainWindow::on_handleToggleKeyboardSignal_slot() {}
void MainWindow::on_handleLockSignal_slot() {}
void MainWindow::on_handleToggleDesktopModeSignal_slot() {}
void MainWindow::on_handleSetPenOnFirst_slot() {}
void MainWindow::on_handleSwitchcolorChanged_slot() {}
