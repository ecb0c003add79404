#pragma once
// A board's picture of what it last painted, for the pencil and the shape tools. While the ink
// canvas lies over the main board, each point of a stroke repaints the small area of the board
// under the new piece of live ink (the canvas is transparent), though nothing has changed there;
// so does each step of a shape's live figure, drawn over the viewport. The picture answers
// those repaints with a copy, so that they cost the same on a page full of handwriting as on an
// empty one. Whatever changes what the board shows takes the picture's part away, and the board
// then paints that part itself and the picture takes it in again: a change in the
// scene (its changed signal; a change of the whole scene, which the scene reports as its scene
// rectangle, takes all of it), another scene or viewport (also one made where a deleted one was),
// a transform or scroll, a size, pixel ratio, brush, viewport background or render-hint change.
//
// The view paints more than it is asked to (the page's background item fills the whole page, and
// an item that meets the area is drawn whole): the picture's part is painted after the view's,
// over it.
//
// What the view painted itself is copied from the window's pixels at the end of the same paint,
// so a page's picture is whole as soon as the page has been painted once (a page left before the
// loop was next idle keeps it too). A grab or render of the board is painted by the view alone.
// A page with nothing but its background gets its picture with its first change: until then
// the board keeps none (an idle board on a new lesson needs no copy of an empty page).
//
// The pictures of the last few pages shown are kept when another page comes: going back to one
// whose scene has not changed since, at the same look, shows its picture at once instead of
// painting every element of a full page again. Any change in a kept page's scene drops its picture.

#include "board/ViewportPixels.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTransform>
#include <QWidget>

#include <vector>

class QGraphicsView;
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

    // What of the event's area the view must paint itself (all of it while the picture is off,
    // and for a paint that does not go to the window); the picture holds the rest.
    QRegion toPaint(QPaintEvent* event);
    // After the view has painted `painted` itself: paints what the picture holds of `held` over
    // what the view painted there, and takes `painted` into the picture. Inside the viewport's
    // paint event, after the view's painter has ended.
    void finishPaint(const QRegion& painted, const QRegion& held);

private:
    using Look = ViewportLook;

    // A page's picture while another page is shown.
    struct Kept
    {
        Look look;
        QImage image;
        QRegion valid;
    };

    Look currentLook() const;
    void restart(const Look& look);
    // An empty picture of the look's size.
    void makeImage();
    // The picture of the page being left is kept; the kept picture of the page coming, when its
    // look is the same, is taken up again.
    void keepCurrent();
    void takeUpKept(const Look& look);
    void dropKept(const QGraphicsScene* scene);
    void dropAllKept();
    void sceneChanged(const QList<QRectF>& sceneRects);
    // Copies `painted` from the window's pixels, where `onViewport` paints; false when they
    // cannot be copied pixel for pixel.
    bool takeInPainted(const QPainter& onViewport, const QRegion& painted);
    // Whether the viewport's paint now goes into the window's backing store.
    bool paintsIntoWindow() const;
    void drawLater(const QRegion& missing);
    void drawMissing();

    QGraphicsView* m_view;
    bool m_enabled = false;
    bool m_drawing = false;
    bool m_drawScheduled = false;
    // The paint under way goes into the window.
    bool m_onWindow = false;
    Look m_look;
    QImage m_image;
    // Viewport pixels the picture holds, and those to draw into it when the loop is next idle.
    QRegion m_valid;
    QRegion m_missing;
    QMetaObject::Connection m_sceneChanges;
    // Most recently left first; each kept page's scene changes are watched while it is kept.
    std::vector<Kept> m_kept;
    std::vector<QMetaObject::Connection> m_keptChanges;
};
