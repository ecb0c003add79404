#pragma once
// The compasses' shape as the compasses program and the board program's own compasses window
// share it: the needle leg, the pencil leg and the head drawn from their pictures, the radius line
// and its text, the five hit bands (turn, draw, open, units, close) and what a drag in them does;
// and what every pair of compasses of the suite (the page's too) does with a press on the pencil's
// end and which cursor shows the way they open.
// Each program gives its screen rule, its pictures and its texts; nothing here knows a window, a
// tool link or a board. Angles are degrees turned clockwise on the screen, as the painter turns.

#include "ScreenRule.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QTransform>

class QPainter;

namespace CompassShape {

// The needle point in the window, the distance to the pencil tip, each leg's angle from the
// upright and the turn about the needle.
struct Compasses
{
    QPointF pivot;
    int radius = 0;
    double halfAngle = 0;
    double rotation = 0;
};

double legLength(const Vorin::Common::ScreenRule& rule);
// Each leg's angle from the upright for a radius.
double halfAngleFor(const Vorin::Common::ScreenRule& rule, int radius);
// The widest radius: both legs flat.
int widestRadius(const Vorin::Common::ScreenRule& rule);

QTransform bodyFrame(const Compasses& c);
QPointF penTip(const Compasses& c);
QPointF rotatePoint(const QPointF& point, const QPointF& centre, double degrees);

// The five bands, in window coordinates.
QPolygonF rotateZone(const Vorin::Common::ScreenRule& rule, const Compasses& c);
QPolygonF drawZone(const Vorin::Common::ScreenRule& rule, const Compasses& c);
QPolygonF spreadZone(const Vorin::Common::ScreenRule& rule, const Compasses& c);
QPolygonF unitZone(const Vorin::Common::ScreenRule& rule, const Compasses& c);
QPolygonF closeZone(const Vorin::Common::ScreenRule& rule, const Compasses& c);
// The window points the compasses paint, the radius text `text` with them.
QRegion body(const Vorin::Common::ScreenRule& rule, const Compasses& c, const QString& text);

// The radius in centimetres on this screen.
double centimetres(double pixels);
// "12.3" and the unit, in centimetres or at 0.394 inches to the centimetre.
QString radiusText(int radius, bool inCentimetres, const QString& centimetreUnit, const QString& inchUnit);
QFont labelFont();

// The compasses after the opening band moved from `from` to `to`: the radius between 0 and the
// widest, the legs' angle with it.
Compasses spread(const Vorin::Common::ScreenRule& rule, const Compasses& c, const QPointF& from, const QPointF& to);
// The compasses moved by the pointer's step, in whole pixels.
Compasses moved(const Compasses& c, const QPointF& from, const QPointF& to);
// The turn after a drag about the needle that began at `pressPoint` with the turn `atPress`.
double turnedRotation(const Compasses& c, double atPress, const QPointF& pressPoint, const QPointF& at);
// The sweep's step from `from` to `to` about the needle, counter-clockwise on the screen positive;
// a half turn, whose direction is unknown, counts as none.
double sweepStep(const Compasses& c, const QPointF& from, const QPointF& to);

// A press on the pencil's end: the first few pixels of the drag tell a pull away from or towards
// the needle, which opens or closes the compasses, from a turn round it, which draws. Closed
// compasses draw nothing, so any drag of theirs opens them. Coordinates of the caller's frame.
class PencilPress
{
public:
    enum class Pull { Undecided, Opens, Draws };

    // needle: the needle's point; press: where the pencil's end was pressed; decideAfter: how far
    // the pointer moves before the drag is told (a hand's tremble stays below it).
    PencilPress(const QPointF& needle, const QPointF& press, bool closed, double decideAfter);
    // The pull once the pointer is at `pointer`; once told, it stays.
    Pull pointerAt(const QPointF& pointer);
    Pull pull() const { return m_pull; }

private:
    QPointF m_needle;
    QPointF m_press;
    bool m_closed;
    double m_decideAfter;
    Pull m_pull = Pull::Undecided;
};

// The needle-to-pencil direction in the window, a unit vector: the way the compasses open.
QPointF openingDirection(const Compasses& c);
// The resize cursor that points along `direction` on the screen.
Qt::CursorShape openingCursor(const QPointF& direction);

struct Pictures
{
    QString needleLeg, penLeg, head;
};
void paint(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Compasses& c, const Pictures& pictures,
           const QColor& pencil, const QString& text);

} // namespace CompassShape
