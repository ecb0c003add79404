#pragma once
// The look that every frameless dialog of the library shares: a rounded panel with a light
// grey-blue gradient and outline, and a black band across the top that follows the rounded
// corners. The three dialog kinds differ only in the measures. Internal to the library.

#include <QtGlobal>

class QWidget;

namespace KtDialogLook {

struct Metrics
{
    qreal penWidth = 2;
    qreal cornerRadius = 8;
    qreal bandGradientEnd = 25;  // where the band's (all black) gradient ends
    int bandHeight = 26;
};

// The mix-in of Qt's standard dialogs: not scaled.
Metrics mixIn();
// The message box: the band scales with the height factor of its measured screen.
Metrics msgBox();
// The dialog base: the band scales with the height factor, outline and corners with the single factor.
Metrics widgetBase();

// Paints the whole of `host`; outside the rounded panel the translucent window stays clear.
void paint(QWidget* host, const Metrics& metrics);

} // namespace KtDialogLook
