#pragma once
// Where the zone calibration's guide lies and what it draws: the board picture fitted to the
// screen, the strip of zones the picture shows, and the red arrow at the strip corner to hold.
// Pure arithmetic, so that the paint and the tests share it.

#include <QLineF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace HotkeyGuideGeometry {

struct Fit
{
    QRect rect;          // in the screen's coordinates
    double scaleX = 1;   // shown size over the picture's size
    double scaleY = 1;
};

// The picture as large as it goes on `screen` with its proportions, a pixel off every side,
// centred across the available width and the desktop's height.
Fit fitToScreen(const QSize& picture, const QRect& screen, int availableWidth, int desktopHeight);

// The strip of the picture of layout `version` (the side strip, or the bottom strip when
// `bottomStrip`), in the guide's coordinates.
QRectF strip(int version, bool bottomStrip, double scaleX, double scaleY, int sideZones, int bottomZones);

struct Arrow
{
    bool shown = false;
    QLineF line;        // 100 pixels, ending at the corner
    QPolygonF head;     // closed, starting at the corner
};

// The arrow of `step` (1 or 4 the top right corner, 2 the bottom right, 3 the top left; others
// none) at `strip`: from the right or left along the side strip, from above onto the bottom strip.
Arrow arrow(int step, bool bottomStrip, const QRectF& strip);

} // namespace HotkeyGuideGeometry
