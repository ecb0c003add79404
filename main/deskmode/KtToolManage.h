#pragma once
// The movable tool column of the first desktop mode: the upper arc with the logo (leaves the
// mode), the centre panel and the lower arc with the move handle and the expand button, plus the
// five popups that open beside it (custom tools, shapes, pens, eraser, capture). It also turns the
// pen buttons' functions, the frame hotkeys, the pen trays and the Ctrl+Shift keys into changes of
// the desktop drawing record. Lives inside the desktop-mode window (KtDesktopMode) until the
// program exits. GUI thread only.

#include "core/QUIControls.h"
#include "deskmode/KtRectCenter.h"
#include "platform/messages/STPENSTATUSC.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class IApplication;
class KtCaptureFormWidget;
class KtCircleArcBottom;
class KtCircleArcTop;
class KtClearFormWidget;
class KtCustomTools;
class KtDesktopMode;
class KtPensFormWidget;
class KtShapesFormWidget;

class KtToolManage : public QWidget
{
    Q_OBJECT

public:
    // The kinds of adjustToScreen: hiding (CloseAll also unpins) or toggling one popup.
    enum PopupKind {
        CloseAll = 2,
        HidePopups = 3,
        PensPopup = 4,
        ShapesPopup = 5,
        EraserPopup = 6,
        CustomToolsPopup = 12,
        CapturePopup = 13,
    };

    KtToolManage(IApplication* app, QWidget* parent);

    // Builds the arcs, the centre panel and the popups; once, before the mode is first entered.
    void init();
    // Toggles one popup beside the column, on the side where it fits, or hides the popups.
    void adjustToScreen(int kind);
    int panelMode() const { return m_panelMode; }
    // 1 expanded (the centre panel shown), any other value collapsed.
    void setPanelMode(int mode);
    int windowMode() const { return m_windowMode; }
    KtPensFormWidget* childPanel() const { return m_pPensPopup; }
    KtShapesFormWidget* shapesPanel() const { return m_pShapesPopup; }
    KtClearFormWidget* eraserPanel() const { return m_pEraserPopup; }
    KtCaptureFormWidget* capturePanel() const { return m_pCapturePopup; }
    KtCustomTools* customToolsPanel() const { return m_pCustomTools; }
    KtCircleArcTop* topArc() const { return m_pTopArc; }
    KtRectCenter* centre() const { return m_pCentre; }
    KtCircleArcBottom* bottomArc() const { return m_pBottomArc; }
    int lastPenSlot() const { return m_lastPenSlot; }
    void setLastPenSlot(int slot) { m_lastPenSlot = slot; }
    bool leaveArmed() const { return m_leaveArmed; }
    void clickMouseButton();

    // The pen-button function called name, with the colour lists of pen buttons A and B.
    void doFunction(const QString& name, const QStringList& colorsA, const QStringList& colorsB);
    // The Ctrl+Shift keys that stand for the pen tray and the frame hotkeys.
    void handleKeyEvent(QKeyEvent* event);
    // True while the desktop board is being touched: device input then waits.
    bool isBoardTouched() const;
    void showTip(const QString& text);

signals:
    void processKeyEvent(QKeyEvent* event);

public slots:
    void on_hidesecondwidget_slot();
    void on_move_slot(WindowMode mode, QPoint pos);
    void on_mousemove_slot(QPoint delta);
    void onChangePenState(QUIControls kind, QColor colour);
    void on_handleHotkeyReceivedEvent_slot(int hotkey);
    void on_handlePenStatusChanged_slot(bool, STPENSTATUSC status);
    void on_handlePenStatusChangedfromServer_slot(bool manual, STPENSTATUSC status);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KtDesktopMode* desktopMode() const;
    void hidePopups() { adjustToScreen(HidePopups); }
    void closePopups() { adjustToScreen(CloseAll); }
    void applyPenState();
    void mark(int toolId);
    void drawingMode();
    void choosePen(int penType);
    void stepWidth(bool thicker);
    void stepColour(const QStringList& colours, bool listB);
    void chooseObjectEraser();

    IApplication* m_pApp;
    KtCircleArcTop* m_pTopArc = nullptr;
    KtRectCenter* m_pCentre = nullptr;
    KtCircleArcBottom* m_pBottomArc = nullptr;
    int m_panelMode = 1;
    WindowMode m_windowMode = WindowMode_Left;
    KtCustomTools* m_pCustomTools = nullptr;
    KtShapesFormWidget* m_pShapesPopup = nullptr;
    KtPensFormWidget* m_pPensPopup = nullptr;
    KtClearFormWidget* m_pEraserPopup = nullptr;
    KtCaptureFormWidget* m_pCapturePopup = nullptr;
    int m_lastPenSlot = 0;
    bool m_leaveArmed = false;
};
