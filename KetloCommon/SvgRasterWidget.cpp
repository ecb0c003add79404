#include "SvgRasterWidget.h"

#include <QPainter>
#include <QSvgRenderer>

namespace Vorin::Common {

struct SvgRasterWidget::Private
{
    QString svgPath;
};

SvgRasterWidget::SvgRasterWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_TranslucentBackground);
}

SvgRasterWidget::~SvgRasterWidget() = default;

QPixmap SvgRasterWidget::toPixmap(const QString& svgPath, const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    setFixedSize(size);
    d->svgPath = svgPath;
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
    QSvgRenderer renderer(d->svgPath);
    renderer.render(&painter, QRectF(0, 0, width(), height()));
}

} // namespace Vorin::Common
