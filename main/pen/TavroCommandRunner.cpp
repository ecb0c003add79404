/*
 * Runs a board command given by name, acting on the normal drawing record, the main window and its
 * forms. run() builds a table of names and steps, finds the name, checks whether commands are
 * blocked or page play rules this one out, and then runs the steps. Where steps change the
 * record's tool, they do so before a form or service applies it and the toolbar is marked. The
 * width and colour commands go through stepWidth() and switchColor(), which read the tool in use
 * from the record to decide what to change.
 */
#include "pen/TavroCommandRunner.h"

#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindow.h"
#include "inkcanvas/InkLog.h"
#include "core/QUIControls.h"
#include "pen/TavroCommands.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/ModeService.h"
#include "service/UndoService.h"
#include "widget/KtCaptureFormWidget.h"
#include "toolbar/KtToolWidgetCenter.h"

#include "canvas/Board.h"

#include <QCoreApplication>

#include <functional>

namespace {

// Line widths of the pens and shapes, and the pixel eraser's size, in board pixels.
constexpr int kWidthStep = 5;
// This value and the ones around it equal those in PenWidthStep.cpp, so changing one file alone
// makes the two step differently. The laser step counts for thinning only.
constexpr int kLaserThinningStep = 10;
constexpr int kMinWidth = 1;
constexpr int kMaxWidth = 50;
constexpr int kEraserStep = 10;
constexpr int kMinEraserSize = 5;
constexpr int kMaxEraserSize = 200;

constexpr auto kMainBoard = Q_CANVAS_ENUM::SceneDisplay_Main;

int toolId(QUIControls control)
{
    return static_cast<int>(control);
}

// The width that Thicker and Thinning change for the board record's pen or shapes, with its
// setter; none for the pixel eraser and for a tool without a width.
struct LineWidth
{
    int width = 0;
    int thinningStep = kWidthStep;
    std::function<void(int)> write;
};

// Returns false and leaves line untouched when the tool has no line width. The width is read from
// state, but write goes to the normal record whatever state is, so the caller has to pass
// normalState for both to concern the same pen.
bool lineWidthOf(const DrawingState& state, qreal viewScale, LineWidth& line)
{
    DrawingStateMgr* record = DrawingStateMgr::instance();
    if (state.currentTool == DrawingTool::Shapes) {
        line = {state.shapePen.width(), kWidthStep, [](int width) { normalState.shapePen.setWidth(width); }};
        return true;
    }
    if (state.currentTool != DrawingTool::Pens)
        return false;
    switch (state.penType) {
    case PenType::Pencil:
        // Of these setters only the pencil's takes the view scale, which is fixed here at the
        // moment of the lookup.
        line = {state.pen.width(), kWidthStep,
                [record, viewScale](int width) { record->setPenWidthNormal(width, viewScale); }};
        return true;
    case PenType::Highlighter:
        line = {state.highlighterPen.width(), kWidthStep,
                [record](int width) { record->setHighlighterWidthNormal(width); }};
        return true;
    case PenType::TexturePen:
        line = {state.textureWidth, kWidthStep, [record](int width) { record->setTextureWidthNormal(width); }};
        return true;
    case PenType::LaserPen:
        line = {state.laserPen.width(), kLaserThinningStep,
                [record](int width) { record->setLaserPenWidthNormal(width); }};
        return true;
    case PenType::RecognitionPen:
        line = {state.recognitionPen.width(), kWidthStep,
                [record](int width) { record->setRecognitionPenWidthNormal(width); }};
        return true;
    default:
        return false;   // the writing brush keeps its width
    }
}

QString limitTip(bool thicker)
{
    // The context "MainWindow" and the English text together are the key for the translation;
    // changing either one loses it.
    return thicker ? QCoreApplication::translate("MainWindow", "Thickness to Maximum")
                   : QCoreApplication::translate("MainWindow", "Thickness to Minimum");
}

} // namespace

// Both are borrowed: window must outlive the runner, and so must app unless it is null, which
// run() and stepWidth() allow for.
TavroCommandRunner::TavroCommandRunner(MainWindow& window, IApplication* app)
    : m_window(window)
    , m_pApp(app)
{
}

