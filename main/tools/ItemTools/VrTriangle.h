#pragma once
// The set square on a board page: a translucent right triangle with a similar cut-out, so that the
// page shows through its middle, graduated along its horizontal leg. Its two dark acute corners
// lengthen or shorten each leg, its buttons close, move, turn and flip it (four orientations, the
// right angle at any corner of its bounding rectangle), and a drag anywhere else on its frame draws a
// line along the graduated leg, an undoable line element of the page. The tool manager makes it,
// gives it the board pen and adds it to the page; the page owns it. GUI thread only.

#include "tools/ItemTools/VrAbstractDrawRuler.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsPolygonItem>
#include <QRect>
#include <QVector>

#include <array>

class VrTriangle : public VrAbstractDrawRuler, public QGraphicsPolygonItem
{
    Q_OBJECT

public:
    // One tick of the scale in item coordinates, with its number (-1 where none is drawn).
    struct ScaleMark
    {
        int x;
        int tipY;
        int number;
    };

    // The board pen, not the outline pen of the graphics item.
    using VrAbstractDrawRuler::setPen;

    VrTriangle();
    ~VrTriangle() override;

    int type() const override;
    virtual QGraphicsItem* clone();
    virtual void copyGeometryTo(QGraphicsItem* other);

    QGraphicsScene* itemScene() const override;
    void rotateBy(qreal angle) override;
    QPointF originPoint() const override;
    QRectF closeRect() const override;
    QRectF moveRect() const override;
    QRectF hflipRect() const;
    QRectF vflipRect() const;
    QRectF rotateRect() const;
    QPolygonF widthCorner() const;
    QPolygonF heightCorner() const;
    void drawScale(QPainter* painter) override;

    void beginDraw(const QPointF& scenePos, qreal offset) override;
    void continueDraw(const QPointF& scenePos, qreal offset) override;
    void endDraw() override;

    // Sets the outer triangle in the rectangle (x, y, w, h) and lays it in orientation.
    void buildTriangle(qreal x, qreal y, qreal w, qreal h, int orientation);
    // 0 right angle at the bottom left, 1 bottom right, 2 top left, 3 top right.
    void setOrientation(int orientation);
    int orientation() const { return m_orientation; }
    // P0 end of the upright leg, P1 the right angle, P2 end of the graduated leg; Q0 to Q2 the
    // cut-out's matching corners; G where the hypotenuse band's shading starts.
    const std::array<QPointF, 3>& outer() const { return m_outer; }
    const std::array<QPointF, 3>& inner() const { return m_inner; }
    QPointF gradientStart() const { return m_gradientStart; }
    int minWidth() const { return m_minWidth; }
    int minHeight() const { return m_minHeight; }
    // The ticks of the scale drawn with these font metrics, up to the first that meets the hypotenuse.
    QVector<ScaleMark> scaleMarks(const QFontMetricsF& metrics) const;

    QPainterPath shape() const override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void computeVertices(const QRectF& r);
    // Puts the five handle pictures on their rectangles.
    void layoutTriangleHandles();
    void updateResizeCursors();
    // The cursor over an item point, on entering the item or moving over it.
    QCursor cursorAt(const QPointF& at, bool entering) const;
    // +1 when the right angle is on the left (orientations 0, 2), else -1.
    int sx() const;
    // +1 when the graduated leg is at the bottom (orientations 0, 1), else -1.
    int sy() const;
    QSizeF handleSize(const QGraphicsSvgItem* picture) const;
    // A handle's rectangle in the column beside the upright leg, fromCorner along it from the cut-out.
    QRectF columnRect(const QGraphicsSvgItem* picture, qreal fromCorner) const;
    // The point of the graduated leg's outer edge under the scene point, in scene coordinates.
    QPointF legPoint(const QPointF& scenePos, qreal offset) const;
    // Whether the hypotenuse lies at or beyond the height y above x (towards the frame's inside).
    bool reachesHypotenuse(qreal x, qreal y) const;

    QCursor m_widthCursor;
    QCursor m_heightCursor;
    double m_rotationAngle = 0;
    bool m_resizingWidth = false;
    bool m_resizingHeight = false;
    bool m_rotating = false;
    bool m_moving = false;
    QRect m_startRect;
    int m_pressX = 0;
    int m_pressY = 0;
    QGraphicsSvgItem* m_hflipItem = nullptr;
    QGraphicsSvgItem* m_vflipItem = nullptr;
    QGraphicsSvgItem* m_rotateItem = nullptr;
    int m_orientation = 2;
    std::array<QPointF, 3> m_outer;
    std::array<QPointF, 3> m_inner;
    double m_hypotenuse = 0;
    double m_normalDX = 0;
    double m_normalDY = 0;
    QPointF m_gradientStart;
    int m_bandWidth;
    int m_cornerSize;
    int m_minWidth;
    int m_minHeight;
};
