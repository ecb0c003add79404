/*
 * Supplies panel painting, title-band dragging and button filters to a class that is itself the
 * widget. A press only needs the event, whereas painting and moving act on the host passed in; the
 * drag state has to survive from press to release and is therefore kept here with the filters.
 */
#include "KtWidgetInterfaceBase.h"

#include "KtPanelLook.h"
#include "KtPushButton.h"
#include "KtPushButtonFilter.h"
#include "KtTitleDrag.h"

#include <vector>

namespace {
constexpr int kDragFirstRow = 1;
constexpr int kDragLastRow = 24;
} // namespace

struct KtWidgetInterfaceBase::Private
{
    KtTitleDrag drag;
    std::vector<std::unique_ptr<KtPushButtonFilter>> filters;
};

KtWidgetInterfaceBase::KtWidgetInterfaceBase()
    : d(std::make_unique<Private>())
{
}

KtWidgetInterfaceBase::~KtWidgetInterfaceBase()
{
    unSubClassButtons();
}

void KtWidgetInterfaceBase::paintEvent(QPaintEvent*, QWidget* host)
{
    KtPanelLook::paint(host, KtPanelLook::mixIn());
}

void KtWidgetInterfaceBase::mousePressEvent(QMouseEvent* event)
{
    d->drag.press(event, kDragFirstRow, kDragLastRow);
}

void KtWidgetInterfaceBase::mouseMoveEvent(QMouseEvent* event, QWidget* host)
{
    d->drag.move(event, host);
}

void KtWidgetInterfaceBase::mouseReleaseEvent(QMouseEvent*)
{
    d->drag.release();
}

void KtWidgetInterfaceBase::subclassButtons(QWidget* widget)
{
    if (!widget)
        return;
    // Another call for the same widget adds a second filter per button unless unSubClassButtons
    // runs in between.
    for (KtPushButton* button : widget->findChildren<KtPushButton*>())
        d->filters.push_back(std::make_unique<KtPushButtonFilter>(button));
}

void KtWidgetInterfaceBase::unSubClassButtons()
{
    d->filters.clear();
}
