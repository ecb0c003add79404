// The tool column's device input: pen-button functions, frame hotkeys, pen-tray slots and the
// Ctrl+Shift keys that stand for them, all on the desktop drawing record.
#include "deskmode/KtToolManage.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "deskmode/KtDesktopMode.h"
#include "deskmode/KtRectCenter.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "pen/DrawingStateMgr.h"
#include "pen/PenTrayConstants.h"
#include "pen/PenWidthStep.h"
#include "pen/TavroCommands.h"
#include "service/ModeService.h"
#include "service/UndoService.h"
#include "utils/KtFont.h"
#include "toolbar/KtCaptureFormWidget.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"

#include "KtGuiWidget/KtGuiFunctions.h"

#include <QKeyEvent>
#include <QToolTip>

namespace {

constexpr auto kDispatchDesktopBoard = Q_CANVAS_ENUM::SceneDisplay_Desktop;
constexpr auto kDispatchMainBoard = Q_CANVAS_ENUM::SceneDisplay_Main;
// Serves both as the mark for the select tool and as the command id that hotkey 4597 hands to the
// centre's dispatch().
constexpr int kDispatchSelectMark = 6;
constexpr int kDispatchShapeLine = 16;   // the current-shape number hotkey 4111 chooses

int dispatchMark(QUIControls control)
{
    return static_cast<int>(control);
}

// Builds a report that sets a single slot and leaves the other entries as constructed. Slots count
// from 1 and the array from 0, so slot 5 goes to entry 4, and a slot of 0 must not be passed.
STPENSTATUSC dispatchOnlySlot(int slot, int value)
{
    STPENSTATUSC status;
    status.status[slot - 1] = value;
    return status;
}

} // namespace

bool KtToolManage::isBoardTouched() const
{
    KtDesktopMode* mode = desktopMode();
    // Without a desktop mode the answer is false, so a missing mode does not by itself hold device
    // input back.
    return mode && mode->board()->boardState()->m_bTouchingBoard;
}

void KtToolManage::showTip(const QString& text)
{
    KtDesktopMode* mode = desktopMode();
    if (!mode)
        return;
    QToolTip::setFont(KtFont(QStringLiteral("Arial"), 12, -1, false));
    Board* board = mode->board();
    // showText takes a global position, so for a board of 1920 by 1080 the tip is asked for at
    // (960, 540).
    QToolTip::showText(QPoint(int(board->width() * 0.5), int(board->height() * 0.5)), text);
}

// Lets the pens popup take over the desktop record. Callers change the record first and call this
// last; before init() there is no popup and only the record changes.
void KtToolManage::applyPenState()
{
    if (m_pPensPopup)
        m_pPensPopup->applyPenState(0, 0);
}

void KtToolManage::mark(int toolId)
{
    if (m_pCentre)
        m_pCentre->selectModeButton(toolId);
}

// Takes the mode out of mouse operation. The hotkey and pen-tray handlers call it, while
// doFunction() does not call it itself.
void KtToolManage::drawingMode()
{
    if (KtDesktopMode* mode = desktopMode())
        mode->setMouseMode(false);
}

void KtToolManage::choosePen(int penType)
{
    DrawingStateMgr* record = DrawingStateMgr::instance();
    record->setToolDesktop(DrawingTool::Pens);
    record->setPenTypeDesktop(penType);
    applyPenState();
}

// Moves to the next colour of one list and wraps at its end: with three names, index 1 gives 2,
// and index 2 gives 0. Lists A and B keep separate positions, so stepping one does not disturb the
// other.
void KtToolManage::stepColour(const QStringList& colours, bool listB)
{
    DrawingStateMgr* record = DrawingStateMgr::instance();
    int& index = listB ? desktopState.colorIndexB : desktopState.colorIndexA;
    // An index left over from a longer list also falls back to 0 here, so next stays inside any
    // list that is not empty.
    const int next = index + 1 < colours.size() ? index + 1 : 0;
    if (listB)
        record->setColorIndexBDesktop(next);
    else
        record->setColorIndexADesktop(next);
    // The lists hold readable names only; an empty one leaves the colour as it is.
    if (next < colours.size())
        record->setPenColorDesktop(QColor(colours.at(next)));
    applyPenState();
}

void KtToolManage::stepWidth(bool thicker)
{
    const PenWidthStep::Step step = PenWidthStep::step(desktopState, thicker);
    // When there is nothing to step, the popups stay as they are.
    if (step.target != PenWidthStep::Target::None)
        hidePopups();
    if (step.outcome == PenWidthStep::Outcome::AtLimit) {
        showTip(PenWidthStep::limitTip(thicker));
        return;
    }
    if (step.target == PenWidthStep::Target::PixelEraser) {
        // The eraser width is read back from the desktop record and passed to the mode service.
        // The pens popup has no part in this, hence the return before applyPenState().
        if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
            modes->onPixelEraser(desktopState.eraserWidth, kDispatchDesktopBoard);
        return;
    }
    applyPenState();
}

