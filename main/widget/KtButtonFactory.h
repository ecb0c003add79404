#pragma once
// The factories the board program's panels, popups and dialogs build their buttons with, so that
// every button of a kind has the same size rule, caption font and colour, style and focus
// behaviour. Each returns a new widget without a parent: the caller places it or gives it one.
// Sizes are design values: the SVG buttons scale them (see each factory), the others do not.

#include <QString>

class KtDragTextButtonWidget;
class KtSvgTextButtonWidget;
class KtSvgToolButton;
class KtTextButtonWidget;
class KtToolButton;
class QIcon;

// The close and pin buttons of panels and popups: w x h by the single factor, no focus.
KtSvgToolButton* createSvgToolButton(const QString& svgPath, int w, int h);
KtSvgToolButton* createSvgToolButton(const QString& svgPath, const QString& selectedSvgPath, int w, int h);
// The icon path goes into the status tip together with the suffix ("<svgPath>;<suffix>"); the
// focus policy is left as it is.
KtSvgToolButton* createSvgToolButton(const QString& svgPath, const QString& statusTipSuffix,
                                     const QString& whatsThis, int w, int h);

// A w x h icon (single factor) over a w x 30 caption; the widget is w x (h + 30) by the width and
// height factors.
KtSvgTextButtonWidget* createSvgTextButton(const QString& text, const QString& svgPath, const int& w, const int& h);
KtSvgTextButtonWidget* createSvgTextButton(const QString& text, const QString& svgPath,
                                           const QString& selectedSvgPath, const int& w, const int& h);
// The same without a caption: the widget is w x h.
KtSvgTextButtonWidget* createSvgIconButton(const QString& svgPath, const QString& selectedSvgPath,
                                           const int& w, const int& h);
// The toolbars' caption switch: 64 x 94 with a 64 x 30 caption, or 64 x 64 without. The icon
// keeps its size.
void setSvgTextButtonTextVisible(bool visible, KtSvgTextButtonWidget* button);

KtToolButton* createToolButton(const QString& iconPath, const int& w, const int& h);
KtToolButton* createToolButton(const QIcon& icon, const int& w, const int& h);
KtToolButton* createBackgroundToolButton(const QString& iconPath, const QString& backgroundPath, int w, int h);
KtToolButton* createBackgroundToolButton(const QIcon& icon, const QString& backgroundPath, int w, int h);

// 64 x 64 picture buttons over a 64 x 30 caption; the icon path is also the tool a drag carries.
KtDragTextButtonWidget* createDragTextButton(const QString& text, const QString& iconPath,
                                             const QString& backgroundPath);
KtTextButtonWidget* createTextButton(const QString& text, const QString& iconPath, const QString& backgroundPath);
KtTextButtonWidget* createTextButton(const QString& text, const QString& iconPath, const int& w, const int& h);
// 64 x 82 with a 64 x 15 caption, or 64 x 64 without.
void setTextButtonTextVisible(bool visible, KtTextButtonWidget* button);
