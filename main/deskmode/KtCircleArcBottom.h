#pragma once
// The lower arc of the first desktop mode's tool column: its left half drags the column, its
// expand button collapses and expands the centre panel.

#include "deskmode/KtColumnArc.h"

#include <QPoint>

class KtSvgToolButton;

class KtCircleArcBottom : public KtColumnArc
{
    Q_OBJECT

public:
    KtCircleArcBottom(IApplication* app, QWidget* parent);
    KtSvgToolButton* expandButton() const { return m_pExpand; }
    bool isDragging() const { return m_dragging; }

signals:
    // How far the pointer moved since the last move of a drag, in global pixels.
    void on_mousemove_signal(QPoint delta);

public slots:
    void on_switchmode_slot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_mode = 1;
    int m_lastX = 0;
    int m_lastY = 0;
    bool m_dragging = false;
    KtSvgToolButton* m_pExpand = nullptr;
};
