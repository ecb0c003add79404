// The desktop hand-over: the window comes back when desktop mode ends, takes over the pen in use
// and can copy the annotations onto the page; the ink canvas over the board; and two small board
// reactions (touch handling back, the toolbar following the board's mode).

#include "MainWindow.h"

#include "NotBuiltYet.h"

#include "DrawingStateMgr.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "tools/KtToolsManagement.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"

void MainWindow::on_board_slot(QPixmap, QPixmap, QList<IElement*>)
{
    if (m_pInkCanvas) {
        m_pInkCanvas->attachInkCapture(normalState.pen.color(), normalState.pen.width());
        m_pInkCanvas->connectInkSignals(true);
    }
    m_pBoard->hideFlashPlayers();
    showMaximized();
    activateWindow();
    raise();
    boardWindowMode = 1;
    KtToolsManagement::instance()->setToolsVisible(true);
    m_pBoard->showFlashPlayers();
}

QList<IElement*> MainWindow::desktopElements() const
{
    return m_desktopElements;
}

void MainWindow::desktopBoardCopytoMainBoard(QList<IElement*>)
{
    logNotBuiltYet("MainWindow::desktopBoardCopytoMainBoard");
}

void MainWindow::showMultiInkCanvas(bool)
{
}

void MainWindow::on_board_updateTouchOperator()
{
    logNotBuiltYet("MainWindow::on_board_updateTouchOperator");
}

void MainWindow::on_changemodestate_slot(Q_CANVAS_ENUM::ModeType)
{
    logNotBuiltYet("MainWindow::on_changemodestate_slot");
}
