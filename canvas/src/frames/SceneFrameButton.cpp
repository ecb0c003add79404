#include "canvas/SceneFrameButton.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/Rendering.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// A button item is centred on its handle point, so that the board program's counter-zoom scales
// it about that point.

namespace {

constexpr double kDefaultSide = 24.0;

struct DrawnPicture
{
    QImage image;
    QSizeF natural;
};

DrawnPicture drawPicture(const QString& path, double scale)
{
    DrawnPicture drawn;
    QSvgRenderer svg(path);
    if (svg.isValid()) {
        drawn.natural = svg.defaultSize();
        drawn.image = QImage((drawn.natural * scale).toSize().expandedTo(QSize(1, 1)),
                             QImage::Format_ARGB32_Premultiplied);
        drawn.image.fill(Qt::transparent);
        QPainter painter(&drawn.image);
        svg.render(&painter);
    } else {
        drawn.image.load(path);
        drawn.natural = drawn.image.size();
    }
    return drawn;
}

// Every page's frame shows the same few built-in pictures: each is drawn once per scale. Files
// outside the built-in resources may change, and are drawn each time. GUI thread.
DrawnPicture pictureFor(const QString& path, double scale)
{
    if (!path.startsWith(QLatin1Char(':')))
        return drawPicture(path, scale);
    static QHash<QPair<QString, double>, DrawnPicture> drawnBefore;
    const QPair<QString, double> key(path, scale);
    auto found = drawnBefore.constFind(key);
    if (found == drawnBefore.constEnd())
        found = drawnBefore.insert(key, drawPicture(path, scale));
    return found.value();
}

} // namespace

struct SceneFrameButton::Private
{
    QImage picture;
    QSizeF size{kDefaultSide, kDefaultSide};
};

SceneFrameButton::SceneFrameButton(QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , d(std::make_unique<Private>())
{
    setAcceptedMouseButtons(Qt::NoButton);
}

SceneFrameButton::~SceneFrameButton() = default;

int SceneFrameButton::type() const
{
    return Q_CANVAS_ENUM::InternalItem_SceneFrameButton;
}

QRectF SceneFrameButton::boundingRect() const
{
    return QRectF(QPointF(-d->size.width() / 2, -d->size.height() / 2), d->size);
}

void SceneFrameButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget)
{
    if (!isBoardViewport(widget))
        return;
    if (!d->picture.isNull()) {
        painter->drawImage(boundingRect(), d->picture);
        return;
    }
    // Without a picture: the engine's own handle square.
    painter->setPen(QPen(QColor(25, 25, 255), 0));
    painter->setBrush(Qt::white);
    painter->drawRect(boundingRect().adjusted(6, 6, -6, -6));
}

void SceneFrameButton::setFileName(const QString& path, double scale)
{
    if (!qIsFinite(scale) || scale <= 0)
        scale = 1;
    const DrawnPicture drawn = pictureFor(path, scale);
    const QImage& image = drawn.image;
    const QSizeF& natural = drawn.natural;
    prepareGeometryChange();
    if (image.isNull()) {
        d->picture = QImage();
        d->size = QSizeF(kDefaultSide, kDefaultSide) * scale;
    } else {
        d->picture = image;
        d->size = natural * scale;
    }
    update();
}
