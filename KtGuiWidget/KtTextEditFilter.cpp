#include "KtTextEditFilter.h"

#include "KtEditKeyboard.h"
#include "KtGuiFunctions.h"
#include "KtTextEdit.h"

#include <QEvent>

KtTextEditFilter::KtTextEditFilter(KtTextEdit* edit)
    : QObject(nullptr)
    , m_edit(edit)
{
    if (!edit)
        return;
    edit->installEventFilter(this);
    edit->viewport()->installEventFilter(this);
    edit->grabGesture(Qt::TapGesture);
}

bool KtTextEditFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (m_edit) {
        // Only the viewport's presses count: a press the viewport leaves unhandled travels on to
        // the edit, and counting it there as well would toggle the keyboard back.
        if (event->type() == QEvent::MouseButtonPress && watched == m_edit->viewport())
            showTabTip();
        else if (event->type() == QEvent::Gesture && watched == m_edit)
            KtEditKeyboard::onGesture(event);
    }
    return QObject::eventFilter(watched, event);
}
