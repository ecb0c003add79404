// The translation side of the window: the workbook chosen, its sheets and the two columns shown,
// the table made of them, and the three lookups the scan runs its names through.
#include "MainWindow.h"

#include "IndexGenConstants.h"
#include "IndexGenLog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableWidget>

namespace IndexGen {

// Entries outlive the generation they were made for; onGenUsingTrans clears them before filling
// the table again, and the flag below hides them from a plain generation.
QMap<QString, QString> MainWindow::translationTable;
bool MainWindow::translationEnabled = false;

namespace {

// The wait cursor over the application while a workbook is read.
class WaitCursor
{
public:
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore. The
    // destructor gives it on every return path; a copy would restore a cursor it never set.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString cellText(const QTableWidget* table, int row)
{
    // A cell without an item gives null and reads as empty text; on the values side that leaves
    // the row out of the translation table.
    const QTableWidgetItem* item = table->item(row, 0);
    return item ? item->text() : QString();
}

} // namespace

QString MainWindow::translate(const QString& key)
{
    if (!translationEnabled)
        return key;
    // The key is its own default, so a name without an entry passes through unchanged. As
    // onGenUsingTrans stores no blank value, its table gives an empty result only for an empty
    // key.
    const QString result = translationTable.value(key, key);
    if (result.isEmpty())
        qCDebug(lcIndexGen).noquote() << "not found:" << result;
    else
        qCDebug(lcIndexGen).noquote() << "key=" + result;
    return result;
}

QString MainWindow::translateKeys(const QString& keys)
{
    if (!translationEnabled)
        return keys;
    // Empty parts are kept: "a,,b" is looked up as "a", "" and "b". With an entry from "Cats" to
    // "Katzen", "Cats, Big dogs" becomes "Katzen,Big dogs".
    QStringList parts = keys.split(QLatin1Char(','));
    for (QString& part : parts) {
        part = part.trimmed();
        part = translationTable.value(part, part);
    }
    const QString joined = parts.join(QLatin1Char(','));
    qCDebug(lcIndexGen).noquote() << "key=" + keys + ", translation=" + joined + ",";
    return joined;
}

QString MainWindow::translateTitle(const QString& key)
{
    if (!translationEnabled)
        return key;
    static const QRegularExpression bracketOrDash(QStringLiteral("[\\(\\[\\-]"));
    // The last of the three characters counts, whichever it is: "Lion (big) - 2" is cut at the
    // "-", so "Lion (big)" is looked up and "- 2" is appended to the result. A title with none of
    // them is looked up whole and untrimmed.
    const int at = key.lastIndexOf(bracketOrDash);
    const QString head = at < 0 ? key : key.left(at).trimmed();
    const QString tail = at < 0 ? QString() : key.mid(at);
    return translationTable.value(head, head) + tail;
}

void MainWindow::onBrowseTrans()
{
    const QString path = chooseWorkbook();
    m_translationFilePath = path;
    if (path.isEmpty()) {
        m_generateTranslatedButton->setEnabled(false);
        return;
    }
    m_translationLine->setText(path);
    m_generateTranslatedButton->setEnabled(!m_folderLine->text().isEmpty());
    openWorkbook(path);
    m_sheetChooser->setEnabled(!m_sheetNames.isEmpty());
    if (m_sheetNames.isEmpty())
        return;
    // The first item added becomes current, which loads its sheet.
    m_sheetChooser->clear();
    // The item's data is the sheet's number counted from 1, which loadSheet hands to the reader;
    // the name is only for display.
    for (int i = 0; i < m_sheetNames.size(); ++i)
        m_sheetChooser->addItem(m_sheetNames.at(i), i + 1);
    // Index 0 is already current after the first addItem, so this sends no signal and the sheet is
    // not read twice.
    m_sheetChooser->setCurrentIndex(0);
}

void MainWindow::openWorkbook(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        // The workbook open before stays open, and its sheets are listed again.
        showMessage(QMessageBox::Information, tr(IndexGen::kErrorTitle), tr(IndexGen::kCannotOpenWorkbook));
        return;
    }
    // Forgotten before the new file is read, so that after a failure m_openWorkbook is empty and
    // loadSheet returns at once.
    closeWorkbook();
    const WaitCursor wait;
    const Result<QStringList> names = m_reader.sheetNames(path);
    if (!names) {
        m_sheetNames.clear();
        statusBar()->showMessage(names.error());
        qCWarning(lcIndexGen).noquote() << names.error();
        return;
    }
    statusBar()->clearMessage();
    m_openWorkbook = path;
    m_sheetNames = names.value();
}

void MainWindow::closeWorkbook()
{
    // Nothing is held open between reads: the workbook is only forgotten, never written.
    m_openWorkbook.clear();
}

void MainWindow::onSelectSheetIndexChanged(int nIndex)
{
    Q_UNUSED(nIndex)
    const int item = m_sheetChooser->currentIndex();
    // Clearing the chooser in onBrowseTrans arrives here without a current item; the columns stay
    // until the first new sheet is added.
    if (item < 0)
        return;
    const WaitCursor wait;
    loadSheet(m_sheetChooser->itemData(item).toInt());
    // Also runs after a failed read: loadSheet has emptied m_columns by then, so the choosers and
    // tables are emptied too.
    fillColumnLists();
}

void MainWindow::loadSheet(int number)
{
    if (m_openWorkbook.isEmpty())
        return;
    m_columns.clear();
    // The used range as the reader gives it, wherever on the sheet it begins.
    const Result<Platform::WorkbookRows> rows = m_reader.readSheet(m_openWorkbook, number);
    if (!rows) {
        statusBar()->showMessage(rows.error());
        qCWarning(lcIndexGen).noquote() << rows.error();
        return;
    }
    // Rows may differ in length: the widest sets the number of columns and missing cells become
    // "". The rows ["a"] and ["b", "c"] give the columns ["a", "b"] and ["", "c"].
    int width = 0;
    for (const QList<QVariant>& row : rows.value())
        width = qMax(width, int(row.size()));
    for (int column = 0; column < width; ++column) {
        QStringList cells;
        cells.reserve(rows.value().size());
        for (const QList<QVariant>& row : rows.value())
            cells.append(row.value(column).toString().trimmed());
        m_columns.append(cells);
    }
}

void MainWindow::fillColumnLists()
{
    const int count = int(m_columns.size());
    cbbSelectKeys->setEnabled(count > 0);
    cbbSelectValues->setEnabled(count > 0);
    {
        // Without the blockers the first addItem would already show a column while the lists are
        // half filled; the end of this method shows column 0 itself.
        const QSignalBlocker keys(cbbSelectKeys);
        const QSignalBlocker values(cbbSelectValues);
        cbbSelectKeys->clear();
        cbbSelectValues->clear();
        for (int column = 0; column < count; ++column) {
            // Shown from 1 but stored from 0: the item "3" carries 2, its position in m_columns.
            cbbSelectKeys->addItem(QString::number(column + 1), column);
            cbbSelectValues->addItem(QString::number(column + 1), column);
        }
    }
    if (count == 0) {
        // A sheet without columns leaves nothing to translate with: the tables show what the
        // generation would use.
        tblKeys->clear();
        // clear() empties the cells but keeps the rows, and onGenUsingTrans goes by the row count.
        tblKeys->setRowCount(0);
        tblValues->clear();
        tblValues->setRowCount(0);
        return;
    }
    cbbSelectKeys->setCurrentIndex(0);
    cbbSelectValues->setCurrentIndex(0);
    showKeysColumn(0);
    showValuesColumn(0);
}

void MainWindow::onSelectKeysIndexChanged(int nIndex)
{
    showKeysColumn(nIndex);
}

void MainWindow::onSelectValuesIndexChanged(int nIndex)
{
    showValuesColumn(nIndex);
}

void MainWindow::showKeysColumn(int index)
{
    showColumn(cbbSelectKeys, tblKeys, index);
}

void MainWindow::showValuesColumn(int index)
{
    showColumn(cbbSelectValues, tblValues, index);
}

void MainWindow::showColumn(QComboBox* chooser, QTableWidget* table, int index)
{
    if (index < 0 || index >= chooser->count())
        return;
    const int column = chooser->itemData(index).toInt();
    if (column >= 0 && column < m_columns.size()) {
        const QStringList& cells = m_columns.at(column);
        // Edits live only in the table's cells, not in m_columns, so showing a column again brings
        // back the sheet's own text.
        table->clear();
        table->setColumnCount(1);
        table->setRowCount(int(cells.size()));
        for (int row = 0; row < cells.size(); ++row)
            table->setItem(row, 0, new QTableWidgetItem(cells.at(row)));
    }
    table->resizeColumnsToContents();
}

void MainWindow::onGenUsingTrans()
{
    translationTable.clear();
    // The tables are editable: what they show is what is used.
    for (int row = 0; row < tblKeys->rowCount() && row < tblValues->rowCount(); ++row) {
        const QString value = cellText(tblValues, row);
        if (value.trimmed().isEmpty())
            continue;
        // A later row with the same key replaces the earlier one: "Cat" to "Katze" and then "Cat"
        // to "Kater" leaves "Kater". Key and value are stored untrimmed.
        translationTable.insert(cellText(tblKeys, row), value);
    }
    for (auto entry = translationTable.cbegin(); entry != translationTable.cend(); ++entry)
        qCDebug(lcIndexGen).noquote() << '"' + entry.key() + "\"=\"" + entry.value() + '"';
    // Set only around onGen, which scans, writes and shows its message before it returns, so every
    // lookup of this run is done when the flag falls again.
    translationEnabled = true;
    onGen();
    translationEnabled = false;
}

} // namespace IndexGen
