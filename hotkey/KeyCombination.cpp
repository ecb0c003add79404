/*
 * Turns a Qt key and modifier pair into a key stroke through the platform key hook; the caller
 * gets no result, so a request that fails shows only in the log.
 */
#include "hotkey/KeyCombination.h"

#include "hotkey/ServerLog.h"

#include "platform/KeyHook.h"
#include "platform/VirtualKeys.h"

#include <Qt>

void sendKeyCombination(int modifiers, int key)
{
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Enter || key == Qt::Key_Return)) {
        if (!Platform::keyHook().sendKeyStroke(Platform::VirtualKey::Return))
            qCWarning(lcServer) << "Enter could not be typed: no key simulation on this display";
        return;
    }
    qCInfo(lcServer) << "sendKeyCombination" << modifiers << key << ": not built yet";
}
