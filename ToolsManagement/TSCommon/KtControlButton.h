#pragma once
// The image handle of the drawing instruments (move, rotate, resize, close, flip ...): a push
// button that shows only one picture, turned by its angle, on a transparent square large enough
// for the picture at any turn. It reports its mouse events as signals before handling them as a
// push button does, so a window can drag its instrument by the handle and still get clicked().

#include <QImage>
#include <QPushButton>

#include <memory>

class KtControlButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KtControlButton(QWidget* parent = nullptr);
    ~KtControlButton() override;

    // Degrees; the picture is drawn turned by minus the angle (counter-clockwise on the screen for a
    // positive one). The caller repaints.
    void setAngle(qreal degrees);
    qreal angle() const;

    // Takes the picture unchanged; the button becomes a square of side the picture's diagonal.
    void setImage(const QImage& picture);
    // Renders the file (SVG sharply) at its natural size, times the single factor on screens above
    // the design size, then as setImage(QImage). An unreadable file gives an empty button.
    void setImage(const QString& path);
    QImage image() const;

    // The side of the square that holds `picture` at any turn.
    static int sideFor(const QSize& picture);

signals:
    void mousePressed(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
