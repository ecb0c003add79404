#pragma once
// The screens as the tool programs and the device server measure them: the primary screen (its
// full geometry and its area without task bars), any screen by its number, the rectangle of all
// screens together, and the desktop's logical horizontal DPI. Read anew at each call, nothing
// cached; tests put fixed answers in place.

#include "KetloCommonExport.h"

#include <QRect>

namespace ToolScreen {

// Empty rectangles, and DPI 0, without a GUI application or without any screen.
KETLOCOMMON_EXPORT QRect primaryGeometry();
KETLOCOMMON_EXPORT QRect primaryAvailableGeometry();
KETLOCOMMON_EXPORT QRect desktopGeometry();
KETLOCOMMON_EXPORT int logicalDpiX();
// The desktop's physical DPI (0 where the display reports no size), and the screen's pixels per
// millimetre taken from their mean: 4 at 96 DPI, 5 at 120, 6 at 144. A display that reports no
// physical size (a mean below 13 DPI, which would give 0) counts as 96 DPI, so that scales stay
// measurable.
KETLOCOMMON_EXPORT int physicalDpiX();
KETLOCOMMON_EXPORT int physicalDpiY();
KETLOCOMMON_EXPORT int pixelsPerMillimetre();
// The full geometry of the screen holding the global point `at`; the primary one when none does
// (and while overridden).
KETLOCOMMON_EXPORT QRect screenAt(const QPoint& at);
// The full geometry of screen number `screen` in the desktop's order, -1 meaning the primary one;
// empty for a number that no screen has. While overridden every number answers the primary screen.
KETLOCOMMON_EXPORT QRect screenGeometry(int screen);

// Answers with fixed values for its lifetime (tests); a later override stands over an earlier one.
class KETLOCOMMON_EXPORT Override
{
public:
    // `available` empty: the same as `primary`; `desktop` empty: `primary` at the origin's size.
    explicit Override(const QRect& primary, int logicalDpiX = 96, const QRect& available = QRect(),
                      const QRect& desktop = QRect());
    ~Override();
    // The physical DPI answered while this override stands (96 x 96 unless set).
    void setPhysicalDpi(int x, int y);
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    const Override* m_previous;
    QRect m_primary;
    QRect m_available;
    QRect m_desktop;
    int m_dpi;
    int m_physicalX = 96;
    int m_physicalY = 96;
    friend QRect primaryGeometry();
    friend QRect primaryAvailableGeometry();
    friend QRect desktopGeometry();
    friend int logicalDpiX();
    friend int physicalDpiX();
    friend int physicalDpiY();
};

} // namespace ToolScreen
