#pragma once
// The standard tool button of the board program's toolbars, menus and popups: an SVG tool button
// with a caption under it and two corner badges (add and delete). The icon follows the single
// factor, the widget around it the separate width and height factors. What it does with its icon
// button and badges is the shared captioned SVG button's.

#include "widget/KtSvgCaptionWidget.h"

#include "SvgTextButtonParts.h"

class KtSvgToolButton;

class KtSvgTextButtonWidget : public KtSvgCaptionWidget, public Vorin::Common::SvgTextButtonParts
{
    Q_OBJECT

public:
    explicit KtSvgTextButtonWidget(QWidget* parent = nullptr);

    KtSvgToolButton* getToolButton() const;
    KtSvgToolButton* getAddButton() const;
    KtSvgToolButton* getDeleteButton() const;

private:
    KtSvgTextButtonWidget(KtSvgToolButton* button, QWidget* parent);
};
