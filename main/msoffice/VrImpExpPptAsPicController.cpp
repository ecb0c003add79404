/*
 * Ties the picture-per-slide importer to the board for one run. run() makes the blocking
 * connections on the import's thread just before runImport(), and disconnectImporterSignals()
 * removes them when the import is stopped.
 */
#include "msoffice/VrImpExpPptAsPicController.h"

#include "msoffice/IImportBoard.h"
#include "msoffice/VrImpExpPptAsPicHelper.h"

VrImpExpPptAsPicController::VrImpExpPptAsPicController(IImportBoard* window, const QString& filePath)
    : VrImpExpControllerBase(window, filePath, VrImpExpPptAsPicHelper::instance())
{
}

VrImpExpPptAsPicController::~VrImpExpPptAsPicController()
{
    // Must be called here, while this class's disconnectImporterSignals() is still the one a
    // virtual call reaches; from the base destructor the base version would run and miss the
    // window's connection.
    endThread();
}

void VrImpExpPptAsPicController::run()
{
    auto* importer = static_cast<VrImpExpPptAsPicHelper*>(this->importer());
    if (!importer)
        return;
    // The import waits for each page and each picture until it exists on the GUI thread.
    if (IImportBoard* window = mainWindow())
        connect(importer, &VrImpExpPptAsPicHelper::newWhiteSlideNeeded, window->guiContext(),
                [window] { window->onNewWhiteSlideOnImport(); }, Qt::BlockingQueuedConnection);
    connect(importer, &VrImpExpPptAsPicHelper::sceneAddImage, this, &VrImpExpControllerBase::onSceneAddPixmap,
            Qt::BlockingQueuedConnection);
    runImport();
}

void VrImpExpPptAsPicController::disconnectImporterSignals()
{
    auto* importer = static_cast<VrImpExpPptAsPicHelper*>(this->importer());
    if (!importer)
        return;
    // The page request is connected to a lambda, which cannot be named again, so the null slot
    // drops whatever connects this signal to the window's context.
    if (IImportBoard* window = mainWindow())
        disconnect(importer, &VrImpExpPptAsPicHelper::newWhiteSlideNeeded, window->guiContext(), nullptr);
    disconnect(importer, &VrImpExpPptAsPicHelper::sceneAddImage, this, &VrImpExpControllerBase::onSceneAddPixmap);
}
