#pragma once
// The base of the board program's popup forms (pen, shape and eraser palettes, capture and
// roaming popups ...): the shared sliding popup as a child widget of the window that owns it,
// placed beside the toolbar button that opened it. Its resting place is a global point mapped into
// the parent; its pin and close buttons are SVG tool buttons. Sizes follow the board's design
// screen.
//
// An owner opens a popup with setOriSize, setOriPos and showExpan, then raises and shows it.
// The parent must not be null: the origin is mapped through it.

#include "FadingPopup.h"

class KtSvgToolButton;
class KtWidget;

class KtFadesWidget : public Vorin::Common::FadingPopup
{
    Q_OBJECT

public:
    explicit KtFadesWidget(QWidget* parent);

    KtWidget* getMainWidget() const;
    KtSvgToolButton* getCloseButton() const;

protected:
    void showNailPicture(QToolButton* nail, const QString& svgPath) override;
};
