/*
 * Looks a command name up in a table that is built anew for each call and runs the steps stored
 * beside it. Before the steps run, two gates can drop the command: the window's block on pen
 * commands and the row's page-play flag. Steps that change a tool write the shared drawing state
 * first, through DrawingStateMgr or normalState, then have a form apply it and the tool bar mark
 * the button. That order matters, because the apply calls are not handed the new values.
 */
#include "mainwindow/TavroCommandRunner.h"

#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindow.h"
#include "pen/InkLog.h"
#include "core/QUIControls.h"
#include "pen/TavroCommands.h"
#include "pen/PenWidthStep.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/ModeService.h"
#include "service/UndoService.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "toolbar/KtToolWidgetCenter.h"

#include "canvas/Board.h"

#include <QCoreApplication>

#include <functional>

namespace {

constexpr auto kMainBoard = Q_CANVAS_ENUM::SceneDisplay_Main;

// The tool bar calls used here take plain int ids, hence the cast from the enum.
int toolId(QUIControls control)
{
    return static_cast<int>(control);
}

} // namespace

TavroCommandRunner::TavroCommandRunner(MainWindow& window, IApplication* app)
    : m_window(window)
    , m_pApp(app)
{
}

void TavroCommandRunner::run(const QString& name)
{
    using namespace Platform::BoardLink::FunctionName;
    struct Command
    {
        const char* name;
        // False makes run() drop the command while page play is active.
        bool actsInPagePlay;
        std::function<void()> steps;
    };
    // Both services are null without an application. The steps test for that and still do the rest
    // of their work, so Select then still closes the popups and marks its button.
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr;
    KtPageNavigationWidget* navigator = m_window.getPageNavigationWidget();
    // Building the table runs nothing; only the matching row's steps are called, before run()
    // returns. The captured pointers therefore need to live no longer than this call.
    const Command commands[] = {
        {kPen, true,
         [this] {
             closePopups();
             showPageSwitchBarsInPagePlay();
             // Coming from the eraser, this selects the pencil; with the highlighter in use, tool
             // and kind are left alone and no button is marked anew.
             if (normalState.currentTool != DrawingTool::Pens)   // any pen kind in use stays
                 choosePenKind(PenType::Pencil);
         }},
        {kSwitchcolorA, true, [this] { switchColor(false); }},
        {kSwitchcolorB, true, [this] { switchColor(true); }},
        {kHighlighter, false, [this] { closePopups(); choosePenKind(PenType::Highlighter); }},
        {kTexture, false, [this] { closePopups(); choosePenKind(PenType::TexturePen); }},
        {kWritingBrush, false, [this] { closePopups(); choosePenKind(PenType::WritingBrush); }},
        {kHandwrite, false, [this] { closePopups(); choosePenKind(PenType::RecognitionPen); }},
        {kSelect, false,
         [this, modes] {
             closePopups();
             if (modes)
                 modes->onSelect(kMainBoard);
             markTool(toolId(QUIControls::Select));
         }},
        {kPixel, false,
         [this] {
             closePopups();
             // Tool and eraser kind must both be set before applyEraserState(), which gets no
             // arguments and so cannot be told them directly.
             DrawingStateMgr::instance()->setToolNormal(DrawingTool::Eraser);
             normalState.eraserType = EraserKind::Pixel;
             m_window.getClearFormWidget()->applyEraserState();
             markTool(toolId(QUIControls::Eraser));
         }},
        {kClearObject, true,
         [this] {
             closePopups();
             // During page play the board's tool and eraser kind are left untouched: the command
             // shows the page switch bars and marks the eraser button, nothing more.
             if (m_window.isPagePlayActive()) {
                 showPageSwitchBarsInPagePlay();
             } else {
                 DrawingStateMgr::instance()->setToolNormal(DrawingTool::Eraser);
                 normalState.eraserType = EraserKind::Object;
                 m_window.getClearFormWidget()->applyEraserState();
             }
             markTool(toolId(QUIControls::Eraser));
         }},
        {kClearPage, false,
         [this, modes] {
             closePopups();
             if (modes)
                 modes->clearCurrentSlide(kMainBoard, true);
             // Clearing ends with the pens as the tool, even if there was no mode service to clear
             // the slide. Unlike choosePenKind(), no pen kind is set here.
             DrawingStateMgr::instance()->setToolNormal(DrawingTool::Pens);
             applyPens();
             markTool(toolId(QUIControls::Pens));
             emit m_window.btnClicked();
         }},
        {kDesktop, false, [this] { closePopups(); m_window.enterDesktopMode(); }},
        {kScreenCapture, false,
         [this] {
             closePopups();
             m_window.getCaptureFormWidget()->on_fullDesktopCapture_slot();
         }},
        {kHand, false, [this] { closePopups(); }},
        {kScroll, false,
         [this, modes] {
             closePopups();
             DrawingStateMgr::instance()->setToolNormal(DrawingTool::None);
             if (modes)
                 modes->onRoaming(kMainBoard);
             markTool(toolId(QUIControls::Roaming));
         }},
        {kPrevious, true,
         [this] {
             closePopups();
             showPageSwitchBarsInPagePlay();
             m_window.on_ChangePage_slot(false);
         }},
        {kNext, true,
         [this] {
             showPageSwitchBarsInPagePlay();
             closePopups();
             m_window.on_ChangePage_slot(true);
         }},
        {kUndo, false,
         [this, undo] {
             closePopups();
             if (undo)
                 undo->undo(kMainBoard);
         }},
        {kRedo, false,
         [this, undo] {
             closePopups();
             if (undo)
                 undo->redo(kMainBoard);
         }},
        {kNewSlide, false,
         [this, navigator] {
             closePopups();
             if (navigator)
                 navigator->addPage(TYPE_PAGE::WHITE_PAGE);
         }},
        {kDeletePage, false,
         [this, navigator] {
             closePopups();
             if (navigator)
                 navigator->deleteCurrentPage();
         }},
        {kThicker, true, [this] { stepWidth(true); }},
        {kThinning, true, [this] { stepWidth(false); }},
        // Page play opens over the popups, which it hides itself.
        {kEnterPlayMode, false,
         [navigator] {
             if (navigator)
                 navigator->onPlayPage();
         }},
        // The page-play toolbar's Exit button.
        {kExitPlayMode, true,
         [this] { m_window.getToolWidgetCenter()->dispatchTool(toolId(QUIControls::PagePlayExit)); }},
    };
    for (const Command& command : commands) {
        // The first row with the name ends the search, whether its steps run or a gate drops it;
        // an unknown name falls out of the loop without effect.
        if (name != QLatin1String(command.name))
            continue;
        if (name == QLatin1String(kWritingBrush))
            qCDebug(lcInk) << "WritingBrush...";
        if (m_window.isBlockTavroSignal())
            return;
        // Checked before any step, so a dropped command does not even close the popups. In page
        // play, Undo stops here while Thicker goes on.
        if (!command.actsInPagePlay && m_window.isPagePlayActive())
            return;
        command.steps();
        return;
    }
}

