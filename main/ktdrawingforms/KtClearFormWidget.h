#pragma once
// The eraser popup: pixel eraser with its size, object eraser and clear page, for the board
// (mode 1) or desktop mode (mode 0). Its owner creates it hidden (parent: the window it belongs
// to) and places it beside the Eraser button. Every choice goes into the eraser fields of the
// mode's drawing-state record and, while the Eraser tool is current, to the board. Clear page is
// an action: afterwards the record holds the last erasing kind again. GUI thread only.

#include "core/ButtonInfo.h"
#include "core/QUIControls.h"
#include "widget/KtFadesWidget.h"

#include <QMap>
#include <QPair>

class IApplication;
class KtSlider;
class KtSvgToolButton;
struct DrawingState;

class KtClearFormWidget : public KtFadesWidget
{
    Q_OBJECT

public:
    KtClearFormWidget(IApplication* app, int mode, QWidget* parent);

    // While the eraser is the current tool of its mode, gives the board the record's eraser kind
    // (pixel eraser with its size, object eraser, or clears the page) and brings the popup in
    // line with it.
    void applyEraserState();

    KtSlider* sizeSlider() const { return m_pSlider; }
    KtSvgToolButton* eraserButton(int kind) const { return m_eraserButtons.value(kind).second; }
    QString title() const { return m_title; }

signals:
    void on_changeeraserstate_signal(QUIControls ctrls);

protected slots:
    void on_eraser_slot();
    void on_pixelvaluechanged_slot(int value);

private:
    void createLayout();
    DrawingState& record() const;
    void setTitleText(const QString& title);

    IApplication* m_pApp;
    int m_nMode;
    KtSlider* m_pSlider = nullptr;
    bool m_bApplying = false;
    int m_lastErasingKind = 0;
    QString m_title;
    QMap<int, ButtonInfo> m_catalogue;
    QMap<int, QPair<int, KtSvgToolButton*>> m_eraserButtons;
};
