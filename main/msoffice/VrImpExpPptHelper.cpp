#include "msoffice/VrImpExpPptHelper.h"

#include "core/SprelProNotBuiltYet.h"

namespace {

VrImpExpPptHelper*& replacement()
{
    static VrImpExpPptHelper* s_replacement = nullptr;
    return s_replacement;
}

} // namespace

VrImpExpPptHelper* VrImpExpPptHelper::instance()
{
    if (replacement())
        return replacement();
    static VrImpExpPptHelper* s_instance = new VrImpExpPptHelper;
    return s_instance;
}

void VrImpExpPptHelper::setInstanceForTests(VrImpExpPptHelper* helper)
{
    replacement() = helper;
}

void VrImpExpPptHelper::importFile(const QString&)
{
    clearStop();
    logNotBuiltYet("VrImpExpPptHelper::importFile");
    emit errorOccured(1);
}
