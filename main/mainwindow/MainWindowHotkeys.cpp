// Hotkey commands: the fixed commands that the device server, the optical frame's keys and the
// configurable shortcuts send by number, and the main window's key-down hook.

#include "mainwindow/MainWindow.h"

#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "pen/PenTray/KtPenTrayManager.h"
#include "pen/PenTray/KtPenTrayThink.h"
#include "core/ProgramFlags.h"
#include "deskmode_two/KtDeskModeToolBar.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "service/UndoService.h"
#include "utils/PrimaryScreen.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtIrregularCapture.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "widget/KtScreenCapture.h"
#include "widget/KtTimeMsgBox.h"
#include "toolbar/KtToolWidgetCenter.h"

#include "KtGuiWidget/KtGuiFunctions.h"
#include "platform/KeyHook.h"
#include "platform/ScreenGrab.h"
#include "platform/SessionLock.h"
#include "platform/VirtualKeys.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "utils/ScreenFill.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// What a hotkey needs before it acts. Shown: the main window is visible (it is hidden while
// desktop mode is in front). Free: no modal dialog or capture overlay has set the program's flag.
enum HotkeyCondition : unsigned {
    NoCondition = 0,
    Shown = 1u << 0,
    Free = 1u << 1,
    Modified = 1u << 2,          // the document has unsaved changes
    NoCaptureOverlay = 1u << 3,  // neither capture overlay of the capture popup is up
    Minimized = 1u << 4,
};

// Shape 16 of the board record is the shapes popup's shape recognition; tool 6 of the centre
// toolbar is its select button.
constexpr int kShapeRecognition = 16;
constexpr int kSelectTool = 6;

// The window must be off the screen before the desktop is grabbed: a compositor takes a moment
// to take it away.
constexpr int kDesktopPictureDelayMs = 1000;

// The optical frame's hotkeys come as Ctrl+Shift with F13 ... F29.
struct OpticalKey
{
    quint8 virtualKey;
    int hotkey;
    const char* name;  // the keys without a Windows name are logged as the frame types them
};

const OpticalKey kOpticalKeys[] = {
    {0x7C, 4097, nullptr}, {0x7D, 4098, nullptr}, {0x7E, 4099, nullptr}, {0x7F, 4100, nullptr},
    {0x80, 4101, nullptr}, {0x81, 4102, nullptr}, {0x82, 4103, nullptr}, {0x83, 4104, nullptr},
    {0x84, 4105, nullptr}, {0x85, 4106, nullptr}, {0x86, 4107, nullptr}, {0x87, 4108, nullptr},
    {0x88, 4597, "VK_F25"}, {0x89, 4115, "VK_F26"}, {0x8A, 4599, "VK_F27"},
    // 4600 has no command: the key is taken and nothing happens.
    {0x8B, 4600, "VK_F28"}, {0x8C, 4110, "VK_F29"},
};

void setPenKind(int kind)
{
    DrawingStateMgr::instance()->setToolNormal(DrawingTool::Pens);
    DrawingStateMgr::instance()->setPenTypeNormal(kind);
}

// A pen kind from the pens popup's choices, applied, with the drawing popups dropped.
void choosePen(MainWindow& window, int kind)
{
    setPenKind(kind);
    window.getPensFormWidget()->applyPenState(0, 0);
    window.showSecondWidget(MainWindow::PopupDropDrawing, false);
}

// The pen with that width, the live ink scaled by the board's zoom.
void choosePenWidth(MainWindow& window, int width)
{
    setPenKind(PenType::Pencil);
    DrawingStateMgr::instance()->setPenWidthNormal(width, window.getBoard()->transform().m11());
    window.getPensFormWidget()->applyPenState(0, 0);
}

bool isTouched(Board* board)
{
    return board && board->boardState()->m_bTouchingBoard;
}

