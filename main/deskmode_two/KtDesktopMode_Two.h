#pragma once
// Desktop annotation mode: a full-screen window over the desktop with a board of its own, on which
// the teacher writes over other programs. Built once at start-up, hidden, with no parent, and
// never deleted. GUI thread only.
//
// Only what start-up and the services use is here yet: the desktop board and the hand-over
// signals. Entering and leaving the mode, its toolbar and its ink canvas come with desktop mode.

#include <QList>
#include <QPixmap>
#include <QWidget>

class Board;
class IApplication;
class IElement;

// Desktop mode's toolbar. Only the button action that leaves the mode is reached from the board
// program yet.
class KtDeskModeToolBar : public QWidget
{
    Q_OBJECT

public:
    // The button actions by id; 7 leaves desktop mode.
    enum { LeaveDesktopMode = 7 };

    using QWidget::QWidget;
    // Runs the action of button id as a press (checked) would.
    virtual void buttonAction(bool checked, int id);

signals:
    void leaveRequested();
};

class KtDesktopMode_Two : public QWidget
{
    Q_OBJECT

public:
    KtDesktopMode_Two(IApplication* app, QWidget* parent = nullptr);
    ~KtDesktopMode_Two() override;

    // Desktop mode's own board (display mode 0); set at construction, never changed.
    Board* getBoard() const { return m_pBoard; }
    // Desktop mode's toolbar; set at construction, never changed.
    KtDeskModeToolBar* toolBar() const { return m_pToolBar; }
    // Resets the desktop toolbar with its popups hidden.
    virtual void hideToolBarPopups();
    // The pen-tray slot (1 to 6) of the pen lifted while desktop mode was in front; 0 when none.
    virtual int liftedPenTraySlot() const;
    // Runs a pen-button command on desktop mode's board while desktop mode is in front.
    virtual void processTavroSignals(int messageNo);

signals:
    // Desktop mode ended: the desktop picture without and with the annotations, and the
    // annotation elements.
    void on_board_signal(QPixmap, QPixmap, QList<IElement*>);

public slots:
    // Enters desktop mode with the tool of that pen-tray slot. Until the mode is built it hands
    // the board back at once (on_board_signal with nothing drawn).
    virtual void on_desktop_slot(int);
    // The pen-device configuration changed.
    virtual void onChangeTavroConfig();
    virtual void showDesktopMultiInkCanvas(bool show);

private:
    Board* m_pBoard;   // child of this window
    KtDeskModeToolBar* m_pToolBar;   // child of this window
};
