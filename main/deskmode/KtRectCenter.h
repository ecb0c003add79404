#pragma once
// The middle of the first desktop mode's tool column: two columns of square tool buttons (mouse
// pass-through, pens, shapes, eraser, keyboard, capture, undo, redo, custom tools, side switch)
// and the custom tool rows. It switches the desktop board between mouse and drawing, opens the
// column's popups, undoes on the desktop board, starts teaching tools and owns the Office-logo
// window, whose click hands the desktop ink to the Office document under it. Built by the tool
// column (KtToolManage); reaches the mode through the application's desktop-mode getter. GUI
// thread only.

#include "core/ButtonInfo.h"
#include "core/QUIControls.h"
#include "widget/Kt4KWidget.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>

class EmbedOfficeButton;
class IApplication;
class KtDesktopMode;
class KtSvgTextButtonWidget;
class KtToolManage;
class QGridLayout;
class QVBoxLayout;
class VrSOfficeScreenAnnotation;

// The screen edge the tool column sits at.
enum WindowMode : int { WindowMode_Left = 0, WindowMode_Right = 1 };

class KtRectCenter : public Kt4KWidget
{
    Q_OBJECT

public:
    KtRectCenter(IApplication* app, QWidget* parent);
    ~KtRectCenter() override;

    // Forgets the buttons and the custom tools, copies the command catalogue and builds the panel.
    void init();
    void buildButtons();
    // Runs the tool of a command id; ids above 57 and the mode's absence do nothing.
    void dispatch(int id);
    // Marks the button of id as selected (ids 0, 7, 14, 18, 20), every other one not.
    void selectModeButton(int id);
    // Clicks the Mouse button as the teacher would.
    void clickMouse();

    KtSvgTextButtonWidget* button(int id) const { return m_buttons.value(id); }
    QList<QUIControls> customToolIds() const { return m_customToolIds; }
    int lastToolId() const { return m_lastToolId; }
    int penActive() const { return m_penActive; }
    int shapeActive() const { return m_shapeActive; }
    int eraserActive() const { return m_eraserActive; }
    EmbedOfficeButton* officeButton() const { return m_pOfficeButton; }
    VrSOfficeScreenAnnotation* officeAnnotation() const { return m_pOfficeAnnotation; }

signals:
    // Asks the tool column to move to pos (container coordinates) at that edge.
    void on_move_signal(WindowMode mode, QPoint pos);
    void processKeyEvent(QKeyEvent* event);

public slots:
    void on_tools_slot();
    void on_changepenstate_slot(QUIControls kind, QColor colour);
    void on_changetoolbarshapes_slot(QUIControls id);
    void on_changeeraserstate_slot(QUIControls id);
    void on_changetools_slot(QUIControls id);
    void onUndoRedoStateChanged();
    void onEmbedOfficeBtnClicked();
    void onEmbedOfficeBtnEnter();
    void onEmbedOfficeBtnLeave();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    KtSvgTextButtonWidget* makeButton(int id);
    // The mode and its column, or nulls when the application's desktop mode is not the first one.
    KtDesktopMode* desktopMode() const;
    KtToolManage* toolManage() const;
    void markModeTools(int selectedId);
    void switchSide();
    void fillColour();
    void resizeToRows(int rows);

    IApplication* m_pApp;
    QGridLayout* m_pToolGrid = nullptr;
    QGridLayout* m_pCustomGrid = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    QList<QUIControls> m_customToolIds;
    QMap<int, ButtonInfo> m_buttonInfos;
    QMap<int, KtSvgTextButtonWidget*> m_buttons;
    int m_penActive = 0;
    int m_shapeActive = 0;
    int m_eraserActive = 0;
    VrSOfficeScreenAnnotation* m_pOfficeAnnotation = nullptr;
    EmbedOfficeButton* m_pOfficeButton = nullptr;
    int m_lastToolId = 0;
};
