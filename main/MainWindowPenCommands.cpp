// The pen-button commands: the map from board function number to name, the colour lists of the
// colour-switch buttons, and the dispatcher that runs each function on the main board.

#include "MainWindow.h"

#include "NotBuiltYet.h"

void MainWindow::loadTavroCommandMap()
{
}

void MainWindow::on_handleTavroMessageNo_slot(int)
{
    logNotBuiltYet("MainWindow::on_handleTavroMessageNo_slot");
}

void MainWindow::processTavroSignals(int)
{
    logNotBuiltYet("MainWindow::processTavroSignals");
}
