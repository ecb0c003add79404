#include "ClockFace.h"

#include "ToolDialFace.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>
#include <QTime>

namespace {

int whole(qreal value) { return int(value); }

// A bar with round ends, turned clockwise by `angle` about the centre: it reaches `length` from
// the centre and its tail a quarter of it behind.
void paintHand(QPainter& painter, qreal angle, qreal length, int halfWidth, const QBrush& brush)
{
    painter.save();
    painter.rotate(angle);
    painter.setBrush(brush);
    const int a = halfWidth;
    painter.drawEllipse(QRect(-a, whole(-length), 2 * a, 2 * a));
    painter.drawRect(QRect(-a, whole(-(length - a)), 2 * a, whole(1.25 * length)));
    painter.drawEllipse(QRect(-a, whole(0.25 * length), 2 * a, 2 * a));
    painter.restore();
}

void paintDial(QPainter& painter, const ClockFaceGeometry& face, const QTime& time)
{
    const qreal r = face.radius;
    const qreal b = face.ringWidth;
    const qreal m = face.numeralInset;
    const qreal g = face.margin;
    const QFontMetrics metrics(painter.font());
    const int h = metrics.height();
    painter.setPen(Qt::black);
    auto number = [&](const char* text, auto place) {
        const QString label = QCoreApplication::translate("KtClock", text);
        const int wd = metrics.horizontalAdvance(label);
        painter.drawText(place(wd), label);
    };
    number("3", [&](int wd) { return QRect(whole(r - b - m - wd - g - 5), -(h / 2), wd, h); });
    number("6", [&](int wd) { return QRect(-(wd / 2), whole(r - b - m - h - g), wd, h); });
    number("9", [&](int wd) { return QRect(whole(-(r - b - m - g - 5)), -(h / 2), wd, h); });
    number("12", [&](int wd) { return QRect(-(wd / 2), whole(-(r - b - m - g)), wd + 2, h); });

    const int outer = whole(-(r - b - g));
    painter.setPen(QPen(QBrush(Qt::black), face.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 1; i <= 60; ++i) {
        painter.rotate(6);
        if (i % 5 != 0)
            painter.drawLine(0, outer, 0, whole(-(r - b - face.minuteTickLength - g)));
    }
    painter.setPen(QPen(QBrush(Qt::black), 3 * face.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 0; i < 12; ++i) {
        painter.rotate(30);
        painter.drawLine(0, outer, 0, whole(-(r - b - m - g)));
    }

    const int widest = qMax(h, metrics.horizontalAdvance(QCoreApplication::translate("KtClock", "12")));
    const qreal reach = (r - b - m) - widest;
    const ClockHands hands = ClockHands::at(time);
    painter.setPen(Qt::NoPen);
    paintHand(painter, hands.hour, reach * 0.5, whole(3 * face.handWidth), Qt::black);
    paintHand(painter, hands.minute, reach * 0.75, whole(2 * face.handWidth), Qt::blue);
    paintHand(painter, hands.second, reach, whole(face.handWidth), Qt::red);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QRect(whole(-4 * face.handWidth), whole(-4 * face.handWidth), whole(8 * face.handWidth),
                              whole(8 * face.handWidth)));
}

void renderSvg(QPainter& painter, const QString& resource, const QRectF& target)
{
    QSvgRenderer renderer(resource);
    renderer.render(&painter, target);
}

} // namespace

ClockFaceGeometry ClockFaceGeometry::forRadius(qreal radius)
{
    const qreal k = radius / 150;
    ClockFaceGeometry face;
    face.radius = radius;
    face.fontSize = 12 * k;
    face.penWidth = k;
    face.minuteTickLength = 8 * k;
    face.numeralInset = 15 * k;
    face.handWidth = 2 * k;
    face.margin = 5 * k;
    face.ringWidth = 15 * k;
    face.iconSize = 24 * k;
    return face;
}

QPainterPath ClockFaceGeometry::ringPath() const
{
    QPainterPath outer;
    outer.addEllipse(QPointF(0, 0), radius, radius);
    QPainterPath inner;
    inner.addEllipse(QPointF(0, 0), radius - ringWidth, radius - ringWidth);
    return outer.subtracted(inner);
}

namespace ClockFace {

QString numeralFamily()
{
    return QStringLiteral("Arial");
}

QFont numeralFont(const QFont& font)
{
    QFont numerals(font);
    numerals.setFamily(numeralFamily());
    return numerals;
}

void paint(QPainter& painter, const ClockFaceGeometry& face, bool digital, const QTime& time,
           const ClockFaceIcons& icons, const QFont& font)
{
    painter.save();
    painter.setFont(numeralFont(font));
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    const int radius = whole(face.radius);
    ToolDialFace::paintDisc(painter, face.ringWidth, radius);
    // The light beige circle inside the bezel, still filled white.
    painter.setPen(QPen(QColor(233, 233, 216), face.margin));
    const qreal inner = radius - face.ringWidth;
    painter.drawEllipse(QPointF(0, 0), inner, inner);
    ToolDialFace::paintBezel(painter, radius, 0, 360, whole(face.ringWidth), QColor(43, 43, 43));
    if (!digital) {
        painter.save();
        paintDial(painter, face, time);
        painter.restore();
    }
    renderSvg(painter, digital ? icons.digitalActive : icons.digital, face.digitalIcon());
    renderSvg(painter, digital ? icons.analog : icons.analogActive, face.analogIcon());
    painter.restore();
}

} // namespace ClockFace
