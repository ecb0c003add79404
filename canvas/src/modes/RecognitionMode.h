#pragma once
// Mode 43, shape recognition: each contact draws a live stroke in the board state's ink colour
// and width, never an element. At its release the board emits finishGeometryRecognition with the
// stroke's page points, which the board program hands to a GraphicsRecognitionHandler, and the
// stroke goes away. The busy flag is set while the points are being recognised.

#include "modes/StrokeMode.h"

class RecognitionMode : public StrokeMode
{
public:
    explicit RecognitionMode(Board* board);

    Q_CANVAS_ENUM::ModeType modeType() const override;

protected:
    QColor strokeColor() const override;
    double strokeWidth() const override;
    void finishStroke(Slide* slide, const QList<QPointF>& points) override;
};
