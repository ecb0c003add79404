#pragma once
// The look and dragging shared by the element dialogs that float over the board (link and sound):
// a dark grey panel with rounded corners under a grey gradient strip, dragged with the left button
// from any point outside its controls. A child widget of the board, never a window of its own; the
// dialogs derive from it and pass their own proportions.

#include <QPoint>
#include <QRect>
#include <QWidget>

class KtFloatingDialogPanel : public QWidget
{
    Q_OBJECT

public:
    struct Look
    {
        double stripFactor = 1;  // the strip is 25 px at 1920 x 1080, times this when above 1
        int cornerRadius = 10;
        int stripExtension = 3;  // how far the strip's fill reaches below the strip rectangle
    };

    KtFloatingDialogPanel(const Look& look, QWidget* parent);

    // A design value scaled by factor when the factor is above 1, truncated.
    static int scaledAbove1(int value, double factor);

    Look look() const { return m_look; }
    // As the last paint computed them from the widget's size.
    QRect bodyRect() const { return m_bodyRect; }
    QRect stripRect() const { return m_stripRect; }
    bool isDragging() const { return m_bDragging; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateRects();

    Look m_look;
    QRect m_bodyRect;
    QRect m_stripRect;
    QPoint m_pressPoint;
    bool m_bDragging = false;
};
