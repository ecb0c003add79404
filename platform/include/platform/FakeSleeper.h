#pragma once
// Records the waits asked for instead of waiting; installs itself for its lifetime.

#include "platform/Sleeper.h"

#include <QList>

namespace Platform {

class FakeSleeper : public ISleeper
{
public:
    FakeSleeper() { setSleeper(this); }
    ~FakeSleeper() override { setSleeper(nullptr); }

    void sleep(int milliseconds) override { waits.append(milliseconds); }

    QList<int> waits;
};

} // namespace Platform
