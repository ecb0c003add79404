#include "msoffice/VrImpExpPptAsPicHelper.h"

#include "core/SprelProNotBuiltYet.h"

namespace {

VrImpExpPptAsPicHelper*& replacement()
{
    static VrImpExpPptAsPicHelper* s_replacement = nullptr;
    return s_replacement;
}

} // namespace

VrImpExpPptAsPicHelper* VrImpExpPptAsPicHelper::instance()
{
    if (replacement())
        return replacement();
    static VrImpExpPptAsPicHelper* s_instance = new VrImpExpPptAsPicHelper;
    return s_instance;
}

void VrImpExpPptAsPicHelper::setInstanceForTests(VrImpExpPptAsPicHelper* helper)
{
    replacement() = helper;
}

void VrImpExpPptAsPicHelper::importFile(const QString&)
{
    clearStop();
    logNotBuiltYet("VrImpExpPptAsPicHelper::importFile");
    emit errorOccured(1);
}
