#pragma once
// Maximised and full-screen windows of the board program. A window manager maximises a window into
// the work area and makes it full screen on request; without one (a bare X server, a kiosk) both
// requests change nothing and the window keeps the size it happened to get. These calls make the
// request and, where no window manager runs, give the window the area itself: the work area of its
// screen for maximised (the whole screen, since nothing reserves a part of it), the whole screen for
// full screen.

class QWidget;

namespace ScreenFill {

void showMaximized(QWidget& window);
void showFullScreen(QWidget& window);

} // namespace ScreenFill
