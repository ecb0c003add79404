/*
 * Sizes a window from the screen, centres it on a point and then clamps it to the screen; a
 * matching pair of functions writes the rectangle as four integers and reads it back.
 */
#include "FilmPlayerPlace.h"

#include <QStringList>

#include <algorithm>

namespace FilmPlayerPlace {

namespace {
constexpr int kDesignHeight = 1080;
// The player's control bar at the design height.
constexpr int kControlBarHeight = 60;
} // namespace

QRect around(const QPoint& centre, const QRect& screen)
{
    const int width = screen.width() * 2 / 5;
    // Integer division: the bar grows at whole multiples of 1080, so a 1440-high screen keeps 60
    // and a 2160-high one gets 120.
    const int bar = kControlBarHeight * std::max(1, screen.height() / kDesignHeight);
    QRect place(0, 0, width, width * 9 / 16 + bar);
    place.moveCenter(centre);
    // QRect's right() is left + width - 1, hence the + 1. The inner max keeps clamp's upper bound
    // from falling below its lower one when the window is larger than the screen.
    place.moveLeft(std::clamp(place.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - place.height())));
    return place;
}

QString toArgument(const QRect& place)
{
    return QStringLiteral("%1,%2,%3,%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
}

QRect fromArgument(const QString& argument)
{
    const QStringList parts = argument.split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    const QRect place(values[0], values[1], values[2], values[3]);
    return place.width() > 0 && place.height() > 0 ? place : QRect();
}

} // namespace FilmPlayerPlace
