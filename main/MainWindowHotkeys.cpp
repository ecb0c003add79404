// Hotkey commands: the fixed commands that the device server, the optical frame's keys and the
// configurable shortcuts send by number, and the main window's key-down hook.

#include "MainWindow.h"

#include "NotBuiltYet.h"

void MainWindow::on_handleHotkeyReceivedEvent_slot(int)
{
    logNotBuiltYet("MainWindow::on_handleHotkeyReceivedEvent_slot");
}

bool MainWindow::processOpticalKetloHotkey(unsigned char)
{
    return false;
}

void MainWindow::hookKeyDowns()
{
}

bool MainWindow::handleKeyDown(quint8)
{
    return false;
}
