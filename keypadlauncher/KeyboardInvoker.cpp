/*
 * Forwards each slot to the helper of the same name and keeps no state.
 */
#include "KeyboardInvoker.h"

#include "CommonUtils.h"

KeyboardInvoker::KeyboardInvoker(QObject* parent)
    : QObject(parent)
{
}

void KeyboardInvoker::showTabTip()
{
    Vorin::Common::CommonUtils::showTabTip();
}

void KeyboardInvoker::closeTabTip()
{
    Vorin::Common::CommonUtils::closeTabTip();
}
