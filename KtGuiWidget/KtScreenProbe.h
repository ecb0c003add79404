#pragma once
// Where the scaling rule gets its screen and DPI from: the full geometry of the screen under the
// mouse cursor and the desktop's logical horizontal DPI. Tests replace both answers.

#include "KtGuiWidgetExport.h"

#include <QRect>
#include <QSize>

class KTGUIWIDGET_EXPORT KtScreenProbe
{
public:
    KtScreenProbe() = delete;

    // The full geometry (task bar included) of the screen holding the cursor; the primary screen
    // when the cursor is on none; an empty rectangle without any screen.
    static QRect screenUnderCursor();
    // The available area (without task bars) of the primary screen; the override when one is set.
    static QRect primaryAvailableGeometry();
    // The geometry of all screens together; the override when one is set.
    static QRect desktopGeometry();
    // The desktop's logical horizontal DPI, read anew at every call.
    static int logicalDpiX();
    // The desktop's physical horizontal and vertical DPI (from the screen size the display reports),
    // read anew at every call; 0 without a screen.
    static QSize physicalDpi();
    // 96 / logicalDpiX() in single precision: the DPI part of every scaled font.
    static float dpiScale();

    // Test hooks: answer with a fixed screen or DPI until cleared.
    static void setScreenOverride(const QRect& screen);
    static void clearScreenOverride();
    static void setDpiOverride(int logicalDpiX);  // 0 clears it
    static void setPhysicalDpiOverride(const QSize& dpi);  // an empty size clears it
};
