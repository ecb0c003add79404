#pragma once
// A free path (an SVG path of a document) with the figures' line and fill styles. pathType 3
// cannot be filled.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"

#include <QAbstractGraphicsShapeItem>
#include <QPainterPath>

#include <memory>

class CANVAS_EXPORT PathElement : public QAbstractGraphicsShapeItem, public IElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;

    explicit PathElement(QGraphicsItem* parent = nullptr);
    ~PathElement() override;

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    IElement* clone() const override;

    void setPath(const QPainterPath& path);
    QPainterPath path() const;
    void setPathType(int pathType);
    int pathType() const;  // Q_CANVAS_ENUM::PathType

    // The fill becomes solid.
    void setBackground(const QColor& color);
    void setGradientBackground(const QColor& c1, const QColor& c2, Qt::BrushStyle style);
    int fillType() const;  // Q_CANVAS_ENUM::FillType
    QColor backgroundColor() const;
    QColor gradientColor1() const;
    QColor gradientColor2() const;
    Qt::BrushStyle gradientStyle() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
