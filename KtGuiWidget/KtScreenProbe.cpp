/*
 * Answers questions about screens and DPI from Qt's live state, unless an override held in one of
 * three function-local statics is set. Each query looks at its override first, then at Qt, and
 * gives an empty or zero value when Qt has nothing to ask. Results are not kept, so a moved cursor
 * shows in the next call.
 */
#include "KtScreenProbe.h"

#include "KtScaleRule.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QScreen>

#include <optional>

namespace {

// An optional, so that an empty rectangle can itself be the override and stand for a machine
// without a screen.
std::optional<QRect>& screenOverride()
{
    static std::optional<QRect> s_screen;
    return s_screen;
}

int& dpiOverride()
{
    static int s_dpi = 0;
    return s_dpi;
}

// A default QSize is empty and so means no override; a size with one side at 0 counts as empty
// too.
QSize& physicalDpiOverride()
{
    static QSize s_dpi;
    return s_dpi;
}

} // namespace

QRect KtScreenProbe::screenUnderCursor()
{
    if (screenOverride())
        return *screenOverride();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect KtScreenProbe::primaryAvailableGeometry()
{
    if (screenOverride())
        return *screenOverride();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect KtScreenProbe::desktopGeometry()
{
    if (screenOverride())
        return *screenOverride();
    // QApplication::desktop() needs a widget application; the cast also fails when there is no
    // application object or a plainer one.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QRect();
    return QApplication::desktop()->geometry();
}

QSize KtScreenProbe::physicalDpi()
{
    if (!physicalDpiOverride().isEmpty())
        return physicalDpiOverride();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QSize();
    return QSize(QApplication::desktop()->physicalDpiX(), QApplication::desktop()->physicalDpiY());
}

void KtScreenProbe::setPhysicalDpiOverride(const QSize& dpi)
{
    physicalDpiOverride() = dpi;
}

int KtScreenProbe::logicalDpiX()
{
    if (dpiOverride() > 0)
        return dpiOverride();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    return QApplication::desktop()->logicalDpiX();
}

float KtScreenProbe::dpiScale()
{
    // At 120 logical DPI this gives 0.8.
    return KtScaleRule::dpiScale(logicalDpiX());
}

void KtScreenProbe::setScreenOverride(const QRect& screen)
{
    screenOverride() = screen;
}

void KtScreenProbe::clearScreenOverride()
{
    screenOverride().reset();
}

void KtScreenProbe::setDpiOverride(int logicalDpiX)
{
    dpiOverride() = logicalDpiX;
}
