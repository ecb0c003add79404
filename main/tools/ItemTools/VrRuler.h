#pragma once
// The straight ruler on a board page: a translucent bar graduated along both long edges, numbered
// every ten ticks, with handles to close it, move it, turn it about its zero mark and lengthen or
// shorten it. A drag anywhere else draws a straight line along the nearer long edge, which becomes
// an undoable line element of the page on release. The tool manager makes it, gives it the board
// pen and adds it to the page; the page owns it. GUI thread only.

#include "tools/ItemTools/VrAbstractDrawRuler.h"

#include <QCursor>
#include <QGraphicsRectItem>
#include <QVector>

class VrRuler : public VrAbstractDrawRuler, public QGraphicsRectItem
{
    Q_OBJECT

public:
    // One graduation of the scale, in item coordinates: a tick on each edge, and for every tenth
    // the number drawn beside both (number -1 where none is drawn).
    struct ScaleMark
    {
        int x;
        int length;
        int number;
    };

    // The board pen, not the outline pen of the graphics item.
    using VrAbstractDrawRuler::setPen;

    VrRuler();
    ~VrRuler() override;

    int type() const override;
    virtual QGraphicsItem* clone();
    // Gives another ruler this one's position, rectangle and transform.
    virtual void copyGeometryTo(QGraphicsItem* other);

    QGraphicsScene* itemScene() const override;
    void rotateBy(qreal angle) override;
    QPointF originPoint() const override;
    QRectF closeRect() const override;
    QRectF moveRect() const override;
    QRectF resizeRect() const;
    QRectF rotateRect() const;
    void drawScale(QPainter* painter) override;

    void beginDraw(const QPointF& scenePos, qreal offset) override;
    void continueDraw(const QPointF& scenePos, qreal offset) override;
    void endDraw() override;

    // The graduations of the current length, numbers measured with the metrics of the scale font.
    QVector<ScaleMark> scaleMarks(const QFontMetrics& metrics) const;
    int minLength() const { return m_minLength; }
    int maxLength() const { return m_maxLength; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // The cursor over the resize handle, turned with the ruler.
    void updateResizeCursor();
    void drawBody(QPainter* painter) const;
    // The point of the chosen edge, offset/2 outside it, under the item point p, kept m_margin from
    // both ends; in scene coordinates.
    QPointF edgePoint(const QPointF& itemPos, qreal offset) const;
    QSizeF handleSize(const QGraphicsSvgItem* picture) const;
    QPointF pointerOnRuler(const QPointF& scenePos) const;
    // Takes the ruler off its page after a release on its close handle; it is deleted later.
    void close();

    bool m_resizing = false;
    bool m_rotating = false;
    bool m_moving = false;
    QGraphicsSvgItem* m_rotateItem = nullptr;
    QGraphicsSvgItem* m_resizeItem = nullptr;
    QCursor m_resizeCursor;
    int m_onTopEdge = 1;
    int m_minLength;
    int m_maxLength;
    QPointF m_lineStart;
};
