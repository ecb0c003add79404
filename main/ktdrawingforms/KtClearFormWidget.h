#pragma once
// The eraser popup: pixel eraser with its sizes, object eraser and clear page, for the board
// (mode 1) or desktop mode (mode 0). Its owner creates it hidden (parent: the window it belongs
// to) and places it beside the Eraser button. GUI thread only.
//
// Only the popup, its interface and the hand-over of the current eraser to the board are here
// yet; the eraser buttons come with the drawing popups.

#include "core/QUIControls.h"
#include "widget/KtFadesWidget.h"

class IApplication;

class KtClearFormWidget : public KtFadesWidget
{
    Q_OBJECT

public:
    KtClearFormWidget(IApplication* app, int mode, QWidget* parent);

    // While the eraser is the current tool of its mode, gives the board the current eraser kind
    // (pixel eraser with its size, object eraser).
    void applyEraserState();

signals:
    void on_changeeraserstate_signal(QUIControls ctrls);

private:
    IApplication* m_pApp;
    int m_nMode;
};
