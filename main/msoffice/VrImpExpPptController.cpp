#include "msoffice/VrImpExpPptController.h"

#include "msoffice/VrImpExpPptHelper.h"

VrImpExpPptController::VrImpExpPptController(MainWindow* window, const QString& filePath)
    : VrImpExpControllerBase(window, filePath, VrImpExpPptHelper::instance())
{
}
