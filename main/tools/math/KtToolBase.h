#pragma once
// The base of the board program's own instrument windows (ruler, compass, set square, protractor
// ...): a plain widget that shows without taking the focus, takes touch pans and pinches as
// gestures and hands a pinch on to the board it was given, so that a pinch on a window that lies
// over the page still zooms the page. It can follow the minimise and restore of a watched window.
// It sets no window flags; each window sets its own.

#include "canvas/Board.h"

#include <QPointer>
#include <QWidget>

class KtToolBase : public QWidget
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
    bool isWatchingParent() const { return m_watchingParent; }
    bool isHiddenWithParent() const { return m_hiddenWithParent; }
    // Adds or removes Qt::WindowStaysOnTopHint; as with every change of flags, the window is
    // hidden until it is shown again.
    void setStayOnTop(bool on);
    // Centres the window in the primary screen's available area.
    void moveToScreenCenter();

signals:
    // Declared for the windows; nothing here emits parentActivationChanged or parentShown.
    void parentActivationChanged(bool active);
    void parentMinimized();
    void parentMaximized();
    void parentShown();

public slots:
    void onApplicationStateChanged(Qt::ApplicationState appState);

protected slots:
    void onParentShown();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<Board> m_board;
    QPointer<QWidget> m_watchedParent;
    bool m_hiddenWithParent = false;
    bool m_watchingParent = false;
};
