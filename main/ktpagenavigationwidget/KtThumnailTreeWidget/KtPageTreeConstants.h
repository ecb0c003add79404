#pragma once
// Fixed names of the page tree: the drag format, the pictures of its rows, the object names the
// application style sheet styles and the group id of pages in no group.

namespace PageTree {

// Qt's own item-view drag format, kept because the tree has always carried its rows under it. Only
// drags started by the tree itself are taken (every item view of every program writes this format).
inline constexpr char kDragFormat[] = "application/x-qabstractitemmodeldatalist";

// The group id that single-page deletion reports for a page of a flat tree.
inline constexpr char kAnonymousGroup[] = "Anonymous";

// Group header arrows, expanded and collapsed.
inline constexpr char kArrowDownSvg[] = ":/svg/images/svg/page/arrow-d.svg";
inline constexpr char kArrowRightSvg[] = ":/svg/images/svg/page/arrow-r.svg";

// Page row tool box and its add menu.
inline constexpr char kDuplicateSvg[] = ":/svg/images/svg/page/duplicate.svg";
inline constexpr char kAddSvg[] = ":/svg/images/svg/page/add.svg";
inline constexpr char kDeletePageSvg[] = ":/svg/images/svg/page/deletePage.svg";
inline constexpr char kMenuWhiteSvg[] = ":/svg/images/svg/page/menu/white.svg";
inline constexpr char kMenuBlackSvg[] = ":/svg/images/svg/page/menu/black.svg";
inline constexpr char kMenuScreenSvg[] = ":/svg/images/svg/page/menu/screen.svg";
// The note marker and note button are never shown; the picture is not among the resources.
inline constexpr char kNotePng[] = ":images/page/tips.png";

// Group row.
inline constexpr char kEditGroupSvg[] = ":/svg/images/svg/page/edit_group.svg";
inline constexpr char kDeleteGroupSvg[] = ":/svg/images/svg/page/delete.svg";
inline constexpr char kGroupCheckBoxStyle[] =
    "QCheckBox::indicator{width: %1px;height: %1px;}"
    "QCheckBox::indicator::unchecked {image: url(:/svg/images/svg/page/uncheck.svg);}"
    "QCheckBox::indicator::checked {image: url(:/svg/images/svg/page/check.svg);}";
inline constexpr char kNameEditingStyle[] = "background-color:transparent; border-bottom:2px solid gray;border-top:none";
inline constexpr char kNameReadOnlyStyle[] = "background-color:transparent; border:none";

// Page numbers on thumbnails.
inline constexpr char kPageNumberColor[] = "#ff7f27";

// Object names.
inline constexpr char kPageCheckName[] = "KtThumbnailWidget_Check";
inline constexpr char kGroupRowName[] = "KtGroupEditWidget";
inline constexpr char kGroupNameEditName[] = "KtGroupEditWidget_NameEdit";
inline constexpr char kGroupFrameName[] = "KtGroupEditWidget_Frame";
inline constexpr char kDropIndicatorName[] = "KtThumnailTreeWidget_DropIndicator";

inline constexpr char kTreeStyle[] =
    "QTreeWidget{background:transparent;border: 0px;}QTreeWidget::item:hover {background: transparent;}"
    "QTreeWidget::item:selected {background: transparent;border: none;}";
inline constexpr char kDropIndicatorStyle[] = "QFrame{color: white;}";

// Design sizes (1920 x 1080).
inline constexpr int kPageRowHeight = 200;      // height-scaled
inline constexpr int kNarrowRowWidth = 321;     // width-scaled, once the scroll bar has shown up
inline constexpr int kGroupRowWidth = 230;      // the group row's size hint, unscaled
inline constexpr int kGroupRowHeight = 52;
inline constexpr int kPictureHeight = 172;      // the page picture, height-scaled
inline constexpr int kThumbnailWidth = 300;     // a row's thumbnail before the row is laid out, width-scaled
inline constexpr int kPlaceholderWidth = 200;   // the picture of a page not yet rendered
inline constexpr int kPlaceholderHeight = 150;

// The page limit of a document.
inline constexpr int kMaxPages = 99;

} // namespace PageTree
