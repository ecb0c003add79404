#include "MagnifierLens.h"

#include "SvgRasterWidget.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRadialGradient>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kFrameWidth = 15;  // design pixels, both shapes
// What edge smoothing may touch beyond the lens's square, in pixels.
constexpr int kSmoothing = 2;
const QColor kFrameColour(43, 43, 43, 255);

// The pixels of `picture` within `rect`; null when they do not meet (QPixmap::copy would copy the
// whole picture for an empty rectangle).
QPixmap cut(const QPixmap& picture, const QRect& rect)
{
    const QRect inside = rect.intersected(picture.rect());
    return inside.isEmpty() ? QPixmap() : picture.copy(inside);
}

} // namespace

MagnifierLens::MagnifierLens(const Vorin::Common::ScreenRule& rule, const MagnifierPictures& pictures,
                             Vorin::Common::SvgRasterWidget& svg)
    : m_rule(rule)
    , m_pictures(pictures)
    , m_svg(svg)
{
}

void MagnifierLens::reset(const QSize& area, const QPixmap& snapshot)
{
    m_area = area;
    m_snapshot = snapshot;
    m_round = true;
    m_dark = m_pinching = m_dragging = m_pressed = false;
    m_radius = area.height() / 6;
    m_centre = QPoint(area.width() / 2, area.height() / 2);
    m_zoom = 1.5;
    // The first picture as a paint away from the edges makes it.
    const qreal v = m_radius / m_zoom;
    const int side = int(2 * m_radius);
    const QPixmap source = cut(m_snapshot, QRect(int(m_centre.x() - v), int(m_centre.y() - v), int(2 * v), int(2 * v)));
    m_lens = source.isNull() ? QPixmap() : source.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);
    m_builtPicture = PictureKey();
}

QRect MagnifierLens::bounds() const
{
    const int r = int(std::ceil(m_radius)) + kSmoothing;
    return QRect(m_centre.x() - r, m_centre.y() - r, 2 * r, 2 * r);
}

void MagnifierLens::showChange(QWidget& window, QWidget& panel, const QRect& before) const
{
    panel.move(panelPosition());
    window.update(QRegion(before) | QRegion(bounds()));
}

QPoint MagnifierLens::panelPosition() const
{
    return QPoint(int(m_centre.x() + m_radius), int(m_centre.y() - m_rule.heightF(70)));
}

QPoint MagnifierLens::sliderPosition() const
{
    return QPoint(int(m_centre.x() + m_radius + m_rule.widthF(40)), int(m_centre.y() + m_rule.heightF(2)));
}

void MagnifierLens::setSliderValue(int value)
{
    m_zoom = value * 3 / 100.0;
}

QString MagnifierLens::toggleShape()
{
    m_round = !m_round;
    return shapeButtonPicture();
}

QString MagnifierLens::toggleDark()
{
    m_dark = !m_dark;
    return darkButtonPicture();
}

qreal MagnifierLens::minimumRadius() const
{
    return m_rule.singleF(100);
}

void MagnifierLens::press(const QPointF& at, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressPos = at.toPoint();
    // The circle decides for the square lens too: its corners start no drag.
    m_dragging = QLineF(QPointF(m_pressPos), QPointF(m_centre)).length() < m_radius;
}

void MagnifierLens::release()
{
    m_pressed = m_dragging = false;
}

