#include "msoffice/VrImpExpPptAsPicController.h"

#include "msoffice/VrImpExpPptAsPicHelper.h"

VrImpExpPptAsPicController::VrImpExpPptAsPicController(MainWindow* window, const QString& filePath)
    : VrImpExpControllerBase(window, filePath, VrImpExpPptAsPicHelper::instance())
{
}
