// Drops onto the board: the main board and the ink canvas over it hand every drop here.

#include "mainwindow/MainWindow.h"

#include "mainwindow/BoardDrop.h"

#include "canvas/Board.h"

#include <QDropEvent>

void MainWindow::onDropEvent(QDropEvent* event)
{
    if (!event || !m_pBoard)
        return;
    // The drop point in whole pixels of the board, then on the page.
    BoardDrop(*this, m_pApp).drop(event->mimeData(), m_pBoard->mapToScene(event->pos()));
}
