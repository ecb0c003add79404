/*
 * Paints a faint black layer and, as its parent's event filter, takes over the covered widget's
 * geometry on a parent resize.
 */
#include "hotkey/gui/WaitingWidget.h"

#include "hotkey/ServerLog.h"

#include <QEvent>
#include <QPainter>

WaitingWidget::WaitingWidget(QWidget* covered, QWidget* parent)
    : QWidget(parent)
    , m_covered(covered)
{
    qCInfo(lcServer) << "WaitingWidget: not built yet";
    setAttribute(Qt::WA_TranslucentBackground);
}

bool WaitingWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The QPointer turns null once the covered widget is destroyed, and the overlay then stays
    // put.
    if (watched == parent() && event->type() == QEvent::Resize && m_covered)
        setGeometry(m_covered->geometry());
    return QWidget::eventFilter(watched, event);
}

void WaitingWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 60));
}
