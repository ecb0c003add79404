#pragma once
// Fixed names of the board program's UI kit: the tool drag format that the main window's board
// reads, the resource paths of the kit's pictures and the object names the application style
// sheet styles.

namespace UiKit {

// MIME format of a tool dragged out of a panel: one QString written with a QDataStream.
inline constexpr char kToolsDragFormat[] = "KtToolsFormWidget-tools";

inline constexpr char kCloseSvg[] = ":/svg/images/svg/close.svg";
inline constexpr char kNailSvg[] = ":/svg/images/svg/nail.svg";
inline constexpr char kNailedSvg[] = ":/svg/images/svg/nail1.svg";
inline constexpr char kAddBadgeSvg[] = ":/svg/images/svg/add.svg";
inline constexpr char kDeleteBadgeSvg[] = ":/svg/images/svg/del.svg";
inline constexpr char kAddBadgePng[] = ":/tools/images/tools/add.png";
inline constexpr char kDeleteBadgePng[] = ":/tools/images/tools/del.png";
inline constexpr char kDisabledBackgroundPng[] = ":/tools/images/tools/gray.png";
inline constexpr char kComboDownArrowSvg[] = ":/krivo/images/krivo/common/downarrow.svg";
// Not among the compiled resources: menus named "CustomMenu" then keep the base style's frame.
inline constexpr char kMenuShadowPng[] = ":/CustomMenu/box-shadow.png";

// Object names that are hooks of the application style sheet or of the menu style.
inline constexpr char kCustomMenuName[] = "CustomMenu";
inline constexpr char kListBaseWidgetName[] = "KtListBaseWidget";
inline constexpr char kListBaseTitleName[] = "KtListBaseWidget_TitleLab";

// Caption colour of the factory-made buttons.
inline constexpr char kCaptionColour[] = "rgb(0,0,0)";

} // namespace UiKit
