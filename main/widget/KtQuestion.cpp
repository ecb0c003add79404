/*
 * Puts the question through KtMsgBox::showMsg and hands its answer straight back to the caller.
 */
#include "widget/KtQuestion.h"

#include "core/CoreConstants.h"
#include "core/ProgramFlags.h"

#include "KtGuiWidget/KtMsgBox.h"

namespace KtQuestion {

int ask(const QString& text, int buttons, const QString& title)
{
    // Lives until the return, so it covers the whole showMsg call.
    ModalDialogScope modal;
    return KtMsgBox::showMsg(text, static_cast<KtMsgBox::_ButtonsType>(buttons),
                             title.isEmpty() ? QLatin1String(Core::kApplicationName) : title, nullptr);
}

} // namespace KtQuestion
