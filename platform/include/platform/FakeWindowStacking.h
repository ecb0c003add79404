#pragma once
// Records the windows brought to the front instead of moving them; installs itself for its lifetime.

#include "platform/WindowStacking.h"

#include <QList>

namespace Platform {

class FakeWindowStacking : public IWindowStacking
{
public:
    FakeWindowStacking() { setWindowStacking(this); }
    ~FakeWindowStacking() override { setWindowStacking(nullptr); }

    void bringToFront(QWindow* window) override { broughtToFront.append(window); }

    QList<QWindow*> broughtToFront;
};

} // namespace Platform
