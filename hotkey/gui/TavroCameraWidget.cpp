#include "hotkey/gui/TavroCameraWidget.h"

#include "hotkey/TavroConfig.h"
#include "platform/messages/BoardFunctions.h"

namespace Fn = Platform::BoardLink::FunctionName;

namespace {

// Rows top to bottom: eraser click and hold, up, up hold, down, down hold, pen click and hold.
// The up and down hold defaults name no item of their list: they are kept and written back.
const TavroPenPage::Functions kCameraFunctions = {
    {Fn::kPixel, Fn::kPixel},
    {Fn::kPixel, Fn::kPixel},
    {Fn::kPrevious, Fn::kPrevious},
    {Fn::kPrevious, Fn::kPrevious},
    {Fn::kNext, Fn::kNext},
    {Fn::kNext, Fn::kNext},
    {Fn::kSwitchcolorA, Fn::kSwitchcolorB},
    {Fn::kPixel, Fn::kPixel},
};
// Only the click rows of the eraser and the pen are on, at first and after Reset.
const bool kCameraSwitches[TavroPenPage::kRows] = {true, false, false, false, false, false, true, false};
// Reset leaves the up and down lists as they are.
const TavroPenPage::Functions kCameraReset = {
    {Fn::kPixel, Fn::kPixel},
    {Fn::kPixel, Fn::kPixel},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {Fn::kSwitchcolorA, Fn::kSwitchcolorB},
    {Fn::kPixel, Fn::kPixel},
};

const TavroPenPage::Table kCameraPage = {
    TavroGroup::kCameraSwitch, TavroGroup::kCameraFunction, kCameraFunctions, kCameraSwitches, kCameraSwitches,
    kCameraReset, false,
};

} // namespace

TavroCameraWidget::TavroCameraWidget(QWidget* parent)
    : TavroPenPage(kCameraPage, parent)
{
    build();
}
