#pragma once
// The shapes popup: lines, plane and solid figures and shape recognition, with outline and fill
// colours, for the board (mode 1) or desktop mode (mode 0). Its owner creates it hidden (parent:
// the window it belongs to) and places it beside the Shapes button. Every choice goes at once
// into the shape fields of the mode's drawing-state record and to the board; the popup keeps no
// shape of its own. Building a popup resets both records' shapes to the defaults. GUI thread only.

#include "core/ButtonInfo.h"
#include "core/QUIControls.h"
#include "widget/KtFadesWidget.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>

class IApplication;
class KtSlider;
class KtSvgToolButton;
class QStackedWidget;
struct DrawingState;

class KtShapesFormWidget : public KtFadesWidget
{
    Q_OBJECT

public:
    KtShapesFormWidget(IApplication* app, int mode, QWidget* parent);

    void hideIfNotNailed();
    // Moves the width slider to the record's shape width and, while the shapes are the current
    // tool of its mode, applies the record's shape and marks its button and colours. Callers set
    // the record's current tool first.
    void updateShapeState();

    // What a person sees, for tests and screenshots.
    KtSlider* widthSlider() const { return m_pSlider; }
    QStackedWidget* shapePages() const { return m_pShapeStack; }
    QStackedWidget* colourPages() const { return m_pColorStack; }
    KtSvgToolButton* shapeButton(int shapeIndex) const { return m_shapeButtons.value(shapeIndex).second; }
    KtSvgToolButton* tabButton(int tabId) const { return m_tabButtons.value(tabId); }
    KtSvgToolButton* borderButton() const { return m_pBorderBtn; }
    KtSvgToolButton* fillButton() const { return m_pFillBtn; }
    const QList<KtSvgToolButton*>& lineSwatches() const { return m_lineSwatches; }
    const QList<KtSvgToolButton*>& fillSwatches() const { return m_fillSwatches; }
    const QList<QColor>& lineColours() const { return m_lineColours; }
    const QList<QColor>& fillColours() const { return m_fillColours; }
    KtSvgToolButton* lineEyedropper() const { return m_pLineStraw; }
    KtSvgToolButton* fillEyedropper() const { return m_pFillStraw; }
    QString title() const { return m_title; }

signals:
    // A shape was applied; ctrls is its command id (91 circle ... 115 arc line).
    void on_changetoolbarshapes_signal(QUIControls ctrls);

protected slots:
    void on_shapes_slot();
    void on_color_slot();
    void on_fillcolor_slot();
    void on_penwidthvaluechanged_slot(int value);
    void on_switchshape_slot();
    void on_border_slot();
    void on_fill_slot();
    void on_borderstraw_slot();
    void on_fillstraw_slot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initShapeState();
    void createLayout();
    QWidget* createBorderColorPage();
    QWidget* createFillColorPage();
    // Applies the record's shape: board mode, title and signal. False when the index has no button.
    bool applyCurrentShape();
    void setShapeLineColor(QColor colour);
    void markShape(int shapeIndex);
    void markLineColours(const QColor& colour);
    void markFillColours(const QColor& colour);
    void showColourPage(int page);
    // Puts a picked colour into the next of a page's two custom swatches (A, then B).
    void fillCustomSwatch(QList<QColor>& colours, QList<KtSvgToolButton*>& swatches, int& nextSlot,
                          const QColor& colour);
    DrawingState& record() const;
    void setTitleText(const QString& title);

    IApplication* m_pApp;
    int m_nMode;
    QStackedWidget* m_pShapeStack = nullptr;
    QStackedWidget* m_pColorStack = nullptr;
    KtSvgToolButton* m_pBorderBtn = nullptr;
    KtSvgToolButton* m_pFillBtn = nullptr;
    KtSvgToolButton* m_pNoFillBtn = nullptr;
    KtSvgToolButton* m_pLineStraw = nullptr;
    KtSvgToolButton* m_pFillStraw = nullptr;
    KtSlider* m_pSlider = nullptr;
    QList<KtSvgToolButton*> m_lineSwatches;
    QList<KtSvgToolButton*> m_fillSwatches;
    QList<QColor> m_lineColours;
    QList<QColor> m_fillColours;
    QMap<int, ButtonInfo> m_catalogue;
    QMap<int, QPair<int, KtSvgToolButton*>> m_shapeButtons;   // shape index -> (command id, button)
    QMap<int, KtSvgToolButton*> m_tabButtons;                 // tab id -> button
    int m_nextCustomLine = 0;
    int m_nextCustomFill = 0;
    bool m_bUpdating = false;
    QString m_title;
};
