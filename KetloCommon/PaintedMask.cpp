#include "PaintedMask.h"

#include "platform/WindowMetrics.h"

#include <QBitmap>
#include <QImage>
#include <QWidget>

QRegion PaintedMask::paintedPixels(QWidget& window)
{
    if (window.size().isEmpty())
        return QRegion();
    QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // The whole window, whatever mask it has now: its shape may have grown.
    window.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    return QRegion(QBitmap::fromImage(picture.createAlphaMask()));
}

void PaintedMask::follow(QWidget& window)
{
    if (Platform::windowMetrics().compositingManagerRunning()) {
        if (!window.mask().isEmpty())
            window.clearMask();
        return;
    }
    const QRegion painted = paintedPixels(window);
    // Qt reads an empty mask as none: a point beside the window shows nothing.
    window.setMask(painted.isEmpty() ? QRegion(-1, -1, 1, 1) : painted);
}
