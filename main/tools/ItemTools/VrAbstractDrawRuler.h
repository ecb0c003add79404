#pragma once
// The common base of the board's geometry items that lie on a page (the ruler, the set square, the
// protractor): the sizes they derive from the 1920 x 1080 design, taken once at construction, their
// shared colours, font and cursors, the close and move handle pictures, and the three steps of a
// line drawn along the item. A derived item inherits from this class first and from a graphics
// item second, so that it is a QObject and a QGraphicsItem at once. GUI thread only.
//
// The items are plain scene items of the page, not board elements (item type 65549, their name under
// data key 10, every handle picture marked with 1000 under data key 1): the board engine leaves a
// press on them to them in every mode.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QRectF>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsSvgItem;
class QPainter;

class VrAbstractDrawRuler : public QObject
{
    Q_OBJECT

public:
    // The item type every geometry item answers, and its name and handle data keys.
    static constexpr int kItemType = 65549;
    static constexpr int kNameKey = 10;
    static constexpr int kHandleKey = 1;
    static constexpr int kHandleValue = 1000;

    VrAbstractDrawRuler();
    ~VrAbstractDrawRuler() override;

    // A line drawn along the item: started at the pointer (scene coordinates), followed, committed
    // to the page. offset is the distance the line keeps from the item's edge. Nothing by default.
    virtual void beginDraw(const QPointF& scenePos, qreal offset);
    virtual void continueDraw(const QPointF& scenePos, qreal offset);
    virtual void endDraw();
    // The scene the item lies on: on a board, the page's Slide.
    virtual QGraphicsScene* itemScene() const = 0;
    // Turns the item by angle degrees about originPoint, on top of its transform (clockwise on screen).
    virtual void rotateBy(qreal angle) = 0;
    // Item coordinates of the point where the scale starts and about which the item turns.
    virtual QPointF originPoint() const = 0;
    virtual QRectF closeRect() const = 0;
    virtual QRectF moveRect() const = 0;
    virtual void drawScale(QPainter* painter) = 0;

    QColor outlineColor() const;
    QColor shadeColor() const;
    QColor lightColor() const;
    QFont scaleFont() const;
    QCursor moveCursor() const;
    QCursor arrowCursor() const;
    QCursor rotateCursor() const;

    // The screen factor the item was built with: the single factor when above 1, else 1.
    qreal screenFactor() const { return m_factor; }
    // A design size in pixels of this item's screen, truncated.
    int scaled(int designPixels) const;

signals:
    void hidden();

protected:
    // Prepares the derived item's graphics part: flags, hover, and the close and move pictures.
    void initItem(QGraphicsItem* item);
    // Places the close and move pictures on closeRect and moveRect.
    void layoutHandles();
    // A handle picture of the board's resources as a visible child of item, marked as a handle and
    // scaled to the screen.
    QGraphicsSvgItem* addHandlePicture(const QString& resource, QGraphicsItem* item) const;

    qreal m_factor;
    QGraphicsSvgItem* m_closeItem = nullptr;
    QGraphicsSvgItem* m_moveItem = nullptr;
    qreal m_handleScale = 1.0;
    int m_margin;
    int m_arcUnitsPerDegree = 16;
    int m_rotateMarkRadius;
    int m_halfMargin;
    int m_tickSpacing = 4;
};
