// What each command of the centre toolbar does: board modes, popups, undo and redo, the teaching
// tools of the tool manager, the fill bucket, the camera device list and split screen. A new
// command gets a row in the teaching-tool table or a case in dispatchTool.

#include "toolbar/KtToolWidgetCenter.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "toolbar/IToolbarHost.h"
#include "pen/DrawingStateMgr.h"
#include "service/ModeService.h"
#include "service/UndoService.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/ToolbarLog.h"
#include "tools/KtToolsManagement.h"
#include "widget/KtColorsDialog.h"
#include "toolbar/KtMultiScreenWidget.h"

#include <QTimer>

namespace {

// The buttons that show or start a teaching tool, and its type.
struct TeachingTool
{
    QUIControls id;
    Platform::ToolsType type;
};
const TeachingTool kTeachingTools[] = {
    {QUIControls::Protractor, Platform::ToolsType::Protractor},
    {QUIControls::Ruler, Platform::ToolsType::Ruler},
    {QUIControls::Triangle, Platform::ToolsType::Triangle},
    {QUIControls::Compass, Platform::ToolsType::Compass},
    {QUIControls::Chart, Platform::ToolsType::Chart},
    {QUIControls::Calculator, Platform::ToolsType::Calculator},
    {QUIControls::Curtain, Platform::ToolsType::Curtain},
    {QUIControls::Spotlight, Platform::ToolsType::Spotlight},
    {QUIControls::Keyboard, Platform::ToolsType::Keyboard},
    {QUIControls::Table, Platform::ToolsType::Table},
    {QUIControls::Browser, Platform::ToolsType::Browser},
    {QUIControls::Function, Platform::ToolsType::Function},
    {QUIControls::Element, Platform::ToolsType::Chemistry},
    {QUIControls::Clock, Platform::ToolsType::Clock},
    {QUIControls::Vote, Platform::ToolsType::Vote},
    {QUIControls::Record, Platform::ToolsType::Record},
    {QUIControls::Magnifier, Platform::ToolsType::Magnifier},
    {QUIControls::Broadcast, Platform::ToolsType::Subtitle},
    {QUIControls::Timer, Platform::ToolsType::Stopwatch},
    {QUIControls::Pickout, Platform::ToolsType::Pickout},
    {QUIControls::ScoreBoard, Platform::ToolsType::ScoreBoard},
    {QUIControls::Application, Platform::ToolsType::ShortCut},
};

// The camera device list and the split-screen chooser open a moment after the click, once the
// button has been released and repainted.
constexpr int kDelayedStartMs = 50;

} // namespace

void KtToolWidgetCenter::showPopup(int number)
{
    if (IToolbarHost* window = mainWindow())
        window->showSecondWidget(number, false);
}

void KtToolWidgetCenter::hidePopups()
{
    showPopup(IPopups::PopupCloseAll);
    showPopup(IPopups::PopupDropDrawing);
}

