#pragma once
// The look the kit's framed dialogs share: a light rounded panel with a grey-blue outline, and a
// title band over its top rows.

#include <QLinearGradient>
#include <QRectF>

class QPainter;

namespace KtDialogFrame {

// Fills the rounded body (radius 8, not scaled) with the light gradient that runs from the top to
// gradientBottom, outlines it, and fills the body's top bandHeight rows with `band`.
void paint(QPainter& painter, const QRectF& body, qreal gradientBottom, qreal bandHeight, const QLinearGradient& band);

} // namespace KtDialogFrame
