#pragma once
// The page overview inside the roaming popup: a picture of the current page on which a press or a
// drag chooses the part of the page the board shows. It keeps that part as a view rectangle in its
// own pixels, and a hover rectangle that follows the pointer; it draws neither, and reports the
// view rectangle in page (scene) units through changeViewRect. Lives inside the roaming popup.
// GUI thread only.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QWidget>

class KtRoamingThumbnailWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtRoamingThumbnailWidget(QWidget* parent = nullptr);
    ~KtRoamingThumbnailWidget() override;

    // A new picture of the page and the page's scene size (rounded to whole numbers here).
    void setOverview(const QImage& picture, double sceneWidth, double sceneHeight);
    // Centre the hover or the view rectangle on (x, y), keeping its size.
    void moveHoverCenter(int x, int y);
    void moveViewCenter(int x, int y);

    const QImage& picture() const { return m_picture; }
    QRect viewRect() const { return m_viewRect; }
    QRect hoverRect() const { return m_hoverRect; }
    // 0 idle, 1 pressed, 2 moving without the left button, 3 dragging.
    int mouseState() const { return m_mouseState; }

signals:
    void changeViewRect(QRectF rect);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void emitSceneRect();

    QImage m_picture;
    bool m_pressed = false;
    int m_mouseState = 0;
    QRect m_hoverRect;
    QRect m_viewRect;
    int m_referenceWidth;
    int m_referenceHeight;
    double m_sceneWidth = -1;
    double m_sceneHeight = -1;
};
