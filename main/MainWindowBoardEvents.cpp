// Requests of the board, its elements and the element frames that need the main window's panels
// or services.

#include "MainWindow.h"

#include "NotBuiltYet.h"

void MainWindow::onSetBackgroundImage(IElement*)
{
    logNotBuiltYet("MainWindow::onSetBackgroundImage");
}

void MainWindow::onChangeBackgroundColor(QColor)
{
    logNotBuiltYet("MainWindow::onChangeBackgroundColor");
}

void MainWindow::onAxFlashNotSetup()
{
    logNotBuiltYet("MainWindow::onAxFlashNotSetup");
}

void MainWindow::onWebWidgetLoadCompleted(WebWidgetElement*)
{
    logNotBuiltYet("MainWindow::onWebWidgetLoadCompleted");
}

void MainWindow::on_outputDebugText_Slot(QString)
{
}

void MainWindow::onNewWhiteSlideOnImport()
{
    logNotBuiltYet("MainWindow::onNewWhiteSlideOnImport");
}

void MainWindow::onResourceChanged()
{
    logNotBuiltYet("MainWindow::onResourceChanged");
}

void MainWindow::onKrivoItermediateFileSelected(QString)
{
    logNotBuiltYet("MainWindow::onKrivoItermediateFileSelected");
}
