#include "msoffice/VrImpExpPptAsPicController.h"

VrImpExpPptAsPicController::VrImpExpPptAsPicController(QObject* parent)
    : QObject(parent)
{
}
