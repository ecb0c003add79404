/*
 * Measures the desktop and turns design lengths into pixels, with no state kept between calls.
 */
#include "PlayerScale.h"

#include <QGuiApplication>
#include <QScreen>

namespace PlayerScale {
namespace {
constexpr double kWideRatio = 1.7777777777777777;
constexpr double kDesignWidth = 1920.0;
constexpr double kDesignHeight = 1080.0;
} // namespace

double factorFor(const QSize& desktop)
{
    // Also keeps the division below from meeting a zero height.
    if (desktop.width() <= 0 || desktop.height() <= 0)
        return 1.0;
    const double width = desktop.width();
    const double height = desktop.height();
    // 2560 x 1080 gives 2560 / 1920, about 1.33; 1280 x 1024 gives 1024 / 1080, about 0.95, which
    // scale raises to 1.
    return width / height - kWideRatio >= 0 ? width / kDesignWidth : height / kDesignHeight;
}

double factor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? factorFor(screen->virtualGeometry().size()) : 1.0;
}

double scale()
{
    const double f = factor();
    return f > 1.0 ? f : 1.0;
}

int scaled(int designValue)
{
    return int(designValue * scale());
}

} // namespace PlayerScale
