/*
 * Paints the calibration scene in two layers: a cached pixmap with everything that stays still
 * between animation steps, and over it the ring and picture of the current target. tick() sets the
 * radius and passes ringArea() to the screen as the region to repaint; the paint that follows
 * draws the ring there and remembers it. The next area and the next paint both depend on that
 * memory, so ticks and paints work as a pair.
 */
#include "hotkey/gui/CalibrationScreenPainter.h"

#include "hotkey/gui/SvgPixmap.h"

#include <QPainter>
#include <QPen>

namespace {

constexpr int kPainterMessagePixels = 24;
constexpr int kPainterDotBefore = 5;
constexpr int kPainterDotAfter = 4;
constexpr int kPainterCrossOuter = 37;
constexpr int kPainterCrossInner = 5;
const QColor kPainterDoneColor(0x00, 0xff, 0x00);

} // namespace

CalibrationScreenPainter::CalibrationScreenPainter()
{
    initServerResources();
    for (int i = 0; i < 4; ++i) {
        // The number is padded to three digits: i = 0 loads frame001.bmp with frame001_mask.bmp, i
        // = 3 loads frame004.bmp with its mask.
        m_pictures[i].load(QStringLiteral(":/res/frame%1.bmp").arg(i + 1, 3, 10, QLatin1Char('0')));
        m_masks[i] = QBitmap(QStringLiteral(":/res/frame%1_mask.bmp").arg(i + 1, 3, 10, QLatin1Char('0')));
        if (!m_pictures[i].isNull() && !m_masks[i].isNull())
            m_pictures[i].setMask(m_masks[i]);
    }
}

int CalibrationScreenPainter::pictureOfStep(int step)
{
    // setStep() takes any value unchecked, so a step outside 0 to 4 falls back to the first
    // picture instead of reading past the table.
    static constexpr int kPictures[kAnimationSteps] = {0, 0, 1, 3, 3};
    return step >= 0 && step < kAnimationSteps ? kPictures[step] : 0;
}

QPoint CalibrationScreenPainter::centreOf(const CalibrationTarget* targets, int count, int current)
{
    return current >= 0 && current < count ? QPoint(targets[current].x, targets[current].y) : QPoint();
}

// Has to compare everything drawStill() reads, plus font and ratio; a field left out would let a
// stale picture stay on the screen. The target counts are compared before the loop, so its index
// is valid in both lists.
bool CalibrationScreenPainter::StillKey::operator==(const StillKey& other) const
{
    if (window != other.window || message != other.message || messageRect != other.messageRect
        || finished != other.finished || targets.size() != other.targets.size() || font != other.font
        || ratio != other.ratio)
        return false;
    for (int i = 0; i < targets.size(); ++i) {
        if (targets[i].x != other.targets[i].x || targets[i].y != other.targets[i].y
            || targets[i].done != other.targets[i].done)
            return false;
    }
    return true;
}