// Compares the name with the known function names one after another; an unknown name changes
// nothing. While the board is being touched the call is dropped, not queued, so a stroke under way
// keeps its tool.
void KtToolManage::doFunction(const QString& name, const QStringList& colorsA, const QStringList& colorsB)
{
    if (isBoardTouched())
        return;
    namespace Fn = Platform::BoardLink::FunctionName;
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr;
    // Read before any branch changes the record. It decides whether a colour button steps the
    // colour or first brings the pencil back: with the eraser in use, the first press only selects
    // the pencil and the next one changes its colour.
    const bool pencilInUse = desktopState.currentTool == DrawingTool::Pens && desktopState.penType == PenType::Pencil;
    const auto is = [&name](const char* function) { return name == QLatin1String(function); };
    const auto eraser = [this](int kind) {
        hidePopups();
        DrawingStateMgr::instance()->setToolDesktop(DrawingTool::Eraser);
        // The kind must be in the record before the popup is refreshed, since applyEraserState()
        // is given no argument.
        desktopState.eraserType = kind;
        if (m_pEraserPopup)
            m_pEraserPopup->applyEraserState();
        mark(dispatchMark(QUIControls::Eraser));
    };
    if (is(Fn::kPen)) {
        hidePopups();
        // Any pen counts here, so a highlighter in use is not replaced by the pencil. The popups
        // have been closed all the same.
        if (desktopState.currentTool == DrawingTool::Pens)
            return;
        choosePen(PenType::Pencil);
        mark(dispatchMark(QUIControls::Pens));
    } else if (is(Fn::kSwitchcolorA) || is(Fn::kSwitchcolorB)) {
        const bool listB = is(Fn::kSwitchcolorB);
        if (pencilInUse) {
            stepColour(listB ? colorsB : colorsA, listB);
            return;
        }
        // B takes the pen without closing the popups that are open.
        if (!listB)
            hidePopups();
        choosePen(PenType::Pencil);
        mark(dispatchMark(QUIControls::Pens));
    } else if (is(Fn::kHighlighter) || is(Fn::kTexture) || is(Fn::kHandwrite)) {
        hidePopups();
        choosePen(is(Fn::kHighlighter) ? PenType::Highlighter
                  : is(Fn::kTexture)   ? PenType::TexturePen
                                       : PenType::RecognitionPen);
        mark(dispatchMark(QUIControls::Pens));
    } else if (is(Fn::kSelect)) {
        hidePopups();
        if (modes)
            modes->onSelect(kDispatchDesktopBoard);
        mark(kDispatchSelectMark);
    } else if (is(Fn::kPixel)) {
        eraser(EraserKind::Pixel);
    } else if (is(Fn::kClearObject)) {
        eraser(EraserKind::Object);
    } else if (is(Fn::kClearPage)) {
        hidePopups();
        if (modes)
            modes->clearCurrentSlide(kDispatchDesktopBoard, true);
        // Clearing the page returns to the pens without naming a type, so the last pen type stays
        // chosen. Hotkey 4115 clears the page too but leaves the tool alone.
        DrawingStateMgr::instance()->setToolDesktop(DrawingTool::Pens);
        applyPenState();
        mark(dispatchMark(QUIControls::Pens));
    } else if (is(Fn::kDesktop)) {
        // This test comes before hidePopups(), so while a modal dialog is open the button has no
        // effect at all.
        if (modalDialogOpen)
            return;
        hidePopups();
        if (KtDesktopMode* mode = desktopMode())
            mode->leaveDesktopMode();
    } else if (is(Fn::kScreenCapture)) {
        hidePopups();
        if (m_pCapturePopup)
            m_pCapturePopup->on_fullDesktopCapture_slot();
    } else if (is(Fn::kHand)) {
        hidePopups();
    } else if (is(Fn::kScroll)) {
        hidePopups();
        DrawingStateMgr::instance()->setToolDesktop(DrawingTool::None);
        if (modes)
            modes->onRoaming(kDispatchDesktopBoard);
        mark(dispatchMark(QUIControls::Roaming));
    } else if (is(Fn::kUndo) || is(Fn::kRedo)) {
        hidePopups();
        if (undo) {
            if (is(Fn::kUndo))
                undo->undo(kDispatchDesktopBoard);
            else
                undo->redo(kDispatchDesktopBoard);
        }
    } else if (is(Fn::kThicker) || is(Fn::kThinning)) {
        stepWidth(is(Fn::kThicker));
    }
}

