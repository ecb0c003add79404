#include "canvas/VideoElement.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/NotBuiltYet.h"

// Videos come with the document stage; until then every operation logs "not built yet".

struct VideoElement::Private
{
};

VideoElement::VideoElement(Board*, const MediaDetail&, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , d(std::make_unique<Private>())
{
}

VideoElement::~VideoElement() = default;

int VideoElement::type() const
{
    return Q_CANVAS_ENUM::ElementType_Video;
}

QRectF VideoElement::boundingRect() const { notBuiltYet(Q_FUNC_INFO); return {}; }
void VideoElement::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) { notBuiltYet(Q_FUNC_INFO); }

QVariant VideoElement::property(int key) const
{
    notBuiltYet(Q_FUNC_INFO);
    return IElement::property(key);
}

IElement* VideoElement::clone() const { notBuiltYet(Q_FUNC_INFO); return nullptr; }
void VideoElement::setPlayerVisible(bool) { notBuiltYet(Q_FUNC_INFO); }
void VideoElement::stopPlay() { notBuiltYet(Q_FUNC_INFO); }
MediaDetail VideoElement::mediaDetail() const { notBuiltYet(Q_FUNC_INFO); return {}; }
