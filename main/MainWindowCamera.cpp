// The camera program's results (pictures inserted on the page, videos filed in the personal
// resources) and the pictures the board hands over to be saved and inserted.

#include "MainWindow.h"

#include "NotBuiltYet.h"

void MainWindow::createCameraServers()
{
}

void MainWindow::on_spcamera_slot(const QString&)
{
    logNotBuiltYet("MainWindow::on_spcamera_slot");
}

void MainWindow::on_sprecord_slot(const QString&, bool)
{
    logNotBuiltYet("MainWindow::on_sprecord_slot");
}

void MainWindow::onSavePixmapAndInsertScene(QPixmap, QString)
{
    logNotBuiltYet("MainWindow::onSavePixmapAndInsertScene");
}

void MainWindow::onSavePixelFillPixmap(QPixmap, IElement*)
{
    logNotBuiltYet("MainWindow::onSavePixelFillPixmap");
}