void KtToolManage::chooseObjectEraser()
{
    DrawingStateMgr::instance()->setToolDesktop(DrawingTool::Eraser);
    desktopState.eraserType = EraserKind::Object;
    if (m_pEraserPopup)
        m_pEraserPopup->applyEraserState();
}

void KtToolManage::on_handleHotkeyReceivedEvent_slot(int hotkey)
{
    // The upper arc stays shown when the column is collapsed, so hotkeys still work then. They are
    // ignored when the column is hidden, as its children are then not visible either.
    if (isBoardTouched() || !m_pTopArc || !m_pTopArc->isVisible())
        return;
    DrawingStateMgr* record = DrawingStateMgr::instance();
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr;
    // Selects the pencil at a fixed width and leaves open popups alone, unlike penKind below,
    // which closes them unless pinned.
    const auto penOfWidth = [&](int width) {
        if (!isVisible())
            return;
        record->setToolDesktop(DrawingTool::Pens);
        record->setPenTypeDesktop(PenType::Pencil);
        record->setPenWidthDesktop(width);
        applyPenState();
        drawingMode();
    };
    const auto penKind = [&](int penType) {
        choosePen(penType);
        hidePopups();
        drawingMode();
    };
    switch (hotkey) {
    case 4102: penOfWidth(2); break;
    case 4103: penOfWidth(5); break;
    case 4104: penOfWidth(9); break;
    case 4106:
        if (isVisible() && undo)
            undo->undo(kDispatchDesktopBoard);
        break;
    case 4107:
        chooseObjectEraser();
        hidePopups();
        drawingMode();
        break;
    case 4108:
        // handleKeyEvent() arms this on Ctrl+Shift+F24. Until then a 4108 arriving from elsewhere
        // does not leave the mode.
        if (m_leaveArmed && m_pTopArc->isVisible())
            if (KtDesktopMode* mode = desktopMode())
                mode->leaveDesktopMode();
        break;
    case 4110:
        showTabTip();
        drawingMode();
        break;
    case 4111:
        record->setToolDesktop(DrawingTool::Shapes);
        // Written before updateShapeState(), which gets no argument, so that the popup is
        // refreshed with this shape already in the record.
        desktopState.shapeType = kDispatchShapeLine;
        if (m_pShapesPopup)
            m_pShapesPopup->updateShapeState();
        hidePopups();
        drawingMode();
        break;
    case 4112: penKind(PenType::RecognitionPen); break;
    case 4113: penKind(PenType::Pencil); break;
    case 4114: penKind(PenType::Highlighter); break;
    case 4115:
        if (modes)
            modes->clearCurrentSlide(kDispatchDesktopBoard, true);
        drawingMode();
        break;
    case 4116: penKind(PenType::TexturePen); break;
    case 4117: penKind(PenType::LaserPen); break;
    case 4597:
        if (m_pCentre)
            m_pCentre->dispatch(kDispatchSelectMark);
        drawingMode();
        break;
    case 4599:
        if (undo)
            undo->redo(kDispatchDesktopBoard);
        break;
    default:
        break;
    }
}

void KtToolManage::on_handlePenStatusChangedfromServer_slot(bool manual, STPENSTATUSC status)
{
    on_handlePenStatusChanged_slot(manual, status);
}

// Turns a report of all tray slots into one tool. If all slots are down it goes back to the
// pencil; otherwise the pen already in hand wins while it stays lifted, and failing that the
// lowest lifted slot is taken.
void KtToolManage::on_handlePenStatusChanged_slot(bool, STPENSTATUSC status)
{
    if (!isVisible() || isBoardTouched())
        return;
    // These two steps come before the slots are read, so a report that selects no new tool still
    // ends mouse operation and marks the pens button.
    drawingMode();
    mark(dispatchMark(QUIControls::Pens));
    DrawingStateMgr* record = DrawingStateMgr::instance();
    const auto reads = [&status](int slot, int value) { return status.status[slot - 1] == value; };
    // A single slot with any value other than kPutDown is enough to make this false.
    bool allDown = true;
    for (int slot = 1; slot <= PenTray::kSlotCount; ++slot)
        allDown = allDown && reads(slot, PenTray::kPutDown);
    if (allDown) {
        // Forgetting the slot lets the next lifted pen count as new. The pencil then takes the
        // colour from the normal record, not the last tray colour.
        m_lastPenSlot = 0;
        record->setToolDesktop(DrawingTool::Pens);
        record->setPenTypeDesktop(PenType::Pencil);
        record->setPenColorDesktop(normalState.pen.color());
        applyPenState();
        return;
    }
    // The pen in hand keeps priority while it stays lifted.
    if (m_lastPenSlot >= 1 && m_lastPenSlot <= PenTray::kSlotCount && reads(m_lastPenSlot, PenTray::kPickedUp))
        return;
    int lifted = 0;
    // The loop ends at the first hit, so with slots 3 and 5 lifted the result is 3.
    for (int slot = 1; slot <= PenTray::kSlotCount && !lifted; ++slot)
        if (reads(slot, PenTray::kPickedUp))
            lifted = slot;
    if (!lifted)
        return;
    m_lastPenSlot = lifted;
    const Qt::GlobalColor colours[] = {Qt::black, Qt::red, Qt::green, Qt::blue};
    // The colour array has four entries, for slots 1 to 4, so slot 4 reads entry 3, blue. Slots 5
    // and 6 need their own branches to stay out of it, and so would any slot added after them.
    if (lifted == 5) {
        chooseObjectEraser();
        mark(dispatchMark(QUIControls::Eraser));
    } else {
        if (lifted == 4)
            if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
                modes->onObjectEraser(kDispatchMainBoard);
        record->setToolDesktop(DrawingTool::Pens);
        if (lifted == 6) {
            record->setPenTypeDesktop(PenType::LaserPen);
        } else {
            record->setPenTypeDesktop(PenType::Pencil);
            record->setPenColorDesktop(colours[lifted - 1]);
        }
        applyPenState();
    }
    // The popups close even when pinned, unlike in the hotkey and button paths, which use
    // hidePopups(). The paths that returned earlier leave them open.
    closePopups();
}

