/*
 * Answers screen measurements from the test override when one is set, else from the current
 * primary screen. Nothing is cached, so changes show at the next call.
 */
#include "utils/PrimaryScreen.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>
#include <utility>

namespace PrimaryScreen {
namespace {

// The first rectangle is the full geometry, the second the available area.
std::optional<std::pair<QRect, QRect>>& screenOverride()
{
    static std::optional<std::pair<QRect, QRect>> s_override;
    return s_override;
}

QScreen* primary()
{
    // Screens exist only with a QGuiApplication. With a plain QCoreApplication, or none, the cast
    // gives null and callers return empty rectangles.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

} // namespace

QRect geometry()
{
    if (screenOverride())
        return screenOverride()->first;
    QScreen* screen = primary();
    return screen ? screen->geometry() : QRect();
}

QRect availableGeometry()
{
    if (screenOverride())
        return screenOverride()->second;
    QScreen* screen = primary();
    return screen ? screen->availableGeometry() : QRect();
}

QRect virtualGeometry()
{
    if (screenOverride())
        return screenOverride()->first;
    QScreen* screen = primary();
    return screen ? screen->virtualGeometry() : QRect();
}

void setOverride(const QRect& geometry, const QRect& availableGeometry)
{
    screenOverride() = std::make_pair(geometry, availableGeometry);
}

void clearOverride()
{
    screenOverride().reset();
}

} // namespace PrimaryScreen