MagnifierLens::Move MagnifierLens::move(const QPointF& at, const std::optional<QRect>& centreBound)
{
    if (m_pinching)
        return Move::Ignored;
    if (!m_pressed)
        return Move::Unpressed;
    const QPoint p = at.toPoint();
    if (m_frame.contains(QPointF(m_pressPos - m_centre))) {
        const qreal grip = m_rule.singleF(7.5);  // half the frame: the pointer stays on it
        const int radius = m_round ? int(QLineF(QPointF(p), QPointF(m_centre)).length() + grip)
                                   : int(std::max(std::abs(p.x() - m_centre.x()), std::abs(p.y() - m_centre.y())) + grip);
        if (radius > m_area.height() / 2 || radius > m_area.width() / 2 || radius < minimumRadius())
            return Move::Refused;
        m_radius = radius;
        m_pressPos = p;
        return Move::Done;
    }
    if (m_dragging) {
        const QPoint centre = p + m_centre - m_pressPos;
        m_pressPos = p;
        if (centreBound && !centreBound->contains(centre))
            return Move::Refused;
        m_centre = centre;
    }
    return Move::Done;
}

bool MagnifierLens::pinch(Qt::GestureState state, qreal scaleFactor, int desktopHeight)
{
    switch (state) {
    case Qt::GestureStarted:
        m_pinching = true;
        return false;
    case Qt::GestureFinished:
        m_pinching = false;
        return false;
    case Qt::GestureUpdated: {
        const int delta = int(m_radius * (scaleFactor - 1));
        const bool fits = delta < 0 ? m_radius + delta >= minimumRadius() : m_radius + delta <= desktopHeight / 2;
        if (delta == 0 || !fits)
            return false;
        m_radius += delta;
        return true;
    }
    default:
        return false;
    }
}

void MagnifierLens::paint(QPainter& painter, const QRect& window, const QRegion& exposed)
{
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the exposed part of the background: drawing the whole desktop's picture costs its whole
    // size, clipped or not.
    const QRegion background = exposed.intersected(window);
    for (const QRect& part : background) {
        if (m_dark) {
            painter.fillRect(part, QColor(0, 0, 0, 255));
        } else {
            const QRect onPicture = part.intersected(m_snapshot.rect());
            if (!onPicture.isEmpty())
                painter.drawPixmap(onPicture.topLeft(), m_snapshot, onPicture);
        }
    }
    // Past the snapshot (no grab, or a window larger than it) the window's own background, which
    // the windows leave to this paint: they paint every pixel, and filling them first would cost
    // a second pass over the whole desktop.
    if (!m_dark) {
        for (const QRect& part : background.subtracted(QRegion(m_snapshot.rect())))
            painter.fillRect(part, painter.background());
    }
    const int r = int(m_radius);
    const int frameWidth = m_rule.single(kFrameWidth);
    buildFrame(r, frameWidth);
    if (exposed.intersects(bounds())) {
        if (!(m_builtPicture == pictureKey())) {
            buildLensPicture();
            m_builtPicture = pictureKey();
        }
        painter.save();
        painter.translate(m_centre);
        drawLens(painter, r, frameWidth, kFrameColour);
        painter.restore();
    }
    paintHint(painter);
}

MagnifierLens::PictureKey MagnifierLens::pictureKey() const
{
    return PictureKey{m_centre, m_radius, m_zoom, m_snapshot.cacheKey(), m_area};
}

void MagnifierLens::buildLensPicture()
{
    const qreal v = m_radius / m_zoom;
    const QPixmap source = cut(m_snapshot, QRect(int(m_centre.x() - v), int(m_centre.y() - v), int(2 * v), int(2 * v)));
    const bool top = m_centre.y() - v < 0;
    const bool bottom = m_centre.y() + v > m_area.height();
    const bool left = m_centre.x() - v < 0;
    const bool right = m_centre.x() + v > m_area.width();
    const int side = int(2 * m_radius);
    if (!top && !bottom && !left && !right) {
        m_lens = source.isNull() ? QPixmap() : source.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);
        return;
    }
    // The part on the picture, enlarged, at its own place in the lens: it was cut at the top or
    // left edge, so it moves down or right by what is missing there; black fills the rest.
    // Opaque over an opaque snapshot, so that the lens's brush is copied, not blended.
    QImage image(side, side, m_snapshot.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), QColor(0, 0, 0, 255));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!source.isNull()) {
        const QPixmap scaled = source.scaled(int(source.width() * m_zoom), int(source.height() * m_zoom),
                                             Qt::KeepAspectRatio, Qt::FastTransformation);
        const int dy = top ? int(2 * m_radius - scaled.height()) : 0;
        const int dx = left ? int(2 * m_radius - scaled.width()) : 0;
        painter.drawPixmap(dx, dy, scaled);
    }
    painter.end();
    m_lens = QPixmap::fromImage(std::move(image));
}

