#pragma once
// Base of every drawn shape: line colour and width (the item's pen), a solid or gradient fill,
// and the figureType that tells the kind (Q_CANVAS_ENUM::FigureType). A fill colour with alpha 0
// means no fill. Figures are not QObjects and touch no GUI-thread-only object before they are on
// a slide, so they may be built on a worker thread and added on the GUI thread.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"

#include <QAbstractGraphicsShapeItem>
#include <QPainterPath>

#include <functional>
#include <memory>

class CANVAS_EXPORT FigureElement : public QAbstractGraphicsShapeItem, public IElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;

    explicit FigureElement(QGraphicsItem* parent = nullptr);
    ~FigureElement() override;

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    IElement* clone() const override;

    void setForeground(const QColor& color);
    // The fill becomes solid.
    void setBackground(const QColor& color);
    // The fill becomes a gradient from c1 to c2 (style 9, 10, 12 or 13).
    void setGradientBackground(const QColor& c1, const QColor& c2, Qt::BrushStyle style);
    virtual void setLineWidth(double width);
    // The same as setLineWidth.
    void setStrokeWidth(double width);
    int figureType() const;
    void setFigureType(int figureType);

    int fillType() const;  // Q_CANVAS_ENUM::FillType
    QColor backgroundColor() const;
    QColor gradientColor1() const;
    QColor gradientColor2() const;
    Qt::BrushStyle gradientStyle() const;

    // Scene points of the figure's bounding box (square for an arc), set in this order right
    // after construction: the top-left moves the box and keeps its size, the bottom-right then
    // gives it its size. Kinds drawn in a box follow them; a line, whose end points say where it
    // lies, is not moved by them.
    virtual void setTopLeftPoint(const QPointF& point);
    virtual void setBottomRightPoint(const QPointF& point);

protected:
    // How a kind draws itself: builder makes the outline in item coordinates; it runs again after
    // outlineChanged() and after a change of the line width. A closed outline takes the fill.
    void setOutline(std::function<QPainterPath()> builder, bool closed);
    void outlineChanged();
    QPainterPath outline() const;
    // Lines of a body drawn over its outline and never filled: the edges in view, and the hidden
    // edges behind it, drawn dashed. Built again with the outline.
    void setEdges(std::function<QPainterPath()> visible, std::function<QPainterPath()> hidden);
    // The box of a kind drawn in a rectangle (rectangle, ellipse), in item coordinates.
    void setBox(const QRectF& box);
    QRectF box() const;
    // Gives copy this figure's line, fill, figureType, box, place and element state (clone()).
    void copyFigureTo(FigureElement* copy) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
