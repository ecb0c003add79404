#pragma once
// A QPainterPath as SVG path data ("M 0 0 L 10 0 C ..."), as a path element's record keeps it.

#include <QPainterPath>
#include <QString>

namespace SvgPathData {

// Absolute M, L and C commands, numbers as RecordValues::number writes them.
QString write(const QPainterPath& path);
// M, L, H, V, C, S, Q, T, A and Z, absolute and relative; an arc is taken as a line to its end
// point. Reading stops at the first token it cannot use, keeping what came before.
QPainterPath read(const QString& data);

} // namespace SvgPathData
