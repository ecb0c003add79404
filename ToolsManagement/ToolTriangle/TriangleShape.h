#pragma once
// The set square's shape as the triangle ruler program and the board program's own set-square
// window share it: the corners of the right triangle and of its opening in the four orientations,
// the bands along the outside of its legs, the black tips, the millimetre scale along the
// horizontal leg, the translucent paint, where the handles sit and what the flips do. Everything
// is in the triangle's own, unturned frame; each program gives its screen rule and turns the
// result itself. Nothing here knows a window, a tool link or a board.

#include "ScreenRule.h"

#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <QVector>

class QPainter;

// One millimetre mark of the scale, in the local frame, and its centimetre label where it has one.
struct TriangleTick
{
    int x = 0;
    int length = 0;
    int centimetre = -1;
    QRect label;  // empty when the label would cross the hypotenuse
};

namespace TriangleShape {

// The triangle's bounding rectangle in its own frame and the corner that holds the right angle:
// 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right (bit 0: mirrored, bit 1: the horizontal
// leg at the top).
struct Triangle
{
    int left = 0;
    int top = 0;
    int width = 0;   // the horizontal leg
    int height = 0;  // the vertical leg
    int orientation = 2;

    int dirX() const { return orientation == 0 || orientation == 2 ? 1 : -1; }
    int dirY() const { return orientation == 0 || orientation == 1 ? 1 : -1; }
};

struct Shape
{
    QPointF p0;  // the far end of the vertical leg
    QPointF p1;  // the right angle
    QPointF p2;  // the far end of the horizontal (graduated) leg
    QPointF q0, q1, q2;  // the opening, corner for corner
    double hypotenuse = 0;
    QPointF hypotenuseFoot;
    QPolygonF tipP2, tipP0;  // the black tips at the ends of the legs
    QRect horizontalBand;    // 20 design pixels outside the horizontal leg
    QRect verticalBand;      // the same outside the vertical leg

    QPolygonF corners() const { return QPolygonF({p0, p1, p2}); }
    QPolygonF opening() const { return QPolygonF({q0, q1, q2}); }
};

Shape build(const Vorin::Common::ScreenRule& rule, const Triangle& triangle);

// The zero mark of the scale: `offset` along the horizontal leg from the right angle.
QPointF pivot(const Triangle& triangle, const Shape& shape, int offset);

// The scale's marks, those that would reach the hypotenuse left out; labels in `font`.
QVector<TriangleTick> ticks(const Vorin::Common::ScreenRule& rule, const Triangle& triangle, const Shape& shape,
                            const QFont& font, int margin, int halfMargin, int pixelsPerMm);

struct Colours
{
    QColor light, shade, outline, band;
};

// The band that takes the pointer, the three translucent bands, the outlines, the scale and the
// tips. The painter is already turned into the triangle's frame.
void paint(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Triangle& triangle, const Shape& shape,
           const Colours& colours, const QFont& font, int margin, int halfMargin, int pixelsPerMm);

// The top-left corners in the window of the column of handles (close, flips, move, in the band
// along the vertical leg) and of the rotate handle (the opening's corner near the end of the
// graduated leg), given their sizes, through `transform`.
struct HandlePlaces
{
    QVector<QPoint> column;
    QPoint rotate;
};
HandlePlaces handlePlaces(const Vorin::Common::ScreenRule& rule, const Triangle& triangle, const Shape& shape,
                          const QTransform& transform, const QVector<QSize>& column, const QSize& rotate);

// The orientations after a horizontal and a vertical flip.
int mirroredHorizontally(int orientation);
int mirroredVertically(int orientation);

// `transform` with a turn of `step` degrees (counter-clockwise on the screen) about `pivot`, a
// point of the triangle's frame.
QTransform turned(const QTransform& transform, const QPointF& pivot, double step);

// The directions of the two legs on the screen, in degrees, for the resize cursors.
double horizontalLegAngle(const Triangle& triangle, const QTransform& transform);
double verticalLegAngle(const Triangle& triangle, const QTransform& transform);

// The window points the set square paints: the body without its opening and the bands (the
// horizontal one unless left out).
QRegion body(const Shape& shape, const QTransform& transform, bool withVerticalBand, bool withHorizontalBand = true);

} // namespace TriangleShape
