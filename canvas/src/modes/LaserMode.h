#pragma once
// Mode 10, the laser pen: each contact draws a live trail in the board state's ink colour and
// width; at its release the trail fades out and goes. It leaves no element, no record and no
// undo step.

#include "modes/StrokeMode.h"

class LaserMode : public StrokeMode
{
public:
    explicit LaserMode(Board* board);

    Q_CANVAS_ENUM::ModeType modeType() const override;

protected:
    QColor strokeColor() const override;
    double strokeWidth() const override;
    void finishStroke(Slide* slide, const QList<QPointF>& points) override;
};
