#include "KtSvgToolButton.h"

#include "ToolScale.h"

KtSvgToolButton::KtSvgToolButton(QWidget* parent)
    : Vorin::Common::SvgToolButton(toolScreenRule(), WritingBrushKind::Plain, parent)
{
}

KtSvgToolButton* createSvgToolButton(const QString& svgPath, int w, int h)
{
    auto* button = Vorin::Common::newSvgToolButton<KtSvgToolButton>(svgPath, w, h);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

KtSvgToolButton* createSvgToolButton(const QString& svgPath, const QString& selectedSvgPath, int w, int h)
{
    KtSvgToolButton* button = createSvgToolButton(svgPath, w, h);
    button->setSelectedSvgPath(selectedSvgPath);
    return button;
}

KtSvgToolButton* createSvgToolButton(const QString& svgPath, const QString& name, const QString& whatsThis, int w,
                                     int h)
{
    KtSvgToolButton* button = createSvgToolButton(svgPath, w, h);
    button->setWhatsThis(whatsThis);
    button->setStatusTip(QStringLiteral("%1;%2").arg(svgPath, name));
    return button;
}