// An unknown name does nothing. The table is built anew at each call, so its lambdas can hold the
// pointers fetched below by value: they run before run() returns and are then gone.
void TavroCommandRunner::run(const QString& name)
{
    using namespace Platform::BoardLink::FunctionName;
    struct Command
    {
        const char* name;
        // False makes run() ignore the command while page play is active.
        bool actsInPagePlay;
        std::function<void()> steps;
    };
    // The steps test these two services and the navigator for null and skip just that call, so
    // Select still marks its tool without a ModeService.
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    UndoService* undo = m_pApp ? m_pApp->getUndoService() : nullptr;
    KtPageNavigationWidget* navigator = m_window.getPageNavigationWidget();
    const Command commands[] = {
        {kPen, true,
         [this] {
             closePopups();
             showPageSwitchBarsInPagePlay();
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
             // applyEraserState() is passed neither tool nor kind, so both go into the record
             // before it is called.
             DrawingStateMgr::instance()->setToolNormal(DrawingTool::Eraser);
             normalState.eraserType = EraserKind::Pixel;
             m_window.getClearFormWidget()->applyEraserState();
             markTool(toolId(QUIControls::Eraser));
         }},
        {kClearObject, true,
         [this] {
             closePopups();
             // In page play the record and the clear form are left alone; the bars are shown and
             // the eraser is marked.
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
             // The pens come back after clearing, with or without a ModeService. No pen kind is
             // set here, unlike in choosePenKind().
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
        if (name != QLatin1String(command.name))
            continue;
        // Logged before the two checks below, so the line appears for a refused command too.
        if (name == QLatin1String(kWritingBrush))
            qCDebug(lcInk) << "WritingBrush...";
        if (m_window.isBlockTavroSignal())
            return;
        // Page play lets through only the commands marked for it: Next goes on, while Undo returns
        // here with nothing done.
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

void TavroCommandRunner::showPageSwitchBarsInPagePlay()
{
    if (m_window.isPagePlayActive())
        m_window.showPageSwitchWidgets();
}

void TavroCommandRunner::applyPens()
{
    m_window.getPensFormWidget()->applyPenState(0, 0);
}

void TavroCommandRunner::markTool(int id)
{
    m_window.getToolWidgetCenter()->selectModeTool(id, false);
}

// The order is record, form, toolbar: applyPens() is not told the pen kind, so it must already be
// set.
void TavroCommandRunner::choosePenKind(int penType)
{
    DrawingStateMgr::instance()->setToolNormal(DrawingTool::Pens);
    DrawingStateMgr::instance()->setPenTypeNormal(penType);
    applyPens();
    markTool(toolId(QUIControls::Pens));
}

// While another tool or pen kind is in use, the command only brings back the pencil, and a second
// one steps the colour. With the highlighter active, the first A picks the pencil and the next A
// moves colorIndexA from, say, 0 to 1.
void TavroCommandRunner::switchColor(bool listB)
{
    closePopups();
    showPageSwitchBarsInPagePlay();
    const bool pencilInUse = normalState.currentTool == DrawingTool::Pens && normalState.penType == PenType::Pencil;
    if (pencilInUse)
        stepColor(listB);
    else
        choosePenKind(PenType::Pencil);   // the colour stays
}

// Each list has its own index, so stepping through A keeps the place reached in B.
void TavroCommandRunner::stepColor(bool listB)
{
    const QStringList colors = listB ? m_window.colorListB() : m_window.colorListA();
    if (colors.isEmpty())
        return;   // only before the lists are first read
    // With three colours, index 2 gives next = 3, which is out of range and wraps to 0; a stored
    // -1 gives 0 as well.
    const int next = (listB ? normalState.colorIndexB : normalState.colorIndexA) + 1;
    // An index written elsewhere may lie outside this list: start again at its first colour.
    const int index = next >= 0 && next < colors.size() ? next : 0;
    if (listB)
        DrawingStateMgr::instance()->setColorIndexBNormal(index);
    else
        DrawingStateMgr::instance()->setColorIndexANormal(index);
    // The index only marks the place for the next step; the colour is kept separately, so both
    // have to be written before the pens are applied.
    DrawingStateMgr::instance()->setPenColorNormal(QColor(colors.at(index)));
    applyPens();
}

// Steps the pen, the shapes or the pixel eraser of the normal record. At a limit it closes the
// popups, shows the tip and returns before anything is applied.
void TavroCommandRunner::stepWidth(bool thicker)
{
    DrawingState& state = normalState;
    const bool pixelEraser = state.currentTool == DrawingTool::Eraser && state.eraserType == EraserKind::Pixel;
    LineWidth line;
    // m11() is the horizontal scale of the board's view, which equals its zoom as long as the view
    // isn't rotated.
    if (lineWidthOf(state, m_window.getBoard()->transform().m11(), line)) {
        closePopups();
        if (line.width == (thicker ? kMaxWidth : kMinWidth)) {
            m_window.showBoardTip(limitTip(thicker));
            return;
        }
        // The new value is clamped: 48 + 5 is cut to 50, and a laser pen at 8 - 10 is raised to 1.
        line.write(thicker ? qMin(line.width + kWidthStep, kMaxWidth)
                           : qMax(line.width - line.thinningStep, kMinWidth));
        // Only a pencil that really got thinner brings up the bars; one already at 1 has returned
        // above.
        if (!thicker && state.currentTool == DrawingTool::Pens && state.penType == PenType::Pencil)
            showPageSwitchBarsInPagePlay();
    } else if (pixelEraser) {
        closePopups();
        // A record without a size yet erases with the default: the step starts there.
        if (state.eraserWidth <= 0)
            state.eraserWidth = state.eraserHeight = kDefaultPixelEraserSize;
        if (state.eraserWidth == (thicker ? kMaxEraserSize : kMinEraserSize)) {
            m_window.showBoardTip(limitTip(thicker));
            return;
        }
        const int step = thicker ? kEraserStep : -kEraserStep;
        state.eraserWidth += step;
        state.eraserHeight += step;
        if (thicker && state.eraserWidth > kMaxEraserSize)
            state.eraserWidth = state.eraserHeight = kMaxEraserSize;
        // The width is tested but both sides are set: a width of 12 thinned gives 2, raised to 5
        // by 5.
        if (!thicker && state.eraserWidth < kMinEraserSize)
            state.eraserWidth = state.eraserHeight = kMinEraserSize;
    }
    // state refers to normalState itself, so the service gets the size after the step. A tool
    // without a width, such as the object eraser, takes the other branch with nothing stepped.
    if (pixelEraser) {
        if (!thicker)
            qCDebug(lcInk) << "Pixel Size:" << state.eraserWidth;
        if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
            modes->onPixelEraser(state.eraserWidth, kMainBoard);
    } else {
        applyPens();
    }
}
