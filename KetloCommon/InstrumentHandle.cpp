/*
 * Shows one picture turned about the middle of a square button. Setting a picture stores it and
 * resizes the button to the picture's diagonal, and setting an angle stores it and asks for a
 * repaint; paintEvent combines the two. The stored picture is never rotated itself, so repeated
 * turns do not wear it down.
 */
#include "InstrumentHandle.h"

#include <QIcon>
#include <QImageReader>
#include <QLineF>
#include <QPainter>
#include <QSvgRenderer>

namespace Vorin::Common {

namespace {

// Falls back to the SVG renderer's default size when the image reader cannot tell a size.
QSize handlePictureSize(const QString& path)
{
    const QSize size = QImageReader(path).size();
    return size.isValid() ? size : QSvgRenderer(path).defaultSize();
}

} // namespace

struct InstrumentHandle::Private
{
    Backing backing = Backing::Transparent;
    qreal angle = 0;
    QImage image;
};

InstrumentHandle::InstrumentHandle(Backing backing, QWidget* parent)
    : QPushButton(parent)
    , d(std::make_unique<Private>())
{
    d->backing = backing;
    setAttribute(Qt::WA_TranslucentBackground);
    // Pressing the handle leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

InstrumentHandle::~InstrumentHandle() = default;

void InstrumentHandle::setAngle(qreal degrees)
{
    d->angle = degrees;
    update();
}

qreal InstrumentHandle::angle() const
{
    return d->angle;
}

QImage InstrumentHandle::image() const
{
    return d->image;
}

int InstrumentHandle::sideFor(const QSize& picture)
{
    // Twice the half diagonal: a 30 x 40 picture needs a side of 50.
    return int(2 * QLineF(0, 0, picture.width() / 2.0, picture.height() / 2.0).length());
}

void InstrumentHandle::setImage(const QImage& picture)
{
    d->image = picture;
    const int side = sideFor(picture.size());
    resize(side, side);
}

void InstrumentHandle::setImageFile(const QString& path, float singleFactor)
{
    QSize size = handlePictureSize(path);
    if (singleFactor > 1.0f)
        size = QSize(int(size.width() * singleFactor), int(size.height() * singleFactor));
    // An empty size skips rendering; setImage then gets a null picture and the button shrinks to 0
    // x 0. Otherwise the side follows the pixmap actually rendered, not the size asked for.
    const QPixmap rendered = size.isEmpty() ? QPixmap() : QIcon(path).pixmap(size, QIcon::Normal, QIcon::Off);
    setImage(rendered.toImage());
}

void InstrumentHandle::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs after the slots, so a directly connected slot must not delete this
    // handle. The event pointer must not be kept past the call.
    emit mousePressed(event);
    QPushButton::mousePressEvent(event);
}

void InstrumentHandle::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(event);
    QPushButton::mouseMoveEvent(event);
}

void InstrumentHandle::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event);
    QPushButton::mouseReleaseEvent(event);
}

void InstrumentHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const int w = width();
    const int h = height();
    // Integer halves: the turn's centre lies on a pixel, as the instruments place their handles.
    const QPointF turnCentre((w - 1) / 2, (h - 1) / 2);
    painter.translate(turnCentre);
    painter.rotate(-d->angle);
    painter.translate(-turnCentre);
    // A 30 x 40 picture in a side of 50 starts at (10, 5), and its centre is (24, 24), the same as
    // the turn's.
    const QPoint corner((w - d->image.width()) / 2, (h - d->image.height()) / 2);
    if (d->backing == Backing::TakesPointer) {
        const QPoint pictureCentre(corner.x() + (d->image.width() - 1) / 2, corner.y() + (d->image.height() - 1) / 2);
        painter.setBrush(QColor(255, 255, 255, 1));
        // w and h are radii here, so the ellipse reaches past the square's corners and its fill
        // covers the whole button.
        painter.drawEllipse(pictureCentre, w, h);
    }
    painter.drawImage(corner, d->image);
}

} // namespace Vorin::Common
