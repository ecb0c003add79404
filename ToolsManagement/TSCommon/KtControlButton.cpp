#include "KtControlButton.h"

#include "ToolScale.h"

#include <QIcon>
#include <QImageReader>
#include <QLineF>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

QSize naturalSize(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        return size;
    return QSvgRenderer(path).defaultSize();
}

} // namespace

struct KtControlButton::Private
{
    qreal angle = 0;
    QImage image;
};

KtControlButton::KtControlButton(QWidget* parent)
    : QPushButton(parent)
    , d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

KtControlButton::~KtControlButton() = default;

void KtControlButton::setAngle(qreal degrees)
{
    d->angle = degrees;
}

qreal KtControlButton::angle() const
{
    return d->angle;
}

QImage KtControlButton::image() const
{
    return d->image;
}

int KtControlButton::sideFor(const QSize& picture)
{
    return int(2 * QLineF(0, 0, picture.width() / 2.0, picture.height() / 2.0).length());
}

void KtControlButton::setImage(const QImage& picture)
{
    d->image = picture;
    const int side = sideFor(picture.size());
    resize(side, side);
}

void KtControlButton::setImage(const QString& path)
{
    QSize size = naturalSize(path);
    const float single = singleFactor();
    if (single > 1.0f)
        size = QSize(int(size.width() * single), int(size.height() * single));
    const QPixmap rendered = size.isEmpty() ? QPixmap() : QIcon(path).pixmap(size, QIcon::Normal, QIcon::Off);
    setImage(rendered.toImage());
}

void KtControlButton::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event);
    QPushButton::mousePressEvent(event);
}

void KtControlButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(event);
    QPushButton::mouseMoveEvent(event);
}

void KtControlButton::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event);
    QPushButton::mouseReleaseEvent(event);
}

void KtControlButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QPointF centre((width() - 1) / 2, (height() - 1) / 2);
    painter.translate(centre);
    painter.rotate(-d->angle);
    painter.translate(-centre);
    painter.drawImage(QPoint((width() - d->image.width()) / 2, (height() - d->image.height()) / 2), d->image);
}
