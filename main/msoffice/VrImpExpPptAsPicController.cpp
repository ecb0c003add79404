#include "msoffice/VrImpExpPptAsPicController.h"

#include "mainwindow/MainWindow.h"
#include "msoffice/VrImpExpPptAsPicHelper.h"

VrImpExpPptAsPicController::VrImpExpPptAsPicController(MainWindow* window, const QString& filePath)
    : VrImpExpControllerBase(window, filePath, VrImpExpPptAsPicHelper::instance())
{
}

VrImpExpPptAsPicController::~VrImpExpPptAsPicController()
{
    endThread();
}

void VrImpExpPptAsPicController::run()
{
    auto* importer = static_cast<VrImpExpPptAsPicHelper*>(this->importer());
    if (!importer)
        return;
    // The import waits for each page and each picture until it exists on the GUI thread.
    if (MainWindow* window = mainWindow())
        connect(importer, &VrImpExpPptAsPicHelper::newWhiteSlideNeeded, window, &MainWindow::onNewWhiteSlideOnImport,
                Qt::BlockingQueuedConnection);
    connect(importer, &VrImpExpPptAsPicHelper::sceneAddImage, this, &VrImpExpControllerBase::onSceneAddPixmap,
            Qt::BlockingQueuedConnection);
    runImport();
}

void VrImpExpPptAsPicController::disconnectImporterSignals()
{
    auto* importer = static_cast<VrImpExpPptAsPicHelper*>(this->importer());
    if (!importer)
        return;
    if (MainWindow* window = mainWindow())
        disconnect(importer, &VrImpExpPptAsPicHelper::newWhiteSlideNeeded, window, &MainWindow::onNewWhiteSlideOnImport);
    disconnect(importer, &VrImpExpPptAsPicHelper::sceneAddImage, this, &VrImpExpControllerBase::onSceneAddPixmap);
}
