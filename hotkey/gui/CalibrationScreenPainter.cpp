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
        m_pictures[i].load(QStringLiteral(":/res/frame%1.bmp").arg(i + 1, 3, 10, QLatin1Char('0')));
        m_masks[i] = QBitmap(QStringLiteral(":/res/frame%1_mask.bmp").arg(i + 1, 3, 10, QLatin1Char('0')));
        if (!m_pictures[i].isNull() && !m_masks[i].isNull())
            m_pictures[i].setMask(m_masks[i]);
    }
}

int CalibrationScreenPainter::pictureOfStep(int step)
{
    static constexpr int kPictures[kAnimationSteps] = {0, 0, 1, 3, 3};
    return step >= 0 && step < kAnimationSteps ? kPictures[step] : 0;
}

void CalibrationScreenPainter::paint(QPainter& painter, const Scene& scene)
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
        painter.drawEllipse(QRect(QPoint(target.x - kPainterDotBefore, target.y - kPainterDotBefore),
                                  QPoint(target.x + kPainterDotAfter, target.y + kPainterDotAfter)));
    }
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < scene.targetCount; ++i) {
        const CalibrationTarget& target = scene.targets[i];
        painter.setPen(QPen(target.done ? kPainterDoneColor : QColor(Qt::black), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        const int x = target.x;
        const int y = target.y;
        painter.drawLine(x - kPainterCrossOuter, y, x - kPainterCrossInner, y);
        painter.drawLine(x + kPainterCrossOuter, y, x + kPainterCrossInner, y);
        painter.drawLine(x, y - kPainterCrossOuter, x, y - kPainterCrossInner);
        painter.drawLine(x, y + kPainterCrossOuter, x, y + kPainterCrossInner);
    }
    QPoint centre;
    if (scene.current >= 0 && scene.current < scene.targetCount)
        centre = QPoint(scene.targets[scene.current].x, scene.targets[scene.current].y);
    if (m_previousRadius != 0) {
        painter.setPen(QPen(Qt::gray, 1));
        painter.drawEllipse(QRect(m_previousX - m_previousRadius, m_previousY - m_previousRadius,
                                  2 * m_previousRadius, 2 * m_previousRadius));
    }
    if (!scene.animationStopped) {
        painter.setPen(QPen(Qt::white, 1));
        painter.drawEllipse(QRect(centre.x() - m_ringRadius, centre.y() - m_ringRadius, 2 * m_ringRadius,
                                  2 * m_ringRadius));
        painter.drawPixmap(centre, m_pictures[pictureOfStep(m_step)]);
    }
    m_previousX = centre.x();
    m_previousY = centre.y();
    m_previousRadius = m_ringRadius;
}
