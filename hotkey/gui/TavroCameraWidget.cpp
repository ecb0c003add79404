#include "hotkey/gui/TavroCameraWidget.h"

#include "hotkey/TavroConfig.h"
#include "platform/messages/BoardFunctions.h"

namespace Fn = Platform::BoardLink::FunctionName;

namespace {

// Rows top to bottom: eraser click and hold, up, up hold, down, down hold, pen click and hold.
// The up and down hold defaults name no item of their list: they are kept and written back.
const TavroPenPage::Table kCameraPage = {
    TavroGroup::kCameraSwitch,
    TavroGroup::kCameraFunction,
    {{Fn::kPixel, Fn::kPixel},
     {Fn::kPixel, Fn::kPixel},
     {Fn::kPrevious, Fn::kPrevious},
     {Fn::kPrevious, Fn::kPrevious},
     {Fn::kNext, Fn::kNext},
     {Fn::kNext, Fn::kNext},
     {Fn::kSwitchcolorA, Fn::kSwitchcolorB},
     {Fn::kPixel, Fn::kPixel}},
    {true, false, false, false, false, false, true, false},
    {true, false, false, false, false, false, true, false},
    {{Fn::kPixel, Fn::kPixel},
     {Fn::kPixel, Fn::kPixel},
     {nullptr, nullptr},
     {nullptr, nullptr},
     {nullptr, nullptr},
     {nullptr, nullptr},
     {Fn::kSwitchcolorA, Fn::kSwitchcolorB},
     {Fn::kPixel, Fn::kPixel}},
    false,
};

} // namespace

TavroCameraWidget::TavroCameraWidget(QWidget* parent)
    : TavroPenPage(kCameraPage, parent)
{
    build();
}
