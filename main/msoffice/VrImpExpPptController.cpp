#include "msoffice/VrImpExpPptController.h"

VrImpExpPptController::VrImpExpPptController(QObject* parent)
    : QObject(parent)
{
}
