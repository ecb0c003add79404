#pragma once
// A polygon figure ("Vertics" kept: the presentation import names the class so). Either a regular
// polygon spanning the box from the start point to updatePath's end point, or explicit corners
// given with addVertex. The figureType follows the vertex count (3: 18, 5: 20, 6: 21, 7: 12,
// 8: 22) unless set.

#include "canvas/CanvasGlobal.h"
#include "canvas/FigureElement.h"

#include <QPolygonF>

#include <memory>

class CANVAS_EXPORT VerticsPolygonFigureElement : public FigureElement
{
public:
    VerticsPolygonFigureElement(int vertexCount, const QPointF& start, QGraphicsItem* parent = nullptr);
    ~VerticsPolygonFigureElement() override;

    IElement* clone() const override;

    void setStartPoint(const QPointF& start);
    // Regular polygon spanning the box from the start point to end.
    void updatePath(const QPointF& end);
    // Adds an explicit corner in element coordinates; repeating the first corner closes the shape.
    virtual void addVertex(const QPointF& cornerInElementCoords);
    QPolygonF vertices() const;
    int vertexCount() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
