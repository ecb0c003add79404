#pragma once
// Records the input regions set instead of shaping windows; installs itself for its lifetime.

#include "platform/WindowInputRegion.h"

#include <QHash>
#include <QWindow>

namespace Platform {

class FakeWindowInputRegion : public IWindowInputRegion
{
public:
    FakeWindowInputRegion() { setWindowInputRegion(this); }
    ~FakeWindowInputRegion() override { setWindowInputRegion(nullptr); }

    void setRegion(QWindow* window, const QRegion& region) override
    {
        if (window)
            regions.insert(window, region);
    }
    void setWhole(QWindow* window) override { regions.remove(window); }
    QRegion region(QWindow* window) const override
    {
        if (!window)
            return QRegion();
        return regions.value(window, QRegion(QRect(QPoint(0, 0), window->size())));
    }

    // The windows with an input region of their own.
    QHash<QWindow*, QRegion> regions;
};

} // namespace Platform
