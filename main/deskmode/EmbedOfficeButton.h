#pragma once
// The small floating window with the Office mark beside the first desktop mode's tool column. Its
// frame drags it; a press on the picture is a click, even when released outside. It reports the
// pointer entering and leaving, so that the desktop board lets the mouse through while the pointer
// is over it. The centre panel owns, places, shows and hides it. GUI thread only.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

class EmbedOfficeButton : public QWidget
{
    Q_OBJECT

public:
    // The window's picture.
    static constexpr char kOfficeMark[] = ":/svg/images/svg/toolbar/office_insert.png";

    explicit EmbedOfficeButton(QWidget* parent = nullptr);

    // The picture drawn inside the frame, size big (its own size when size is 0 x 0); the window
    // takes the picture size plus the scaled frame on each side.
    void setImage(const QImage& image, const QSize& size);
    // 2 on the picture, 1 on the frame.
    int regionAt(const QPoint& point) const;
    QRect iconRect() const { return m_iconRect; }

signals:
    void clicked();
    void enter();
    void leave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_pressPos;
    bool m_pressed = false;
    QImage m_image;
    QRect m_iconRect;
    int m_margin = 10;
    int m_cornerRadius = 4;
    // 0 no press yet, 1 the frame, 2 the picture.
    int m_pressRegion = 0;
};
