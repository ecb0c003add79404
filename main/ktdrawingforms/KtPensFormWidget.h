#pragma once
// The pens popup: pen kinds, colours and widths for the board (mode 1) or desktop mode (mode 0).
// Its owner creates it hidden (parent: the window it belongs to) and places it beside the Pens
// button. GUI thread only.
//
// Only the popup, its interface and the hand-over of the current pen to the board are here yet;
// the pen, colour and width buttons come with the drawing popups.

#include "core/QUIControls.h"
#include "widget/KtFadesWidget.h"

#include <QColor>

class IApplication;

class KtPensFormWidget : public KtFadesWidget
{
    Q_OBJECT

public:
    KtPensFormWidget(IApplication* app, int mode, QWidget* parent);

    void hideIfNotNailed();
    // While the pens are the current tool of its mode, gives the board the current pen kind with
    // its colour and width. The arguments are not used.
    void applyPenState(int, int);
    void updatePenButtons();

signals:
    // A pen kind (8 pen ... 13 writing brush) was chosen with this colour.
    void on_changepenstate_signal(QUIControls ctrls, QColor color);

private:
    IApplication* m_pApp;
    int m_nMode;
};
