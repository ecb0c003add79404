#pragma once
// The resource index generator's fixed texts: its settings file and key, and the window's
// captions and messages, whose source texts are Chinese; they are translated in the window's
// context.

#include <QtGlobal>

namespace IndexGen {

// In the working folder, beside the index files the generator writes there.
inline constexpr char kConfigFile[] = "config.ini";
inline constexpr char kResourceFolderKey[] = "Common/ResourceFolder";

// "Resource index generator".
inline constexpr char kWindowTitle[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "资源索引生成器");
inline constexpr char kChooseFolderCaption[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "选择文件夹");
inline constexpr char kBrowseCaption[] = "...";
// Two characters with a blank between them.
inline constexpr char kGenerateCaption[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "生 成");
inline constexpr char kChooseTranslationCaption[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "选择翻译文件");
inline constexpr char kChooseSheetCaption[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "选择工作表");
inline constexpr char kChooseKeysCaption[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "选择Key所在的列");
inline constexpr char kChooseValuesCaption[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "选择译文所在的列");
inline constexpr char kWorkbookFilter[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "Excel文件 (*.xls *.xlsx)");

inline constexpr char kErrorTitle[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "错误");
inline constexpr char kCannotWriteCategoryIndex[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "不能写目录文件");
inline constexpr char kCannotWriteResourceIndex[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "不能写索引文件");
inline constexpr char kCannotOpenWorkbook[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "不能打开文件");
// A generation with no resource folder chosen writes nothing and says so.
inline constexpr char kChooseFolderFirst[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "请先选择资源文件夹");
// After a generation: "Done", "The index files were written to %1: %2 resources." and, when files
// were left out or have no thumbnail, "Not everything went in:" before the report's lines (which
// are English, as the log's).
inline constexpr char kDoneTitle[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "完成");
inline constexpr char kDoneText[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "索引文件已写入 %1：共 %2 个资源。");
inline constexpr char kReportHeading[] = QT_TRANSLATE_NOOP("IndexGen::MainWindow", "以下文件未完整列入：");

} // namespace IndexGen
