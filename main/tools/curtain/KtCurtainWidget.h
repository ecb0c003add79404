#pragma once
// The board's curtain: a frameless, always-on-top window that lays the curtain picture over a
// watched widget (the board's main window), so that the teacher hides part of the board and
// uncovers it bit by bit by dragging its edges and corners, moves it by its middle and brings it
// back over the widget by its restore button or a double click. It follows the watched widget
// through moves, minimise, maximise, restore and full screen. Zones, drags and pictures are the
// curtain program's (CurtainLayout, CurtainDrag, CurtainPictures); the board's window keeps the
// picture unscaled during a drag (the release scales it) and closes, never quits.

#include "CurtainDrag.h"
#include "CurtainLayout.h"
#include "CurtainPictures.h"

#include <QCursor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QToolButton;

class KtCurtainWidget : public QWidget
{
    Q_OBJECT

public:
    // Covers `coveredWidth` x `coveredHeight` from its own place; `watched` (may be null) is
    // followed, not owned.
    KtCurtainWidget(int coveredWidth, int coveredHeight, QWidget* watched, QWidget* parent = nullptr);

    QSize coveredSize() const { return QSize(m_coveredWidth, m_coveredHeight); }
    QPoint recordedPosition() const { return m_position; }
    QWidget* watchedWidget() const { return m_watchedWidget; }
    bool isHiddenByStateChange() const { return m_hiddenByStateChange; }
    const CurtainLayout& zones() const { return m_zones; }
    const CurtainDrag& drag() const { return m_drag; }
    const CurtainPictures& pictures() const { return m_pictures; }
    QToolButton* restoreButton() const { return m_restoreButton; }
    QToolButton* closeButton() const { return m_closeButton; }
    // The delayed steps of a state change (the raise 300 ms after a restore, the resize and the
    // move and resize 500 ms after leaving or entering the maximised state).
    const QTimer& delayedRaise() const { return m_delayedRaise; }
    const QTimer& delayedResize() const { return m_delayedResize; }
    const QTimer& delayedMoveAndResize() const { return m_delayedMoveAndResize; }

signals:
    void closed();
    void resizeBackgroundImageEvent();

public slots:
    void onDelayMoveAndResize();
    void onDelayResize();
    void onDelayRaise();
    void onResizeBackgroundImage();
    void onApplicationStateChanged(Qt::ApplicationState appState);
    void onClose();
    void onRestore();
    void onParentPosBeforeChanged();
    void onParentPosChanged(int oldWidth, int newWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followStateChange(Qt::WindowStates oldState);
    // Hides a visible curtain and notes that the watched widget's state hid it.
    void hideByStateChange();
    void coverAgain(const QSize& size);

    QPoint m_position;
    int m_coveredWidth;
    int m_coveredHeight;
    CurtainLayout m_zones;
    CurtainDrag m_drag;
    QSize m_sizeAtPress;  // for the trace of a right or bottom-right pull
    CurtainPictures m_pictures;
    QToolButton* m_restoreButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QCursor m_defaultCursor;
    QPointer<QWidget> m_watchedWidget;
    bool m_hiddenByStateChange = false;
    QTimer m_delayedRaise;
    QTimer m_delayedResize;
    QTimer m_delayedMoveAndResize;
};