// Keeps the window's key downs hooked: the native window is made only when the window is first
// shown (or its id asked for), and made anew when its flags change.
class KeyDownHookKeeper : public QObject
{
public:
    explicit KeyDownHookKeeper(MainWindow* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        hookWhenMade();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            hookWhenMade();
        return false;
    }

private:
    void hookWhenMade()
    {
        QWindow* handle = m_window->windowHandle();
        if (!handle || handle == m_hooked)
            return;
        m_hooked = handle;
        MainWindow* window = m_window;
        Platform::keyHook().hookKeyDowns(handle, [window](quint8 key) { return window->handleKeyDown(key); });
    }

    MainWindow* m_window;
    QPointer<QWindow> m_hooked;
};

} // namespace

struct MainWindow::HotkeyCommand
{
    int id;
    unsigned conditions;
    void (*run)(MainWindow&);
};

const MainWindow::HotkeyCommand* MainWindow::findHotkey(int id)
{
    static const HotkeyCommand commands[] = {
        {4097, Shown | Free, [](MainWindow& w) { w.on_ChangePage_slot(false); }},
        {4098, Shown | Free, [](MainWindow& w) { w.on_ChangePage_slot(true); }},
        // A white page after a black one brings back the pen colour of before; a white saved
        // colour (a second black page in a row) would not show on white, so it becomes black.
        {4099, Shown | Free, [](MainWindow& w) {
             if (w.m_bBlackPagePending) {
                 const bool white = w.m_savedPenColor.rgb() == QColor(Qt::white).rgb();
                 DrawingStateMgr::instance()->setPenColorNormal(white ? QColor(Qt::black) : w.m_savedPenColor);
                 w.m_pPensFormWidget->applyPenState(0, 0);
                 w.m_bBlackPagePending = false;
             }
             w.getPageNavigationWidget()->addPage(TYPE_PAGE::WHITE_PAGE);
         }},
        {4100, Shown | Free, [](MainWindow& w) {
             w.m_bBlackPagePending = true;
             w.m_savedPenColor = normalState.pen.color();
             DrawingStateMgr::instance()->setPenColorNormal(Qt::white);
             w.m_pPensFormWidget->applyPenState(0, 0);
             w.getPageNavigationWidget()->addPage(TYPE_PAGE::BLACK_PAGE);
         }},
        {4101, Shown | Free, [](MainWindow& w) { w.startDesktopPicturePage(); }},
        {4102, Shown | Free, [](MainWindow& w) { choosePenWidth(w, 2); }},
        {4103, Shown | Free, [](MainWindow& w) { choosePenWidth(w, 5); }},
        {4104, Shown | Free, [](MainWindow& w) { choosePenWidth(w, 9); }},
        {4105, Shown | Free | Modified, [](MainWindow& w) {
             if (!w.refusedDuringDocumentOperation("Saving by hotkey"))
                 w.saveDocument(false);
         }},
        {4106, Shown | Free, [](MainWindow& w) {
             if (UndoService* undo = w.m_pApp ? w.m_pApp->getUndoService() : nullptr)
                 undo->undo(Q_CANVAS_ENUM::SceneDisplay_Main);
         }},
        {4107, Shown | Free, [](MainWindow& w) {
             DrawingStateMgr::instance()->setToolNormal(DrawingTool::Eraser);
             normalState.eraserType = EraserKind::Object;
             w.m_pClearFormWidget->applyEraserState();
             w.showSecondWidget(PopupDropDrawing, false);
         }},
        {4108, NoCaptureOverlay | Free, [](MainWindow& w) { w.toggleDesktopMode(); }},
        {4109, Minimized, [](MainWindow& w) { w.showNormal(); }},
        {4110, Shown, [](MainWindow&) { showTabTip(); }},
        {4111, Shown | Free, [](MainWindow& w) {
             DrawingStateMgr::instance()->setToolNormal(DrawingTool::Shapes);
             normalState.shapeType = kShapeRecognition;
             w.m_pShapesFormWidget->updateShapeState();
             w.showSecondWidget(PopupDropDrawing, false);
         }},
        {4112, Shown | Free, [](MainWindow& w) { choosePen(w, PenType::RecognitionPen); }},
        {4113, Shown | Free, [](MainWindow& w) { choosePen(w, PenType::Pencil); }},
        {4114, Shown | Free, [](MainWindow& w) { choosePen(w, PenType::Highlighter); }},
        {4115, Shown | Free, [](MainWindow& w) {
             if (ModeService* modes = w.m_pApp ? w.m_pApp->getModeService() : nullptr)
                 modes->clearCurrentSlide(Q_CANVAS_ENUM::SceneDisplay_Main, true);
         }},
        {4116, Shown | Free, [](MainWindow& w) { choosePen(w, PenType::TexturePen); }},
        {4117, Shown | Free, [](MainWindow& w) { choosePen(w, PenType::LaserPen); }},
        {4597, Shown | Free, [](MainWindow& w) { w.getToolWidgetCenter()->dispatchTool(kSelectTool); }},
        {4599, Shown | Free, [](MainWindow& w) {
             if (UndoService* undo = w.m_pApp ? w.m_pApp->getUndoService() : nullptr)
                 undo->redo(Q_CANVAS_ENUM::SceneDisplay_Main);
         }},
        {4605, NoCondition, [](MainWindow& w) { w.lockSession(); }},
        // The same slots as the window's fixed shortcuts Ctrl+Shift+Alt+K, I, L, J and M.
        {5622, Shown | Free, [](MainWindow& w) { w.onShortcutEraserDown(); }},
        {5623, Shown | Free, [](MainWindow& w) { w.onShortcutEraserUp(); }},
        {5624, Shown | Free, [](MainWindow& w) { w.onShortcutLaserDown(); }},
        {5625, Shown | Free, [](MainWindow& w) { w.onShortcutLaserUp(); }},
        {5626, Shown, [](MainWindow& w) { w.onShortcutABSplitScreen(); }},
    };
    for (const HotkeyCommand& command : commands)
        if (command.id == id)
            return &command;
    return nullptr;
}

