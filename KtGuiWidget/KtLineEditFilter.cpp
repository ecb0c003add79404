#include "KtLineEditFilter.h"

#include "KtEditKeyboard.h"
#include "KtLineEdit.h"

#include <QEvent>

KtLineEditFilter::KtLineEditFilter(KtLineEdit* edit)
    : QObject(nullptr)
    , m_edit(edit)
{
    if (!edit)
        return;
    edit->installEventFilter(this);
    edit->grabGesture(Qt::TapGesture);
}

bool KtLineEditFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Presses are left to the edit's own handler: toggling here too would undo its toggle.
    if (watched == m_edit && event->type() == QEvent::Gesture)
        KtEditKeyboard::onGesture(event);
    return QObject::eventFilter(watched, event);
}
