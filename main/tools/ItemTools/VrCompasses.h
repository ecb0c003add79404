#pragma once
// The pair of compasses on a board page: a needle leg whose tip stays put, a pencil leg, a head
// with a close button, and a dashed radius line with the radius in centimetres or inches. A drag
// anywhere on the pencil leg (its knob too) opens the legs, up to a straight angle; the pencil's
// end pulled away from the needle or towards it opens or closes them, turned round the needle it
// draws an arc of any span; the head turns the compasses about the needle, the needle leg moves
// them. On release the arc and a label with its angle and radius become undoable elements of the
// page. The tool manager makes them, gives them the board pen and adds them to the page; the page
// owns them. GUI thread only.
//
// The same kind of page item as the other geometry items (item type 65549, name "Compasses" under
// data key 10), but selectable, and not built on their common base: nothing is drawn along an edge.

#include "CompassShape.h"

#include <QColor>
#include <QGraphicsRectItem>
#include <QObject>
#include <QPolygonF>

#include <memory>
#include <optional>

class ArcFigureElement;
class QAction;
class QMenu;
class QSvgRenderer;

class VrCompasses : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    // What a press in a part of the compasses does. Pencil: the pencil's end pressed, the drag
    // not yet told (it becomes Draw or Spread).
    enum Area { None = 0, Body = 1, Menu = 2, Rotate = 3, Draw = 4, Spread = 5, Close = 6, Pencil = 7 };

    VrCompasses();
    ~VrCompasses() override;

    void setPen(const QColor& colour, const int& width);
    void setPenColor(const QColor& colour);
    void setPenWidth(const int& width);
    virtual int penWidth() const;
    virtual QColor penColor() const;
    int type() const override;

    // The knob at the pencil's end.
    virtual QPolygonF spreadArea() const;
    // Empty: the units menu is opened by no part of the compasses.
    virtual QPolygonF menuArea() const;
    // The head above the hinge, which turns the compasses.
    virtual QPolygonF rotateArea() const;
    // The pencil leg from its end to the hinge, which opens them.
    virtual QPolygonF pencilLegArea() const;
    virtual QPolygonF closeArea() const;
    virtual QPolygonF drawArea() const;
    // The pencil lead, relative to the needle tip.
    virtual QPolygonF leadPolygon() const;
    virtual QPainterPath outlinePath() const;
    QPainterPath shape() const override;
    // What the compasses draw and where they are pressed: far less than their rectangle once
    // turned, so that a step of a drag repaints only the legs' area.
    QRectF boundingRect() const override;
    // Turns the compasses by angle degrees about the needle tip (clockwise on screen).
    virtual void rotateBy(qreal angle);
    // The area a press at p (item coordinates) lands in: the pencil's end gives Draw.
    int hitTest(const QPointF& p) const;

    // Back to closed legs, no turn, centimetres and a black pen 5 wide.
    void resetState();
    // Pixels of the screen in centimetres, by its physical DPI.
    static double pixelsToCentimetres(const double& pixels);
    static QPointF rotatePoint(const QPointF& centre, const QPointF& point, qreal degrees);

    int spread() const { return m_spread; }
    qreal halfAngle() const { return m_halfAngle; }
    qreal turn() const { return m_rotation; }
    QPointF pivot() const { return m_pivot; }
    // The radius as shown ("5.3cm") and where it is written, relative to the needle tip.
    QString radiusText() const { return m_radiusText; }
    QPointF radiusTextPos() const;

public slots:
    void on_unitToCentimeter_slot();
    void on_unitToInch_slot();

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
    // Design pixels on this screen: by the height, width and single factors, never below 1.
    qreal H(qreal n) const;
    qreal W(qreal n) const;
    qreal S(qreal n) const;
    QPointF hinge() const;
    // A point of the pencil leg: along it from the tip, and across it to its right.
    QPointF onPencilLeg(qreal along, qreal across) const;
    QPolygonF pencilLegPolygon(std::initializer_list<QPointF> points) const;
    // The radius text again, and the bounds that follow the legs and the text.
    void updateRadiusText();
    QRectF drawnBounds() const;
    void updateCursor(const QPointF& p);
    // The arc begun at the press on the pencil's end, once the drag turns round the needle.
    void beginArc();
    void spreadTo(const QPointF& pointer);
    void commitArc();
    void dropArc();

    int m_penWidth = 5;
    QColor m_penColor = Qt::black;
    int m_area = None;
    ArcFigureElement* m_arc = nullptr;
    int m_spread = 0;
    bool m_pressed = false;
    bool m_centimetres = true;
    qreal m_halfAngle = 0;
    qreal m_rotation = 0;
    qreal m_span = 0;
    QPointF m_lastPos;
    QPointF m_pivot;
    QPointF m_pressPos;
    std::optional<CompassShape::PencilPress> m_pencilPress;
    QMenu* m_menu;
    QAction* m_cmAction;
    QAction* m_inAction;
    QString m_radiusText;
    QRectF m_bounds;
    qreal m_heightFactor;
    qreal m_widthFactor;
    qreal m_singleFactor;
    // The legs, the head and the close button, read once: each paint of a turning step draws them.
    std::unique_ptr<QSvgRenderer> m_needleLeg;
    std::unique_ptr<QSvgRenderer> m_pencilLeg;
    std::unique_ptr<QSvgRenderer> m_head;
    std::unique_ptr<QSvgRenderer> m_closeButton;
};
