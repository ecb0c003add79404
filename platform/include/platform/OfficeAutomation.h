#pragma once
// The office programs the presentation imports drive. On this desktop there is no presentation
// program to automate, so the Linux answer is always no; tests put FakeOfficeAutomation in its
// place to reach the import's later steps.

namespace Platform {

class IOfficeAutomation
{
public:
    virtual ~IOfficeAutomation() = default;
    // A presentation program that the imports can open presentations with is installed.
    virtual bool hasPresentationProgram() const = 0;
};

// The automation of this process: the Linux one unless a test has set another.
IOfficeAutomation& officeAutomation();
// Replaces the automation (not owned); null restores the Linux one.
void setOfficeAutomation(IOfficeAutomation* automation);

} // namespace Platform
