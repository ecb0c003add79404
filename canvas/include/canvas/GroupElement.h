#pragma once
// A group of elements, nested to any depth. Members keep their scene placement when they join;
// updateRect recomputes the bounds after the last member.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"

#include <QGraphicsItemGroup>

#include <memory>

class CANVAS_EXPORT GroupElement : public QGraphicsItemGroup, public IElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;

    explicit GroupElement(QGraphicsItem* parent = nullptr);
    ~GroupElement() override;

    int type() const override;
    // Paints nothing of its own (no dashed selection outline, also not in thumbnails).
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    IElement* clone() const override;

    void addToGroup(QGraphicsItem* item);
    void removeFromGroup(QGraphicsItem* item);
    void updateRect();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_METATYPE(GroupElement*)
