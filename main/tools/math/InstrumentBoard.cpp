/*
 * Binds an instrument window to a drawing surface and carries its strokes there. One of the
 * factories fills in the links, and after that the object is only read. The board, the main window
 * and the desktop mode sit in QPointers, so one that is destroyed reads as null. A stroke begins
 * with startLine and must end with finish, while an element built beforehand goes through record.
 */
#include "tools/math/InstrumentBoard.h"

#include "tools/KtToolsLog.h"
#include "tools/PageResults.h"

#include "core/IApplication.h"
#include "core/IDesktopBoard.h"
#include "core/IPopups.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "pen/DrawingStateMgr.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Slide.h"

namespace {

// The board pen state's tool that makes an instrument a handle to move it.
constexpr int kInstrumentMoveTool = 4;
// The group of popups that a press on an instrument closes.
constexpr int kInstrumentPopups = 3;

} // namespace

InstrumentBoard InstrumentBoard::ofMainWindow(IApplication* app)
{
    InstrumentBoard link;
    link.m_app = app;
    // The board depends on the main window and that on the popups, so an application without
    // popups gets neither.
    link.m_mainWindow = app && app->getPopups() ? app->getMainWindow() : nullptr;
    link.m_board = link.m_mainWindow ? app->getBoard() : nullptr;
    return link;
}

InstrumentBoard InstrumentBoard::ofDesktopMode(IApplication* app, Board* board, bool inDesktopMode)
{
    InstrumentBoard link;
    link.m_app = app;
    // Only the first desktop mode has popups of this kind.
    QObject* desktopMode = app ? app->getDesktopMode() : nullptr;
    // The cast only tests for the popups interface. The QObject is what is stored, so that
    // QPointer can clear it when the desktop mode goes away.
    link.m_desktopMode = dynamic_cast<IPopups*>(desktopMode) ? desktopMode : nullptr;
    link.m_board = board;
    link.m_inDesktopMode = inDesktopMode;
    return link;
}

InstrumentBoard InstrumentBoard::ofFirstDesktopMode(IApplication* app)
{
    InstrumentBoard link = ofDesktopMode(app, nullptr, true);
    auto* desktopBoard = qobject_cast<IDesktopBoard*>(link.m_desktopMode.data());
    link.m_board = desktopBoard ? desktopBoard->board() : nullptr;
    return link;
}

IPopups* InstrumentBoard::popups() const
{
    // In desktop mode a missing desktop window gives null and does not fall back to the main
    // window's popups.
    if (m_inDesktopMode)
        return dynamic_cast<IPopups*>(m_desktopMode.data());
    return m_mainWindow && m_app ? m_app->getPopups() : nullptr;
}

Board* InstrumentBoard::board() const
{
    return m_board;
}

Slide* InstrumentBoard::page() const
{
    return m_board ? m_board->currentSlide() : nullptr;
}

void InstrumentBoard::reportMissing(const char* window) const
{
    if (!m_board)
        qCWarning(lcTools) << window << "has no board to draw on: it draws nothing";
}

void InstrumentBoard::closePopups() const
{
    if (IPopups* surface = popups())
        surface->showSecondWidget(kInstrumentPopups, false);
}

KtPensFormWidget* InstrumentBoard::pensPopup() const
{
    IPopups* surface = m_board ? popups() : nullptr;
    return surface ? qobject_cast<KtPensFormWidget*>(surface->popupWidget(IPopups::PopupPens)) : nullptr;
}

QPen InstrumentBoard::strokePen() const
{
    return m_inDesktopMode ? desktopState.pen : normalState.pen;
}

QPen InstrumentBoard::boardPen()
{
    return normalState.pen;
}

bool InstrumentBoard::inMoveMode()
{
    return normalState.currentTool == kInstrumentMoveTool;
}

QPointF InstrumentBoard::toPage(const QWidget* window, const QPointF& at) const
{
    if (!m_board)
        return at;
    // The point is rounded to a whole window pixel first, so 10.6 is mapped as 11.
    return PageResults::toPage(m_board, window->mapToGlobal(at.toPoint()));
}

LineFigureElement* InstrumentBoard::startLine() const
{
    Slide* slide = page();
    if (!slide)
        return nullptr;
    const QPen pen = strokePen();
    auto* line = new LineFigureElement;
    line->setForeground(pen.color());
    line->setStrokeWidth(double(pen.width()));
    // From here the page has the line, so the caller must pass it to finish, which records it or
    // takes it off.
    slide->add(line, true);
    line->setVisible(true);
    return line;
}

bool InstrumentBoard::finish(IElement* element, bool followed) const
{
    // Any result but Dropped counts as success here, whereas record answers true only for
    // Recorded.
    return PageResults::finishDrawn(m_app, page(), element, followed, false, m_board) != PageResults::Drawn::Dropped;
}

bool InstrumentBoard::record(IElement* element) const
{
    Slide* slide = page();
    if (!slide) {
        // The caller has handed the element over, so it must not use it after this.
        delete element;
        return false;
    }
    slide->add(element, true);
    return PageResults::finishDrawn(m_app, slide, element, true, true, m_board) == PageResults::Drawn::Recorded;
}
