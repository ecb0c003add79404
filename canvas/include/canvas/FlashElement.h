#pragma once
// Placeholder of a Flash movie. There is no Flash player here: it never plays, is not stored and
// cannot be copied.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"

#include <QGraphicsRectItem>

#include <memory>

class CANVAS_EXPORT FlashElement : public QGraphicsRectItem, public IElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;

    explicit FlashElement(const QString& path, QGraphicsItem* parent = nullptr);
    ~FlashElement() override;

    int type() const override;
    QString moviePath() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
