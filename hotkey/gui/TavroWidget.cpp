#include "hotkey/gui/TavroWidget.h"

#include "hotkey/TavroConfig.h"
#include "platform/messages/BoardFunctions.h"

namespace Fn = Platform::BoardLink::FunctionName;

namespace {

// Rows top to bottom: eraser click and hold, up, up hold, down, down hold, pen click and hold.
const TavroPenPage::Table kBoardPage = {
    TavroGroup::kBoardSwitch,
    TavroGroup::kBoardFunction,
    {{Fn::kPixel, Fn::kPixel},
     {Fn::kClearObject, Fn::kClearObject},
     {Fn::kPrevious, Fn::kPrevious},
     {Fn::kExitPlayMode, Fn::kExitPlayMode},
     {Fn::kNext, Fn::kNext},
     {Fn::kEnterPlayMode, Fn::kEnterPlayMode},
     {Fn::kSwitchcolorA, Fn::kSwitchcolorB},
     {Fn::kPixel, Fn::kPixel}},
    {true, true, true, true, true, true, true, true},
    {true, true, true, true, true, true, true, true},
    {{Fn::kPixel, Fn::kPixel},
     {Fn::kClearObject, Fn::kClearObject},
     {Fn::kPrevious, Fn::kPrevious},
     {Fn::kExitPlayMode, Fn::kExitPlayMode},
     {Fn::kNext, Fn::kNext},
     {Fn::kEnterPlayMode, Fn::kEnterPlayMode},
     {Fn::kSwitchcolorA, Fn::kSwitchcolorB},
     {Fn::kPixel, Fn::kPixel}},
    true,
};

} // namespace

TavroWidget::TavroWidget(QWidget* parent)
    : TavroPenPage(kBoardPage, parent)
{
    build();
}
