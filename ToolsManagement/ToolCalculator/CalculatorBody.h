#pragma once
// The body both calculator windows (the calculator program's and the board's) paint under their
// keys: a light-grey rounded panel with a black title band along its top. The sizes come in
// screen pixels, scaled by the window's own rule. Link-free.

class QPainter;
class QSize;

namespace CalculatorBody {

// radius: the corners' radius (15 design pixels by the single factor); band: the black band's
// height (30 design pixels by the height factor).
void paint(QPainter& painter, const QSize& size, int radius, int band);

} // namespace CalculatorBody
