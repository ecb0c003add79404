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

class KtDesktopMode_Two : public QWidget
{
    Q_OBJECT

public:
    KtDesktopMode_Two(IApplication* app, QWidget* parent = nullptr);
    ~KtDesktopMode_Two() override;

    // Desktop mode's own board (display mode 0); set at construction, never changed.
    Board* getBoard() const { return m_pBoard; }
    // Resets the desktop toolbar with its popups hidden.
    virtual void hideToolBarPopups();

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
};
