#pragma once
// The picture handle of the board's instrument windows (move, rotate, resize, close, flip ...): a
// push button that shows one picture turned by its angle on a square large enough for the picture
// at any turn. The whole square is filled almost invisibly, so that a translucent window takes the
// pointer over all of it. It reports its mouse events as signals before handling them as a push
// button does, so a window can drag its instrument by the handle and still get clicked().

#include <QImage>
#include <QPushButton>

class KtControlButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KtControlButton(QWidget* parent = nullptr);

    // Degrees; the picture is drawn turned by minus the angle (counter-clockwise on the screen for a
    // positive one). Repaints.
    void setAngle(double angle);
    double angle() const { return m_angle; }

    // Takes the picture unchanged; the button becomes a square that holds it at any turn.
    void setImage(const QImage& image);
    // Renders the file at its natural size, times the board's single factor above the design
    // screen, then as setImage. An unreadable file gives an empty button.
    void loadImage(const QString& path);
    QImage image() const { return m_image; }
    // A shown handle of `parent` with the picture rendered at 25 design pixels square (single
    // factor): the set square's and the protractor's handles.
    static KtControlButton* handle(QWidget* parent, const char* picture);

signals:
    void mousePressed(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double m_angle = 0;
    QImage m_image;
};
