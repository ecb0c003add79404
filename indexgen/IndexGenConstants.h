#pragma once
// The resource index generator's fixed texts: its settings file and key, and the window's
// captions and messages, which are Chinese and not translated.

namespace IndexGen {

// In the working folder, beside the index files the generator writes there.
inline constexpr char kConfigFile[] = "config.ini";
inline constexpr char kResourceFolderKey[] = "Common/ResourceFolder";

inline constexpr char kWindowTitle[] = "MainWindow";
inline constexpr char kChooseFolderCaption[] = "选择文件夹";
inline constexpr char kBrowseCaption[] = "...";
// Two characters with a blank between them.
inline constexpr char kGenerateCaption[] = "生 成";
inline constexpr char kChooseTranslationCaption[] = "选择翻译文件";
inline constexpr char kChooseSheetCaption[] = "选择工作表";
inline constexpr char kChooseKeysCaption[] = "选择Key所在的列";
inline constexpr char kChooseValuesCaption[] = "选择译文所在的列";
inline constexpr char kWorkbookFilter[] = "Excel文件 (*.xls *.xlsx)";

inline constexpr char kErrorTitle[] = "错误";
inline constexpr char kCannotWriteCategoryIndex[] = "不能写目录文件";
inline constexpr char kCannotWriteResourceIndex[] = "不能写索引文件";
inline constexpr char kCannotOpenWorkbook[] = "不能打开文件";
// A generation with no resource folder chosen writes nothing and says so.
inline constexpr char kChooseFolderFirst[] = "请先选择资源文件夹";

} // namespace IndexGen
