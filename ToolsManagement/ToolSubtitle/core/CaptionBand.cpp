/*
 * Computes the geometry of the caption window from a width in pixels and design sizes that the
 * screen rule scales at each call. It holds no scroll position: step() takes the full-width
 * label's x and returns the next places, so the caller's label is the only memory. Positions come
 * in two coordinate systems, which differ by the content area's offset.
 */
#include "CaptionBand.h"

#include <QtMath>

namespace {

// The sizes here are design pixels and are scaled where they are used.
constexpr int kEmblemWidth = 100;
constexpr int kWindowHeight = 150;
constexpr int kBandTop = 20;
constexpr int kBandHeight = 110;
constexpr int kEmblemAbove = 10;
constexpr int kDragOvershoot = 20;
constexpr qreal kPenWidth = 2;
constexpr int kTextPoints = 18;
// The thinnest weight on the 0 to 99 scale.
constexpr int kTextWeight = 1;

} // namespace

CaptionBand::CaptionBand(const Vorin::Common::ScreenRule& rule, int width)
    : m_rule(rule)
    , m_width(width)
{
}

QSize CaptionBand::windowSize() const
{
    return QSize(m_width, m_rule.height(kWindowHeight));
}

QRect CaptionBand::contentArea() const
{
    // With all factors 1 and a width of 1920 this is x 100, y 20, 1820 wide and 110 high. The
    // subtraction is done in floating point and cut to whole pixels once, at the end.
    return QRect(m_rule.width(kEmblemWidth), m_rule.single(kBandTop),
                 int(m_width - m_rule.widthF(kEmblemWidth)), m_rule.height(kBandHeight));
}

QRect CaptionBand::emblemRect() const
{
    return QRect(0, -m_rule.height(kEmblemAbove), m_rule.width(kEmblemWidth), m_rule.height(kWindowHeight));
}

QRectF CaptionBand::bandRect() const
{
    return QRectF(0, m_rule.singleF(kBandTop), m_width, m_rule.heightF(kBandHeight));
}

qreal CaptionBand::penWidth() const
{
    return m_rule.singleF(kPenWidth);
}

QFont CaptionBand::textFont() const
{
    QFont font(QStringLiteral("Arial"));
    // Truncated, not rounded: a DPI correction of 1.25 with a single factor of 1 gives 22.5 and so
    // 22 points.
    font.setPointSize(int(kTextPoints * double(m_rule.dpiScale()) * double(m_rule.factors().single)));
    font.setWeight(kTextWeight);
    font.setItalic(false);
    return font;
}

CaptionBand::Places CaptionBand::start(int textWidth) const
{
    const int y = int(m_rule.heightF(kBandHeight) * 0.5);
    // For a width of 1920, an emblem of 100 and a text of 400, the clipped x is 710 and the wide x
    // 760. A text wider than its area gets a negative x and overhangs on both sides.
    return {QPoint(int((m_width - m_rule.widthF(kEmblemWidth) - textWidth) * 0.5), y),
            QPoint((m_width - textWidth) / 2, y)};
}

bool CaptionBand::hasLeft(int wideX, int textWidth, bool framed) const
{
    // With an emblem of 100 and a text of 400, the framed text has left at x -300, where its right
    // end is at 100. Without the frame it has to go on to -400.
    if (framed)
        return qreal(wideX) + textWidth - m_rule.widthF(kEmblemWidth) <= 0;
    return wideX + textWidth <= 0;
}

CaptionBand::Places CaptionBand::step(int wideX, int textWidth, int lineHeight, bool framed) const
{
    const qreal middle = m_rule.heightF(kBandHeight) * 0.5;
    const int half = lineHeight / 2;
    const int y = int(middle - half);
    const qreal emblem = m_rule.widthF(kEmblemWidth);
    if (hasLeft(wideX, textWidth, framed))
        return {QPoint(int(m_width - emblem), y), QPoint(m_width, y)};
    // Both labels keep one place on the screen; only the one of the current mode shows.
    const qreal next = wideX - qreal(m_rule.factors().single);
    // The clipped label's x is the wide one less the emblem's width, because its parent starts
    // there. With factors of 1, x 500 leads to 499 for the wide and 399 for the clipped label. For
    // a band of 110 and a line of 30, their y are 60 and 40, 20 apart like the band's top.
    return {QPoint(int(next - emblem), y), QPoint(int(next), int(m_rule.singleF(kBandTop) + middle - half))};
}

// Tests the place before the move, so one accepted drag may end beyond the limit; after that just
// the way back is accepted. For a screen bottom of 1079, a window of 150 and an overshoot of 20,
// dragging down is refused once the top is below 949.
bool CaptionBand::dragAccepted(int top, int dy, const QRect& screen, int windowHeight) const
{
    if (top < screen.top() && dy < 0)
        return false;
    if (qreal(top) > screen.bottom() - windowHeight + m_rule.singleF(kDragOvershoot) && dy > 0)
        return false;
    return true;
}

QRegion CaptionBand::paintedRegion(bool framed, const QRegion& text, const QRegion& emblem,
                                   const QList<QRect>& buttons) const
{
    if (!framed)
        return text;
    const QRect window(QPoint(0, 0), windowSize());
    const qreal halfPen = penWidth() / 2;
    const QRectF band = bandRect().adjusted(-halfPen, -halfPen, halfPen, halfPen);
    // Rounded outwards so that a partly covered pixel belongs to the region, then cut to the
    // window, since the pen reaches past both side edges.
    QRegion painted(QRect(QPoint(qFloor(band.left()), qFloor(band.top())),
                          QPoint(qCeil(band.right()), qCeil(band.bottom()))) & window);
    painted += emblem & window;
    for (const QRect& button : buttons)
        painted += button;
    return painted;
}
