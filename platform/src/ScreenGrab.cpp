#include "platform/ScreenGrab.h"

#include "platform/ProcessWide.h"
#include "platform/X11ScreenGrab.h"

#include <QGuiApplication>
#include <QScreen>

namespace Platform {
namespace {
using Grabber = ProcessWide<IScreenGrab, X11ScreenGrab>;
} // namespace

IScreenGrab& screenGrab()
{
    return Grabber::get();
}

void setScreenGrab(IScreenGrab* grabber)
{
    Grabber::replace(grabber);
}

QPixmap X11ScreenGrab::grab(const QRect& rect)
{
    if (rect.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QPixmap();
    QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QPixmap();
    // Window 0 is the root window of the whole X screen, so the coordinates stay global whichever
    // screen reads them.
    return screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height());
}

} // namespace Platform
