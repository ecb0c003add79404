#pragma once
// One pen stroke: a group of PolygonInkElement segments, which it paints itself (the segments
// paint nothing of their own while they are in an ink element), so that repainting a small area
// of a page full of handwriting visits one item per stroke there, not one per segment. Ink type 0 opaque, 1 translucent
// (highlighter), 2 texture pen (properties 7 = texture id, 8 = texture path). Not a QObject: an
// ink element may be built on a worker thread before it is added on the GUI thread. An empty ink
// element is never written.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"

#include <QColor>
#include <QGraphicsItemGroup>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QVariant>

#include <memory>

class CANVAS_EXPORT InkElement : public QGraphicsItemGroup, public IElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;

    explicit InkElement(QGraphicsItem* parent = nullptr);
    ~InkElement() override;

    int type() const override;
    QVariant property(int key) const override;
    IElement* clone() const override;
    // The segments' bounds as last measured by fitBounds, else the group's (which only ever
    // widen as segments arrive).
    QRectF boundingRect() const override;
    // Measures the bounds anew from the segments, after some were taken out or made smaller.
    void fitBounds();
    // The segments that meet the exposed area, then the selection outline of the group.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int inkType() const;  // Q_CANVAS_ENUM::InkType
    void setInkType(int inkType);
    // The colour set last, else the colour its first segment was made with.
    QColor inkColor() const;
    // Recolours every segment.
    void setInkColor(const QColor& color);
    double inkThickness() const;
    // Rebuilds every segment at the new width from its stored line.
    void setInkThickness(double thickness);
    // The width at creation, also the thickness until setInkThickness; nothing is rebuilt.
    void setRawInkThickness(double thickness);
    double rawInkThickness() const;
    // Texture of a texture-pen stroke.
    void setInkTexture(const QString& path, const QString& id);
    // Appends one segment of width and colour per line, in stroke order. Where a translucent
    // stroke crosses itself each place is painted once, so that its tint stays even.
    void addStrokeSegments(const QList<QLineF>& lines, const QColor& color, double width);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
