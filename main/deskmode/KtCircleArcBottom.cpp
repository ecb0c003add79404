/*
 * Turns a left press on the left half of the arc into a drag, and the expand button into a switch
 * of the panel mode. The arc does not move itself: it emits each step of the pointer and leaves
 * the moving to whoever listens. The mouse handlers share the dragging flag and the last global
 * position, which are set on press; the flag is cleared on release of the left button.
 */
#include "deskmode/KtCircleArcBottom.h"

#include "deskmode/KtDesktopMode.h"
#include "deskmode/KtToolManage.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtHBoxLayout.h"

#include <QMouseEvent>

KtCircleArcBottom::KtCircleArcBottom(IApplication* app, QWidget* parent)
    : KtColumnArc(app, QStringLiteral(":/svg/images/svg/desktop/bottom.svg"), parent)
{
    KtSvgToolButton* handle = createSvgToolButton(QStringLiteral(":/svg/images/svg/desktop/move.svg"), 45, 45);
    // Presses on the handle reach the arc, which drags.
    handle->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pExpand = createSvgToolButton(QStringLiteral(":/svg/images/svg/desktop/expand.svg"), 45, 45);
    connect(m_pExpand, &QToolButton::clicked, this, &KtCircleArcBottom::on_switchmode_slot);
    auto* row = new KtHBoxLayout(this);
    row->set4KContentsMargins(0, 0, 0, 20);
    row->setSpacing(0);
    row->addWidget(handle, 32);
    row->addSpacing(0);
    row->addWidget(m_pExpand, 32);
}

void KtCircleArcBottom::mousePressEvent(QMouseEvent* event)
{
    const QPoint local = event->localPos().toPoint();
    // At a width of 160 this accepts x from 0 to 79; presses on the other half start no drag.
    if (event->button() != Qt::LeftButton || local.x() < 0 || local.x() > width() / 2 - 1 || local.y() < 0
        || local.y() > height() - 1)
        return;
    // Without a first desktop mode there are no popups to hide, but the drag still starts.
    if (KtDesktopMode* mode = desktopMode())
        mode->toolManage()->adjustToScreen(KtToolManage::HidePopups);
    m_dragging = true;
    const QPoint global = event->screenPos().toPoint();
    m_lastX = global.x();
    m_lastY = global.y();
    event->accept();
}

void KtCircleArcBottom::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Global positions are used because local ones would shift whenever the arc moves along with
    // the pointer.
    const QPoint global = event->screenPos().toPoint();
    emit on_mousemove_signal(QPoint(global.x() - m_lastX, global.y() - m_lastY));
    // The base advances with each step, so the steps add up: x going from 100 to 103 to 108 emits
    // 3, then 5.
    m_lastX = global.x();
    m_lastY = global.y();
    event->accept();
}

void KtCircleArcBottom::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    KtColumnArc::mouseReleaseEvent(event);
}

void KtCircleArcBottom::on_switchmode_slot()
{
    KtDesktopMode* mode = desktopMode();
    if (!mode)
        return;
    // The current mode is asked for on each click, not remembered from the last one. Mode 1
    // becomes 0, and any other value becomes 1.
    m_mode = mode->toolManage()->panelMode();
    mode->toolManage()->setPanelMode(m_mode == 1 ? 0 : 1);
}
