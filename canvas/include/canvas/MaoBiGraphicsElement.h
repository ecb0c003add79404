#pragma once
// A writing-brush stroke: an outline built from points that carry the brush width, smoothed
// through WXBezierCurve. Always added to the slide itself, never into a group.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"
#include "canvas/PointNode.h"

#include <QColor>
#include <QGraphicsPathItem>
#include <QList>

#include <memory>

class CANVAS_EXPORT MaoBiGraphicsElement : public QGraphicsPathItem, public IElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;

    explicit MaoBiGraphicsElement(QGraphicsItem* parent = nullptr);
    ~MaoBiGraphicsElement() override;

    int type() const override;
    IElement* clone() const override;
    // Antialiased: the board view itself paints without antialiasing.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Extends the outline; finish true closes it and caches the path.
    void addPoints(const QList<PointNode>& points, bool finish = true);
    // Replaces the points (the pixel eraser's cut); a point of width 0 breaks the outline there.
    void setPoints(const QList<PointNode>& points);
    QList<PointNode> points() const;

    // Brush thickness and colour, set directly by the ink canvas before the points.
    double m_dThickness = 0;
    QColor m_color;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
