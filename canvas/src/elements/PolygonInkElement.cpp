#include "canvas/PolygonInkElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

// The segment's polygon comes with the document stage; until then a segment is an empty polygon.

struct PolygonInkElement::Private
{
};

PolygonInkElement::PolygonInkElement(const QLineF&, double, bool, bool)
    : d(std::make_unique<Private>())
{
}

PolygonInkElement::~PolygonInkElement() = default;

int PolygonInkElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_PolygonInk;
}
