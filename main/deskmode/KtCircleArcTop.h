#pragma once
// The upper arc of the first desktop mode's tool column, with the logo button that leaves the mode.

#include "deskmode/KtColumnArc.h"

class KtSvgToolButton;

class KtCircleArcTop : public KtColumnArc
{
    Q_OBJECT

public:
    KtCircleArcTop(IApplication* app, QWidget* parent);
    KtSvgToolButton* logoButton() const { return m_pLogo; }

public slots:
    void on_board_slot();

private:
    KtSvgToolButton* m_pLogo;
};
