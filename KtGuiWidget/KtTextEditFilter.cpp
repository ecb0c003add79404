#include "KtTextEditFilter.h"

#include "KtEditKeyboard.h"
#include "KtGuiFunctions.h"
#include "KtTextEdit.h"

#include <QEvent>
#include <QPointer>

struct KtTextEditFilter::Private
{
    QPointer<KtTextEdit> edit;
};

KtTextEditFilter::KtTextEditFilter(KtTextEdit* edit)
    : QObject(nullptr)
    , d(std::make_unique<Private>())
{
    d->edit = edit;
    if (!edit)
        return;
    KtEditKeyboard::watch(edit, this);
    edit->viewport()->installEventFilter(this);
}

KtTextEditFilter::~KtTextEditFilter() = default;

bool KtTextEditFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (d->edit) {
        // Only the viewport's presses count: a press the viewport leaves unhandled travels on to
        // the edit, and counting it there as well would toggle the keyboard back.
        if (event->type() == QEvent::MouseButtonPress && watched == d->edit->viewport())
            showTabTip();
        else if (event->type() == QEvent::Gesture && watched == d->edit)
            KtEditKeyboard::onGesture(event);
    }
    return QObject::eventFilter(watched, event);
}
