/*
 * Stands for a video on the board: it paints a still face, a thumbnail or a dark area with a play
 * mark, and hands out a media player on request. The video and its thumbnail are held as file
 * resources, whose paths and ids feed property() and mediaDetail(). The display size fixed in the
 * constructor sets the bounding box and the size of a captured frame. Capturing passes a picture
 * to the board by signal and does nothing once the board is gone.
 */
#include "canvas/VideoElement.h"

#include "canvas/Board.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "common/FileResource.h"
#include "common/Ids.h"
#include "common/PictureLimit.h"

#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace {

// Until the video's own size is known it is shown 16:9, as most recordings are.
constexpr QSizeF kDefaultDisplaySize(640, 360);

void paintVideoFace(QPainter* painter, const QRectF& rect, const QImage& thumbnail, bool thumbnailShown)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A picture that is hidden, missing or unreadable gives the dark area instead.
    if (thumbnailShown && !thumbnail.isNull())
        painter->drawImage(rect, thumbnail);
    else
        painter->fillRect(rect, QColor(30, 30, 30));
    // A play mark in the middle.
    const double side = qMin(rect.width(), rect.height()) * 0.25;
    // For a 640 x 360 face the side is 90 and the center (320, 180): the mark has its left corners
    // at (275, 135) and (275, 225) and its tip at (365, 180).
    const QPointF c = rect.center();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 200));
    painter->drawPolygon(QPolygonF({c + QPointF(-side / 2, -side / 2), c + QPointF(side / 2, 0),
                                    c + QPointF(-side / 2, side / 2)}));
    painter->restore();
}

} // namespace

struct VideoElement::Private
{
    QPointer<Board> board;
    MediaDetail detail;
    FileResource source;
    FileResource thumbnail;
    QImage thumbnailImage;
    bool thumbnailShown = true;
    bool playerVisible = true;
    // Made when first asked for: a video that is never played needs no media back end.
    std::unique_ptr<QMediaPlayer> player;
};

VideoElement::VideoElement(Board* board, const MediaDetail& detail, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
    d->board = board;
    d->detail = detail;
    d->source.setFile(detail.strFilePath);
    // A width or height of zero or less would leave an empty bounding box, with nothing to paint
    // or capture.
    if (!d->detail.displaySize.isValid() || d->detail.displaySize.isEmpty())
        d->detail.displaySize = kDefaultDisplaySize;
    if (!detail.strThumbnail.isEmpty())
        initializeThumbnail(detail.strThumbnail);
}

VideoElement::~VideoElement() = default;

int VideoElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Video;
}

QRectF VideoElement::boundingRect() const
{
    return QRectF(QPointF(0, 0), d->detail.displaySize);
}

void VideoElement::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintVideoFace(painter, boundingRect(), d->thumbnailImage, d->thumbnailShown);
}

QVariant VideoElement::property(int key) const
{
    switch (key) {
    case Property_ThumbnailId:
        return d->thumbnail.id;
    case Property_ThumbnailPath:
        return d->thumbnail.path;
    default: {
        // The video's resource is asked first; keys it has no valid value for go on to the general
        // element properties.
        const QVariant value = d->source.property(key);
        return value.isValid() ? value : IElement::property(key);
    }
    }
}

IElement* VideoElement::clone() const
{
    // The constructor reads the thumbnail again from its path. Resource ids are not part of the
    // detail, so they are not passed on here.
    auto* copy = new VideoElement(d->board, mediaDetail());
    copyVideoTo(copy);
    return copy;
}

Board* VideoElement::board() const
{
    return d->board;
}

void VideoElement::copyVideoTo(VideoElement* copy) const
{
    copy->setPos(pos());
    copy->setTransform(transform());
    copyElementStateTo(copy);
}

void VideoElement::setPlayerVisible(bool visible)
{
    d->playerVisible = visible;
    update();
}

void VideoElement::stopPlay()
{
    // Only an existing player is stopped; calling mediaPlayer() here would create one just to stop
    // it.
    if (d->player)
        d->player->stop();
    showThumbnail();
}

MediaDetail VideoElement::mediaDetail() const
{
    MediaDetail detail = d->detail;
    // Paths are taken from the resources, because initializeThumbnail() may have set another
    // picture since construction.
    detail.strFilePath = d->source.path;
    detail.strThumbnail = d->thumbnail.path;
    return detail;
}

void VideoElement::initializeThumbnail(const QString& picture)
{
    // A video read back keeps the thumbnail id its record names; the relation uses it.
    const QString keptId = d->thumbnail.path.isEmpty() ? d->thumbnail.id : QString();
    // For an id to be kept, setThumbnailId() must come before the first picture, while the path is
    // still empty. When a later picture replaces one, the old id is not put back.
    d->thumbnail.setFile(picture);
    if (!keptId.isEmpty())
        d->thumbnail.id = keptId;
    d->thumbnailImage = readPictureWithinLimit(picture);
    update();
}

void VideoElement::hideThumbnail()
{
    d->thumbnailShown = false;
    update();
}

void VideoElement::showThumbnail()
{
    d->thumbnailShown = true;
    update();
}

void VideoElement::captureAndInsertScene()
{
    if (!d->board)
        return;
    // The frame on show: the first-frame picture, or the video's face without one.
    QImage frame(boundingRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show through transparent parts of the
    // thumbnail.
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    // The thumbnail is used even while hidden on the board, and without the play mark.
    if (!d->thumbnailImage.isNull())
        painter.drawImage(frame.rect(), d->thumbnailImage);
    else
        paintVideoFace(&painter, frame.rect(), QImage(), false);
    // The painter must let go of the image before it is converted to a pixmap.
    painter.end();
    emit d->board->signal_SavePixmapAddInsertScene(QPixmap::fromImage(frame), newUuidText() + QStringLiteral(".png"));
}

QMediaPlayer* VideoElement::mediaPlayer() const
{
    if (!d->player) {
        d->player = std::make_unique<QMediaPlayer>(nullptr, QMediaPlayer::VideoSurface);
        // The path is read only when the player is made; later calls return the same player, which
        // the element owns and destroys.
        d->player->setMedia(QUrl::fromLocalFile(d->source.path));
    }
    return d->player.get();
}

void VideoElement::setSourceId(const QString& id)
{
    d->source.id = id;
}

void VideoElement::setThumbnailId(const QString& id)
{
    d->thumbnail.id = id;
}
