#pragma once
// The curtain of the document camera's live view: a frozen frame laid over the left part of the
// live picture, filling its rectangle, whose right edge the teacher drags to reveal more or less
// of it. A child of the live view (KtViewWidget), which sets its picture, its size and its bounds
// (QWidget's minimum and maximum size limit every drag). GUI thread only.

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class KtPixmapWidget : public QWidget
{
    Q_OBJECT

public:
    KtPixmapWidget(const QPixmap& picture, QWidget* parent);

    // The frame to show; repaints. The shown copy is scaled at the next setPixmapSize, show or drag end.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    // Geometry (0, 0, w, h), within the widget's bounds, with the picture scaled to it.
    void setPixmapSize(int w, int h);
    // Where a press starts a resize: the strip along the right edge, clear of the corners.
    QRect dragZone() const { return m_dragZone; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The picture filling the widget (cut at the right or bottom), for the paints to come.
    void scaleShownPicture();
    void updateDragZone();

    QPixmap m_picture;
    QPixmap m_shownPicture;
    QRect m_dragZone;
    bool m_pressed = false;
    bool m_inZone = false;
    QPoint m_pressPoint;
    QPoint m_startPosition;
    int m_startWidth = 0;
    int m_startHeight = 0;
};
