#include "BufferedPaint.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QtMath>

namespace BufferedPaint {

void paint(QWidget& widget, const QRegion& region, const std::function<void(QPainter&)>& draw)
{
    const qreal ratio = widget.devicePixelRatioF();
    const QPalette& palette = widget.palette();
    QPainter target(&widget);
    for (const QRect& piece : region) {
        QImage buffer(qCeil(piece.width() * ratio), qCeil(piece.height() * ratio),
                      QImage::Format_RGBA8888_Premultiplied);
        buffer.setDevicePixelRatio(ratio);
        buffer.fill(Qt::transparent);
        {
            QPainter painter(&buffer);
            painter.setPen(QPen(palette.brush(widget.foregroundRole()), 1));
            painter.setBackground(palette.brush(widget.backgroundRole()));
            painter.setFont(widget.font());
            painter.setLayoutDirection(widget.layoutDirection());
            painter.translate(-piece.topLeft());
            painter.setClipRect(piece);
            draw(painter);
        }
        // Laid over as it is: the raster engine converts its rows as it blends them, which a
        // converted copy would only do beforehand, into memory of its own.
        target.drawImage(piece.topLeft(), buffer);
    }
}

} // namespace BufferedPaint
