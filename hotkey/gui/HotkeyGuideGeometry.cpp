/*
 * Computes in plain numbers where the board picture goes and what is drawn on it. The scales from
 * fitToScreen() feed strip(), and the rectangle from strip() feeds arrow(), so all three must be
 * given the same picture and layout.
 */
#include "hotkey/gui/HotkeyGuideGeometry.h"

#include "RectFit.h"

#include <QtMath>

namespace HotkeyGuideGeometry {

Fit fitToScreen(const QSize& picture, const QRect& screen, int availableWidth, int desktopHeight)
{
    const QRectF fitted = fitRectKeepAspect(QRectF(screen), QRectF(QPointF(0, 0), QSizeF(picture)));
    // A 800 x 600 picture on a 1920 x 1080 screen fits as 1440 x 1080 and becomes 1438 x 1078.
    // Centred in 1920 x 1080 it starts at (241, 1), with scales 1.7975 and about 1.797; they
    // differ slightly because both sides lose the same 2 pixels.
    const int width = qRound(fitted.width()) - 2;
    const int height = qRound(fitted.height()) - 2;
    Fit fit;
    fit.rect = QRect(int((availableWidth - width) / 2.0 + 0.5), int((desktopHeight - height) / 2.0 + 0.5), width, height);
    fit.scaleX = double(width) / picture.width();
    fit.scaleY = double(height) / picture.height();
    return fit;
}

// Lengths along the strip are cut to whole pixels. At scale 1, twelve side zones are 556 long on
// layout 0 and 384 on the others; ten bottom zones are 340. Layout 0 ignores bottomStrip.
QRectF strip(int version, bool bottomStrip, double scaleX, double scaleY, int sideZones, int bottomZones)
{
    const double sx = scaleX;
    const double sy = scaleY;
    // Picture pixels: the normal board's icons are 46 apart, the children's boards' 32 down the
    // sides and 33 along the bottom.
    if (version == 0)
        return QRectF(27 * sx, 85 * sy, 37 * sx, int(sideZones * 46 * sy + 4 * sy));
    if (!bottomStrip)
        return QRectF(30 * sx, 120 * sy, 30 * sx, int(sideZones * 32 * sy));
    return QRectF(319 * sx, 565 * sy, int((bottomZones * 33 + 10) * sx), 25 * sy);
}

Arrow arrow(int step, bool bottomStrip, const QRectF& strip)
{
    Arrow arrow;
    QPointF corner;
    QPointF start;
    QPolygonF head;
    // Reads corner by reference, so each case must set corner before calling it.
    const auto around = [&](std::initializer_list<QPointF> offsets) {
        for (const QPointF& offset : offsets)
            head << corner + offset;
    };
    switch (step) {
    case 1:
    case 4:
        corner = strip.topRight();
        if (bottomStrip) {
            start = corner + QPointF(0, -100);
            around({{0, 0}, {5, -10}, {0, -5}, {-5, -10}});
        } else {
            // For a corner at (64, 85) the line runs from (164, 85) to it, and the head opens to
            // the right.
            start = corner + QPointF(100, 0);
            around({{0, 0}, {10, -5}, {5, 0}, {10, 5}});
        }
        break;
    case 2:
        corner = strip.bottomRight();
        start = corner + QPointF(100, 0);
        around({{0, 0}, {10, -5}, {5, 0}, {10, 5}});
        break;
    case 3:
        corner = strip.topLeft();
        if (bottomStrip) {
            start = corner + QPointF(0, -100);
            around({{0, 0}, {-5, -10}, {0, -5}, {5, -10}});
        } else {
            start = corner + QPointF(-100, 0);
            around({{0, 0}, {-10, -5}, {-5, 0}, {-10, 5}});
        }
        break;
    default:
        return arrow;
    }
    arrow.shown = true;
    arrow.line = QLineF(start, corner);
    arrow.head = head;
    return arrow;
}

} // namespace HotkeyGuideGeometry
