#include "hotkey/gui/TavroWidget.h"

#include "hotkey/TavroConfig.h"
#include "platform/messages/BoardFunctions.h"

namespace Fn = Platform::BoardLink::FunctionName;

namespace {

// Rows top to bottom: eraser click and hold, up, up hold, down, down hold, pen click and hold.
// Reset brings back these defaults, every row switched on.
const TavroPenPage::Functions kBoardPageFunctions = {
    {Fn::kPixel, Fn::kPixel},
    {Fn::kClearObject, Fn::kClearObject},
    {Fn::kPrevious, Fn::kPrevious},
    {Fn::kExitPlayMode, Fn::kExitPlayMode},
    {Fn::kNext, Fn::kNext},
    {Fn::kEnterPlayMode, Fn::kEnterPlayMode},
    {Fn::kSwitchcolorA, Fn::kSwitchcolorB},
    {Fn::kPixel, Fn::kPixel},
};
const bool kAllRowsOn[TavroPenPage::kRows] = {true, true, true, true, true, true, true, true};

const TavroPenPage::Table kBoardPage = {
    TavroGroup::kBoardSwitch, TavroGroup::kBoardFunction, kBoardPageFunctions, kAllRowsOn, kAllRowsOn, kBoardPageFunctions, true,
};

} // namespace

TavroWidget::TavroWidget(QWidget* parent)
    : TavroPenPage(kBoardPage, parent)
{
    build();
}
