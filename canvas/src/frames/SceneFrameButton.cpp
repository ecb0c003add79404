#include "canvas/SceneFrameButton.h"

#include "canvas/Q_CANVAS_ENUM.h"
#include "common/CanvasNotBuiltYet.h"

// The button's picture comes with the selection stage; until then it is an empty item.

struct SceneFrameButton::Private
{
};

SceneFrameButton::SceneFrameButton(QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , d(std::make_unique<Private>())
{
}

SceneFrameButton::~SceneFrameButton() = default;

int SceneFrameButton::type() const
{
    return Q_CANVAS_ENUM::InternalItem_SceneFrameButton;
}

QRectF SceneFrameButton::boundingRect() const { notBuiltYet(Q_FUNC_INFO); return {}; }
void SceneFrameButton::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) { notBuiltYet(Q_FUNC_INFO); }
