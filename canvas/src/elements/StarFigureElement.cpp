#include "canvas/StarFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "elements/FigureGeometry.h"

using namespace FigureGeometry;

namespace {

// The inner corners of a regular five-pointed star, as a share of its radius.
constexpr double kInnerRatio = 0.381966;

} // namespace

StarFigureElement::StarFigureElement(QGraphicsItem* parent)
    : BoxFigureElement(Q_CANVAS_ENUM::FigureType_Star, parent)
{
    setOutline([this] { return closedPolygon(fitted(star(5, kInnerRatio), rect())); }, true);
}

IElement* StarFigureElement::clone() const
{
    return cloneInto(new StarFigureElement);
}
