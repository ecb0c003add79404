#include "canvas/WaveLineFigureElement.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QPen>

namespace {

// Half a wave's length as a multiple of its height.
constexpr double kHalfWavePerHeight = 2.5;

// Half waves along line, each a quadratic curve whose control point lies twice the height off the
// line, alternately on either side: the curve reaches the height at its middle.
QPainterPath waveAlong(const QLineF& line, double height)
{
    QPainterPath path(line.p1());
    const double length = line.length();
    if (length <= 0) {
        path.lineTo(line.p2());
        return path;
    }
    const int halves = qMax(1, qRound(length / (kHalfWavePerHeight * height)));
    const QPointF step = (line.p2() - line.p1()) / halves;
    const QPointF normal = QPointF(-step.y(), step.x()) / QLineF(QPointF(), step).length() * (2 * height);
    for (int i = 0; i < halves; ++i) {
        const QPointF from = line.p1() + step * i;
        const QPointF control = from + step / 2 + (i % 2 == 0 ? -normal : normal);
        path.quadTo(control, from + step);
    }
    return path;
}

} // namespace

struct WaveLineFigureElement::Private
{
    QLineF line;
};

WaveLineFigureElement::WaveLineFigureElement(QGraphicsItem* parent)
    : FigureElement(parent)
    , d(std::make_unique<Private>())
{
    setFigureType(Q_CANVAS_ENUM::FigureType_WaveLine);
    setOutline([this] { return waveAlong(d->line, 4 + pen().widthF()); }, false);
}

WaveLineFigureElement::~WaveLineFigureElement() = default;

IElement* WaveLineFigureElement::clone() const
{
    auto* copy = new WaveLineFigureElement;
    *copy->d = *d;
    copyFigureTo(copy);
    return copy;
}

void WaveLineFigureElement::setLine(const QPointF& p1, const QPointF& p2)
{
    d->line = QLineF(p1, p2);
    outlineChanged();
}

QLineF WaveLineFigureElement::line() const
{
    return d->line;
}
