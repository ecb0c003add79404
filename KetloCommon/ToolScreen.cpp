/*
 * Answers the screen and DPI questions from Qt at the time of each call, or from the fixed values
 * of the override that stands on top. The queries look at current() first and ask Qt only behind
 * desktop(), so without a QApplication they give empty rectangles or 0. Overrides form a stack
 * linked through m_previous: the constructor pushes and the destructor pops, so they must be
 * destroyed in the reverse order of their making.
 */
#include "ToolScreen.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QScreen>

namespace ToolScreen {
namespace {

const Override*& current()
{
    static const Override* s_override = nullptr;
    return s_override;
}

// Null as well under a plain QCoreApplication or QGuiApplication, where the cast fails; the
// callers take that as "no screens to ask".
QDesktopWidget* desktop()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::desktop() : nullptr;
}

} // namespace

QRect primaryGeometry()
{
    if (const Override* fixed = current())
        return fixed->m_primary;
    // QDesktopWidget::screenGeometry(-1), without its deprecated call.
    QScreen* screen = desktop() ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->geometry() : QRect();
}

QRect primaryAvailableGeometry()
{
    if (const Override* fixed = current())
        return fixed->m_available;
    QScreen* screen = desktop() ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->availableGeometry() : QRect();
}

QRect desktopGeometry()
{
    if (const Override* fixed = current())
        return fixed->m_desktop;
    QDesktopWidget* widget = desktop();
    return widget ? widget->geometry() : QRect();
}

int logicalDpiX()
{
    if (const Override* fixed = current())
        return fixed->m_dpi;
    QDesktopWidget* widget = desktop();
    return widget ? widget->logicalDpiX() : 0;
}

int physicalDpiX()
{
    if (const Override* fixed = current())
        return fixed->m_physicalX;
    QDesktopWidget* widget = desktop();
    return widget ? widget->physicalDpiX() : 0;
}

int physicalDpiY()
{
    if (const Override* fixed = current())
        return fixed->m_physicalY;
    QDesktopWidget* widget = desktop();
    return widget ? widget->physicalDpiY() : 0;
}

int pixelsPerMillimetre()
{
    constexpr int kDesignPixelsPerMillimetre = 4;  // 96 DPI
    // 96 and 96 give 96 / 25.4 = 3.78, rounded to 4; a mean of 12 gives 0.47, rounded to 0, and
    // takes the fallback.
    const int meanDpi = (physicalDpiX() + physicalDpiY()) / 2;
    const int pixels = qRound(meanDpi / 25.4);
    return pixels > 0 ? pixels : kDesignPixelsPerMillimetre;
}

QRect screenAt(const QPoint& at)
{
    if (current())
        return primaryGeometry();
    QScreen* screen = desktop() ? QGuiApplication::screenAt(at) : nullptr;
    return screen ? screen->geometry() : primaryGeometry();
}

QRect screenGeometry(int screen)
{
    if (current() || screen == -1)
        return primaryGeometry();
    const QList<QScreen*> screens = desktop() ? QGuiApplication::screens() : QList<QScreen*>();
    return screen >= 0 && screen < screens.size() ? screens.at(screen)->geometry() : QRect();
}

// m_previous must read current() before the body replaces it. A primary of 1920 x 1080 at (100, 0)
// without `desktop` gives a desktop of 1920 x 1080 at (0, 0).
Override::Override(const QRect& primary, int logicalDpiX, const QRect& available, const QRect& desktop)
    : m_previous(current())
    , m_primary(primary)
    , m_available(available.isEmpty() ? primary : available)
    , m_desktop(desktop.isEmpty() ? QRect(QPoint(0, 0), primary.size()) : desktop)
    , m_dpi(logicalDpiX)
{
    current() = this;
}

void Override::setPhysicalDpi(int x, int y)
{
    m_physicalX = x;
    m_physicalY = y;
}

Override::~Override()
{
    current() = m_previous;
}

} // namespace ToolScreen
