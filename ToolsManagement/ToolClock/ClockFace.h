#pragma once
// The clock's face, painted about the painter's origin: the white disc in its bezel, in analogue
// mode the numerals, marks and hands, and the two mode icons. The clock program's window and the
// board's clock overlay both paint it; each gives its own icon pictures and numeral font size.
// Link-free and widget-free.

#include "ClockHands.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>

class QFont;
class QPainter;
class QTime;

// The face's measures, all in proportion to the radius (the design values are those of radius 150).
struct ClockFaceGeometry
{
    qreal radius = 150;
    qreal fontSize = 12;
    qreal penWidth = 1;
    qreal minuteTickLength = 8;
    qreal numeralInset = 15;
    qreal handWidth = 2;
    qreal margin = 5;
    qreal ringWidth = 15;
    qreal iconSize = 24;

    static ClockFaceGeometry forRadius(qreal radius);

    // The mode icons' squares, relative to the centre.
    QRectF digitalIcon() const { return QRectF(iconSize, -0.6 * radius, iconSize, iconSize); }
    QRectF analogIcon() const { return QRectF(-2 * iconSize, -0.6 * radius, iconSize, iconSize); }
    // The outer ring, centred on the origin: where a drag resizes the face.
    QPainterPath ringPath() const;
};

// The mode icons' pictures; the active mode's name ends in 2.
struct ClockFaceIcons
{
    QString digital;
    QString digitalActive;
    QString analog;
    QString analogActive;
};

namespace ClockFace {

// The numerals' family.
QString numeralFamily();
// The font the numerals are drawn in: `font` (its size and style the caller's) in numeralFamily().
QFont numeralFont(const QFont& font);

// Face and ring, the dial at `time` unless digital, and the mode icons.
void paint(QPainter& painter, const ClockFaceGeometry& face, bool digital, const QTime& time,
           const ClockFaceIcons& icons, const QFont& font);

} // namespace ClockFace
