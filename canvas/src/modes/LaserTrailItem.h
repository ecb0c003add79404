#pragma once
// What a laser-pen stroke leaves for a moment: the trail, which fades out over about a second
// and then deletes itself. An internal item (0x80010007): never an element, never recorded, and
// painted on the board's viewport only.

#include <QGraphicsObject>
#include <QPainterPath>
#include <QPen>
#include <QTimer>

class LaserTrailItem : public QGraphicsObject
{
    Q_OBJECT

public:
    LaserTrailItem(const QColor& color, double width, const QList<QPointF>& points);

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void fade();

    QPen m_pen;
    QPainterPath m_path;
    QTimer m_timer;
};
