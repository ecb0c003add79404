#include "platform/TouchKeyboard.h"

#include "platform/OnboardKeyboard.h"

namespace Platform {
namespace {
ITouchKeyboard* s_keyboard = nullptr;
} // namespace

ITouchKeyboard& touchKeyboard()
{
    if (s_keyboard)
        return *s_keyboard;
    // Made at the first call, on the GUI thread, while the application object exists.
    static OnboardKeyboard s_linux;
    return s_linux;
}

void setTouchKeyboard(ITouchKeyboard* keyboard)
{
    s_keyboard = keyboard;
}

} // namespace Platform
