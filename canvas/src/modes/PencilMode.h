#pragma once
// Mode 6 drawn by the engine: where no ink canvas lies over the board (it was hidden, or the
// board stands alone), each contact draws a live stroke in the board state's ink colour and width,
// and at its release becomes the same InkElement (ink type 0) that the ink canvas makes: announced,
// with one AddAction.

#include "modes/StrokeMode.h"

class PencilMode : public StrokeMode
{
public:
    explicit PencilMode(Board* board);

    Q_CANVAS_ENUM::ModeType modeType() const override;

protected:
    QColor strokeColor() const override;
    double strokeWidth() const override;
    void finishStroke(Slide* slide, const QList<QPointF>& points) override;
};
