/*
 * Draws a slide's scene into an image of fixed height whose width follows the scene's proportions.
 */
#include "ktpagenavigationwidget/undo/PageThumbnail.h"

#include "canvas/Slide.h"

#include <QPainter>

#include <algorithm>

namespace PageThumbnail {

QImage render(Slide* slide)
{
    slide->buildStrokes();
    const QRectF scene = slide->sceneRect();
    const int width = qRound(scene.width());
    const int height = qRound(scene.height());
    const bool drawable = width > 0 && height > 0;
    // An 800 x 600 page gives 800 / 600 * 150 = 200. The division is done in double to keep the
    // fraction, and max() keeps a very narrow page at least one pixel wide.
    const int thumbnailWidth =
        drawable ? std::max(1, static_cast<int>(static_cast<double>(width) / height * kHeight)) : kHeight;
    QImage image(thumbnailWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (drawable) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        slide->render(&painter, QRectF(image.rect()), scene, Qt::KeepAspectRatio);
    }
    return image;
}

} // namespace PageThumbnail
