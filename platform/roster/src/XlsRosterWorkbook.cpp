/*
 * Turns a sheet into roster rows, or into the sentence why it cannot be read. A call opens the
 * workbook anew and the handle closes itself on return, so calls share nothing. readSheet selects
 * the sheet, passes its converted cells to a UsedRange and takes the finished rows from there.
 * Reasons travel as clauses and get the workbook's name and the full stop just before they are
 * returned.
 */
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
        // 12.0 becomes 12, while 12.5 stays a double. The bound keeps to whole numbers a double
        // holds exactly and rules out infinity, which equals its own floor; NaN fails the
        // comparison.
        if (std::floor(number) == number && std::fabs(number) < 1e15)
            return QVariant(qlonglong(number));
        return QVariant(number);
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        // A null text gives an empty string, which UsedRange::add drops like an empty cell.
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return QVariant();
    }
}

struct HandleCloser
{
    void operator()(const void* handle) const { freexl_close(handle); }
};

// The workbook opened, or why it cannot be: the handle stays empty on failure.
struct OpenedXls
{
    std::unique_ptr<const void, HandleCloser> handle;
    unsigned int sheets = 0;
    QString failure;
};

OpenedXls openXls(const QString& path)
{
    OpenedXls opened;
    if (!QFileInfo(path).isFile()) {
        opened.failure = freeXlReason(FREEXL_FILE_NOT_FOUND);
        return opened;
    }
    // Starts null because a unique_ptr calls its closer only for a handle that is not null.
    const void* raw = nullptr;
    const int status = freexl_open(QFile::encodeName(path).constData(), &raw);
    // FreeXL asks to be closed even when the opening failed.
    std::unique_ptr<const void, HandleCloser> handle(raw);
    if (status != FREEXL_OK) {
        opened.failure = freeXlReason(status);
        return opened;
    }
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &opened.sheets) != FREEXL_OK) {
        opened.failure = freeXlReason(FREEXL_BIFF_ILLEGAL_SHEET_INDEX);
        return opened;
    }
    // Handed over only once both steps succeeded; on an earlier return the local handle closes the
    // workbook and the caller finds an empty one.
    opened.handle = std::move(handle);
    return opened;
}

} // namespace

Result<WorkbookRows> XlsRosterWorkbook::readFirstSheet(const QString& path)
{
    return readSheet(path, 1);
}

Result<QStringList> XlsRosterWorkbook::sheetNames(const QString& path)
{
    const OpenedXls opened = openXls(path);
    if (!opened.handle) {
        return Result<QStringList>::fail(
            QStringLiteral("Could not read the workbook '%1': %2.").arg(QFileInfo(path).fileName(), opened.failure));
    }
    QStringList names;
    // FreeXL takes the index in 16 bits, so a larger one would wrap round to a sheet already
    // listed.
    for (unsigned int index = 0; index < opened.sheets && index <= 0xffff; ++index) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(opened.handle.get(), static_cast<unsigned short>(index), &name) != FREEXL_OK)
            name = nullptr;
        // An unreadable name still takes its place, so the name at index 2 remains that of sheet 3
        // for readSheet.
        names.append(name ? QString::fromUtf8(name) : QString());
    }
    return Result<QStringList>::ok(names);
}

Result<WorkbookRows> XlsRosterWorkbook::readSheet(const QString& path, int number)
{
    const QString name = QFileInfo(path).fileName();
    auto failed = [&](const QString& why) {
        return Result<WorkbookRows>::fail(QStringLiteral("Could not read the workbook '%1': %2.").arg(name, why));
    };
    const OpenedXls opened = openXls(path);
    if (!opened.handle)
        return failed(opened.failure);
    const void* raw = opened.handle.get();
    if (opened.sheets == 0)
        return failed(freeXlReason(FREEXL_BIFF_ILLEGAL_SHEET_INDEX));
    // With 3 sheets, 1 to 3 pass and become FreeXL's indices 0 to 2. Number 0 must stop here, as
    // the cast below would turn -1 into 65535.
    if (number < 1 || unsigned(number) > opened.sheets)
        return failed(QStringLiteral("it has no sheet %1").arg(number));
    // Dimensions and cell reads refer to the active worksheet, so the selection has to come before
    // them.
    const int selected = freexl_select_active_worksheet(raw, static_cast<unsigned short>(number - 1));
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
    // overfull() needs more than 100,001 x 16 = 1,600,016 cells, which no permitted range can
    // hold. Stopping early therefore cuts no valid roster: rows() refuses the range, naming it as
    // far as it was read.
    for (unsigned int row = 0; row < rowCount && !cells.overfull(); ++row) {
        for (unsigned short column = 0; column < columnCount; ++column) {
            FreeXL_CellValue cell;
            const int read = freexl_get_cell_value(raw, row, column, &cell);
            if (read != FREEXL_OK)
                return failed(freeXlReason(read));
            // FreeXL counts from 0, UsedRange from 1.
            cells.add(int(row) + 1, int(column) + 1, cellValue(cell));
        }
    }
    const Result<WorkbookRows> rows = cells.rows();
    if (!rows)
        return failed(rows.error());
    return rows;
}

} // namespace Platform
