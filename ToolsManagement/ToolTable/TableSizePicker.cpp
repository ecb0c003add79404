/*
 * Draws a size-picking window's body and title strip, and handles its close mark, dragging and
 * typed counts. A drag runs through startDrag, dragTo and endDrag, which share a flag and the
 * pointer's offset from the window; outside a drag, dragTo moves nothing. The close picture keeps
 * its own pixel size while the margins scale, so paint and hitsClose must use the same right
 * margin.
 */
#include "TableSizePicker.h"

#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <cmath>

TableSizePicker::TableSizePicker(const Vorin::Common::ScreenRule& rule)
    : m_rule(rule)
{
}

void TableSizePicker::paint(QPainter& painter, const QSize& windowSize) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal radius = m_rule.singleF(15);
    painter.setBrush(QColor(214, 214, 214));
    painter.drawRoundedRect(QRectF(0, 0, windowSize.width() - 1, windowSize.height() - 1), radius, radius);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(0, 0, windowSize.width() - 1, m_rule.heightF(30)), radius, radius);
    // Squares off the strip's lower rounded corners: unscaled, the strip spans 0 to 30 and this
    // covers 15 to 30.
    painter.drawRect(QRectF(0, radius, windowSize.width() - 1, radius));
    painter.drawPixmap(int(windowSize.width() - m_closePixmap.width() - m_rule.singleF(6)), m_rule.height(5),
                       m_closePixmap);
}

bool TableSizePicker::hitsClose(const QPointF& point, int windowWidth) const
{
    // Unscaled, a 400-wide window with a 20-wide picture accepts rounded x from 374 to 393;
    // without a picture nothing hits.
    const long x = std::lround(point.x());
    const qreal right = windowWidth - m_rule.singleF(6);
    return x >= right - m_closePixmap.width() && x < right && point.y() >= 0 && point.y() < m_closePixmap.height();
}

void TableSizePicker::startDrag(const QPoint& globalPointer, const QPoint& windowPos)
{
    m_dragging = true;
    m_dragOffset = globalPointer - windowPos;
}

bool TableSizePicker::dragTo(QWidget& window, const QPoint& globalPointer) const
{
    if (!m_dragging)
        return false;
    window.move(globalPointer - m_dragOffset);
    return true;
}

bool TableSizePicker::endDrag()
{
    const bool was = m_dragging;
    m_dragging = false;
    return was;
}

void TableSizePicker::onSelectTable(QLineEdit& rowsEdit, QLineEdit& columnsEdit, int rows, int columns)
{
    rowsEdit.setText(QString::number(rows));
    columnsEdit.setText(QString::number(columns));
}

// Both counts are written even when the size is refused.
bool TableSizePicker::sizeAccepted(const QString& rows, const QString& columns, int* rowCount, int* columnCount)
{
    *rowCount = rows.toInt();
    *columnCount = columns.toInt();
    const auto within = [](int count) { return count >= 1 && count <= kMaximumCount; };
    return within(*rowCount) && within(*columnCount);
}