void CalibrationScreenPainter::drawStill(QPainter& painter, const Scene& scene) const
{
    painter.fillRect(scene.window, Qt::gray);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(kPainterMessagePixels);
    painter.setFont(font);
    painter.drawText(scene.messageRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, scene.message);
    if (scene.finished)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < scene.targetCount; ++i) {
        const CalibrationTarget& target = scene.targets[i];
        const QColor color = target.done ? kPainterDoneColor : QColor(Qt::black);
        painter.setPen(color);
        painter.setBrush(QBrush(color, Qt::SolidPattern));
        // Both corners belong to the rectangle: a target at x = 100 gives 95 to 104, ten pixels,
        // before the pen's own width.
        painter.drawEllipse(QRect(QPoint(target.x - kPainterDotBefore, target.y - kPainterDotBefore),
                                  QPoint(target.x + kPainterDotAfter, target.y + kPainterDotAfter)));
    }
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < scene.targetCount; ++i) {
        const CalibrationTarget& target = scene.targets[i];
        painter.setPen(QPen(target.done ? kPainterDoneColor : QColor(Qt::black), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        const int x = target.x;
        const int y = target.y;
        // Each arm runs from its tip, 37 pixels out, to 5 pixels from the centre. The dash pattern
        // starts anew with each line, so drawing inwards makes all four arms look alike.
        painter.drawLine(x - kPainterCrossOuter, y, x - kPainterCrossInner, y);
        painter.drawLine(x + kPainterCrossOuter, y, x + kPainterCrossInner, y);
        painter.drawLine(x, y - kPainterCrossOuter, x, y - kPainterCrossInner);
        painter.drawLine(x, y + kPainterCrossOuter, x, y + kPainterCrossInner);
    }
}

const QPixmap& CalibrationScreenPainter::stillLayer(const Scene& scene, const QFont& font, qreal ratio)
{
    StillKey key;
    key.window = scene.window;
    key.message = scene.message;
    key.messageRect = scene.messageRect;
    key.finished = scene.finished;
    // A copy, not the scene's pointer: the screen changes `done` in its own array, and a kept
    // pointer would compare that array with itself and miss the change.
    key.targets = QVector<CalibrationTarget>(scene.targets, scene.targets + scene.targetCount);
    key.font = font;
    key.ratio = ratio;
    if (!m_still.isNull() && key == m_stillKey)
        return m_still;
    // In device pixels: a 1920 x 1080 window at ratio 1.5 needs a 2880 x 1620 pixmap. The ratio
    // set on it below lets drawStill() go on using window coordinates.
    const QSize size = scene.window.size() * ratio;
    if (m_still.size() != size)
        m_still = QPixmap(size);
    m_still.setDevicePixelRatio(ratio);
    {
        // The inner scope ends this painter before the pixmap is handed out to be drawn from. A
        // reused or new pixmap needs no clearing, as drawStill() first fills the whole window.
        QPainter painter(&m_still);
        painter.setFont(font);
        painter.translate(-scene.window.topLeft());
        drawStill(painter, scene);
    }
    m_stillKey = std::move(key);
    ++m_stillDraws;
    return m_still;
}

void CalibrationScreenPainter::paint(QPainter& painter, const Scene& scene)
{
    // A full-screen paint of a 4K screen drawn anew at every animation step took more than a
    // frame; the still part is laid down as one picture, of which the raster engine copies only
    // what the clip lets through.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(scene.window.topLeft(), stillLayer(scene, painter.font(), ratio));
    if (scene.finished)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPoint centre = centreOf(scene.targets, scene.targetCount, scene.current);
    // The grey ring drawn next also cuts through the crosses and dots of the still layer. Its
    // place is kept so that the following ringArea() includes it and the still layer repairs those
    // pixels; it must be copied before the previous ring is overwritten below.
    m_erasedX = m_previousX;
    m_erasedY = m_previousY;
    m_erasedRadius = m_previousRadius;
    if (m_previousRadius != 0) {
        painter.setPen(QPen(Qt::gray, 1));
        painter.drawEllipse(QRect(m_previousX - m_previousRadius, m_previousY - m_previousRadius,
                                  2 * m_previousRadius, 2 * m_previousRadius));
    }
    if (!scene.animationStopped) {
        painter.setPen(QPen(Qt::white, 1));
        painter.drawEllipse(QRect(centre.x() - m_ringRadius, centre.y() - m_ringRadius, 2 * m_ringRadius,
                                  2 * m_ringRadius));
        // The picture's top left corner, not its middle, lies on the centre; ringArea() counts on
        // the same placement.
        painter.drawPixmap(centre, m_pictures[pictureOfStep(m_step)]);
    }
    m_previousX = centre.x();
    m_previousY = centre.y();
    m_previousRadius = m_ringRadius;
}

QRect CalibrationScreenPainter::ringArea(const QPoint& centre) const
{
    // Whatever the last paint drew over the still part (its ring, its grey ring, its picture) and
    // whatever this one draws: outside of that the screen already shows what a full paint would.
    // An anti-aliased one-pixel pen reaches a pixel beyond the ellipse's rectangle on each side.
    constexpr int kPenReach = 2;
    const auto ring = [](int x, int y, int radius) { return QRect(x - radius, y - radius, 2 * radius, 2 * radius); };
    // With radii 48 now, 32 last and 16 erased around (100, 100), the rings span 52 to 147, and 50
    // to 149 with the pen's reach. A ring of radius 0 is a null rectangle, which the union
    // ignores.
    QRect area = ring(centre.x(), centre.y(), m_ringRadius) | ring(m_previousX, m_previousY, m_previousRadius)
        | ring(m_erasedX, m_erasedY, m_erasedRadius);
    // Takes in all four pictures at both places, so the area holds whichever one the last paint
    // showed and whichever comes next.
    for (const QPixmap& picture : m_pictures) {
        const QSize size = (QSizeF(picture.size()) / picture.devicePixelRatioF()).toSize();
        area |= QRect(centre, size) | QRect(QPoint(m_previousX, m_previousY), size);
    }
    return area.adjusted(-kPenReach, -kPenReach, kPenReach, kPenReach);
}
