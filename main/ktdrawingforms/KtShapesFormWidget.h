#pragma once
// The shapes popup: lines, plane and solid figures and shape recognition, with outline and fill
// colours, for the board (mode 1) or desktop mode (mode 0). Its owner creates it hidden (parent:
// the window it belongs to) and places it beside the Shapes button. GUI thread only.
//
// Only the popup and its interface are here yet; the shape buttons come with the drawing popups.

#include "core/QUIControls.h"
#include "widget/KtFadesWidget.h"

class IApplication;

class KtShapesFormWidget : public KtFadesWidget
{
    Q_OBJECT

public:
    KtShapesFormWidget(IApplication* app, int mode, QWidget* parent);

    void hideIfNotNailed();
    // Brings the popup in line with the drawing state and applies the current shape.
    void updateShapeState();

signals:
    void on_changetoolbarshapes_signal(QUIControls ctrls);

private:
    IApplication* m_pApp;
    int m_nMode;
};
