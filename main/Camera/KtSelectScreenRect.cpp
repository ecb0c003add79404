/*
 * Turns a left drag into a rectangle and draws it as a dashed frame that blinks during recording.
 * Mouse events and slots move m_state from 0 to 3, and paintEvent picks what to draw by that
 * number. A press fixes the start corner, moves stretch m_selection, and the release ends the drag
 * and emits the inner area. Further presses are then ignored until resetSelection or
 * onStartSelectRect puts the state back to 0.
 */
#include "Camera/KtSelectScreenRect.h"

#include "Camera/CameraLog.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr int kBlinkMs = 1000;
const QColor kVeil(127, 127, 127, 20);

} // namespace

KtSelectScreenRect::KtSelectScreenRect(QWidget* parent)
    : QWidget(parent)
{
    resize(QApplication::desktop()->size());
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resetSelection();
    m_frameColor = Qt::red;
}

KtSelectScreenRect::~KtSelectScreenRect()
{
    // The timer is made without a parent, so nothing else deletes it.
    delete m_pBlinkTimer;
}

void KtSelectScreenRect::resetSelection()
{
    m_selection = QRect();
    m_state = 0;
    m_startPoint = QPoint(0, 0);
    m_endPoint = QPoint(0, 0);
    setCursor(Qt::CrossCursor);
}

void KtSelectScreenRect::updateSelection(const QPoint& end)
{
    m_endPoint = end;
    const int left = qMin(m_startPoint.x(), m_endPoint.x());
    const int top = qMin(m_startPoint.y(), m_endPoint.y());
    const int dx = std::abs(m_endPoint.x() - m_startPoint.x());
    const int dy = std::abs(m_endPoint.y() - m_startPoint.y());
    // Works for a drag in either direction: from (300, 200) to (100, 50) gives the corners (100,
    // 50) and (300, 200). QRect counts both corners as inside, so the width is 201.
    m_selection = QRect(QPoint(left, top), QPoint(left + dx, top + dy));
    repaint();
}

void KtSelectScreenRect::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_state == 0) {
        m_state = 1;
        m_startPoint = event->pos();
    }
}

void KtSelectScreenRect::mouseMoveEvent(QMouseEvent* event)
{
    if (m_state == 1)
        updateSelection(event->pos());
}

void KtSelectScreenRect::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_state != 1)
        return;
    // Set before updateSelection, whose repaint then already draws the finished frame without the
    // veil.
    m_state = 2;
    // A selection from (100, 50) to (300, 200) is reported as (104, 55) to (295, 196).
    updateSelection(event->pos());
    // Inside the dashed frame, which is 8 pixels wide.
    emit selectRect(QRect(QPoint(m_selection.left() + 4, m_selection.top() + 5),
                          QPoint(m_selection.right() - 5, m_selection.bottom() - 4)));
}

void KtSelectScreenRect::onStartSelectRect()
{
    m_state = 0;
    show();
    repaint();
}

void KtSelectScreenRect::onRecordStart()
{
    raise();
    show();
    m_state = 3;
    // Replacing the timer keeps a single one running when recording starts again after a pause.
    delete m_pBlinkTimer;
    m_pBlinkTimer = new QTimer;
    connect(m_pBlinkTimer, &QTimer::timeout, this, &KtSelectScreenRect::onTimeOut);
    m_pBlinkTimer->start(kBlinkMs);
}

void KtSelectScreenRect::onRecordPause()
{
    if (m_pBlinkTimer)
        m_pBlinkTimer->stop();
}

void KtSelectScreenRect::onTimeOut()
{
    m_frameColor = m_frameColor == QColor(Qt::red) ? QColor(Qt::black) : QColor(Qt::red);
    repaint();
}

void KtSelectScreenRect::onHideSelect()
{
    m_selection = QRect();
    repaint();
    hide();
}

void KtSelectScreenRect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto outline = [&](const QColor& colour) {
        painter.setPen(QPen(colour, 8, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(m_selection);
    };
    switch (m_state) {
    case 0: {
        QPainterPath whole;
        whole.addRect(rect());
        painter.setBrush(kVeil);
        painter.drawPath(whole);
        break;
    }
    case 1: {
        QPainterPath veil;
        // The selection lies inside both rectangles, so the odd-even rule leaves it unfilled: a
        // clear hole in the veil.
        veil.setFillRule(Qt::OddEvenFill);
        veil.addRect(rect());
        veil.addRect(m_selection);
        painter.setPen(Qt::NoPen);
        painter.fillPath(veil, kVeil);
        outline(QColor(255, 0, 0, 255));
        break;
    }
    case 2: outline(QColor(255, 0, 0, 255)); break;
    case 3: outline(m_frameColor); break;
    default: qCDebug(lcCamera) << "default****"; break;
    }
}