void TavroCommandRunner::closePopups()
{
    m_window.showSecondWidget(MainWindow::PopupCloseAll, false);
}

// Does nothing outside page play, so callers need not test for it themselves.
void TavroCommandRunner::showPageSwitchBarsInPagePlay()
{
    if (m_window.isPagePlayActive())
        m_window.showPageSwitchWidgets();
}

// Passes no tool, kind or colour along, so callers write those to the drawing state first.
void TavroCommandRunner::applyPens()
{
    m_window.getPensFormWidget()->applyPenState(0, 0);
}

void TavroCommandRunner::markTool(int id)
{
    m_window.getToolWidgetCenter()->selectModeTool(id, false);
}

// Shared by all commands that select a pen kind. Tool and kind are both written before
// applyPens(), so the form never applies the new tool with the old kind.
void TavroCommandRunner::choosePenKind(int penType)
{
    DrawingStateMgr::instance()->setToolNormal(DrawingTool::Pens);
    DrawingStateMgr::instance()->setPenTypeNormal(penType);
    applyPens();
    markTool(toolId(QUIControls::Pens));
}

// A switch made while another tool or pen kind is in use only changes to the pencil. With the
// highlighter in use, for example, SwitchcolorB selects the pencil and leaves both colour indexes
// as they are.
void TavroCommandRunner::switchColor(bool listB)
{
    closePopups();
    showPageSwitchBarsInPagePlay();
    // Both tests are needed: tool and pen kind are separate fields, so the kind may still read
    // Pencil while the eraser is the tool.
    const bool pencilInUse = normalState.currentTool == DrawingTool::Pens && normalState.penType == PenType::Pencil;
    if (pencilInUse)
        stepColor(listB);
    else
        choosePenKind(PenType::Pencil);   // the colour stays
}

// Moves one colour forward in list A or B and wraps at the end. Each list has its own index, so
// stepping through one does not lose the place in the other.
void TavroCommandRunner::stepColor(bool listB)
{
    const QStringList colors = listB ? m_window.colorListB() : m_window.colorListA();
    if (colors.isEmpty())
        return;   // only before the lists are first read
    // With four colours, index 2 gives 3, while index 3 gives 4, which is past the end and becomes
    // 0.
    const int next = (listB ? normalState.colorIndexB : normalState.colorIndexA) + 1;
    // An index written elsewhere may lie outside this list: start again at its first colour.
    const int index = next >= 0 && next < colors.size() ? next : 0;
    if (listB)
        DrawingStateMgr::instance()->setColorIndexBNormal(index);
    else
        DrawingStateMgr::instance()->setColorIndexANormal(index);
    // The colour is stored as well as the index: the index only tells the next step where to go
    // on.
    DrawingStateMgr::instance()->setPenColorNormal(QColor(colors.at(index)));
    applyPens();
}

// PenWidthStep::step() decides what the step applies to and whether a limit is reached; this
// method acts on the answer. No width is written here: state is handed over by reference, and its
// eraserWidth is read afterwards. The board's horizontal scale goes in too.
void TavroCommandRunner::stepWidth(bool thicker)
{
    DrawingState& state = normalState;
    const PenWidthStep::Step step = PenWidthStep::step(state, thicker, m_window.getBoard()->transform().m11());
    // Without a target the popups stay open, but the lines below still run.
    if (step.target != PenWidthStep::Target::None)
        closePopups();
    // At the limit the user gets a tip and nothing is applied, though the popups may already be
    // closed.
    if (step.outcome == PenWidthStep::Outcome::AtLimit) {
        m_window.showBoardTip(PenWidthStep::limitTip(thicker));
        return;
    }
    if (step.target == PenWidthStep::Target::Line && !thicker && state.currentTool == DrawingTool::Pens
        && state.penType == PenType::Pencil)
        showPageSwitchBarsInPagePlay();
    // The pixel eraser's width goes to the mode service instead of the pens form; every other
    // target ends in applyPens().
    if (step.target == PenWidthStep::Target::PixelEraser) {
        if (!thicker)
            qCDebug(lcInk) << "Pixel Size:" << state.eraserWidth;
        if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
            modes->onPixelEraser(state.eraserWidth, kMainBoard);
    } else {
        applyPens();
    }
}
