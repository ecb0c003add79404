#pragma once
// The screens as the tool programs measure them: the primary screen (its full geometry and its
// area without task bars), the rectangle of all screens together, and the desktop's logical
// horizontal DPI. Read anew at each call, nothing cached; tests put fixed answers in place.

#include <QRect>

namespace ToolScreen {

// Empty rectangles, and DPI 0, without a GUI application or without any screen.
QRect primaryGeometry();
QRect primaryAvailableGeometry();
QRect desktopGeometry();
int logicalDpiX();
// The full geometry of the screen holding the global point `at`; the primary one when none does
// (and while overridden).
QRect screenAt(const QPoint& at);

// Answers with fixed values for its lifetime (tests); a later override stands over an earlier one.
class Override
{
public:
    // `available` empty: the same as `primary`; `desktop` empty: `primary` at the origin's size.
    explicit Override(const QRect& primary, int logicalDpiX = 96, const QRect& available = QRect(),
                      const QRect& desktop = QRect());
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    const Override* m_previous;
    QRect m_primary;
    QRect m_available;
    QRect m_desktop;
    int m_dpi;
    friend QRect primaryGeometry();
    friend QRect primaryAvailableGeometry();
    friend QRect desktopGeometry();
    friend int logicalDpiX();
};

} // namespace ToolScreen
