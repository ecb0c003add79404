#pragma once
// The resource index generator's fixed texts: its settings file and key, and the window's
// captions and messages, which are Chinese and not translated.

namespace IndexGen {

// In the working folder, beside the index files the generator writes there.
inline constexpr char kConfigFile[] = "config.ini";
inline constexpr char kResourceFolderKey[] = "Common/ResourceFolder";

// "Resource index generator".
inline constexpr char kWindowTitle[] = "资源索引生成器";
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
// After a generation: "Done", "The index files were written to %1: %2 resources." and, when files
// were left out or have no thumbnail, "Not everything went in:" before the report's lines (which
// are English, as the log's).
inline constexpr char kDoneTitle[] = "完成";
inline constexpr char kDoneText[] = "索引文件已写入 %1：共 %2 个资源。";
inline constexpr char kReportHeading[] = "以下文件未完整列入：";

} // namespace IndexGen
