/*
 * Makes icon-only buttons and changes their pictures. Creation goes through setPicture as well, so
 * a button's icon size and its rendered picture are set together.
 */
#include "ToolIconButton.h"

#include "KtSvgTransformPng.h"

#include <QIcon>
#include <QToolButton>

namespace ToolIconButton {

QToolButton* create(const QSize& iconSize, const QString& svgPath, const QString& styleSheet, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(styleSheet);
    setPicture(button, svgPath, iconSize);
    return button;
}

void setPicture(QToolButton* button, const QString& svgPath, const QSize& iconSize)
{
    button->setIconSize(iconSize);
    // Rendered at exactly the icon size, so that the button need not scale a pixmap.
    button->setIcon(QIcon(KtSvgTransformPng::instance()->toPixmap(svgPath, iconSize)));
}

} // namespace ToolIconButton
