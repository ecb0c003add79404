/*
 * Shows a sound as a fixed-size speaker icon and plays it on a double click. The media player is
 * made by the first play and kept for later ones; until then the element counts as not playing.
 * Each change of the player's state asks for a repaint, and paint reads the state afresh to choose
 * the icon's colour and mark.
 */
#include "canvas/AudioElement.h"

#include "canvas/Board.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "common/FileResource.h"

#include <QGraphicsSceneMouseEvent>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace {

// The board program centres a new sound icon with these numbers.
constexpr QSizeF kIconSize(74, 71);

void paintSpeaker(QPainter* painter, const QRectF& rect, bool playing, bool playerVisible)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(90, 90, 90), 2));
    painter->setBrush(QColor(245, 245, 245));
    // Drawn one unit inside, so that the outer half of the 2-wide pen stays within the bounds.
    painter->drawRoundedRect(rect.adjusted(1, 1, -1, -1), 10, 10);

    const QColor ink = playing ? QColor(30, 120, 220) : QColor(70, 70, 70);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ink);
    const double x = rect.left() + rect.width() * 0.22;
    const double cy = rect.center().y();
    const double h = rect.height();
    const QPolygonF speaker({QPointF(x, cy - h * 0.12), QPointF(x + h * 0.14, cy - h * 0.12),
                             QPointF(x + h * 0.32, cy - h * 0.28), QPointF(x + h * 0.32, cy + h * 0.28),
                             QPointF(x + h * 0.14, cy + h * 0.12), QPointF(x, cy + h * 0.12)});
    painter->drawPolygon(speaker);

    painter->setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    for (int wave = 1; wave <= 2; ++wave) {
        // At a height of 71 the two waves have radii of about 9.9 and 19.9 around the same centre.
        const double r = h * 0.14 * wave;
        const QRectF arc(x + h * 0.34 - r, cy - r, 2 * r, 2 * r);
        // QPainter counts in sixteenths of a degree: the arc runs from -45 to 45 degrees and
        // bulges to the right, away from the speaker.
        painter->drawArc(arc, -45 * 16, 90 * 16);
    }
    if (playerVisible) {
        // A small play (or stop) mark in the lower right corner.
        const QRectF mark(rect.right() - 20, rect.bottom() - 20, 12, 12);
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        if (playing)
            painter->drawRect(mark);
        else
            painter->drawPolygon(QPolygonF({mark.topLeft(), QPointF(mark.right(), mark.center().y()), mark.bottomLeft()}));
    }
    painter->restore();
}

} // namespace

struct AudioElement::Private
{
    // Becomes null by itself when the board is deleted.
    QPointer<Board> board;
    FileResource source;
    bool playerVisible = true;
    // Made at the first play: a sound that is never played needs no media back end.
    std::unique_ptr<QMediaPlayer> player;
};

AudioElement::AudioElement(Board* board, const QString& path, bool showPlayer, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , d(std::make_unique<Private>())
{
    setFlag(ItemIsSelectable);
    d->board = board;
    d->source.setFile(path);
    d->playerVisible = showPlayer;
}

AudioElement::~AudioElement() = default;

int AudioElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Audio;
}

QRectF AudioElement::boundingRect() const
{
    return QRectF(QPointF(0, 0), kIconSize);
}

void AudioElement::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintSpeaker(painter, boundingRect(), isPlaying(), d->playerVisible);
}

QVariant AudioElement::property(int key) const
{
    // The file's path and id come first; other keys, and those for which the source has no valid
    // value, go to the base.
    const QVariant value = d->source.property(key);
    return value.isValid() ? value : IElement::property(key);
}

IElement* AudioElement::clone() const
{
    // The constructor calls setFile, so the copy gets a resource id of its own. The player is not
    // shared: the copy makes one when it is first played.
    auto* copy = new AudioElement(d->board, d->source.path, d->playerVisible);
    copy->setPos(pos());
    copy->setTransform(transform());
    copyElementStateTo(copy);
    return copy;
}

void AudioElement::setPlayerVisible(bool visible)
{
    d->playerVisible = visible;
    update();
}

void AudioElement::stopPlay()
{
    if (d->player)
        d->player->stop();
}

MediaDetail AudioElement::mediaDetail() const
{
    MediaDetail detail;
    detail.strFilePath = d->source.path;
    // The player reports milliseconds, cut here to whole seconds: 5900 gives 5. Before the first
    // play there is no player to ask, and nDuration keeps its initial value.
    if (d->player)
        detail.nDuration = int(d->player->duration() / 1000);
    return detail;
}

bool AudioElement::isPlayerVisible() const
{
    return d->playerVisible;
}

void AudioElement::play()
{
    if (!d->player) {
        d->player = std::make_unique<QMediaPlayer>();
        d->player->setMedia(QUrl::fromLocalFile(d->source.path));
        // A sound can also end by itself, so the repaint follows the player's state rather than
        // the calls to play and stopPlay. The player is the context object, so the connection ends
        // with it.
        QObject::connect(d->player.get(), &QMediaPlayer::stateChanged, d->player.get(), [this] { update(); });
    }
    d->player->play();
}

bool AudioElement::isPlaying() const
{
    return d->player && d->player->state() == QMediaPlayer::PlayingState;
}

void AudioElement::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Stopping rewinds the player, so the next double click starts the sound from its beginning.
    if (isPlaying())
        stopPlay();
    else
        play();
    event->accept();
}

void AudioElement::setSourceId(const QString& id)
{
    // Replaces the id that setFile made and leaves the path alone.
    d->source.id = id;
}
