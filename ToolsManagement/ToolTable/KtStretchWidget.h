#pragma once
// A frameless widget that the user moves by dragging its inside and resizes by dragging its edges
// and corners (corner squares of 30 and edge bands of 10 design pixels by the single factor), with
// the matching resize cursor while the pointer hovers over them. Only the left button moves or
// resizes; the right button does nothing. It reports every move step and every resize step. The
// base of the table window, whose margins around the grid are the grab areas; the tables tool and
// the board program's table windows share it. GUI thread only.

#include "ScreenRule.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class KtStretchWidget : public QWidget
{
    Q_OBJECT

public:
    // Where the pointer was found by the last hover test (values as stored).
    enum StretchRegion {
        Top = 0,
        Bottom = 1,
        Left = 2,
        Right = 3,
        TopLeft = 4,
        BottomLeft = 5,
        BottomRight = 6,
        TopRight = 7,
        NoRegion = 8
    };

    KtStretchWidget(const Vorin::Common::ScreenRule& rule, QWidget* parent);

    // Sets region() and the cursor from the global pointer position. The corners are tested before
    // the edges, every bound inclusive; the edge tests look at one coordinate only.
    void hitTest(const QPoint& globalPos);

    StretchRegion region() const { return m_region; }
    bool isPressed() const { return m_pressed; }
    const Vorin::Common::ScreenRule& screenRule() const { return m_rule; }

signals:
    // The geometry a resize step asked for, in global coordinates; the minimum size may have made
    // the widget larger than that.
    void on_resizeWidget_signal(QRect rect);
    // After each move step.
    void on_moveWidget_signal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The resize step of the region held since the press, towards the global point.
    void resizeTowards(const QPoint& global);

    const Vorin::Common::ScreenRule m_rule;
    bool m_pressed = false;
    QPoint m_dragOffset;  // global pointer minus the frame position at the press
    StretchRegion m_region = NoRegion;
};
