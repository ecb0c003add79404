#include "SvgRasterWidget.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Vorin::Common {

SvgRasterWidget::SvgRasterWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QPixmap SvgRasterWidget::toPixmap(const QString& svgPath, const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    setFixedSize(size);
    m_svgPath = svgPath;
    update();
    // grab() paints the widget at once into the pixmap, so the repaint asked for above is the
    // one that draws this picture.
    return grab(QRect(QPoint(0, 0), size));
}

QImage SvgRasterWidget::toImage(const QString& svgPath, const QSize& size)
{
    return toPixmap(svgPath, size).toImage();
}

void SvgRasterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(m_svgPath);
    renderer.render(&painter, QRectF(0, 0, width(), height()));
}

} // namespace Vorin::Common
