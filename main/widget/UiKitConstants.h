#pragma once
// Fixed names of the board program's UI kit: the tool drag format that the main window's board
// reads, the resource paths of the kit's pictures and the object names the application style
// sheet styles.

#include "ToolDrag.h"

namespace UiKit {

// MIME format of a tool dragged out of a panel: one QString written with a QDataStream.
inline constexpr const char* kToolsDragFormat = Vorin::Common::ToolDrag::kFormat;

inline constexpr char kCloseSvg[] = ":/svg/images/svg/close.svg";
inline constexpr char kNailSvg[] = ":/svg/images/svg/nail.svg";
inline constexpr char kNailedSvg[] = ":/svg/images/svg/nail1.svg";
inline constexpr char kAddBadgePng[] = ":/tools/images/tools/add.png";
inline constexpr char kDeleteBadgePng[] = ":/tools/images/tools/del.png";
inline constexpr char kDisabledBackgroundPng[] = ":/tools/images/tools/gray.png";
inline constexpr char kComboDownArrowSvg[] = ":/krivo/images/krivo/common/downarrow.svg";
// Not among the compiled resources: menus named "CustomMenu" then keep the base style's frame.
inline constexpr char kMenuShadowPng[] = ":/CustomMenu/box-shadow.png";

// Colour dialog
inline constexpr char kStrawPng[] = ":/svg/images/svg/straw.png";
inline constexpr char kColorMapSvg[] = ":/svg/images/svg/color_map.svg";
inline constexpr char kColorSvg[] = ":/svg/images/svg/color.svg";
inline constexpr char kColorBackgroundSvg[] = ":/svg/images/svg/color_background.svg";

// Splash screen: the logo shown with "startlogo" 1
inline constexpr char kSplashLogoMarkSvg[] = ":/svg/images/svg/startup/logoVorin.svg";

// Progress window
inline constexpr char kProgressGif[] = ":/svg/images/svg/startup/progress.gif";
inline constexpr char kProgressGif4k[] = ":/svg/images/svg/startup/loading4k.gif";
inline constexpr char kProgressFrameName[] = "MyFrame";

// Capture popup, lasso overlay and capture save dialog
inline constexpr char kCaptureFullSvg[] = ":/svg/images/svg/capture/capture.svg";
inline constexpr char kCaptureAreaSvg[] = ":/svg/images/svg/capture/capturearea.svg";
inline constexpr char kCaptureFreeHandSvg[] = ":/svg/images/svg/capture/irregcapture.svg";
inline constexpr char kLassoExitPng[] = ":/svg/images/svg/cutscreen/exit.png";
inline constexpr char kSaveToCurrentPageSvg[] = ":/svg/images/svg/cutscreen/current_.svg";
inline constexpr char kSaveToNewPageSvg[] = ":/svg/images/svg/cutscreen/new_.svg";
inline constexpr char kSaveToFileSvg[] = ":/svg/images/svg/cutscreen/file_.svg";

// Roaming popup
inline constexpr char kRoamingResetPng[] = ":/svg/images/svg/roaming_size.png";

// Multi-screen dialog: "%1" is two, three or four; a trailing "_" marks the chosen count
inline constexpr char kMultiScreenCountSvg[] = ":/svg/images/svg/multiscreen/%1.svg";
inline constexpr char kMultiScreenBackgroundSvg[] = ":/svg/images/svg/multiscreen/bg%1.svg";
inline constexpr char kMultiScreenThumbnailSvg[] = ":/svg/images/svg/multiscreen/bg%1_1.svg";

// Object names that are hooks of the application style sheet or of the menu style.
inline constexpr char kCustomMenuName[] = "CustomMenu";
inline constexpr char kListBaseWidgetName[] = "KtListBaseWidget";
inline constexpr char kListBaseTitleName[] = "KtListBaseWidget_TitleLab";
inline constexpr char kBaseDialogName[] = "KtSaveRecordingWidget";
inline constexpr char kBaseDialogTitleName[] = "KtSaveRecordingWidget_Title";

// Caption colour of the factory-made buttons.
inline constexpr char kCaptionColour[] = "rgb(0,0,0)";

} // namespace UiKit
