#include "platform/roster/XlsRosterWorkbook.h"

#include <QFile>
#include "UsedRange.h"

#include <QFileInfo>

#include <freexl.h>

#include <cmath>
#include <memory>

namespace Platform {

namespace {

// The sentence for FreeXL's error codes that a user's file can cause.
QString freeXlReason(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("the file is gone or cannot be read");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
        return QStringLiteral("it is not an Excel workbook (.xls)");
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
        // Also what a file shorter than the format's header gives.
        return QStringLiteral("it is not an Excel workbook (.xls), or it is cut short");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("there is not enough memory to read it");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("it holds no workbook");
    case FREEXL_BIFF_ILLEGAL_SHEET_INDEX:
        return QStringLiteral("the workbook has no sheet");
    case FREEXL_CRAFTED_FILE:
        return QStringLiteral("it is badly damaged");
    default:
        return QStringLiteral("it is broken (FreeXL error %1)").arg(code);
    }
}

QVariant cellValue(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QVariant(qlonglong(cell.value.int_value));
    case FREEXL_CELL_DOUBLE: {
        const double number = cell.value.double_value;
        if (std::floor(number) == number && std::fabs(number) < 1e15)
            return QVariant(qlonglong(number));
        return QVariant(number);
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return QVariant();
    }
}

struct HandleCloser
{
    void operator()(const void* handle) const { freexl_close(handle); }
};

} // namespace

Result<WorkbookRows> XlsRosterWorkbook::readFirstSheet(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    auto failed = [&](const QString& why) {
        return Result<WorkbookRows>::fail(QStringLiteral("Could not read the workbook '%1': %2.").arg(name, why));
    };
    if (!QFileInfo(path).isFile())
        return failed(freeXlReason(FREEXL_FILE_NOT_FOUND));
    const void* raw = nullptr;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &raw);
    // FreeXL asks to be closed even when the opening failed.
    const std::unique_ptr<const void, HandleCloser> handle(raw);
    if (opened != FREEXL_OK)
        return failed(freeXlReason(opened));
    unsigned int sheets = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return failed(freeXlReason(FREEXL_BIFF_ILLEGAL_SHEET_INDEX));
    const int selected = freexl_select_active_worksheet(raw, 0);
    if (selected != FREEXL_OK)
        return failed(freeXlReason(selected));
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    const int measured = freexl_worksheet_dimensions(raw, &rowCount, &columnCount);
    if (measured != FREEXL_OK)
        return failed(freeXlReason(measured));

    // The sheet's extent starts at A1; the used range starts at its first cell with a value. Only
    // the cells with a value are kept, so a sheet of wide empty extent costs no memory.
    UsedRange cells;
    for (unsigned int row = 0; row < rowCount && !cells.overfull(); ++row) {
        for (unsigned short column = 0; column < columnCount; ++column) {
            FreeXL_CellValue cell;
            const int read = freexl_get_cell_value(raw, row, column, &cell);
            if (read != FREEXL_OK)
                return failed(freeXlReason(read));
            cells.add(int(row) + 1, int(column) + 1, cellValue(cell));
        }
    }
    const Result<WorkbookRows> rows = cells.rows();
    if (!rows)
        return failed(rows.error());
    return rows;
}

} // namespace Platform
