#pragma once
// The tables tool's captioned SVG button: an SVG tool button over a caption, with two corner badges
// (add and delete) hidden until setBadgeType shows one. The caption's text, colour, font and
// visibility are the shared button caption's, the icon button's setters and the badges the shared
// captioned button's; sizes follow the single factor. Nothing in the tables tool makes one yet, and
// the badge pictures are not among its resources.

#include "ButtonCaption.h"
#include "SvgTextButtonParts.h"

#include <QWidget>

class KtSvgToolButton;
class QLabel;

class KtSvgTextButtonWidget : public QWidget,
                              public Vorin::Common::ButtonCaption,
                              public Vorin::Common::SvgTextButtonParts
{
    Q_OBJECT

public:
    explicit KtSvgTextButtonWidget(QWidget* parent = nullptr);

    KtSvgToolButton* getToolButton() const;
    QLabel* getTextLabel() const;
    KtSvgToolButton* getAddButton() const;
    KtSvgToolButton* getDeleteButton() const;

    // Fixed caption size in design pixels by the single factor; the caption then expands.
    void setTextFixedSize(const int& w, const int& h);

private:
    KtSvgTextButtonWidget(KtSvgToolButton* button, QLabel* caption, QWidget* parent);
};
