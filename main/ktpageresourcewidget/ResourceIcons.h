#pragma once
// The resource panel's pictures (main/resources).

namespace ResourceIcons {

inline constexpr char kBack[] = ":/svg/images/svg/resource/preIcon.svg";
inline constexpr char kBackDisabled[] = ":/svg/images/svg/resource/preIconEnable.svg";  // "Enable" kept: the disabled look
inline constexpr char kForward[] = ":/svg/images/svg/resource/nextIcon.svg";
inline constexpr char kForwardDisabled[] = ":/svg/images/svg/resource/nextIconEnable.svg";
inline constexpr char kSearch[] = ":/svg/images/svg/resource/searchIcon.svg";
inline constexpr char kClearSearch[] = ":/svg/images/svg/close.svg";
// %1: "Flash", "Movie" or "Music" (the only types with a picture of their own).
inline constexpr char kTypeThumbnail[] = ":/svg/images/svg/resource/%1Thumbnail.png";
// %1: the last part of a top-level category's type ("Image" of "Type_Image").
inline constexpr char kCategoryFolder[] = ":/svg/images/svg/resource/Folder%1Thumbnail.png";
inline constexpr char kSubCategory[] = ":/svg/images/svg/resource/File.png";

// The Computer tab's tree: the desktop, a volume on the USB bus (and one mounted later), any other.
inline constexpr char kDesktop[] = ":/svg/images/svg/resource/computer.svg";
inline constexpr char kUsbDrive[] = ":/svg/images/svg/resource/up.svg";
inline constexpr char kDrive[] = ":/svg/images/svg/resource/device.svg";

// The tab buttons, under this folder: normal and pressed.
inline constexpr char kHeadButtonFolder[] = ":/svg/images/svg/resource/headbutton/";

} // namespace ResourceIcons
