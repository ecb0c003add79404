// Slots and operations of the main window whose work comes with page play and zoom, split screen,
// the desktop hand-over, the camera servers and the pen, tray, hotkey and shortcut commands
// (TODO(12)). They are connected already; until then each does nothing, and those that an event
// of the user reaches say so in the log. Those that run on every tick, zoom or device report
// stay quiet.

#include "MainWindow.h"

#include "NotBuiltYet.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

void MainWindow::onChangeViewRect(QRectF)
{
    logNotBuiltYet("MainWindow::onChangeViewRect");
}

void MainWindow::onSavePixmapAndInsertScene(QPixmap, QString)
{
    logNotBuiltYet("MainWindow::onSavePixmapAndInsertScene");
}

void MainWindow::on_pageplay_slot(QList<QPixmap>, QStringList)
{
    logNotBuiltYet("MainWindow::on_pageplay_slot");
}

void MainWindow::onGotoPage(int number)
{
    // The page play and the zoom of the page come with page play.
    if (KtPageNavigationWidget* navigator = getPageNavigationWidget())
        navigator->setCurrentPage(number - 1);
}

void MainWindow::onPreviousPage()
{
    logNotBuiltYet("MainWindow::onPreviousPage");
}

void MainWindow::onNextPage()
{
    logNotBuiltYet("MainWindow::onNextPage");
}

void MainWindow::onShowPlayPageWidgetLeft()
{
    logNotBuiltYet("MainWindow::onShowPlayPageWidgetLeft");
}

void MainWindow::onShowPlayPageWidgetRight()
{
    logNotBuiltYet("MainWindow::onShowPlayPageWidgetRight");
}

void MainWindow::on_displayCurrentTime_slot()
{
}

void MainWindow::onSetBackgroundImage(IElement*)
{
    logNotBuiltYet("MainWindow::onSetBackgroundImage");
}

void MainWindow::on_startSplitScreen_slot(int, QString)
{
    logNotBuiltYet("MainWindow::on_startSplitScreen_slot");
}

void MainWindow::on_exitSplitScreen_slot()
{
    logNotBuiltYet("MainWindow::on_exitSplitScreen_slot");
}

void MainWindow::onChangeBackgroundColor(QColor)
{
    logNotBuiltYet("MainWindow::onChangeBackgroundColor");
}

void MainWindow::onSavePixelFillPixmap(QPixmap, IElement*)
{
    logNotBuiltYet("MainWindow::onSavePixelFillPixmap");
}

void MainWindow::onAxFlashNotSetup()
{
    logNotBuiltYet("MainWindow::onAxFlashNotSetup");
}

void MainWindow::onZoomValueChanged(double)
{
}

void MainWindow::on_handleSetPenOnFirst_slot()
{
}

void MainWindow::on_handleUsbConnectionChanged_slot(bool)
{
}

void MainWindow::on_handlePenStatusChangedfromServer_slot(bool, STPENSTATUSC)
{
    logNotBuiltYet("MainWindow::on_handlePenStatusChangedfromServer_slot");
}

void MainWindow::on_handleErrorConnectToServer_slot()
{
}

void MainWindow::on_handleHotkeyReceivedEvent_slot(int)
{
    logNotBuiltYet("MainWindow::on_handleHotkeyReceivedEvent_slot");
}

void MainWindow::on_handleIWBConnectionChanged_slot(bool)
{
    logNotBuiltYet("MainWindow::on_handleIWBConnectionChanged_slot");
}

void MainWindow::on_handleIWBPointReceived_slot(IWBPoint&)
{
}

void MainWindow::on_handleIWB4PtPointReceived_slot(IWBPoint&)
{
}

void MainWindow::on_handleIWB4PtConnectionChanged_slot(bool)
{
    logNotBuiltYet("MainWindow::on_handleIWB4PtConnectionChanged_slot");
}

void MainWindow::on_handlePenStatusChanged_slot(bool, STPENSTATUSC)
{
    logNotBuiltYet("MainWindow::on_handlePenStatusChanged_slot");
}

void MainWindow::on_handleStartSignal_slot()
{
}

void MainWindow::on_handleToggleKeyboardSignal_slot()
{
}

void MainWindow::on_handleSaveSignal_slot()
{
    logNotBuiltYet("MainWindow::on_handleSaveSignal_slot");
}

void MainWindow::on_handleLockSignal_slot()
{
}

void MainWindow::on_handleToggleDesktopModeSignal_slot()
{
}

void MainWindow::on_handleSplitBoardSignal_slot()
{
    logNotBuiltYet("MainWindow::on_handleSplitBoardSignal_slot");
}

void MainWindow::on_handleTavroMessageNo_slot(int)
{
    logNotBuiltYet("MainWindow::on_handleTavroMessageNo_slot");
}

void MainWindow::onResourceChanged()
{
    logNotBuiltYet("MainWindow::onResourceChanged");
}

void MainWindow::onWebWidgetLoadCompleted(WebWidgetElement*)
{
    logNotBuiltYet("MainWindow::onWebWidgetLoadCompleted");
}

void MainWindow::onPageNaviChangePage()
{
    logNotBuiltYet("MainWindow::onPageNaviChangePage");
}

void MainWindow::on_changemodestate_slot(Q_CANVAS_ENUM::ModeType)
{
    logNotBuiltYet("MainWindow::on_changemodestate_slot");
}

void MainWindow::showMultiInkCanvas(bool)
{
}

void MainWindow::reloadShortcuts()
{
}

void MainWindow::loadTavroCommandMap()
{
}
