/*
 * Sets up a tool window that appears without taking the focus and receives pan and pinch gestures.
 * It can filter the events of one watched object at a time, switch staying on top, and centre a
 * widget on the primary screen.
 */
#include "KtToolBase.h"

#include "ToolScreen.h"

struct KtToolBase::Private
{
    QObject* watchedParent = nullptr;  // not owned
    bool filterInstalled = false;
};

KtToolBase::KtToolBase(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
}

KtToolBase::~KtToolBase() = default;

bool KtToolBase::isWatchingParent() const
{
    return d->filterInstalled;
}

void KtToolBase::watchParent(QObject* parent)
{
    // The filter comes off the former object first, or that object's events would still arrive
    // here after the switch.
    if (d->watchedParent && d->filterInstalled)
        d->watchedParent->removeEventFilter(this);
    d->watchedParent = parent;
    d->filterInstalled = parent != nullptr;
    if (parent)
        parent->installEventFilter(this);
}

void KtToolBase::setStaysOnTop(bool on)
{
    // Qt hides a visible window when its flags change, so it has to be shown again afterwards.
    setWindowFlags(on ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint);
}

void KtToolBase::moveToCenter(QWidget* widget)
{
    if (!widget)
        return;
    const QRect area = ToolScreen::primaryAvailableGeometry();
    // With an area from 0 to 1920 wide and a widget of 400, the left edge lands at 0 + 960 - 200 =
    // 760.
    widget->move(area.left() + area.width() / 2 - widget->width() / 2,
                 area.top() + area.height() / 2 - widget->height() / 2);
}

void KtToolBase::onParentShown()
{
    show();
    raise();
}
