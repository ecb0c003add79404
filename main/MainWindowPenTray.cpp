// Pen-tray states turned into board tools, the four tray shortcuts, and the other device-server
// events (touch-frame connection, the save key, and those this build leaves without effect).

#include "MainWindow.h"

#include "NotBuiltYet.h"

void MainWindow::createFixedShortcuts()
{
}

void MainWindow::on_handlePenStatusChanged_slot(bool, STPENSTATUSC)
{
    logNotBuiltYet("MainWindow::on_handlePenStatusChanged_slot");
}

void MainWindow::on_handlePenStatusChangedfromServer_slot(bool flag, STPENSTATUSC status)
{
    on_handlePenStatusChanged_slot(flag, status);
}

void MainWindow::onShortcutEraserDown()
{
}

void MainWindow::onShortcutEraserUp()
{
}

void MainWindow::onShortcutLaserDown()
{
}

void MainWindow::onShortcutLaserUp()
{
}

void MainWindow::on_handleIWBConnectionChanged_slot(bool)
{
    logNotBuiltYet("MainWindow::on_handleIWBConnectionChanged_slot");
}

void MainWindow::on_handleIWB4PtConnectionChanged_slot(bool)
{
    logNotBuiltYet("MainWindow::on_handleIWB4PtConnectionChanged_slot");
}

void MainWindow::on_handleSaveSignal_slot()
{
    logNotBuiltYet("MainWindow::on_handleSaveSignal_slot");
}

// Device-server and tray events that have no effect in this build; they stay connected.
void MainWindow::on_handleUsbConnectionChanged_slot(bool) {}
void MainWindow::on_handleErrorConnectToServer_slot() {}
void MainWindow::on_handleIWBPointReceived_slot(IWBPoint&) {}
void MainWindow::on_handleIWB4PtPointReceived_slot(IWBPoint&) {}
void MainWindow::on_handleStartSignal_slot() {}
void MainWindow::on_handleToggleKeyboardSignal_slot() {}
void MainWindow::on_handleLockSignal_slot() {}
void MainWindow::on_handleToggleDesktopModeSignal_slot() {}
void MainWindow::on_handleSetPenOnFirst_slot() {}
void MainWindow::on_handleSwitchcolorChanged_slot() {}
