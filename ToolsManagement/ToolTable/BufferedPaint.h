#pragma once
// Drawing of a widget through small buffers of the region being painted. The raster engine writes
// the one-pixel spans of lines and anti-aliased edges into a window's ARGB32 buffer through a
// solid fill per span, which on some processors costs over a hundred nanoseconds a pixel; the
// same drawing into an RGBA8888 buffer takes a fraction of that. Each rectangle of the region is
// drawn into a transparent buffer of its size and then laid over the widget, which gives the same
// pixels as drawing directly wherever the drawing is opaque or covers a pixel once, and wherever
// the widget's pixels start transparent (a translucent window's). For shapes, lines and fills:
// text may be blended otherwise into the buffer. GUI thread only.

#include <functional>

class QPainter;
class QRegion;
class QWidget;

namespace BufferedPaint {

// Runs `draw` once for each rectangle of `region` (in `widget`'s coordinates) with a painter set up
// as a painter on `widget` would be (pen, background, font, layout direction), clipped to the
// rectangle, and lays each result over `widget`. To be called from `widget`'s paint event.
void paint(QWidget& widget, const QRegion& region, const std::function<void(QPainter&)>& draw);

} // namespace BufferedPaint
