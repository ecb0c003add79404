/*
 * Base widget for windows that appear without being activated, receive pan and pinch gestures and
 * can listen to another object's events. At most one object is watched at a time: watchParent()
 * moves the event filter from the old object to the new one.
 */
#include "ToolWindowBase.h"

#include "ToolScreen.h"

#include <QPointer>

namespace Vorin::Common {

struct ToolWindowBase::Private
{
    QPointer<QObject> watchedParent;
    bool filterInstalled = false;
};

ToolWindowBase::ToolWindowBase(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
}

ToolWindowBase::~ToolWindowBase() = default;

void ToolWindowBase::watchParent(QObject* parent)
{
    // The QPointer is null once the watched object is destroyed, so the filter is only taken off a
    // living one.
    if (d->watchedParent && d->filterInstalled)
        d->watchedParent->removeEventFilter(this);
    d->watchedParent = parent;
    d->filterInstalled = parent != nullptr;
    if (parent)
        parent->installEventFilter(this);
}

QObject* ToolWindowBase::watchedParent() const
{
    return d->watchedParent;
}

bool ToolWindowBase::isWatchingParent() const
{
    // Follows the last watchParent() call: it stays true after the watched object is destroyed,
    // when watchedParent() is already null.
    return d->filterInstalled;
}

void ToolWindowBase::setStaysOnTop(bool on)
{
    setWindowFlags(on ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint);
}

void ToolWindowBase::moveToCenter(QWidget* widget)
{
    if (!widget)
        return;
    const QRect area = ToolScreen::primaryAvailableGeometry();
    widget->move(area.left() + area.width() / 2 - widget->width() / 2,
                 area.top() + area.height() / 2 - widget->height() / 2);
}

void ToolWindowBase::onParentShown()
{
    show();
    raise();
}

} // namespace Vorin::Common
