#pragma once
// A polygon figure ("Vertics" kept: the presentation import names the class so). Either a regular
// polygon spanning the box from the start point to updatePath's end point, or, once a corner has
// been given with addVertex, the corners given, in element coordinates (a later updatePath
// stretches them into its box). The figureType follows the vertex count given to the constructor
// (3: 18, 5: 20, 6: 21, 7: 12, 8: 22) unless set. Like every figure it may be built and set up on
// a worker thread before it is put on a slide.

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
    // Appends a corner in element coordinates; the first corner given again (after others) only
    // closes the outline and is not kept. Corners past 360 are ignored.
    virtual void addVertex(const QPointF& cornerInElementCoords);
    QPolygonF vertices() const;
    int vertexCount() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
