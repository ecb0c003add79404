/*
 * Imports one presentation as editable objects on a thread of its own. run() ties the signals of
 * the shared importer to slots that work on the board, all of them blocking, and then starts the
 * import; disconnectImporterSignals() unties the same signals. The importer is a singleton that
 * outlives the controller, so the two functions must change together: a signal added to one
 * belongs in the other too.
 */
#include "msoffice/VrImpExpPptController.h"

#include "msoffice/IImportBoard.h"
#include "msoffice/VrImpExpPptHelper.h"

VrImpExpPptController::VrImpExpPptController(IImportBoard* window, const QString& filePath)
    : VrImpExpControllerBase(window, filePath, VrImpExpPptHelper::instance())
{
}

VrImpExpPptController::~VrImpExpPptController()
{
    // Called while the object is still a whole VrImpExpPptController: after this body a virtual
    // call would reach the base class's version, not the overrides here.
    endThread();
}

void VrImpExpPptController::run()
{
    // The cast is unchecked and relies on the constructor having handed a VrImpExpPptHelper to the
    // base.
    auto* importer = static_cast<VrImpExpPptHelper*>(this->importer());
    if (!importer)
        return;
    // The import waits for each page and each element until it exists on the GUI thread.
    constexpr auto blocking = Qt::BlockingQueuedConnection;
    if (IImportBoard* window = mainWindow())
        connect(importer, &VrImpExpPptHelper::newWhiteSlideNeeded, window->guiContext(),
                [window] { window->onNewWhiteSlideOnImport(); }, blocking);
    // Several of these signals carry the address of a local variable for the new element, so the
    // emitter must wait until the slot has filled it. The receiver must live on another thread
    // than the emitter, or Qt deadlocks.
    connect(importer, &VrImpExpPptHelper::clipBoardImageNeeded, this, &VrImpExpControllerBase::onClipBoardImageNeeded, blocking);
    connect(importer, &VrImpExpPptHelper::sceneAddPixmap, this, &VrImpExpControllerBase::onSceneAddPixmap, blocking);
    connect(importer, &VrImpExpPptHelper::sceneAddGifImage, this, &VrImpExpControllerBase::onSceneAddGifImage, blocking);
    connect(importer, &VrImpExpPptHelper::sceneAddTextHtml, this, &VrImpExpControllerBase::onSceneAddTextHtml, blocking);
    connect(importer, &VrImpExpPptHelper::sceneAddItem, this, &VrImpExpControllerBase::onSceneAddItem, blocking);
    connect(importer, &VrImpExpPptHelper::sceneAddMediaItem, this, &VrImpExpControllerBase::onSceneAddMediaItem, blocking);
    connect(importer, &VrImpExpPptHelper::refreshPageThumbnail, this, &VrImpExpControllerBase::onRefreshPageThumbnail, blocking);
    connect(importer, &VrImpExpPptHelper::itemSetHyperLink, this, &VrImpExpControllerBase::onItemSetHyperLink, blocking);
    connect(importer, &VrImpExpPptHelper::newGeometryNeeded, this, &VrImpExpControllerBase::onNewGeometryNeeded, blocking);
    runImport();
}

void VrImpExpPptController::disconnectImporterSignals()
{
    auto* importer = static_cast<VrImpExpPptHelper*>(this->importer());
    if (!importer)
        return;
    // A lambda cannot be named again, so this drops whatever the signal has connected to the
    // window's context. That connection does not end with the controller; left in place, it would
    // add a second page per slide at the next import.
    if (IImportBoard* window = mainWindow())
        disconnect(importer, &VrImpExpPptHelper::newWhiteSlideNeeded, window->guiContext(), nullptr);
    disconnect(importer, &VrImpExpPptHelper::clipBoardImageNeeded, this, &VrImpExpControllerBase::onClipBoardImageNeeded);
    disconnect(importer, &VrImpExpPptHelper::sceneAddPixmap, this, &VrImpExpControllerBase::onSceneAddPixmap);
    disconnect(importer, &VrImpExpPptHelper::sceneAddGifImage, this, &VrImpExpControllerBase::onSceneAddGifImage);
    disconnect(importer, &VrImpExpPptHelper::sceneAddTextHtml, this, &VrImpExpControllerBase::onSceneAddTextHtml);
    disconnect(importer, &VrImpExpPptHelper::sceneAddItem, this, &VrImpExpControllerBase::onSceneAddItem);
    disconnect(importer, &VrImpExpPptHelper::sceneAddMediaItem, this, &VrImpExpControllerBase::onSceneAddMediaItem);
    disconnect(importer, &VrImpExpPptHelper::refreshPageThumbnail, this, &VrImpExpControllerBase::onRefreshPageThumbnail);
    disconnect(importer, &VrImpExpPptHelper::itemSetHyperLink, this, &VrImpExpControllerBase::onItemSetHyperLink);
    disconnect(importer, &VrImpExpPptHelper::newGeometryNeeded, this, &VrImpExpControllerBase::onNewGeometryNeeded);
}
