#pragma once
// The output of the benchmark programs: "name: value" lines on the standard output, and the
// percentiles of a series of timings.

#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

inline QTextStream& benchOut()
{
    static QTextStream stream(stdout);
    return stream;
}

inline void benchPrint(const QString& name, double value)
{
    benchOut() << name << ": " << QString::number(value, 'f', 3) << Qt::endl;
}

// The value below which the share p (0 to 1) of the values lie; the series must not be empty.
inline double benchPercentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(std::max(1.0, std::ceil(p * values.size()))) - 1);
    return values[at];
}