void MagnifierLens::buildFrame(int r, int frameWidth)
{
    const FrameKey key{r, frameWidth, m_round};
    if (key == m_builtFrame)
        return;
    m_builtFrame = key;
    const int d = frameWidth;
    QPainterPath outer;
    QPainterPath inner;
    if (m_round) {
        outer.moveTo(0, 0);
        outer.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 0, 360);
        outer.closeSubpath();
        inner.addEllipse(QRectF(-r + d, -r + d, 2 * r - 2 * d, 2 * r - 2 * d));
    } else {
        outer.addRect(QRectF(-r, -r, 2 * r, 2 * r));
        inner.addRect(QRectF(-r + d, -r + d, 2 * r - 2 * d, 2 * r - 2 * d));
    }
    m_frame = outer.subtracted(inner);
}

void MagnifierLens::drawLens(QPainter& painter, int r, int frameWidth, const QColor& colour)
{
    const int d = frameWidth;
    if (m_round) {
        painter.setBrush(QBrush(m_lens));
        painter.setBrushOrigin(-r, -r);
        painter.drawEllipse(QRect(-r, -r, 2 * r, 2 * r));
        QRadialGradient shade(0, 0, r);
        shade.setColorAt(0, colour);
        shade.setColorAt(0.3, QColor(120, 120, 120));
        shade.setColorAt(0.5, Qt::white);
        shade.setColorAt(0.8, QColor(120, 120, 120));
        shade.setColorAt(1, Qt::white);
        painter.setBrush(shade);
        painter.setBrushOrigin(0, 0);
        painter.drawPath(m_frame);
        return;
    }
    // A soft grey frame, opaque at its inner edge and fading outward, one rectangle per pixel.
    const qreal R = m_radius;
    const qreal s = m_rule.singleF(kFrameWidth);
    painter.fillRect(QRectF(-R + s, -R + s, 2 * R - 2 * s, 2 * R - 2 * s), Qt::white);
    for (int i = 0; i < s; ++i) {
        const qreal inset = s - i;
        const int alpha = std::max(0, int(255 - 50 * std::sqrt(qreal(i))));
        painter.fillRect(QRectF(inset - R, inset - R, 2 * R - 2 * inset, 2 * R - 2 * inset), QColor(210, 210, 210, alpha));
    }
    painter.setBrush(QBrush(m_lens));
    painter.setBrushOrigin(-r, -r);
    painter.drawRect(QRect(-r + d, -r + d, 2 * r - 2 * d, 2 * r - 2 * d));
}

void MagnifierLens::paintHint(QPainter& painter)
{
    const int side = m_rule.single(32);
    if (m_prohibit.size() != QSize(side, side))
        m_prohibit = m_svg.toPixmap(m_pictures.prohibit, QSize(side, side));
    painter.setFont(m_rule.font(QStringLiteral("Arial"), 20, 1));
    painter.setPen(Qt::white);
    painter.fillRect(QRect(m_rule.width(10), m_rule.height(25), m_rule.width(300), m_rule.height(80)), QColor(0, 0, 0, 100));
    painter.drawText(QRectF(m_prohibit.width() + m_rule.widthF(10), m_rule.height(25), m_rule.width(250), m_rule.height(80)),
                     Qt::AlignCenter, QCoreApplication::translate("KtMagnifier", "Unlock locked \n turn off Magnifier"));
    // The sign's place is not scaled.
    painter.drawPixmap(20, 50, m_prohibit);
}
