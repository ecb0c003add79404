/*
 * Draws the switch and runs its mouse handling. A left press records where it began, moves shift
 * the knob on screen only, and the release ends the drag and settles the state. Painting reads the
 * checked flag and the drag fields, so the handlers update these first and repaint afterwards.
 */
#include "hotkey/UIBase/SwitchControl.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kOutline(173, 173, 173);
const QColor kKnobOutline(173, 173, 173, 160);

} // namespace

SwitchControl::SwitchControl(QWidget* parent)
    : QWidget(parent)
    , m_offTop(227, 227, 227)
    , m_offBottom(227, 227, 227)
    , m_onTop(85, 180, 238)
    , m_onBottom(30, 125, 183)
    , m_knobTop(252, 252, 252)
    , m_knobBottom(224, 224, 224)
{
    setMouseTracking(true);
}

void SwitchControl::setChecked(bool on)
{
    m_checked = on;
    // The state is stored before the signal goes out, so receivers already read the new value from
    // isChecked(), unlike after a mouse release.
    emit stateChanged(on);
    repaint();
}

void SwitchControl::drawPressBackground(QPainter* painter)
{
    const qreal W = width();
    const qreal H = height();
    QPainterPath capsule;
    capsule.moveTo(H / 2, 0);
    // Angles run counter-clockwise from three o'clock: this arc goes from the top over the left
    // side to the bottom, the second from the bottom over the right side back to the top.
    capsule.arcTo(QRectF(0, 0, H, H), 90, 180);
    capsule.lineTo(W - H / 2, H);
    capsule.arcTo(QRectF(W - H, 0, H, H), 270, 180);
    capsule.lineTo(H / 2, 0);
    QPainterPath box;
    box.moveTo(0, 0);
    box.lineTo(0, H);
    box.lineTo(W, H);
    box.lineTo(W, 0);
    box.lineTo(0, 0);
    const QPainterPath track = capsule.intersected(box);

    QLinearGradient gradient(QPointF(0, 0), QPointF(0, H - 1));
    gradient.setColorAt(0, m_checked ? m_onTop : m_offTop);
    gradient.setColorAt(1, m_checked ? m_onBottom : m_offBottom);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawPath(track);
    painter->setPen(QPen(kOutline, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(track);
}

QRect SwitchControl::knobAt(int x) const
{
    const int H = height();
    // Both corner points are inclusive, so the square is H - 4 pixels wide: at H = 24 it covers
    // rows 2 to 21, leaving two free above and below.
    return QRect(QPoint(x, 2), QPoint(x + H - 5, H - 3)).intersected(rect());
}

QRect SwitchControl::knobRect() const
{
    // The resting place when on, two pixels short of the right edge: a 50 by 24 switch gives 28,
    // and the knob covers columns 28 to 47.
    const int far = width() - height() + 2;
    if (!m_dragging)
        return knobAt(m_checked ? far : 2);
    // An off switch drags from 0, not from its resting 2: the first pixel of a drag does not show.
    const int x = (m_checked ? far : 0) + m_dragX - m_pressX;
    // Keeps the knob between its resting places. On a 50 by 24 switch that is on, dragging from 40
    // to 30 gives 28 + 30 - 40 = 18.
    return knobAt(x <= 1 ? 2 : qMin(x, far));
}

void SwitchControl::drawKnob(QPainter* painter, int x)
{
    const int H = height();
    const QRect square = knobAt(x);
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, H - 1));
    gradient.setColorAt(0, m_knobTop);
    gradient.setColorAt(1, m_knobBottom);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(square);
    painter->setPen(kKnobOutline);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(square);
}

void SwitchControl::drawPressSlide(QPainter* painter)
{
    drawKnob(painter, m_checked ? width() - height() + 2 : 2);
}

void SwitchControl::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPressBackground(&painter);
    if (m_dragging)
        drawKnob(&painter, knobRect().x());
    else
        drawPressSlide(&painter);
}

void SwitchControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    // pos() is the local position to whole pixels, a half going up.
    m_pressX = event->pos().x();
}

void SwitchControl::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves with no button held, and those must not start a drag.
    if (!m_pressed)
        return;
    m_dragging = true;
    m_dragX = event->pos().x();
    repaint();
}

void SwitchControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    m_dragging = false;
    // The middle counts as on: at a width of 50, a release at 24 means off and at 25 on.
    const bool on = !(width() * 0.5 > event->pos().x());
    if (on != m_checked) {
        // Receivers see the old state in isChecked() and the new one in the argument.
        emit stateChanged(on);
        m_checked = on;
    }
    // Needed even when the state stays the same, to bring a dragged knob back to rest.
    repaint();
}
