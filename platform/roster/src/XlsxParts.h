#pragma once
// What the ".xlsx" reader and writer share of the package: reading one part within limits, the
// first sheet's part, cell references and the sentence for a broken part. Shared by the sources
// of this library only.

#include "platform/Result.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QuaZip;
class QXmlStreamReader;

namespace Platform {

// Far above any class list; a bigger part is refused rather than read into memory.
inline constexpr qint64 kMaxPartBytes = 64 * 1024 * 1024;
// Rows and columns of a worksheet (the format's own limits).
inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384;

// The part's bytes, or why it is refused: missing, larger than kMaxPartBytes or than it says,
// nested too deep or declaring entities.
Result<QByteArray> readPart(QuaZip& zip, const QString& name);
// "the part 'xl/workbook.xml' is broken at line 3 (...)".
QString xmlFailure(const QXmlStreamReader& xml, const QString& part);
// A sheet as "xl/workbook.xml" lists it: its name and the id of its part's relationship.
struct SheetEntry
{
    QString name;
    QString relationId;
};
// The sheets in workbook order; empty for a workbook without sheets.
Result<QList<SheetEntry>> workbookSheets(QuaZip& zip);
// The path of the part of a sheet of workbookSheets ("xl/worksheets/sheet1.xml").
Result<QString> sheetPart(QuaZip& zip, const SheetEntry& sheet);
// The path of the first sheet's part.
Result<QString> firstSheetPart(QuaZip& zip);
// "B12" as (12, 2), one-based; (0, 0) for a reference that is not one.
QPair<int, int> cellPosition(const QString& reference);

} // namespace Platform
