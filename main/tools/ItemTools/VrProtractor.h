#pragma once
// The protractor on a board page: a half disc with an outer scale read counterclockwise and an
// inner one read clockwise, and an arm whose marker on the rim measures 0 to 180 degrees. Its
// handles close it, set it level again, turn it, resize it and put the measured angle on the page
// as an undoable angle element; a drag on its body moves it. It draws no lines along its edge.
// The tool manager makes it, gives it the board pen and adds it to the page; the page owns it.
// GUI thread only.

#include "tools/ItemTools/VrAbstractDrawRuler.h"

#include <QGraphicsEllipseItem>
#include <QVector>

class VrProtractor : public VrAbstractDrawRuler, public QGraphicsEllipseItem
{
    Q_OBJECT

public:
    // What a press at a point starts.
    enum Gesture { Outside = 0, Body = 1, Resize = 2, Rotate = 3, Reset = 4, Close = 5, Marker = 6, Sector = 7 };

    // One numbered graduation: the outer row's number, the inner row's, and the direction.
    struct ScaleLabel
    {
        int outer;
        int inner;
        qreal direction;
    };

    // The board pen, not the outline pen of the graphics item.
    using VrAbstractDrawRuler::setPen;

    VrProtractor();
    ~VrProtractor() override;

    // At most 20.
    void setPenWidth(const int& width) override;

    virtual QGraphicsItem* clone();
    virtual void copyGeometryTo(QGraphicsItem* other);
    QRectF boundingRect() const override;
    int type() const override;
    QPainterPath shape() const override;

    QGraphicsScene* itemScene() const override;
    // Turning is the rotate handle's gesture.
    void rotateBy(qreal angle) override;
    QPointF originPoint() const override;
    QRectF closeRect() const override;
    QRectF moveRect() const override;
    void drawScale(QPainter* painter) override;

    // The handle rectangles in the protractor's own frame, about the centre; the marker's in the
    // arm's frame.
    QRectF resetRect() const;
    QRectF resizeRect() const;
    QRectF sectorRect() const;
    QRectF rotateRect() const;
    QRectF markerRect() const;
    // The scale radius.
    qreal scaleRadius() const;
    // The gesture a press at an item point starts.
    int hitTest(const QPointF& pos) const;
    // The numbered graduations, 10 to 170.
    QVector<ScaleLabel> scaleLabels() const;
    // The measured angle as shown ("37.5°"), empty at 0; and where its text is centred.
    QString angleText() const;
    QPointF angleTextCentre() const;
    // Puts the measured angle on the item's page, with its undo step.
    void addAngleElement();

    qreal rotation() const { return m_rotation; }
    qreal angle() const { return m_angle; }
    qreal sizeFactor() const { return m_sizeFactor; }

protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    qreal unit() const;
    qreal handleHeight() const;
    qreal markerHeight() const;
    // The measured angle within one turn.
    qreal reducedAngle() const;
    // The point at distance d from the centre in direction theta (degrees, counterclockwise).
    QPointF at(qreal d, qreal theta) const;
    // A rectangle of the protractor's frame, turned by degrees about the centre, as a polygon.
    QPolygonF turned(const QRectF& r, qreal degrees) const;
    void arrangeHandles();
    void drawAngle(QPainter* painter);
    void updateCursor(const QPointF& pos);

    double m_rotation = 0;
    double m_span = 180;
    double m_angle = 0;
    double m_sizeFactor = 1;
    int m_gesture = Outside;
    QPointF m_lastPos;
    QPointF m_lastScenePos;
    double m_dragRatio = 1;
    QGraphicsSvgItem* m_resetItem = nullptr;
    QGraphicsSvgItem* m_resizeItem = nullptr;
    QGraphicsSvgItem* m_rotateItem = nullptr;
    QGraphicsSvgItem* m_markerItem = nullptr;
    QGraphicsSvgItem* m_sectorItem = nullptr;
    QRectF m_rect{-175, -175, 350, 350};
};
