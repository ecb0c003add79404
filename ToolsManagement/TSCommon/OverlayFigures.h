#pragma once
// The figures on the drawing overlay as the board program takes them: the current line (command 3)
// and the current arc (command 5) in global desktop coordinates. The overlay covers the primary
// screen, which need not lie at the desktop's origin (a projector beside a monitor), while the
// board maps what it receives from global coordinates.

#include <QByteArray>

class KtBackGroundWidget;

namespace OverlayFigures {

// "3;x1;y1;x2;y2;" of the overlay's current line.
QByteArray linePacket(const KtBackGroundWidget& overlay);
// "5;start;span;x;y;w;h" of the overlay's current arc.
QByteArray arcPacket(const KtBackGroundWidget& overlay);

} // namespace OverlayFigures
