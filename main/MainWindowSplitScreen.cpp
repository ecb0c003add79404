// Split screen: the dialog that chooses the areas, the switch of the central layout to the bare
// board and back, the question on leaving, and the block of pen commands while it runs.

#include "MainWindow.h"

#include "NotBuiltYet.h"

#include "MainWindowLog.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"

void MainWindow::on_handleSplitBoardSignal_slot()
{
    logNotBuiltYet("MainWindow::on_handleSplitBoardSignal_slot");
}

void MainWindow::onShortcutABSplitScreen()
{
    logNotBuiltYet("MainWindow::onShortcutABSplitScreen");
}

void MainWindow::on_startSplitScreen_slot(int, QString)
{
    logNotBuiltYet("MainWindow::on_startSplitScreen_slot");
}

void MainWindow::on_exitSplitScreen_slot()
{
    logNotBuiltYet("MainWindow::on_exitSplitScreen_slot");
}

bool MainWindow::isBlockTavroSignal() const
{
    const bool touching = m_pBoard->boardState()->m_bTouchingBoard;
    qCDebug(lcMainWindow) << "isTouchingBoard:" << (touching ? "true" : "false");
    return touching || m_bSplitScreenActive || m_bImportInProgress;
}
