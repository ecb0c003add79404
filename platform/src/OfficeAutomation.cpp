#include "platform/OfficeAutomation.h"

#include "platform/ProcessWide.h"

namespace Platform {
namespace {

class LinuxOfficeAutomation : public IOfficeAutomation
{
public:
    bool hasPresentationProgram() const override { return false; }
};

using Automations = ProcessWide<IOfficeAutomation, LinuxOfficeAutomation>;

} // namespace

IOfficeAutomation& officeAutomation()
{
    return Automations::get();
}

void setOfficeAutomation(IOfficeAutomation* automation)
{
    Automations::replace(automation);
}

} // namespace Platform