bool MainWindow::hotkeyConditionsHold(unsigned conditions) const
{
    if ((conditions & Shown) && !isVisible())
        return false;
    if ((conditions & Free) && modalDialogOpen)
        return false;
    if (conditions & Modified) {
        const FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
        if (!files || !files->isModified())
            return false;
    }
    if ((conditions & NoCaptureOverlay) && m_pCaptureFormWidget) {
        const QWidget* rectangle = m_pCaptureFormWidget->rectangleOverlay();
        const QWidget* lasso = m_pCaptureFormWidget->lassoOverlay();
        if ((rectangle && rectangle->isVisible()) || (lasso && lasso->isVisible()))
            return false;
    }
    if ((conditions & Minimized) && !isMinimized())
        return false;
    return true;
}

void MainWindow::on_handleHotkeyReceivedEvent_slot(int hotkey)
{
    // Dropped, not kept for later.
    if (areBoardCommandsHeld())
        return;
    const HotkeyCommand* command = findHotkey(hotkey);
    if (!command || !hotkeyConditionsHold(command->conditions))
        return;
    command->run(*this);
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

bool MainWindow::processOpticalKetloHotkey(unsigned char virtualKey)
{
    const Platform::IKeyHook& keys = Platform::keyHook();
    if (!keys.isKeyDown(Platform::VirtualKey::Shift) || !keys.isKeyDown(Platform::VirtualKey::Control))
        return false;
    for (const OpticalKey& key : kOpticalKeys) {
        if (key.virtualKey != virtualKey)
            continue;
        if (key.name)
            qCDebug(lcMainWindow).noquote() << "Ctrl + shift +" << key.name;
        on_handleHotkeyReceivedEvent_slot(key.hotkey);
        return true;
    }
    return false;
}

void MainWindow::hookKeyDowns()
{
    new KeyDownHookKeeper(this);
}

bool MainWindow::handleKeyDown(quint8 virtualKey)
{
    qCDebug(lcMainWindow) << "receive char: " << virtualKey;
    if (processOpticalKetloHotkey(virtualKey))
        return true;
    KtPenTrayThink* tray = KtPenTrayManager::instance()->penTrayThink();
    return tray && tray->nativeEventKeyDown(virtualKey);
}
