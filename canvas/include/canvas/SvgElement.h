#pragma once
// An SVG drawing on the page. Its content is kept in the element (and in its record), so it needs
// no resource file.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"

#include <QByteArray>
#include <QGraphicsSvgItem>

#include <memory>

class CANVAS_EXPORT SvgElement : public QGraphicsSvgItem, public IElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;
    // Both: property(key) of the element, property(name) of the QObject.
    using IElement::property;
    using QObject::property;

    explicit SvgElement(const QByteArray& content, QGraphicsItem* parent = nullptr);
    ~SvgElement() override;

    int type() const override;
    IElement* clone() const override;

    QByteArray content() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
