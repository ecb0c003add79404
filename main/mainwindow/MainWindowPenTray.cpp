// Pen-tray states turned into board tools, the four tray shortcuts, and the other device-server
// events (touch-frame connection, the save key, and those this build leaves without effect).

#include "mainwindow/MainWindow.h"

#include "pen/DrawingStateMgr.h"
#include "mainwindow/MainWindowLog.h"
#include "pen/PenTrayConstants.h"
#include "core/SettingsFiles.h"

#include "OptionIni.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktoptionswidget/KtOptionsWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "toolbar/KtToolWidgetCenter.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"

#include <QSettings>
#include <QShortcut>

namespace {

namespace Tray = Vorin::Common::OptionIni;

enum class TrayTool { Pen, Eraser, Laser };

struct TraySlot
{
    const char* key;
    TrayTool tool;
    QRgb penColour;  // pens only; the laser pen keeps its own colour
};

// In tray order: slot 1 is kTraySlots[0].
const TraySlot kTraySlots[PenTray::kSlotCount] = {
    {Tray::kPenBlackKey, TrayTool::Pen, qRgb(0, 0, 0)},
    {Tray::kPenRedKey, TrayTool::Pen, qRgb(255, 0, 0)},
    {Tray::kPenGreenKey, TrayTool::Pen, qRgb(0, 255, 0)},
    {Tray::kPenBlueKey, TrayTool::Pen, qRgb(0, 0, 255)},
    {Tray::kEraserKey, TrayTool::Eraser, 0},
    {Tray::kPointerKey, TrayTool::Laser, 0},
};

constexpr int kEraserSlot = 5;
constexpr int kPointerSlot = 6;

bool allPutDown(const STPENSTATUSC& status)
{
    for (qint32 state : status.status)
        if (state != PenTray::kPutDown)
            return false;
    return true;
}

// The slot (1 to 6) whose tool the board should use, or 0 to leave the board as it is: the slot in
// use while its tool is still lifted, else the first lifted one.
int liftedSlot(const STPENSTATUSC& status, int current)
{
    if (current >= 1 && current <= PenTray::kSlotCount && status.status[current - 1] == PenTray::kPickedUp)
        return 0;
    for (int slot = 1; slot <= PenTray::kSlotCount; ++slot)
        if (status.status[slot - 1] == PenTray::kPickedUp)
            return slot;
    return 0;
}

} // namespace

void MainWindow::createFixedShortcuts()
{
    const struct {
        const char* key;
        void (MainWindow::*slot)();
    } shortcuts[] = {
        {PenTray::kEraserDownShortcut, &MainWindow::onShortcutEraserDown},
        {PenTray::kEraserUpShortcut, &MainWindow::onShortcutEraserUp},
        {PenTray::kLaserDownShortcut, &MainWindow::onShortcutLaserDown},
        {PenTray::kLaserUpShortcut, &MainWindow::onShortcutLaserUp},
        {PenTray::kSplitScreenShortcut, &MainWindow::onShortcutABSplitScreen},
    };
    for (const auto& entry : shortcuts) {
        auto* shortcut = new QShortcut(QKeySequence(QLatin1String(entry.key)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, entry.slot);
    }
}

bool MainWindow::areBoardCommandsHeld() const
{
    const KtToolWidgetCenter* center = getToolWidgetCenter();
    const KtPageNavigationWidget* navigator = getPageNavigationWidget();
    return (center && center->isPagePlay()) || (navigator && navigator->isPageViewVisible()) || isBlockTavroSignal();
}

void MainWindow::on_handlePenStatusChanged_slot(bool, STPENSTATUSC status)
{
    // Dropped, not kept for later: a pen lifted during page play does nothing afterwards either.
    if (areBoardCommandsHeld() || !isVisible())
        return;
    DrawingStateMgr* drawing = DrawingStateMgr::instance();
    if (allPutDown(status)) {
        m_nCurrentPenTraySlot = 0;
        drawing->setToolNormal(DrawingTool::Pens);
        drawing->setPenTypeNormal(PenType::Pencil);
        QColor colour = m_pOptionsWidget ? m_pOptionsWidget->getDrawingColor() : QColor(0, 0, 0);
        if (!colour.isValid()) {
            qCWarning(lcMainWindow) << "The drawing colour of Advance.ini is no colour; the pen draws in black.";
            colour = QColor(0, 0, 0);
        }
        drawing->setPenColorNormal(colour);
        m_pPensFormWidget->applyPenState(0, 0);
        return;
    }
    // The device server rewrites the tray switches while the board runs: read them now.
    const auto options = SettingsFiles::readOptionSettings();
    const int slot = liftedSlot(status, m_nCurrentPenTraySlot);
    if (slot == 0)
        return;
    const TraySlot& tray = kTraySlots[slot - 1];
    if (!options->value(QLatin1String(tray.key), true).toBool())
        return;
    m_nCurrentPenTraySlot = slot;
    switch (tray.tool) {
    case TrayTool::Pen:
        drawing->setToolNormal(DrawingTool::Pens);
        drawing->setPenTypeNormal(PenType::Pencil);
        drawing->setPenColorNormal(QColor(tray.penColour));
        m_pPensFormWidget->applyPenState(0, 0);
        break;
    case TrayTool::Eraser:
        drawing->setToolNormal(DrawingTool::Eraser);
        DrawingStateMgr::instance()->normal().eraserType = EraserKind::Object;
        m_pClearFormWidget->applyEraserState();
        break;
    case TrayTool::Laser:
        drawing->setToolNormal(DrawingTool::Pens);
        drawing->setPenTypeNormal(PenType::LaserPen);
        m_pPensFormWidget->applyPenState(0, 0);
        break;
    }
    showSecondWidget(PopupDropDrawing, false);
}

void MainWindow::on_handlePenStatusChangedfromServer_slot(bool flag, STPENSTATUSC status)
{
    on_handlePenStatusChanged_slot(flag, status);
}

void MainWindow::onShortcutEraserDown()
{
    m_ownTrayStatus.status[kEraserSlot - 1] = PenTray::kPutDown;
    on_handlePenStatusChanged_slot(false, m_ownTrayStatus);
}

void MainWindow::onShortcutEraserUp()
{
    m_ownTrayStatus.status[kEraserSlot - 1] = PenTray::kPickedUp;
    on_handlePenStatusChanged_slot(false, m_ownTrayStatus);
}

void MainWindow::onShortcutLaserDown()
{
    m_ownTrayStatus.status[kPointerSlot - 1] = PenTray::kPutDown;
    on_handlePenStatusChanged_slot(false, m_ownTrayStatus);
}

void MainWindow::onShortcutLaserUp()
{
    m_ownTrayStatus.status[kPointerSlot - 1] = PenTray::kPickedUp;
    on_handlePenStatusChanged_slot(false, m_ownTrayStatus);
}

void MainWindow::on_handleIWBConnectionChanged_slot(bool connected)
{
    // A frame that went away mid-touch never ends its touch: release the pen command block.
    if (!connected)
        m_pBoard->boardState()->setTouchingBoard(false);
    else
        m_pBoard->boardState()->m_cTouchFrameType = 1;
}

void MainWindow::on_handleIWB4PtConnectionChanged_slot(bool connected)
{
    if (!connected)
        m_pBoard->boardState()->setTouchingBoard(false);
    else
        m_pBoard->boardState()->m_cTouchFrameType = 0;
}

void MainWindow::on_handleSaveSignal_slot()
{
    if (isBlockTavroSignal() || !isVisible() || refusedDuringDocumentOperation("Saving from the pen tray"))
        return;
    saveDocument(false);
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
