/*
 * Paints a window's frame and turns its mouse events into dragging and close clicks, without being
 * a widget itself: the window is passed in, and its owner forwards the events. pressFrame records
 * where the press fell, moveFrame uses that to drag, and releaseFrame reports a close click and
 * clears the flags.
 */
#include "KtTitleFrame.h"

#include "TSCommonResources.h"
#include "ToolScale.h"
#include "scaledFont.h"

#include "platform/WindowMetrics.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QWidget>

namespace {

qreal scaled(qreal value)
{
    return scaleBySingle(value);
}

} // namespace

KtTitleFrame::KtTitleFrame(int pointSize, const QString& text)
    : titleHeight(scaleByHeight(26))
    , titlePointSize(pointSize)
    , title(text)
{
}

// At scale 1 the side is 26 - 10 = 16, so in a window 330 wide the square starts at (309, 5).
QRect KtTitleFrame::closeSquare(int windowWidth) const
{
    const int side = static_cast<int>(titleHeight - scaled(10));
    return QRect(static_cast<int>(windowWidth - side - scaled(5)), static_cast<int>(scaled(5)), side, side);
}

void KtTitleFrame::paintFrame(QWidget& window) const
{
    const int w = window.width();
    const int h = window.height();
    const int t = titleHeight;
    QPainter painter(&window);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    painter.setBrush(QColor(214, 214, 214));
    painter.drawRoundedRect(QRectF(0, 0, w, h), scaled(10), scaled(10));
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(0, 0, w, t), scaled(10), scaled(10));
    // Squares off the bar's lower corners, so that only the top ones stay rounded.
    painter.fillRect(QRect(0, t / 2, w, t / 2), Qt::black);

    const scaledFont font(QStringLiteral("Arial"), titlePointSize, QFont::Bold, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(scaled(10), 0, QFontMetrics(font).horizontalAdvance(title), t), Qt::AlignCenter, title);

    QRectF icon = closeSquare(w);
    if (closePressed)
        icon.translate(scaled(2), scaled(2));
    QSvgRenderer(QLatin1String(TSCommonResources::kCloseSvg)).render(&painter, icon);
}

void KtTitleFrame::shapeFrame(QWidget& window) const
{
    // With a compositor the smooth painted corners suffice, and a mask left from before is
    // removed; without one the mask cuts the corners off.
    if (Platform::windowMetrics().compositingManagerRunning()) {
        if (!window.mask().isEmpty())
            window.clearMask();
        return;
    }
    QPainterPath body;
    body.addRoundedRect(QRectF(window.rect()), scaled(10), scaled(10));
    window.setMask(QRegion(body.toFillPolygon().toPolygon()));
}

bool KtTitleFrame::pressFrame(const QMouseEvent& event, int windowWidth)
{
    if (event.button() != Qt::LeftButton)
        return false;
    const QPoint at = event.localPos().toPoint();
    // The close square lies inside the title bar, so a press on it sets both flags; moveFrame
    // therefore checks closePressed too.
    if (closeSquare(windowWidth).contains(at))
        closePressed = true;
    if (at.y() < titleHeight)
        titlePressed = true;
    dragStart = at;
    return true;
}

void KtTitleFrame::moveFrame(QWidget& window, const QMouseEvent& event) const
{
    // Positions are relative to the window, so dragStart stays valid as it moves: pressed at (50,
    // 10) and now at (57, 12), the window shifts by (7, 2) and the pointer is over (50, 10) again.
    if (titlePressed && !closePressed)
        window.move(window.pos() + (event.localPos().toPoint() - dragStart));
}

bool KtTitleFrame::releaseFrame(const QMouseEvent& event, int windowWidth)
{
    // Worked out before the flags are cleared. Letting go outside the square cancels the close.
    const bool closeClicked =
        titlePressed && closePressed && closeSquare(windowWidth).contains(event.localPos().toPoint());
    closePressed = false;
    titlePressed = false;
    return closeClicked;
}
