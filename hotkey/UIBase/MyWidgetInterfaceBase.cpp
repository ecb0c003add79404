/*
 * Moves a frameless window by its title bar and paints its frame. A press in the bar stores the
 * pressed point and sets the dragging flag, which the moves read and the release clears. Painting
 * lays white, the grey bands and the title gradient over one another, each kept inside the same
 * rounded path. The title height is taken once in the constructor and shared by the drag test and
 * the painter, while the other sizes are worked out again at each paint.
 */
#include "hotkey/UIBase/MyWidgetInterfaceBase.h"

#include "hotkey/CommonUtils.h"

#include "ScaleRule.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QWidget>

using Vorin::Common::ScaleRule::scaled;
using Vorin::Common::ScaleRule::scaledF;

namespace {

const QColor kShade(234, 233, 233);

// Fills the part of `area` that lies inside the frame.
void fillInFrame(QPainter& painter, const QPainterPath& frame, const QRectF& area, const QBrush& brush)
{
    QPainterPath path;
    path.addRect(area);
    painter.fillPath(path.intersected(frame), brush);
}

QBrush linear(const QPointF& from, const QColor& fromColour, const QPointF& to, const QColor& toColour)
{
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, fromColour);
    gradient.setColorAt(1, toColour);
    return gradient;
}

QBrush radial(const QPointF& centre, double radius)
{
    // Past the radius Qt goes on with the last colour, so the outer part of a corner square is
    // plain shade.
    QRadialGradient gradient(centre, radius, centre);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, kShade);
    return gradient;
}

} // namespace

MyWidgetInterfaceBase::FrameSizes MyWidgetInterfaceBase::frameSizes()
{
    const float k = getScreenScaleFactor();
    // At a factor of 1.25 the whole sizes are 47 (from 47.5), 30, 25 and 12 (from 12.5), the
    // radius is 20 and the band 35.
    return FrameSizes{scaled(38, k), scaled(24, k), scaled(20, k), scaled(10, k), scaledF(16, k), scaledF(28, k)};
}

MyWidgetInterfaceBase::MyWidgetInterfaceBase()
    : m_titleBarHeight(frameSizes().titleHeight)
{
}

void MyWidgetInterfaceBase::onMousePress(QMouseEvent* event)
{
    const QPoint at = event->pos();
    m_dragging = at.y() > 0 && at.y() < m_titleBarHeight;
    if (m_dragging)
        m_pressPosition = at;
}

void MyWidgetInterfaceBase::onMouseMove(QMouseEvent* event, QWidget* window)
{
    // Keeps the pressed spot under the pointer: pressed at (50, 10) with the pointer now at (400,
    // 300), the window goes to (350, 290).
    if (m_dragging && window)
        window->move(event->globalPos() - m_pressPosition);
}

void MyWidgetInterfaceBase::onMouseRelease()
{
    m_dragging = false;
}

void MyWidgetInterfaceBase::paintFrame(QWidget* window)
{
    paintFrameWith(window, frameSizes().band, true);
}

void MyWidgetInterfaceBase::paintFrameWith(QWidget* window, double band, bool leftBand) const
{
    const FrameSizes sizes = frameSizes();
    const int W = window->width();
    const int H = window->height();
    const int T = m_titleBarHeight;
    const double R = sizes.band;
    const int M = int(R);
    // The position comes from `band`, the thickness M from the frame's own size. For a window of
    // 800 x 600 with T = 38 and both bands 28, bottomY is 571, rightX is 771 and sideHeight is
    // 534, so the sides end at 572, just over the bottom band's start.
    const int bottomY = int(H - 1 - band);
    const int rightX = int(W - 1 - band);
    const int sideHeight = int(H - T - band);

    QPainter painter(window);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0, 0, W, H), sizes.radius, sizes.radius);
    painter.fillPath(frame, Qt::white);

    fillInFrame(painter, frame, QRectF(M, bottomY, int(W - band), M),
                linear(QPointF(M, bottomY), Qt::white, QPointF(M, bottomY + M - 1), kShade));
    fillInFrame(painter, frame, QRectF(0, bottomY, M, M), radial(QPointF(M - 1, bottomY), R));
    // The bottom band runs on to the right edge, so this corner has to be painted after it.
    fillInFrame(painter, frame, QRectF(rightX, bottomY, M, M), radial(QPointF(rightX, bottomY), R));
    if (leftBand)
        fillInFrame(painter, frame, QRectF(0, T, M, sideHeight),
                    linear(QPointF(0, T), kShade, QPointF(M - 1, T), Qt::white));
    fillInFrame(painter, frame, QRectF(rightX, T, M, sideHeight),
                linear(QPointF(rightX, T), Qt::white, QPointF(rightX + M - 1, T), kShade));

    QLinearGradient title(QPointF(0, 0), QPointF(0, T));
    title.setColorAt(0, QColor(76, 73, 72));
    title.setColorAt(0.3, QColor(74, 71, 71));
    title.setColorAt(1, QColor(8, 8, 8));
    // Painted last and one pixel taller than the bar, so that it overlaps the top of the side
    // bands and leaves no gap.
    fillInFrame(painter, frame, QRectF(0, 0, W, T + 1), title);
}
