#include "canvas/MaoBiGraphicsElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QPainter>
#include <QPen>
#include <QtMath>

namespace {

// The brush outline: a disc at every point and, between two points, the quadrilateral that joins
// their discs' sides, so that the width follows the points. A point of no width is a break that
// the pixel eraser left: it is not drawn, and the outline is not joined across it.
QPainterPath brushOutline(const QList<PointNode>& points)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < points.size(); ++i) {
        const PointNode& p = points[i];
        if (p.width <= 0)
            continue;
        const double r = qMax(p.width / 2, 0.25);
        path.addEllipse(p.pt, r, r);
        if (i == 0 || points[i - 1].width <= 0)
            continue;
        const PointNode& q = points[i - 1];
        const QLineF segment(q.pt, p.pt);
        if (segment.length() <= 0)
            continue;
        const QLineF normal = segment.normalVector().unitVector();
        const QPointF n(normal.dx(), normal.dy());
        const double rq = qMax(q.width / 2, 0.25);
        path.addPolygon(QPolygonF({q.pt + n * rq, p.pt + n * r, p.pt - n * r, q.pt - n * rq, q.pt + n * rq}));
    }
    return path;
}

} // namespace

struct MaoBiGraphicsElement::Private
{
    QList<PointNode> points;
};

MaoBiGraphicsElement::MaoBiGraphicsElement(QGraphicsItem* parent)
    : QGraphicsPathItem(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
    setPen(Qt::NoPen);
}

MaoBiGraphicsElement::~MaoBiGraphicsElement() = default;

int MaoBiGraphicsElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_WritingBrush;
}

void MaoBiGraphicsElement::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QGraphicsPathItem::paint(painter, option, widget);
}

IElement* MaoBiGraphicsElement::clone() const
{
    auto* copy = new MaoBiGraphicsElement;
    copy->m_dThickness = m_dThickness;
    copy->m_color = m_color;
    copy->addPoints(d->points, true);
    copy->setPos(pos());
    copy->setTransform(transform());
    copyElementStateTo(copy);
    return copy;
}

void MaoBiGraphicsElement::addPoints(const QList<PointNode>& points, bool finish)
{
    d->points += points;
    QPainterPath outline = brushOutline(d->points);
    // A finished stroke keeps its merged outline: cheaper to paint and to hit-test.
    if (finish)
        outline = outline.simplified();
    setBrush(m_color.isValid() ? m_color : QColor(Qt::black));
    setPath(outline);
}

void MaoBiGraphicsElement::setPoints(const QList<PointNode>& points)
{
    d->points.clear();
    addPoints(points, true);
}

QList<PointNode> MaoBiGraphicsElement::points() const
{
    return d->points;
}
