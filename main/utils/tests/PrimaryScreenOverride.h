#pragma once
// A scope guard for the UI kit's tests: the primary screen answers with a fixed geometry and
// available area for the guard's lifetime.

#include "utils/PrimaryScreen.h"

#include <QRect>

class PrimaryScreenOverride
{
public:
    explicit PrimaryScreenOverride(const QRect& geometry, const QRect& available = QRect())
    {
        PrimaryScreen::setOverride(geometry, available.isNull() ? geometry : available);
    }
    ~PrimaryScreenOverride() { PrimaryScreen::clearOverride(); }
    PrimaryScreenOverride(const PrimaryScreenOverride&) = delete;
    PrimaryScreenOverride& operator=(const PrimaryScreenOverride&) = delete;
};
