/*
 * Turns mouse events of a table's viewport into resizing of its rows and columns. A press is
 * tested against the borders of the cell under it and may start a drag; each move then resizes the
 * chosen section and reports the step by signal, until a button release ends the drag. The same
 * hit test picks the cursor on each move, dragging or not.
 */
#include "KtStrechCellControl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>

KtStrechCellControl::KtStrechCellControl(const Vorin::Common::ScreenRule& rule, QObject* parent)
    : QObject(parent)
    , m_rule(rule)
{
}

void KtStrechCellControl::setTableWidget(QTableWidget* table)
{
    if (table == m_table)
        return;
    m_table = table;
    if (m_table)
        m_table->setAttribute(Qt::WA_MouseTracking);
}

bool KtStrechCellControl::handleViewportEvent(QEvent* event)
{
    if (!m_table)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (!m_dragging)
            return false;
        endDrag();
        return true;
    case QEvent::MouseMove: {
        const QPoint point = static_cast<QMouseEvent*>(event)->pos();
        updateCursor(point);
        if (!m_dragging)
            return false;
        dragStep(point);
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        // The right button alone goes on to the table: selection and context menu.
        if (press->buttons() == Qt::RightButton)
            return false;
        startDrag(press->pos());
        // A press inside a cell leaves this false, so the table still selects the cell and reports
        // the press.
        return m_dragging;
    }
    default:
        return false;
    }
}

// The sides are tested before the top and bottom, so a corner counts as a side: with a band of 3
// and a cell whose top left is (100, 50), the point (101, 51) gives Left and the drag resizes a
// column.
KtStrechCellControl::Hit KtStrechCellControl::hitAt(const QPoint& point) const
{
    Hit hit;
    hit.index = m_table->indexAt(point);
    if (!hit.index.isValid())
        return hit;
    // The whole block for a merged cell.
    const QRect cell = m_table->visualRect(hit.index);
    const qreal band = m_rule.widthF(3);
    if (point.x() < cell.left() + band)
        hit.border = Border::Left;
    else if (point.x() > cell.right() - band)
        hit.border = Border::Right;
    else if (point.y() < cell.top() + band)
        hit.border = Border::Top;
    else if (point.y() > cell.bottom() - band)
        hit.border = Border::Bottom;
    return hit;
}

void KtStrechCellControl::updateCursor(const QPoint& point)
{
    const Hit hit = hitAt(point);
    if (!hit.index.isValid())
        return;
    switch (hit.border) {
    case Border::Left:
        // The table's outer edge resizes nothing, so it keeps the cursor it has.
        if (hit.index.column() > 0)
            m_table->setCursor(Qt::SplitHCursor);
        break;
    case Border::Right:
        m_table->setCursor(Qt::SplitHCursor);
        break;
    case Border::Top:
        if (hit.index.row() > 0)
            m_table->setCursor(Qt::SplitVCursor);
        break;
    case Border::Bottom:
        m_table->setCursor(Qt::SplitVCursor);
        break;
    case Border::None:
        m_table->setCursor(Qt::ArrowCursor);
        break;
    }
}

void KtStrechCellControl::startDrag(const QPoint& point)
{
    const Hit hit = hitAt(point);
    if (!hit.index.isValid())
        return;
    m_lastPos = point;
    const int row = hit.index.row();
    const int column = hit.index.column();
    switch (hit.border) {
    case Border::Left:
        if (column == 0)
            return;
        // A left border is the right edge of the column before it, so that column is the one
        // resized; the top border below picks the row above in the same way.
        m_resizeIndex = m_table->model()->index(row, column - 1);
        m_resizeColumn = true;
        m_dragging = true;
        break;
    case Border::Right:
        m_resizeIndex = hit.index;
        m_resizeColumn = true;
        m_dragging = true;
        break;
    case Border::Top:
        if (row == 0)
            return;
        m_resizeIndex = m_table->model()->index(row - 1, column);
        m_resizeColumn = false;
        m_dragging = true;
        break;
    case Border::Bottom:
        m_resizeIndex = hit.index;
        m_resizeColumn = false;
        m_dragging = true;
        break;
    case Border::None:
        m_dragging = false;
        break;
    }
}

void KtStrechCellControl::dragStep(const QPoint& point)
{
    const int delta = m_resizeColumn ? point.x() - m_lastPos.x() : point.y() - m_lastPos.y();
    // Taken at once: a step dropped below is not made up later.
    m_lastPos = point;
    QHeaderView* header = m_resizeColumn ? m_table->horizontalHeader() : m_table->verticalHeader();
    const int section = m_resizeColumn ? m_resizeIndex.column() : m_resizeIndex.row();
    const int size = header->sectionSize(section) + delta;
    // The minimum holds back shrinking alone, so a section already under it can still grow. With a
    // minimum of 30, a size of 32 and a step of -5 would give 27 and is dropped, while 20 and a
    // step of +4 gives 24 and is taken.
    if (delta < 0 && size < m_rule.singleF(30))
        return;
    header->resizeSection(section, size);
    emit on_cellResize_signal(!m_resizeColumn, delta);
}

void KtStrechCellControl::endDrag()
{
    m_dragging = false;
    m_table->setCursor(Qt::ArrowCursor);
}
