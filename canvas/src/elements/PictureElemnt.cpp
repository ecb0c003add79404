/*
 * Shows a picture file at a display size that is independent of its pixels. setImageSource() loads
 * the pixels and resets that size, and resize() changes it afterwards. cacheOutPixmap() drops the
 * pixels to free memory, and ensureImageSource(), which paint() calls first, reads them back from
 * the stored path. Bounds and hit area come from the display size alone, so they hold while the
 * pixels are gone.
 */
#include "canvas/PictureElemnt.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "common/FileResource.h"
#include "common/PictureLimit.h"
#include "common/Placeholder.h"

#include <QPainter>

struct PictureElemnt::Private
{
    FileResource source;
    QSizeF displaySize;
    // Means that a read was attempted, not that it succeeded: an unreadable file is not tried
    // again at every paint.
    bool loaded = false;
    bool pagePicture = false;
};

namespace {

QPixmap readPicture(const QString& path)
{
    return QPixmap::fromImage(readPictureWithinLimit(path));
}

} // namespace

PictureElemnt::PictureElemnt(const QString& path, QGraphicsItem* parent)
    : PictureElemnt(path, QImage(), parent)
{
}

PictureElemnt::PictureElemnt(const QString& path, const QImage& picture, QGraphicsItem* parent)
    : QGraphicsPixmapItem(parent)
    , d(std::make_unique<Private>())
{
    setTransformationMode(Qt::SmoothTransformation);
    setFlag(ItemIsSelectable);
    setImageSource(path, picture);
}

PictureElemnt::~PictureElemnt() = default;

int PictureElemnt::type() const
{
    return Q_CANVAS_ENUM::ElementType_Image;
}

QRectF PictureElemnt::boundingRect() const
{
    return QRectF(QPointF(0, 0), d->displaySize);
}

QPainterPath PictureElemnt::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

// The whole rectangle counts, transparent pixels included.
bool PictureElemnt::contains(const QPointF& point) const
{
    return boundingRect().contains(point);
}

void PictureElemnt::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // A page left earlier may be drawn into a thumbnail or an export without being shown first.
    ensureImageSource();
    const QRectF rect = boundingRect();
    if (pixmap().isNull()) {
        paintPlaceholder(painter, rect);
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(rect, pixmap(), QRectF(pixmap().rect()));
}

QVariant PictureElemnt::property(int key) const
{
    // The file's own keys come first; an invalid value means the key is not one of them.
    const QVariant value = d->source.property(key);
    return value.isValid() ? value : IElement::property(key);
}

IElement* PictureElemnt::clone() const
{
    // The copy gets its own resource id: each element's record owns its relation to the file.
    auto* copy = new PictureElemnt(d->source.path);
    copyPictureTo(copy);
    return copy;
}

void PictureElemnt::copyPictureTo(PictureElemnt* copy) const
{
    // The copy took its natural size when it was constructed; without keeping the aspect, a
    // stretched picture stays stretched.
    copy->resize(d->displaySize.width(), d->displaySize.height(), false);
    copy->setPos(pos());
    copy->setTransform(transform());
    copyElementStateTo(copy);
}

void PictureElemnt::setImageSource(const QString& path)
{
    setImageSource(path, QImage());
}

void PictureElemnt::setImageSource(const QString& path, const QImage& picture)
{
    prepareGeometryChange();
    d->source.setFile(path);
    // A picture already decoded spares reading the file, but one over the size limit is dropped
    // and the path is read instead.
    const bool given = !picture.isNull() && Platform::pictureSizeWithinLimit(picture.size());
    setPixmap(given ? QPixmap::fromImage(picture) : readPicture(path));
    d->loaded = true;
    // Any earlier resize is lost here, so a caller restoring a size must call resize() after
    // setting the source.
    d->displaySize = pixmap().isNull() ? kPlaceholderSize : QSizeF(pixmap().size());
}

QString PictureElemnt::imageSource() const
{
    return d->source.path;
}

void PictureElemnt::ensureImageSource()
{
    if (d->loaded)
        return;
    // The display size is left alone, so a resized picture returns at the size it had.
    setPixmap(readPicture(d->source.path));
    d->loaded = true;
}

void PictureElemnt::resize(double w, double h, bool keepAspect)
{
    QSizeF size(w, h);
    // The size is a box to fit into: a 400 by 200 picture asked for 100 by 100 becomes 100 by 50.
    // Without pixels there is no ratio, and the size is taken as given.
    if (keepAspect && !pixmap().isNull())
        size = QSizeF(pixmap().size()).scaled(size, Qt::KeepAspectRatio);
    // A zero or negative side leaves the old size in place.
    if (!size.isValid() || size.isEmpty())
        return;
    prepareGeometryChange();
    d->displaySize = size;
}

QSizeF PictureElemnt::displaySize() const
{
    return d->displaySize;
}

void PictureElemnt::setPagePicture(bool pagePicture)
{
    d->pagePicture = pagePicture;
    // The mark is part of the record; announcing again makes the page's file follow.
    if (auto* slide = qobject_cast<Slide*>(scene()))
        slide->sendAddElementSignal(this);
}

bool PictureElemnt::isPagePicture() const
{
    return d->pagePicture;
}

void PictureElemnt::setSourceId(const QString& id)
{
    d->source.id = id;
}

void PictureElemnt::cacheOutPixmap()
{
    // Clearing the flag below is what makes the next paint read the file again.
    if (!d->loaded)
        return;
    setPixmap(QPixmap());
    d->loaded = false;
}
