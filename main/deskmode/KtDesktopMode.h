#pragma once
// The first desktop annotation mode: a hidden, frameless, translucent window over the screen under
// the cursor with a board of its own (display mode 0), an ink canvas and the movable tool column
// (KtToolManage). Entering shows the window in mouse mode; the drawing tools switch to drawing
// mode; leaving grabs the screen with and without the annotations and hands both pictures and the
// annotation elements to whoever listens. Pen buttons, pen trays, frame hotkeys and keys reach the
// column's dispatch through it. Nothing in the program builds it: an owner constructs it, runs
// initToolManage once and makes the application's desktop-mode getter give it. The window (with
// board, canvas and column) outlives this object, as the elements handed out live on its board.
// GUI thread only.

#include "core/IDesktopBoard.h"
#include "core/IPopups.h"
#include "platform/messages/STPENSTATUSC.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QStringList>

class Board;
class IApplication;
class IElement;
class KtToolManage;
class MultiInkCanvas;
class QKeyEvent;
class QWidget;

class KtDesktopMode : public QObject, public IDesktopBoard, public IPopups
{
    Q_OBJECT
    Q_INTERFACES(IDesktopBoard)

public:
    KtDesktopMode(IApplication* app, QObject* parent = nullptr);

    // Builds the column's panels and popups; once, before the first entry.
    void initToolManage();
    Board* board() const override;
    void showInkCanvas(bool show) override;
    KtToolManage* toolManage() const;
    // The column's popups: close all (hides them), or the pens, shapes, eraser and capture popup
    // toggled beside the column; nothing before initToolManage.
    void showSecondWidget(int number, bool repositionOnly) override;
    QWidget* popupWidget(int number) const override;
    MultiInkCanvas* inkCanvas() const { return m_pInkCanvas; }
    // The window holding board and column; never deleted by this object.
    QWidget* container() const { return m_pContainer; }
    // Mouse mode lets clicks through to the programs below, all but those on the column.
    void setMouseMode(bool on);
    bool isMouseMode() const { return m_mouseMode; }
    // The screen under the cursor as it is shown now.
    QPixmap grabCurrentScreen();
    // Runs the pen-button function of that number.
    void processTavroMessage(int number);
    void leaveDesktopMode();

    QMap<int, QString> functionNames() const { return m_functionNames; }
    QStringList colorListA() const { return m_colorListA; }
    QStringList colorListB() const { return m_colorListB; }

signals:
    // The screen with the annotations, the screen without them, the desktop slide's elements.
    void on_board_signal(QPixmap annotated, QPixmap plain, QList<IElement*> elements);

public slots:
    // Enters with the default pen (0) or the pen of pen-tray slot 1 to 6.
    void on_desktop_slot(int kind);
    // The key route: pen tray 1M, pen tray 2M, then the column's shortcuts.
    void onProcessKeyEvent(QKeyEvent* event);
    // Reloads the pen-button table and the colour lists.
    void onChangeTavroConfig();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shapes the window's input region: the column alone in mouse mode, the whole window else.
    void updateInputRegion();

    IApplication* m_pApp;
    KtToolManage* m_pToolManage = nullptr;
    Board* m_pBoard = nullptr;
    QWidget* m_pContainer = nullptr;
    QMap<int, QString> m_functionNames;
    QStringList m_colorListA;
    QStringList m_colorListB;
    MultiInkCanvas* m_pInkCanvas = nullptr;
    bool m_mouseMode = false;
};