void KtToolManage::handleKeyEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Control and Shift must both be held and Alt must not; other modifiers are ignored.
    if (!(mods & Qt::ControlModifier) || !(mods & Qt::ShiftModifier) || (mods & Qt::AltModifier))
        return;
    struct SlotKey
    {
        int key;
        int slot;
        int value;
    };
    // With Shift held, Qt may report the symbol on a digit key instead of the digit, depending on
    // the keyboard layout, so both are listed. On a US layout Ctrl+Shift+3 can arrive as the
    // number sign, which gives slot 2 and value 1, stored in entry 1 of the report.
    static const SlotKey kSlotKeys[] = {
        {Qt::Key_1, 1, 1}, {Qt::Key_Exclam, 1, 1}, {Qt::Key_0, 1, 2}, {Qt::Key_ParenRight, 1, 2},
        {Qt::Key_3, 2, 1}, {Qt::Key_NumberSign, 2, 1}, {Qt::Key_2, 2, 2}, {Qt::Key_At, 2, 2},
        {Qt::Key_5, 3, 1}, {Qt::Key_Percent, 3, 1}, {Qt::Key_4, 3, 2}, {Qt::Key_Dollar, 3, 2},
        {Qt::Key_7, 4, 1}, {Qt::Key_Ampersand, 4, 1}, {Qt::Key_6, 4, 2}, {Qt::Key_AsciiCircum, 4, 2},
        {Qt::Key_9, 5, 1}, {Qt::Key_ParenLeft, 5, 1}, {Qt::Key_K, 5, 1},
        {Qt::Key_8, 5, 2}, {Qt::Key_Asterisk, 5, 2}, {Qt::Key_I, 5, 2},
        {Qt::Key_Equal, 6, 1}, {Qt::Key_Plus, 6, 1}, {Qt::Key_L, 6, 1},
        {Qt::Key_Minus, 6, 2}, {Qt::Key_Underscore, 6, 2}, {Qt::Key_J, 6, 2},
    };
    const int key = event->key();
    for (const SlotKey& slotKey : kSlotKeys) {
        if (slotKey.key == key) {
            on_handlePenStatusChanged_slot(false, dispatchOnlySlot(slotKey.slot, slotKey.value));
            return;
        }
    }
    int hotkey = 0;
    if (key >= Qt::Key_F13 && key <= Qt::Key_F23) {
        // Qt numbers the function keys without gaps, so the distance from F13 gives the hotkey:
        // F18 becomes 4102, the pencil of width 2, and F23 becomes 4107, the object eraser.
        // Numbers without a case, such as 4097 for F13, do nothing.
        hotkey = 4097 + (key - Qt::Key_F13);
    } else if (key == Qt::Key_F24) {
        // Armed before the hotkey is handled, so this same key press can already leave the mode.
        m_leaveArmed = true;
        hotkey = 4108;
    } else if (key == Qt::Key_F25) {
        hotkey = 4597;
    } else if (key == Qt::Key_F26) {
        hotkey = 4115;
    } else if (key == Qt::Key_F27) {
        hotkey = 4599;
    } else if (key == Qt::Key_F28) {
        hotkey = 4600;
    } else if (key == Qt::Key_F29 || key == Qt::Key_Y) {
        hotkey = 4110;
    }
    // Zero means that no key matched; the event is neither accepted nor ignored explicitly here.
    if (hotkey)
        on_handleHotkeyReceivedEvent_slot(hotkey);
}
