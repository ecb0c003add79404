#include "KtToolBase.h"

#include "ToolScreen.h"

KtToolBase::KtToolBase(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
}

void KtToolBase::watchParent(QObject* parent)
{
    if (m_watchedParent && m_filterInstalled)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parent;
    m_filterInstalled = parent != nullptr;
    if (parent)
        parent->installEventFilter(this);
}

void KtToolBase::setStaysOnTop(bool on)
{
    setWindowFlags(on ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint);
}

void KtToolBase::moveToCenter(QWidget* widget)
{
    if (!widget)
        return;
    const QRect area = ToolScreen::primaryAvailableGeometry();
    widget->move(area.left() + area.width() / 2 - widget->width() / 2,
                 area.top() + area.height() / 2 - widget->height() / 2);
}

void KtToolBase::onParentShown()
{
    show();
    raise();
}
