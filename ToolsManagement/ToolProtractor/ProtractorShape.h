#pragma once
// The protractor's shape as the protractor program and the board program's own protractor window
// share it: the half disc with its two degree scales, the measuring arm with its angle, where the
// six handles sit as it turns, and what a drag of the resize, rotate and arm handles does. Each
// program gives its screen rule and colours; nothing here knows a window, a tool link or a board.

#include "ScreenRule.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QTransform>

class QPainter;

namespace ProtractorShape {

// The protractor's bounding square in the window, its turn (counter-clockwise degrees) and the
// arm's angle from the 0-degree end; fontScale is the side over the initial side.
struct Disc
{
    QPoint pos;
    int side = 0;
    double rotation = 0;
    double armAngle = 0;
    double fontScale = 1.0;

    QPoint centre() const { return QPoint((2 * pos.x() + side - 1) / 2, (2 * pos.y() + side - 1) / 2); }
    // The point at `degrees` from the 0-degree end and `distance` from the centre, before the turn.
    QPointF pointAt(double degrees, double distance) const;
    // The painter's turn about the centre.
    QTransform turn() const;
};

// The window points of the turned half disc.
QRegion body(const Disc& disc);

struct Colours
{
    QColor light, shade, outline;
};

// The half disc, its scales and the arm; the painter is already turned. `font` is the scale's.
void paint(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Disc& disc, const Colours& colours,
           const QFont& font);
void drawGraduation(QPainter* painter, const Disc& disc);
void drawMeasuringArm(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Disc& disc);

// The top-left corners of the handles in the window given their sizes, and the turns of their
// pictures: every handle turns with the protractor, the arm's also by its angle.
struct Handle
{
    QPoint topLeft;
    double pictureAngle = 0;
};
enum HandleRole { Close, Reset, Sector, Rotate, Resize, Arm, HandleCount };
Handle handlePlace(const Vorin::Common::ScreenRule& rule, const Disc& disc, HandleRole role, const QSize& size);

// The resize handle moved from `from` to `to` (both unturned, see Disc::turn): the disc grows on
// all sides about its centre, at least `minimum` wide; `referenceRadius` is half the initial side.
Disc resized(const Disc& disc, const QPoint& from, const QPoint& to, int minimum, double referenceRadius);
// The turn after the rotate handle, pressed at `pressPoint` with the turn at `rotationAtPress`,
// reached `at`: within -180 to 180.
double turnedRotation(const Disc& disc, double rotationAtPress, const QPoint& pressPoint, const QPoint& at);
// The arm's angle after its handle moved from `from` to `at`: it stops at either end.
double turnedArm(const Disc& disc, const QPoint& from, const QPoint& at);

} // namespace ProtractorShape
