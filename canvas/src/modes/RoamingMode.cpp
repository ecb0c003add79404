#include "canvas/RoamingMode.h"

#include "common/NotBuiltYet.h"

#include <QEvent>

struct RoamingMode::Private
{
    double scale = 1.0;
};

RoamingMode::RoamingMode(Board* board)
    : IBoardMode(board)
    , d(std::make_unique<Private>())
{
}

RoamingMode::~RoamingMode() = default;

Q_CANVAS_ENUM::ModeType RoamingMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_Roaming;
}

bool RoamingMode::handleEvent(QEvent* event)
{
    // Panning and pinch zoom come with the page-switching stage; the view keeps its own handling.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        notBuiltYet(Q_FUNC_INFO);
    return false;
}

void RoamingMode::setScalueValue(double value)
{
    d->scale = value;
}

double RoamingMode::scalueValue() const
{
    return d->scale;
}
