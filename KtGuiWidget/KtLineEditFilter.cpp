#include "KtLineEditFilter.h"

#include "KtEditKeyboard.h"
#include "KtLineEdit.h"

#include <QEvent>
#include <QPointer>

struct KtLineEditFilter::Private
{
    QPointer<KtLineEdit> edit;
};

KtLineEditFilter::KtLineEditFilter(KtLineEdit* edit)
    : QObject(nullptr)
    , d(std::make_unique<Private>())
{
    d->edit = edit;
    if (!edit)
        return;
    KtEditKeyboard::watch(edit, this);
}

KtLineEditFilter::~KtLineEditFilter() = default;

bool KtLineEditFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Presses are left to the edit's own handler: toggling here too would undo its toggle.
    if (watched == d->edit && event->type() == QEvent::Gesture)
        KtEditKeyboard::onGesture(event);
    return QObject::eventFilter(watched, event);
}
