#pragma once
// A wave line (figureType 32): a wave from one end point to the other whose height grows with the
// line width. Never filled.

#include "canvas/CanvasGlobal.h"
#include "canvas/FigureElement.h"

#include <QLineF>

#include <memory>

class CANVAS_EXPORT WaveLineFigureElement : public FigureElement
{
public:
    explicit WaveLineFigureElement(QGraphicsItem* parent = nullptr);
    ~WaveLineFigureElement() override;

    IElement* clone() const override;

    // End points in page (scene) coordinates, as for LineFigureElement.
    void setLine(const QPointF& p1, const QPointF& p2);
    QLineF line() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
