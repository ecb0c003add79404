#pragma once
// Answers as the test says; installs itself for its lifetime.

#include "platform/OfficeAutomation.h"

namespace Platform {

class FakeOfficeAutomation : public IOfficeAutomation
{
public:
    FakeOfficeAutomation() { setOfficeAutomation(this); }
    ~FakeOfficeAutomation() override { setOfficeAutomation(nullptr); }

    bool hasPresentationProgram() const override { return presentationProgram; }

    bool presentationProgram = true;
};

} // namespace Platform
