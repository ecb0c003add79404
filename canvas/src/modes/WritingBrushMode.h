#pragma once
// Mode 7: the engine draws the writing brush itself (the ink canvas is hidden in this mode). At
// the release the points are smoothed through WXBezierCurve into a MaoBiGraphicsElement of the
// board state's brush thickness and colour, put on the page the stroke began on (announced) with
// one AddAction.

#include "modes/StrokeMode.h"

class WXBezierCurve;

class WritingBrushMode : public StrokeMode
{
public:
    explicit WritingBrushMode(Board* board);

    Q_CANVAS_ENUM::ModeType modeType() const override;

protected:
    QColor strokeColor() const override;
    double strokeWidth() const override;
    void finishStroke(Slide* slide, const QList<QPointF>& points) override;

private:
    WXBezierCurve* m_bezier;
};
