#pragma once
// The base of the board program's own instrument windows (ruler, compass, set square, protractor
// ...): the shared tool window base, which also hands a pinch on to the board it was given, so
// that a pinch on a window that lies over the page still zooms the page, and which can follow the
// minimise and restore of a watched window.

#include "canvas/Board.h"

#include "ToolWindowBase.h"

#include <QPointer>

class KtToolBase : public Vorin::Common::ToolWindowBase
{
    Q_OBJECT

public:
    // `board` may be null: pinches then only reach QWidget's handling.
    explicit KtToolBase(Board* board, QWidget* parent = nullptr);

    Board* gestureBoard() const { return m_board; }
    // Hands a pinch in `event` to `board`; nothing for other events or without a board. For the
    // windows on another base too.
    static void passPinch(Board* board, QEvent* event);

    // Follows `parent`'s minimise and restore (parentMinimized, parentMaximized); null stops it.
    void setWatchedParent(QWidget* parent);
    bool isHiddenWithParent() const { return m_hiddenWithParent; }
    void setStayOnTop(bool on) { setStaysOnTop(on); }
    // Centres the window by the primary screen's available size, its origin not added.
    void moveToScreenCenter();

public slots:
    void onApplicationStateChanged(Qt::ApplicationState appState);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<Board> m_board;
    bool m_hiddenWithParent = false;
};
