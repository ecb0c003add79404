/*
 * Joins each point of a stroke to the one before it, so n points give n - 1 segments.
 */
#include "StrokeDescription.h"

namespace {

QString strokeNumber(double value)
{
    // The 'g' format rounds 123.4567 to 123.457, and writes 1000000 as 1e+06.
    return QStringLiteral("%1").arg(value, 0, 'g', 6);
}

QString segment(const QPointF& from, const QPointF& to)
{
    return strokeNumber(from.x()) + QLatin1Char(',') + strokeNumber(from.y()) + QLatin1Char(',') + strokeNumber(to.x())
           + QLatin1Char(',') + strokeNumber(to.y()) + QLatin1Char(';');
}

} // namespace

QString strokeDescription(const QList<QPointF>& points)
{
    if (points.isEmpty())
        return QString();
    if (points.size() == 1)
        return segment(points[0], points[0]);
    QString text;
    for (int i = 1; i < points.size(); ++i)
        text += segment(points[i - 1], points[i]);
    return text;
}
