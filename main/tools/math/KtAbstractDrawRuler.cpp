#include "tools/math/KtAbstractDrawRuler.h"

#include "tools/math/InstrumentPictures.h"

#include "utils/ScreenScale.h"

#include "ToolScreen.h"

#include <QPixmap>
#include <QTransform>

namespace {

constexpr int kDesignDpi = 96;

// A design size by the single factor when that is above 1, truncated.
int drawRulerBySingle(int value)
{
    const float single = getScreenScaleFactor();
    return single > 1.0f ? int(value * double(single)) : value;
}

} // namespace

KtAbstractDrawRuler::KtAbstractDrawRuler()
    : m_margin(drawRulerBySingle(10))
    , m_size16(drawRulerBySingle(16))
    , m_size15(drawRulerBySingle(15))
    , m_size127(drawRulerBySingle(127))
    , m_size192(drawRulerBySingle(192))
    , m_halfMargin(m_margin / 2)
    , m_pixelsPerMm(ToolScreen::pixelsPerMillimetre())
{
}

QCursor KtAbstractDrawRuler::moveCursor()
{
    return QCursor(Qt::SizeAllCursor);
}

QCursor KtAbstractDrawRuler::arrowCursor()
{
    return QCursor(Qt::ArrowCursor);
}

QCursor KtAbstractDrawRuler::rotateCursor()
{
    const int hotSpot = drawRulerBySingle(16);
    return QCursor(QPixmap(QLatin1String(InstrumentPictures::kRotateCursorPng)), hotSpot, hotSpot);
}

QCursor KtAbstractDrawRuler::drawLineCursor()
{
    const float wf = getScreenWidthFactor();
    const float hf = getScreenHeightFactor();
    return QCursor(QPixmap(QLatin1String(InstrumentPictures::kDrawRulerLinePng)), int(3 * (wf > 1.0f ? wf : 1.0f)),
                   int(12 * (hf > 1.0f ? hf : 1.0f)));
}

QFont KtAbstractDrawRuler::scaleFont()
{
    const int dpi = ToolScreen::logicalDpiX();
    return QFont(QStringLiteral("Arial"), 1536 / (dpi > 0 ? dpi : kDesignDpi));
}

QCursor KtAbstractDrawRuler::turnedCursor(const QString& picture, double degrees)
{
    const QPixmap unturned(picture);
    const QPixmap turned = unturned.transformed(QTransform().rotate(-degrees), Qt::SmoothTransformation);
    return QCursor(turned, unturned.width() / 2, unturned.height() / 2);
}

void KtAbstractDrawRuler::beginDraw(const QPointF&, double) {}

void KtAbstractDrawRuler::continueDraw(const QPointF&, double) {}

void KtAbstractDrawRuler::endDraw() {}
