#include "msoffice/VrImpExpPptAsPicHelper.h"

#include "core/SprelProNotBuiltYet.h"

namespace {

VrImpExpPptAsPicHelper*& pptAsPicReplacement()
{
    static VrImpExpPptAsPicHelper* s_replacement = nullptr;
    return s_replacement;
}

} // namespace

VrImpExpPptAsPicHelper* VrImpExpPptAsPicHelper::instance()
{
    if (pptAsPicReplacement())
        return pptAsPicReplacement();
    static VrImpExpPptAsPicHelper* s_instance = new VrImpExpPptAsPicHelper;
    return s_instance;
}

void VrImpExpPptAsPicHelper::setInstanceForTests(VrImpExpPptAsPicHelper* helper)
{
    pptAsPicReplacement() = helper;
}

void VrImpExpPptAsPicHelper::importFile(const QString&)
{
    clearStop();
    logNotBuiltYet("VrImpExpPptAsPicHelper::importFile");
    emit errorOccured(1);
}
