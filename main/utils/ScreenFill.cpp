#include "utils/ScreenFill.h"

#include "platform/WindowMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenFill {
namespace {

// The screen the window stands on (it is moved there before it is shown), else the primary one.
QScreen* screenOf(const QWidget& window)
{
    if (QScreen* under = QGuiApplication::screenAt(window.geometry().center()))
        return under;
    return QGuiApplication::primaryScreen();
}

void fillWithoutWindowManager(QWidget& window, bool fullScreen)
{
    if (Platform::windowMetrics().windowManagerRunning())
        return;
    if (QScreen* screen = screenOf(window))
        window.setGeometry(fullScreen ? screen->geometry() : screen->availableGeometry());
}

} // namespace

void showMaximized(QWidget& window)
{
    window.showMaximized();
    fillWithoutWindowManager(window, false);
}

void showFullScreen(QWidget& window)
{
    window.showFullScreen();
    fillWithoutWindowManager(window, true);
}

} // namespace ScreenFill
