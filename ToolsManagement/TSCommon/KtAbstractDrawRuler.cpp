#include "KtAbstractDrawRuler.h"

#include "TSCommonResources.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include <QPixmap>
#include <QTransform>

namespace {

constexpr int kDesignDpi = 96;

} // namespace

KtAbstractDrawRuler::KtAbstractDrawRuler()
    : m_margin(scaleBySingle(10))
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
    const int hotSpot = scaleBySingle(16);
    return QCursor(QPixmap(QLatin1String(TSCommonResources::kRotateCursorPng)), hotSpot, hotSpot);
}

QFont KtAbstractDrawRuler::scaleFont()
{
    const int dpi = ToolScreen::logicalDpiX();
    return QFont(QStringLiteral("Arial"), 1536 / (dpi > 0 ? dpi : kDesignDpi));
}

QCursor KtAbstractDrawRuler::turnedCursor(const QString& picture, qreal degrees)
{
    const QPixmap unturned(picture);
    const QPixmap turned = unturned.transformed(QTransform().rotate(-degrees), Qt::SmoothTransformation);
    return QCursor(turned, unturned.width() / 2, unturned.height() / 2);
}

void KtAbstractDrawRuler::beginDraw(const QPointF&, qreal) {}

void KtAbstractDrawRuler::continueDraw(const QPointF&, qreal) {}

void KtAbstractDrawRuler::endDraw() {}
