/*
 * Measures the sizes an instrument window keeps and builds its cursors and scale font. The margins
 * and the pixels per millimetre are taken once, in the constructor, so a later change of factor or
 * screen does not reach them. Cursors and font are built anew at each call.
 */
#include "DrawInstrumentBase.h"

#include "ScaleRule.h"
#include "ToolScreen.h"

#include <QPixmap>
#include <QTransform>

namespace Vorin::Common {

namespace {

constexpr int kScaleFontDesignDpi = 96;

} // namespace

// The half margin is computed from m_margin, so m_margin must stay declared before it: members are
// initialised in declaration order.
DrawInstrumentBase::DrawInstrumentBase(float singleFactor)
    : m_margin(bySingle(10, singleFactor))
    , m_halfMargin(m_margin / 2)
    , m_pixelsPerMm(ToolScreen::pixelsPerMillimetre())
{
}

int DrawInstrumentBase::bySingle(int value, float singleFactor)
{
    return singleFactor > 1.0f ? ScaleRule::scaled(value, singleFactor) : value;
}

QCursor DrawInstrumentBase::moveCursor()
{
    return QCursor(Qt::SizeAllCursor);
}

QCursor DrawInstrumentBase::arrowCursor()
{
    return QCursor(Qt::ArrowCursor);
}

QCursor DrawInstrumentBase::rotateCursor(const QString& picture, float singleFactor)
{
    const int hotSpot = bySingle(16, singleFactor);
    return QCursor(QPixmap(picture), hotSpot, hotSpot);
}

QFont DrawInstrumentBase::scaleFont()
{
    const int dpi = ToolScreen::logicalDpiX();
    // Integer division: 96 DPI gives 16 points, 144 gives 10. The fallback keeps a DPI of zero
    // from dividing.
    return QFont(QStringLiteral("Arial"), 1536 / (dpi > 0 ? dpi : kScaleFontDesignDpi));
}

QCursor DrawInstrumentBase::turnedCursor(const QString& picture, qreal degrees)
{
    const QPixmap unturned(picture);
    const QPixmap turned = unturned.transformed(QTransform().rotate(-degrees), Qt::SmoothTransformation);
    return QCursor(turned, unturned.width() / 2, unturned.height() / 2);
}

void DrawInstrumentBase::beginDraw(const QPointF&, qreal) {}

void DrawInstrumentBase::continueDraw(const QPointF&, qreal) {}

void DrawInstrumentBase::endDraw() {}

} // namespace Vorin::Common
