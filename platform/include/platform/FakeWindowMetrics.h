#pragma once
// Answers a caption height, a compositing manager and a window manager the test sets, and records the windows it
// was asked about; installs itself for its lifetime.

#include "platform/WindowMetrics.h"

#include <QList>

namespace Platform {

class FakeWindowMetrics : public IWindowMetrics
{
public:
    explicit FakeWindowMetrics(int caption = 0) : caption(caption) { setWindowMetrics(this); }
    ~FakeWindowMetrics() override { setWindowMetrics(nullptr); }

    int captionHeight(const QWindow* window) override
    {
        asked.append(window);
        return caption;
    }

    bool compositingManagerRunning() override { return compositing; }
    bool windowManagerRunning() override { return windowManager; }

    int caption;
    bool compositing = true;
    bool windowManager = true;
    QList<const QWindow*> asked;
};

} // namespace Platform
