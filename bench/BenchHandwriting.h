#pragma once
// The ink that benchmarks fill their pages with: handwritten words.

#include "canvas/InkElement.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRandomGenerator>
#include <QSize>

// A handwritten word: a short scribble of 12 segments somewhere on a page of that size. The caller
// owns it until it is added to a slide.
inline InkElement* benchHandwriting(QRandomGenerator& random, const QSize& page)
{
    constexpr int kSegments = 12;
    QPointF at(20 + random.bounded(page.width() - 80.0), 20 + random.bounded(page.height() - 80.0));
    QList<QLineF> lines;
    for (int i = 0; i < kSegments; ++i) {
        const QPointF next = at + QPointF(random.bounded(8.0) - 2, random.bounded(10.0) - 5);
        lines.append(QLineF(at, next));
        at = next;
    }
    auto* ink = new InkElement;
    ink->addStrokeSegments(lines, QColor::fromHsv(random.bounded(360), 200, 160), 3);
    return ink;
}
