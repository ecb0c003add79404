#include "common/ScreenFactor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

double screenFactor()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const QRect geometry = screen->geometry();
    if (geometry.width() <= 0 || geometry.height() <= 0)
        return 1.0;
    const double widthFactor = std::max(1.0, geometry.width() / 1920.0);
    const double heightFactor = std::max(1.0, geometry.height() / 1080.0);
    // A screen at least as wide as 16:9 scales by its width, a narrower one by its height.
    return double(geometry.width()) / geometry.height() - 16.0 / 9.0 >= 0 ? widthFactor : heightFactor;
}
