/*
 * Fixes the shared SVG tool button to this tool's screen rule and the plain brush kind, and offers
 * three factories that pass their arguments to the shared templates.
 */
#include "KtSvgToolButton.h"

#include "ToolScale.h"

KtSvgToolButton::KtSvgToolButton(QWidget* parent)
    : Vorin::Common::SvgToolButton(toolScreenRule(), WritingBrushKind::Plain, parent)
{
}

KtSvgToolButton* createSvgToolButton(const QString& svgPath, int w, int h)
{
    return Vorin::Common::newUnfocusedSvgToolButton<KtSvgToolButton>(svgPath, w, h);
}

KtSvgToolButton* createSvgToolButton(const QString& svgPath, const QString& selectedSvgPath, int w, int h)
{
    return Vorin::Common::newSelectableSvgToolButton<KtSvgToolButton>(svgPath, selectedSvgPath, w, h);
}

KtSvgToolButton* createSvgToolButton(const QString& svgPath, const QString& name, const QString& whatsThis, int w,
                                     int h)
{
    KtSvgToolButton* button = Vorin::Common::newDraggableSvgToolButton<KtSvgToolButton>(svgPath, name, whatsThis, w, h);
    // Set here so that the draggable button, too, leaves the keyboard focus where it is when
    // clicked.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
