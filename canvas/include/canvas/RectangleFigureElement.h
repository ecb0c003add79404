#pragma once
// A rectangle figure (figureType 15).

#include "canvas/CanvasGlobal.h"
#include "canvas/FigureElement.h"

#include <memory>

class CANVAS_EXPORT RectangleFigureElement : public FigureElement
{
public:
    explicit RectangleFigureElement(QGraphicsItem* parent = nullptr);
    ~RectangleFigureElement() override;

    IElement* clone() const override;

    // In item coordinates (relative to pos()).
    void setRect(const QRectF& rect);
    void setRect(qreal x, qreal y, qreal w, qreal h);
    QRectF rect() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
