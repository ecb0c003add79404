#pragma once
// A board's picture of what it last painted, for the pencil. While the ink canvas lies over the
// main board, each point of a stroke repaints the small area of the board under the new piece of
// live ink (the canvas is transparent), though nothing has changed there. The picture answers
// those repaints with a copy, so that they cost the same on a page full of handwriting as on an
// empty one. Whatever changes what the board shows takes the picture's part away, and the board
// then paints that part itself and draws it into the picture again afterwards: a change in the
// scene (its changed signal), another scene, a transform or scroll, a size, pixel ratio, brush or
// render-hint change.

#include <QBrush>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTransform>

class QGraphicsScene;
class QGraphicsView;
class QWidget;
class QPaintEvent;
class QRectF;

class ViewportPicture
{
public:
    explicit ViewportPicture(QGraphicsView* view);
    ~ViewportPicture();

    // Off: the picture is dropped and the view paints every repaint itself.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // Paints what the picture holds of the event's area on the viewport and answers the rest,
    // which the view paints itself (all of it while the picture is off).
    QRegion paint(QPaintEvent* event);

private:
    // What the viewport's pixels depend on, besides the scene's content.
    struct Look
    {
        QGraphicsScene* scene = nullptr;
        QWidget* viewport = nullptr;
        QTransform transform;
        QSize size;
        qreal pixelRatio = 1;
        QBrush background;
        QBrush foreground;
        QPainter::RenderHints hints;
        bool operator==(const Look& other) const;
    };

    Look currentLook() const;
    void restart(const Look& look);
    void sceneChanged(const QList<QRectF>& sceneRects);
    void drawMissing();

    QGraphicsView* m_view;
    bool m_enabled = false;
    bool m_drawing = false;
    bool m_drawScheduled = false;
    Look m_look;
    QImage m_image;
    // Viewport pixels the picture holds, and those to draw into it when the loop is next idle.
    QRegion m_valid;
    QRegion m_missing;
    QMetaObject::Connection m_sceneChanges;
};
