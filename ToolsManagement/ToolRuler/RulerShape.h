#pragma once
// The straight ruler's shape as the tool program and the board program's own ruler window share
// it: its millimetre marks, the fill of its bar, its scale and turn mark, and where its four
// handles sit on the turned bar. Each program gives its screen rule; nothing here knows a window,
// a tool link or a board.

#include "ScreenRule.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QTransform>
#include <QVector>

class QPainter;

// One millimetre mark of the scale, in the unturned ruler's window coordinates.
struct RulerTick
{
    int x = 0;
    int length = 0;
    int centimetre = -1;  // the number it carries, or -1
};

namespace RulerShape {

// The bar of a ruler: its top-left corner and size in the window, unturned; the pivot lies
// `pivotOffset` right of the left end, on the top edge.
struct Bar
{
    QPoint position;
    QSize size;
    int pivotOffset = 0;

    QPoint pivot() const { return QPoint(position.x() + pivotOffset, position.y()); }
    // The painter's turn by minus `degrees` about the pivot.
    QTransform turn(double degrees) const;
};

QVector<RulerTick> ticks(const Vorin::Common::ScreenRule& rule, const Bar& bar, int pixelsPerMm);
// The bar's outline with corners of `radius`, then its fill: light at both long edges, shade
// between. The painter is already turned.
void paintBar(QPainter* painter, const Bar& bar, int radius, const QColor& light, const QColor& shade);
// The marks on both long edges and the centimetre numbers, none of which would reach past
// `windowWidth`.
void drawScale(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Bar& bar, int pixelsPerMm,
               int windowWidth);
// The quarter arc about the pivot shown while the ruler is being turned.
void drawPivotArc(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Bar& bar);

// The long edge nearer to `pointer` on the bar turned by `degrees`: 0 the edge through the pivot,
// 1 the opposite one.
int nearerEdge(const Bar& bar, double degrees, const QPointF& pointer);
// The bar's length after the resize handle moved from `from` to `to` (window points), at least
// `minimum`.
int resizedLength(const Bar& bar, double degrees, const QPoint& from, const QPoint& to, int minimum);
// The turn after the rotate handle, pressed at `pressPoint` with the bar at `angleAtPress`, reached
// `at`: counter-clockwise degrees about the pivot, not reduced.
double turnedAngle(const Bar& bar, double angleAtPress, const QPoint& pressPoint, const QPoint& at);

// The top-left corners of the four handles, given their sizes, on the bar turned by `degrees`.
struct HandlePlaces
{
    QPoint close, move, rotate, resize;
};
HandlePlaces handlePlaces(const Vorin::Common::ScreenRule& rule, const Bar& bar, double degrees, const QSize& close,
                          const QSize& move, const QSize& rotate, const QSize& resize);

} // namespace RulerShape
