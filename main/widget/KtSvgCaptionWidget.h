#pragma once
// The common part of the board program's captioned SVG buttons: a button with a scaled caption
// under it, both aligned to the top of a zero-margin column. The caption's text, colour, font and
// visibility are the shared button caption's; subclasses supply the button.

#include "widget/Kt4KWidget.h"

#include "ButtonCaption.h"

class KtLabel;

class KtSvgCaptionWidget : public Kt4KWidget, public Vorin::Common::ButtonCaption
{
    Q_OBJECT

public:
    KtLabel* getTextLabel() const;

    // Scaled fixed size of the caption, which then expands in both directions.
    void setTextFixedSize(const int& w, const int& h);

protected:
    // Lays out `button` (taken over through the widget tree) above the caption.
    KtSvgCaptionWidget(QWidget* button, QWidget* parent);
};
