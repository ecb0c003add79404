#include "canvas/FigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/NotBuiltYet.h"

// Figure data and drawing come with the document stage, the shape tools later; until then a
// figure is an empty item and every operation logs "not built yet".

struct FigureElement::Private
{
};

FigureElement::FigureElement(QGraphicsItem* parent)
    : QAbstractGraphicsShapeItem(parent)
    , d(std::make_unique<Private>())
{
}

FigureElement::~FigureElement() = default;

int FigureElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Figure;
}

QRectF FigureElement::boundingRect() const { notBuiltYet(Q_FUNC_INFO); return {}; }
QPainterPath FigureElement::shape() const { notBuiltYet(Q_FUNC_INFO); return {}; }
void FigureElement::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) { notBuiltYet(Q_FUNC_INFO); }
IElement* FigureElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
void FigureElement::setLineWidth(double) { notBuiltYet(Q_FUNC_INFO); }
void FigureElement::setTopLeftPoint(const QPointF&) { notBuiltYet(Q_FUNC_INFO); }
void FigureElement::setBottomRightPoint(const QPointF&) { notBuiltYet(Q_FUNC_INFO); }
