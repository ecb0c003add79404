#pragma once
// The look that the library's painted panels and frameless dialogs share: a rounded body with a
// light grey-blue vertical gradient and a grey-blue outline, and a band across the top that
// follows the rounded corners (black on the dialogs, a grey sheen on the panels). Internal to the
// library.

#include <QColor>
#include <QLinearGradient>
#include <QtGlobal>

class QPainter;
class QPainterPath;
class QRectF;
class QWidget;

namespace KtPanelLook {

inline const QColor kOutline(179, 196, 204);
// The panels' title bar: a dark middle between lighter edges.
inline const QColor kTitleBarEdge(120, 120, 120);
inline const QColor kTitleBarMiddle(43, 43, 43);

// The rounded body over `rect`, corner radii in pixels.
QPainterPath roundedBody(const QRectF& rect, qreal radius);
// The body's gradient, from the top (light) to `bottom` (darker).
QLinearGradient bodyGradient(qreal bottom);
// Fills the part of `body` above `height` with a vertical gradient that runs edge, middle, edge
// down to `gradientEnd`.
void fillBand(QPainter& painter, const QPainterPath& body, qreal height, qreal gradientEnd, const QColor& edge,
              const QColor& middle);

// The measures of the frameless dialogs, whose band is black.
struct Metrics
{
    qreal penWidth = 2;
    qreal cornerRadius = 8;
    qreal bandGradientEnd = 25;
    int bandHeight = 26;
};

// The mix-in of Qt's standard dialogs: not scaled.
Metrics mixIn();
// The message box: the band scales with the height factor of its measured screen.
Metrics msgBox();
// The dialog base: the band scales with the height factor, outline and corners with the single factor.
Metrics widgetBase();

// Paints the whole of a dialog; outside the rounded body the translucent window stays clear.
void paint(QWidget* host, const Metrics& metrics);

} // namespace KtPanelLook
