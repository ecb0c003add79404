#pragma once
// A straight line figure (figureType 1-10: plain, dotted, dash-dot, with arrows). It follows
// setLine at once, also while it is on a slide that was given it silently during a drag.

#include "canvas/CanvasGlobal.h"
#include "canvas/FigureElement.h"

#include <QLineF>

#include <memory>

class CANVAS_EXPORT LineFigureElement : public FigureElement
{
public:
    explicit LineFigureElement(QGraphicsItem* parent = nullptr);
    ~LineFigureElement() override;

    IElement* clone() const override;

    // End points in page (scene) coordinates.
    void setLine(const QPointF& p1, const QPointF& p2);
    QLineF line() const;
    // Q_CANVAS_ENUM::ArrowEnd at each end.
    void setStartArrow(int arrow);
    int startArrow() const;
    void setEndArrow(int arrow);
    int endArrow() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
