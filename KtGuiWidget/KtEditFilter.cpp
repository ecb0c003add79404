#include "KtEditFilter.h"

#include "KtEditKeyboard.h"
#include "KtGuiFunctions.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

struct KtEditFilter::Private
{
    QPointer<QWidget> edit;
    QPointer<QWidget> pressTarget;
};

KtEditFilter::KtEditFilter(QWidget* edit, QWidget* pressTarget)
    : QObject(nullptr)
    , d(std::make_unique<Private>())
{
    d->edit = edit;
    d->pressTarget = pressTarget;
    if (!edit)
        return;
    KtEditKeyboard::watch(edit, this);
    if (pressTarget)
        pressTarget->installEventFilter(this);
}

KtEditFilter::~KtEditFilter() = default;

bool KtEditFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (d->edit) {
        // Only the press target's presses count: a press it leaves unhandled travels on to the
        // edit, and counting it there as well would toggle the keyboard back.
        if (event->type() == QEvent::MouseButtonPress && d->pressTarget && watched == d->pressTarget)
            showTabTip();
        else if (event->type() == QEvent::Gesture && watched == d->edit)
            KtEditKeyboard::onGesture(event);
    }
    return QObject::eventFilter(watched, event);
}
