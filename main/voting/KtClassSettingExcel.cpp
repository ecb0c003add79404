// The roster editor's workbook exchange: the first sheet of a workbook into the table and back,
// through the roster workbook reader and writer.
#include "voting/KtClassSetting.h"

#include "voting/VotingLog.h"

#include "KtGuiWidget/KtProgressBar.h"
#include "KtGuiWidget/KtTableView.h"

#include "platform/roster/RosterWorkbook.h"
#include "platform/roster/RosterWorkbookWriter.h"

#include <QApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace {

// A cell's value as the table shows it: a number in its shortest decimal form, empty as empty.
QString cellValueText(const QVariant& value)
{
    if (value.type() == QVariant::Double)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

// The group and device columns go into the workbook as numbers when they hold a whole number,
// which is what a number typed into a sheet becomes; anything else stays text.
QVariant numberCell(const QString& text)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]{1,15}$"));
    if (wholeNumber.match(text).hasMatch())
        return QVariant(text.toLongLong());
    return text;
}

} // namespace

void KtClassSetting::onImportExcel(QString path)
{
    const Result<Platform::WorkbookRows> read = m_reader->readFirstSheet(path);
    if (!read) {
        qCWarning(lcVoting) << "The workbook" << path << "was not imported:" << read.error();
        QApplication::restoreOverrideCursor();
        showMessage(read.error() + QLatin1Char(' ') + tr("The table was left as it was."));
        return;
    }
    // The used range as the reader gives it, wherever it begins on the sheet: its first row is
    // the header, every later one a student, taken as it is (Go checks them).
    const Platform::WorkbookRows& rows = read.value();
    m_pModel->removeRows(0, m_pModel->rowCount());
    const int n = rows.size();
    m_pProgress->setRange(2, n);
    m_pProgress->setValue(2);
    m_pProgress->show();
    for (int i = 2; i <= n; ++i) {
        const QList<QVariant>& row = rows.at(i - 1);
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells.append(column < row.size() ? cellValueText(row.at(column)) : QString());
        appendRow(cells);
        m_pProgress->setValue(i);
    }
    m_pTableView->setCurrentIndex(m_pModel->index(0, 0));
    m_pTableView->sortByColumn(IdColumn, Qt::AscendingOrder);
    m_pProgress->hide();
    QApplication::restoreOverrideCursor();
    showMessage(tr("Import Successful"));
}

Status KtClassSetting::onExportExcel(QString path)
{
    const int r = m_pModel->rowCount();
    m_pProgress->setRange(0, r + 2);
    m_pProgress->setValue(0);
    m_pProgress->show();
    Platform::WorkbookRows rows;
    rows.append({tr("ID"), tr("Name"), tr("LastName"), tr("GroupNo"), tr("DeviceNo")});
    m_pProgress->setValue(2);
    for (int k = 0; k < r; ++k) {
        rows.append({cellText(k, IdColumn), cellText(k, FirstNameColumn), cellText(k, LastNameColumn),
                     numberCell(cellText(k, GroupColumn)), numberCell(cellText(k, DeviceColumn))});
        m_pProgress->setValue(k + 3);
    }
    const Status written = m_writer->writeFirstSheet(path, rows);
    m_pProgress->hide();
    return written;
}
