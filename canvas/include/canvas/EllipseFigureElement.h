#pragma once
// An ellipse or circle figure (figureType 14, or 13 for a circle).

#include "canvas/CanvasGlobal.h"
#include "canvas/FigureElement.h"

#include <memory>

class CANVAS_EXPORT EllipseFigureElement : public FigureElement
{
public:
    explicit EllipseFigureElement(QGraphicsItem* parent = nullptr);
    ~EllipseFigureElement() override;

    IElement* clone() const override;

    // The bounding rectangle in item coordinates (relative to pos()).
    void setRect(const QRectF& rect);
    void setRect(qreal x, qreal y, qreal w, qreal h);
    QRectF rect() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
