#pragma once
// The drag handle of the document camera's curtain (KtPixmapWidget): a small picture that the
// camera window keeps at the curtain's free edge. Dragging it reports, through addSize, how much
// wider the curtain should become; it turns with the camera picture in steps of 90 degrees, and
// the curtain's width decides which ways it may be dragged. Its position stays within the range
// the camera window gives it. A child of the camera window; GUI thread only.

#include <QPixmap>
#include <QSize>
#include <QWidget>

class KtResizeWidget : public QWidget
{
    Q_OBJECT

public:
    enum class Orientation { Horizontal, Turned90, Turned180, Turned270 };

    // extentLimit: the curtain width at which growing stops (the live view's width).
    KtResizeWidget(const QPixmap& picture, int extentLimit, QWidget* parent);

    // Turns the handle with the picture: whole degrees, multiples of 90 in either direction (450
    // is 90, -90 is 270); other angles show it unturned. Resizes it to the picture's own size,
    // turned; the allowed directions stay.
    void setRotation(double angle);
    // The ways the handle may be dragged for a curtain of this extent: away from a bound that the
    // curtain has reached, either way between them. Only the flags of the handle's own axis change.
    void updateDirections(int extent);
    // The range of the handle's position in its parent.
    void setMoveRange(int minX, int maxX, int minY, int maxY);

    Orientation orientation() const { return m_orientation; }
    bool mayMoveLeft() const { return m_left; }
    bool mayMoveRight() const { return m_right; }
    bool mayMoveUp() const { return m_up; }
    bool mayMoveDown() const { return m_down; }

signals:
    void moveDistance(QPoint pos);
    // The curtain should grow by the width of sz (negative: shrink); the height is always 0.
    void addSize(QSize sz);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isHorizontalAxis() const;

    int m_extentLimit;
    QPixmap m_picture;
    QPixmap m_shownPicture;
    int m_offsetX = 0;
    int m_offsetY = 0;
    bool m_left = true;
    bool m_right = true;
    bool m_up = true;
    bool m_down = true;
    Orientation m_orientation = Orientation::Horizontal;
    int m_minX = 0;
    int m_maxX = 0;
    int m_minY = 0;
    int m_maxY = 0;
};
