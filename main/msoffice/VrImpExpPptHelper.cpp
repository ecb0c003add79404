#include "msoffice/VrImpExpPptHelper.h"

#include "core/SprelProNotBuiltYet.h"

namespace {

VrImpExpPptHelper*& pptReplacement()
{
    static VrImpExpPptHelper* s_replacement = nullptr;
    return s_replacement;
}

} // namespace

VrImpExpPptHelper* VrImpExpPptHelper::instance()
{
    if (pptReplacement())
        return pptReplacement();
    static VrImpExpPptHelper* s_instance = new VrImpExpPptHelper;
    return s_instance;
}

void VrImpExpPptHelper::setInstanceForTests(VrImpExpPptHelper* helper)
{
    pptReplacement() = helper;
}

void VrImpExpPptHelper::importFile(const QString&)
{
    clearStop();
    logNotBuiltYet("VrImpExpPptHelper::importFile");
    emit errorOccured(1);
}
