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

class LineFigureElement;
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

    // The pen of the item's own drawings, handed on from the board's pen.
    void setPen(const QColor& colour, const int& width);
    virtual void setPenWidth(const int& width);
    void setPenColor(const QColor& colour);
    virtual int penWidth() const;
    virtual QColor penColor() const;

    QColor outlineColor() const;
    QColor shadeColor() const;
    QColor lightColor() const;
    QFont scaleFont() const;
    QCursor moveCursor() const;
    QCursor arrowCursor() const;
    QCursor rotateCursor() const;

    // A picture of the board's resources turned by angle degrees (clockwise on screen), hot spot at
    // its unturned centre.
    static QCursor turnedCursor(const QString& resource, qreal angle);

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
    // The line drawn along the item: a line element in the board pen as it is now, added to the
    // item's page unless one is pending; false when the item lies on no page.
    bool openLine();
    // The pending line from one scene point to another.
    void moveLine(const QPointF& from, const QPointF& to);
    // Ends the pending line: announced to the document and one undo step on the page's board. A line
    // that never followed the pointer is taken off the page (a press drew nothing). Without a board
    // showing the page the line is kept without an undo step when keepWithoutBoard, else dropped.
    void closeLine(bool keepWithoutBoard);
    // Takes the item off its page after a release on its close handle; it is deleted later, once
    // the scene has finished delivering the release to it.
    void takeOffPage(QGraphicsItem* item);

    qreal m_factor;
    QGraphicsSvgItem* m_closeItem = nullptr;
    QGraphicsSvgItem* m_moveItem = nullptr;
    qreal m_handleScale = 1.0;
    int m_margin;
    int m_arcUnitsPerDegree = 16;
    int m_rotateMarkRadius;
    int m_halfMargin;
    int m_tickSpacing = 4;
    // The line being drawn along the item, null when none is pending; the page owns it.
    LineFigureElement* m_line = nullptr;
    // Whether the pending line has followed the pointer at all.
    bool m_lineMoved = false;

private:
    int m_penWidth = 0;
    QColor m_penColor;
};