void KtToolWidgetCenter::dispatchTool(int id)
{
    IToolbarHost* window = mainWindow();
    if (!window)
        return;
    if (KtToolWidgetRight* right = window->getToolWidgetRight(); right && right->isVisible())
        right->setHighlightColor(Qt::transparent);
    for (const TeachingTool& tool : kTeachingTools) {
        if (static_cast<int>(tool.id) == id) {
            KtToolsManagement::instance()->selectTooltoShow(tool.type);
            return;
        }
    }
    ModeService* modes = m_pApp->getModeService();
    UndoService* undo = m_pApp->getUndoService();
    switch (static_cast<QUIControls>(id)) {
    case QUIControls::Select:
        disarmAll();
        if (modes)
            modes->onSelect(Q_CANVAS_ENUM::SceneDisplay_Main);
        DrawingStateMgr::instance()->setToolNormal(DrawingTool::Select);
        hidePopups();
        break;
    case QUIControls::Pens:
        // Without the pens popup there is no pen to apply.
        if (!window->getPensFormWidget()) {
            DrawingStateMgr::instance()->setToolNormal(DrawingTool::Pens);
            break;
        }
        runArmedTool(PensClick, DrawingTool::Pens, IPopups::PopupPens, &KtToolWidgetCenter::applyPens);
        break;
    case QUIControls::Eraser:
        runArmedTool(EraserClick, DrawingTool::Eraser, IPopups::PopupEraser, &KtToolWidgetCenter::applyEraser);
        break;
    case QUIControls::Shapes:
        runArmedTool(ShapesClick, DrawingTool::Shapes, IPopups::PopupShapes, &KtToolWidgetCenter::applyShapes);
        break;
    case QUIControls::Roaming: runRoaming(); break;
    case QUIControls::Editor:
        disarmAll();
        if (modes)
            modes->onEditor(Q_CANVAS_ENUM::SceneDisplay_Main);
        hidePopups();
        break;
    case QUIControls::Capture: showPopup(IPopups::PopupCapture); break;
    case QUIControls::Undo:
    case QUIControls::Redo:
        if (undo) {
            if (id == static_cast<int>(QUIControls::Undo))
                undo->undo(Q_CANVAS_ENUM::SceneDisplay_Main);
            else
                undo->redo(Q_CANVAS_ENUM::SceneDisplay_Main);
        }
        onUndoRedoStateChanged();
        showPopup(IPopups::PopupCloseAll);
        break;
    case QUIControls::Camera: QTimer::singleShot(kDelayedStartMs, this, &KtToolWidgetCenter::on_startCamera_slot); break;
    case QUIControls::Multiscreen:
        QTimer::singleShot(kDelayedStartMs, this, &KtToolWidgetCenter::on_startMultiscreen_slot);
        break;
    case QUIControls::Fill: runFill(); break;
    case QUIControls::PagePlayPen:
    case QUIControls::PagePlayObjectEraser:
    case QUIControls::PagePlaySettings:
    case QUIControls::PagePlayPlay:
    case QUIControls::PagePlayExit: runPagePlayTool(id); break;
    default:
        // The pen and eraser kinds, the set pictures and every id without a command.
        break;
    }
}

void KtToolWidgetCenter::runArmedTool(SecondClick tool, int currentTool, int popup, void (KtToolWidgetCenter::*apply)())
{
    DrawingStateMgr::instance()->setToolNormal(currentTool);
    if (m_secondClick[tool]) {
        showPopup(popup);
        return;
    }
    armOnly(tool);
    (this->*apply)();
    hidePopups();
}

void KtToolWidgetCenter::runRoaming()
{
    if (m_secondClick[RoamingClick]) {
        showPopup(IPopups::PopupRoaming);
    } else {
        armOnly(RoamingClick);
        hidePopups();
    }
    DrawingStateMgr::instance()->setToolNormal(DrawingTool::Roaming);
    if (ModeService* modes = m_pApp->getModeService())
        modes->onRoaming(Q_CANVAS_ENUM::SceneDisplay_Main);
}

void KtToolWidgetCenter::runFill()
{
    KtToolsManagement::instance()->setToolsVisible(false);
    QColor chosen;
    {
        ModalDialogScope modal;
        // No parent: the dialog's frameless flags would make it a child widget of the toolbar.
        KtColorsDialog dialog(nullptr);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.selectedColor();
    }
    // OK without a pick leaves no colour to fill with: nothing changes.
    if (chosen.isValid()) {
        if (ModeService* modes = m_pApp->getModeService())
            modes->onPixelFill(chosen, Q_CANVAS_ENUM::SceneDisplay_Main);
        unselectModeButtons();
    } else {
        qCInfo(lcToolbar) << "The fill colour dialog gave no colour; the board's tool stays as it was.";
    }
    KtToolsManagement::instance()->setToolsVisible(true);
}

void KtToolWidgetCenter::on_startCamera_slot()
{
    KtToolsManagement::instance()->selectTooltoShow(Platform::ToolsType::Camera);
}

void KtToolWidgetCenter::on_startMultiscreen_slot()
{
    IToolbarHost* window = mainWindow();
    if (!window)
        return;
    showPopup(IPopups::PopupCloseAll);
    if (!window->getMultiScreenWidget())
        return;
    // The chooser keeps the modal-dialog flag from here through split-screen drawing; it shows the
    // tool programs again on every way out but OK.
    window->openSplitScreenChooser();
}
