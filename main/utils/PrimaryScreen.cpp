#include "utils/PrimaryScreen.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace PrimaryScreen {
namespace {

struct Override
{
    QRect geometry;
    QRect available;
    QRect desktop;
};

std::optional<Override>& screenOverride()
{
    static std::optional<Override> s_override;
    return s_override;
}

QScreen* primary()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

} // namespace

QRect geometry()
{
    if (screenOverride())
        return screenOverride()->geometry;
    QScreen* screen = primary();
    return screen ? screen->geometry() : QRect();
}

QRect availableGeometry()
{
    if (screenOverride())
        return screenOverride()->available;
    QScreen* screen = primary();
    return screen ? screen->availableGeometry() : QRect();
}

QRect virtualGeometry()
{
    if (screenOverride())
        return screenOverride()->desktop;
    QScreen* screen = primary();
    return screen ? screen->virtualGeometry() : QRect();
}

void setOverride(const QRect& geometry, const QRect& availableGeometry, const QRect& virtualGeometry)
{
    screenOverride() = Override{geometry, availableGeometry, virtualGeometry.isEmpty() ? geometry : virtualGeometry};
}

void clearOverride()
{
    screenOverride().reset();
}

} // namespace PrimaryScreen
