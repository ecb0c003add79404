#pragma once
// What several benchmarks share: their output lines ("name: value") and the handwriting that
// fills a page with ink elements.

#include "canvas/InkElement.h"
#include "canvas/PolygonInkElement.h"

#include <QColor>
#include <QLineF>
#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <QTextStream>

namespace Bench {

inline QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

inline void print(const QString& name, double value, int decimals = 3)
{
    out() << name << ": " << QString::number(value, 'f', decimals) << Qt::endl;
}

// A handwritten word: a short scribble of 12 segments somewhere on a page of that size, at z.
inline InkElement* handwriting(QRandomGenerator& random, int z, const QSize& page)
{
    constexpr int kSegments = 12;
    auto* ink = new InkElement;
    ink->setRawInkThickness(3);
    QPointF at(20 + random.bounded(page.width() - 80.0), 20 + random.bounded(page.height() - 80.0));
    const QColor colour = QColor::fromHsv(random.bounded(360), 200, 160);
    for (int i = 0; i < kSegments; ++i) {
        const QPointF next = at + QPointF(random.bounded(8.0) - 2, random.bounded(10.0) - 5);
        auto* segment = new PolygonInkElement(QLineF(at, next), 3, false, false);
        segment->setColor(colour);
        ink->addToGroup(segment);
        segment->setInkElement(ink);
        at = next;
    }
    ink->setZValue(z);
    return ink;
}

} // namespace Bench
