#pragma once
// Mode 2: dragging pans the view and a pinch zooms; elements do not move. The roaming popup
// tells it the current zoom, so that drag and pinch zoom go on from there.

#include "canvas/CanvasGlobal.h"
#include "canvas/IBoardMode.h"

#include <memory>

class CANVAS_EXPORT RoamingMode : public IBoardMode
{
    Q_OBJECT

public:
    explicit RoamingMode(Board* board);
    ~RoamingMode() override;

    Q_CANVAS_ENUM::ModeType modeType() const override;
    bool handleEvent(QEvent* event) override;

    // "Scalue" kept: the roaming popup calls it by that name. 1.0 = 100 %.
    void setScalueValue(double value);
    double scalueValue() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
