#pragma once
// Desktop mode's toolbar: a round logo on the left of the desktop-mode window that slides out six
// round buttons (Mouse, Pen, Eraser, Clear, Capture, Back) and drags the toolbar, with the pen and
// capture popups. Every input of desktop mode ends in selectButton, so that the highlighted button
// always shows the tool in use. Built in two steps: the constructor, then initUi once the
// application's services exist. GUI thread only.

#include "deskmode_two/KtCaptureSecondWidget.h"

#include "MenuClickedType.h"

#include <QPixmap>
#include <QWidget>

class IApplication;
class KtDeskModeButton;
class KtDesktopMode_Two;
class KtIrregularCapture;
class KtPenSecondWidget;
class KtScreenCapture;
class QTimer;

class KtDeskModeToolBar : public QWidget
{
    Q_OBJECT

public:
    // The button numbers (the buttons' "TYPE"); 0 and 8 have no button of their own.
    enum Button {
        ToolButtons = 0,  // Mouse, Pen and Eraser together
        Logo = 1,
        Mouse = 2,
        Pen = 3,
        Eraser = 4,
        Clear = 5,
        Capture = 6,
        Back = 7,
        WholeScreenCapture = 8,
    };
    // Which popups showPopup acts on.
    enum Popup { BothPopups = 0, PenPopup = 1, CapturePopup = 2 };

    KtDeskModeToolBar(IApplication* app, QWidget* parent);
    ~KtDeskModeToolBar() override;

    // Builds the buttons, the popups and the capture overlays; the toolbar starts collapsed.
    virtual void initUi();
    // Slides the row of buttons out or in.
    virtual void setExpanded(bool expand);
    // 2 Mouse, 3 Pen or 4 Eraser.
    virtual int currentButton() const;
    // The dispatcher of every button number.
    virtual void selectButton(bool on, int number);
    virtual void showPopup(bool show, int which);
    // Puts a tool into effect on the desktop board.
    virtual void applyTool(int number, bool on);

    // Null before initUi.
    KtDeskModeButton* button(int number) const;
    KtPenSecondWidget* penPopup() const { return m_pPenPopup; }
    KtCaptureSecondWidget* capturePopup() const { return m_pCapturePopup; }
    KtScreenCapture* rectangleCapture() const { return m_pScreenCapture; }
    KtIrregularCapture* freeHandCapture() const { return m_pIrregularCapture; }
    bool isExpanded() const;

private slots:
    void onMove_slot(QPoint movement);
    void onTimerOut_slot();
    void onButtonClick_slot();
    void onPenColor_slot(QColor colour);
    void onCapture_slot(KtCaptureSecondWidget::CaptureType type);
    void onStartCapture_slot();
    void onFinishUnRule_slot(QPixmap picture);
    void onFinishCapture_slot(QPixmap picture, MenuClickedType choice);

private:
    void placePopup(QWidget* popup, KtDeskModeButton* at);
    void setToolButtonsSelected(bool on);
    // Saves the capture and puts it on the main board's current page at `at`; says what happened.
    void insertCapture(const QPixmap& picture, const QPointF& at);

    KtDeskModeButton* m_pLogo = nullptr;
    KtDeskModeButton* m_pMouse = nullptr;
    KtDeskModeButton* m_pPen = nullptr;
    KtDeskModeButton* m_pEraser = nullptr;
    KtDeskModeButton* m_pClear = nullptr;
    KtDeskModeButton* m_pCapture = nullptr;
    KtDeskModeButton* m_pBack = nullptr;
    bool m_dragged = false;
    QWidget* m_pHolder = nullptr;
    QWidget* m_pPanel = nullptr;
    IApplication* m_pApp;
    KtDesktopMode_Two* m_pDesktopMode = nullptr;
    int m_current = Mouse;
    KtPenSecondWidget* m_pPenPopup = nullptr;
    KtCaptureSecondWidget* m_pCapturePopup = nullptr;
    int m_pendingCapture = KtCaptureSecondWidget::Rectangle;
    KtScreenCapture* m_pScreenCapture = nullptr;
    KtIrregularCapture* m_pIrregularCapture = nullptr;
    // The collapse that hides the row once it has slid in; an expand meanwhile cancels it.
    QTimer* m_pCollapse = nullptr;
};
