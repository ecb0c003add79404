#pragma once
// The picture handle of the drawing instruments (move, rotate, resize, close, flip ...), in the
// tool programs and in the board's instrument windows alike: a push button that shows one picture
// turned by its angle, on a square large enough for the picture at any turn. It reports its mouse
// events as signals before handling them as a push button does, so a window can drag its
// instrument by the handle and still get clicked(). Each program's KtControlButton is this handle.

#include "KetloCommonExport.h"

#include <QImage>
#include <QPushButton>

#include <memory>

namespace Vorin::Common {

class KETLOCOMMON_EXPORT InstrumentHandle : public QPushButton
{
    Q_OBJECT

public:
    // What the square shows around the picture: nothing, or a fill almost invisible (white at
    // alpha 1) over all of it, so that a translucent window takes the pointer there too.
    enum class Backing { Transparent, TakesPointer };

    explicit InstrumentHandle(Backing backing, QWidget* parent = nullptr);
    ~InstrumentHandle() override;

    // Degrees; the picture is drawn turned by minus the angle (counter-clockwise on the screen for a
    // positive one). Schedules a repaint.
    void setAngle(qreal degrees);
    qreal angle() const;

    // Takes the picture unchanged; the button becomes a square of side sideFor(picture's size).
    void setImage(const QImage& picture);
    // Renders the file (SVG sharply) at its natural size, times `singleFactor` when that is above 1,
    // then as setImage. An unreadable file gives an empty button.
    void setImageFile(const QString& path, float singleFactor);
    QImage image() const;

    // The side of the square that holds `picture` at any turn: its diagonal, truncated.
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

} // namespace Vorin::Common
