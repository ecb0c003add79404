/*
 * Builds the capsule polygons of pen strokes and keeps a piece and its proxy agreeing on who
 * belongs to whom. The constructors make the piece immovable, and the destructor leaves the proxy
 * through setStrokeProxy.
 */
#include "Camera/MarkPolygonElement.h"

#include "Camera/StrokeProxy.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include <cmath>

MarkPolygonElement::MarkPolygonElement(QGraphicsItem* parent)
    : QGraphicsPolygonItem(parent)
{
    setFixed();
}

MarkPolygonElement::MarkPolygonElement(const QPolygonF& polygon, QGraphicsItem* parent)
    : QGraphicsPolygonItem(polygon, parent)
{
    setFixed();
}

MarkPolygonElement::MarkPolygonElement(const QLineF& line, double width)
    : QGraphicsPolygonItem(capsule(line, width))
{
    setFixed();
}

MarkPolygonElement::~MarkPolygonElement()
{
    setStrokeProxy(nullptr);
}

void MarkPolygonElement::setFixed()
{
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setFlag(QGraphicsItem::ItemIsMovable, false);
}

QPolygonF MarkPolygonElement::capsule(const QLineF& line, double w)
{
    const double r = w / 2;
    const double angle = line.angle();   // 0 for a line of no length
    const double a = (90 - angle) * M_PI / 180;
    const double c = std::cos(a) * r;
    const double s = std::sin(a) * r;
    const QPointF p1 = line.p1();
    const QPointF p2 = line.p2();
    QPainterPath path;
    // For a line from (0, 0) to (100, 0) and w 10, the outline runs from (0, -5) to (100, -5),
    // round the right end to (100, 5), back to (0, 5) and round the left end.
    path.moveTo(p1.x() - c, p1.y() - s);
    path.lineTo(p2.x() - c, p2.y() - s);
    path.arcTo(QRectF(p2.x() - r, p2.y() - r, w, w), angle + 90, -180);
    path.lineTo(p1.x() + c, p1.y() + s);
    path.arcTo(QRectF(p1.x() - r, p1.y() - r, w, w), angle - 90, -180);
    path.closeSubpath();
    return path.toFillPolygon();
}

void MarkPolygonElement::setColor(const QColor& color)
{
    setBrush(QBrush(color));
    setPen(Qt::NoPen);
}

void MarkPolygonElement::setStrokeProxy(StrokeProxy* proxy)
{
    // Without this, the only piece of a proxy would delete it and then join the deleted object.
    if (m_proxy == proxy)
        return;
    if (m_proxy) {
        m_proxy->removeElement(this);
        if (m_proxy->elements().isEmpty())
            delete m_proxy;
    }
    m_proxy = proxy;
    if (m_proxy)
        m_proxy->addElement(this);
}

QPainterPath MarkPolygonElement::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}
