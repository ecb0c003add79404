/*
 * Shows an animated image scaled to a display size that is independent of the frame size. The
 * movie decodes the frames and each frame change asks for a repaint, which draws the current
 * pixmap or a placeholder when there is none. Position and transform stay with the graphics item,
 * while the file and size live in the private data.
 */
#include "canvas/DynamicImageElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/FileResource.h"
#include "common/Placeholder.h"

#include <QMovie>
#include <QPainter>

struct DynamicImageElement::Private
{
    FileResource source;
    std::unique_ptr<QMovie> movie;
    QSizeF displaySize;
};

DynamicImageElement::DynamicImageElement(const QString& path, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
    d->source.setFile(path);
    d->movie = std::make_unique<QMovie>(path);
    d->movie->setCacheMode(QMovie::CacheAll);
    // Loading the first frame makes its size available before the movie is started.
    if (d->movie->isValid() && d->movie->jumpToFrame(0))
        d->displaySize = d->movie->currentPixmap().size();
    // An unreadable file leaves the size empty, and the placeholder size then gives the item an
    // area to draw in.
    if (d->displaySize.isEmpty())
        d->displaySize = kPlaceholderSize;
    // The movie is also the context object, so the connection ends with it and the lambda cannot
    // run after d is gone.
    QObject::connect(d->movie.get(), &QMovie::frameChanged, d->movie.get(), [this] { update(); });
}

DynamicImageElement::~DynamicImageElement() = default;

int DynamicImageElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Gif;
}

QRectF DynamicImageElement::boundingRect() const
{
    return QRectF(QPointF(0, 0), d->displaySize);
}

void DynamicImageElement::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPixmap frame = d->movie->currentPixmap();
    if (frame.isNull()) {
        paintPlaceholder(painter, boundingRect());
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(boundingRect(), frame, QRectF(frame.rect()));
}

QVariant DynamicImageElement::property(int key) const
{
    // An invalid QVariant means the source has no value for the key, so IElement is asked instead.
    const QVariant value = d->source.property(key);
    return value.isValid() ? value : IElement::property(key);
}

IElement* DynamicImageElement::clone() const
{
    // The copy opens the file anew and so begins at the first frame, whatever frame this one
    // shows.
    auto* copy = new DynamicImageElement(d->source.path);
    copy->resizeGifWidget(d->displaySize.width(), d->displaySize.height());
    copy->setPos(pos());
    copy->setTransform(transform());
    copyElementStateTo(copy);
    if (isRunning())
        copy->start();
    return copy;
}

void DynamicImageElement::start()
{
    if (d->movie->isValid())
        d->movie->start();
}

void DynamicImageElement::stop()
{
    // Paused, not stopped: the picture keeps its current frame and start() goes on from there.
    if (d->movie->state() == QMovie::Running)
        d->movie->setPaused(true);
}

bool DynamicImageElement::isRunning() const
{
    return d->movie->state() == QMovie::Running;
}

QString DynamicImageElement::imageSource() const
{
    return d->source.path;
}

void DynamicImageElement::resizeGifWidget(double w, double h)
{
    const QSizeF size(w, h);
    // Zero or negative sides are ignored and the former size stays.
    if (!size.isValid() || size.isEmpty())
        return;
    prepareGeometryChange();
    d->displaySize = size;
}

void DynamicImageElement::setSourceId(const QString& id)
{
    d->source.id = id;
}
