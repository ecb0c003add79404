#pragma once
// The lasso capture: a window over the screen under the mouse cursor that shows a still picture of
// it under a dark veil. The teacher draws a free-hand outline with the pen or the mouse; on release
// the part of the picture inside the closed outline is emitted. A press on the exit sign in the
// middle leaves without a picture. The program-wide modal-dialog flag is set while the window is up
// and cleared however it goes away (a release, the exit sign, a close by the window manager).
// The capture popup makes one and reuses it. GUI thread only.

#include <QPixmap>
#include <QPolygon>
#include <QRect>
#include <QWidget>

class KtIrregularCapture : public QWidget
{
    Q_OBJECT

public:
    explicit KtIrregularCapture(QWidget* parent = nullptr);
    ~KtIrregularCapture() override;

    // Begins a lasso on `desktop` (a picture of the screen under the cursor) and shows the window.
    void startCapture(const QPixmap& desktop);

    // Where the exit sign is drawn and hit, in window coordinates.
    QRect exitSignRect() const { return m_exitRect; }
    const QPolygon& outline() const { return m_points; }

signals:
    // The cut-out: the picture inside the outline, transparent elsewhere, cut to the outline's
    // bounding rectangle. Once per finished outline.
    void on_finishCapture_signal(QPixmap);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_drawing = false;
    QPixmap m_desktop;
    QPolygon m_points;
    QPixmap m_exitSign;
    QRect m_exitRect;
};
