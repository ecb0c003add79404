#pragma once
// What the board's pictures of its viewport (the page's, and the page's under a dragged tool)
// share: the look that the viewport's pixels depend on besides the scene's content, whether a
// paint goes into the window, and taking what the view painted from the window's pixels. GUI
// thread only.

#include <QBrush>
#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <QSize>
#include <QTransform>
#include <QWidget>

class QGraphicsView;
class QImage;
class QRegion;

struct ViewportLook
{
    // Guarded: a scene or viewport made where a deleted one was is another one.
    QPointer<QGraphicsScene> scene;
    QPointer<QWidget> viewport;
    QTransform transform;
    QSize size;
    qreal pixelRatio = 1;
    QBrush background;
    QBrush foreground;
    QBrush viewportBackground;
    QPainter::RenderHints hints;

    static ViewportLook of(const QGraphicsView* view);
    bool operator==(const ViewportLook& other) const;
};

namespace ViewportPixels {

// Whether the viewport's paint now goes into the window's backing store (not a grab or a render).
bool paintsIntoWindow(const QGraphicsView* view);
// Copies `painted` (viewport pixels) from the window's pixels, where `onViewport` paints, into
// `picture` at the same place; false, with nothing copied, when they cannot be copied pixel for
// pixel (another device, a scaled or rotated painter, a place between pixels or off the window).
bool copyPainted(const QPainter& onViewport, const QRegion& painted, QImage& picture);

} // namespace ViewportPixels
