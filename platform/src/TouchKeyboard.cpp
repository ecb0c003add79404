#include "platform/TouchKeyboard.h"

#include "platform/OnboardKeyboard.h"
#include "platform/ProcessWide.h"

namespace Platform {
namespace {
// Made at the first call, on the GUI thread, while the application object exists.
using Keyboard = ProcessWide<ITouchKeyboard, OnboardKeyboard>;
} // namespace

ITouchKeyboard& touchKeyboard()
{
    return Keyboard::get();
}

void setTouchKeyboard(ITouchKeyboard* keyboard)
{
    Keyboard::replace(keyboard);
}

} // namespace Platform
