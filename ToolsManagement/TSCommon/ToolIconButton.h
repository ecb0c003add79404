#pragma once
// The icon-only buttons of the screen tools (magnifier, curtain, caption): a QToolButton that shows
// nothing but an SVG picture rendered to the icon size by the program's SVG renderer
// (KtSvgTransformPng), styled by the caller's sheet. GUI thread only.

#include <QSize>
#include <QString>

class QToolButton;
class QWidget;

namespace ToolIconButton {

// A new button (owned by `parent`; the caller's to place in a layout when null) showing only the
// picture at `iconSize`, with `styleSheet`.
QToolButton* create(const QSize& iconSize, const QString& svgPath, const QString& styleSheet,
                    QWidget* parent = nullptr);
// Gives the button another picture, rendered at `iconSize`, which becomes its icon size.
void setPicture(QToolButton* button, const QString& svgPath, const QSize& iconSize);

} // namespace ToolIconButton
