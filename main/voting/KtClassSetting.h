#pragma once
// The "Class Setting" dialog of the classroom-response panels: the teacher types or edits a class
// roster in a table (student ID, first and last name, group and device number), adds and deletes
// rows, imports a roster file (".cls") or a workbook and exports to either, and presses Go, which
// checks the table and turns it into a new class room before the dialog is accepted.
// initTable(false) shows the current class room read-only instead. Nothing in the board program
// opens it yet.
//
// Ownership: the class rooms Go makes belong to the dialog's caller (classRoom() gives the newest
// one, also after a Go that stopped at a bad row); the dialog deletes only what it made for
// itself: the room an import reads and the students a stopped Go drops. GUI thread only; imports
// and exports run to their end before the dialog takes input again.

#include "KtGuiWidget/KtWidgetBase.h"

#include "platform/Result.h"

#include <QString>

#include <memory>
#include <optional>

class KtClassRoom;
class KtLabel;
class KtLineEdit;
class KtProgressBar;
class KtStudent;
class KtPushButton;
class KtTableView;
class QStandardItemModel;

namespace Platform {
class IRosterWorkbook;
class IRosterWorkbookWriter;
}

class KtClassSetting : public KtWidgetBase
{
    Q_OBJECT

public:
    // The table's columns.
    enum Column { IdColumn = 0, FirstNameColumn, LastNameColumn, GroupColumn, DeviceColumn, ColumnCount };

    explicit KtClassSetting(QWidget* parent = nullptr);
    ~KtClassSetting() override;

    // true: appends the 33 sample students; false: shows the current class room read-only (an
    // empty table and an empty, disabled name while there is none) and hides the command buttons.
    void initTable(bool withSamples);
    // The add, delete, import, export and go buttons together.
    void setButtonsEnabled(bool enabled);

    // The room the last Go made; null before the first Go. Not owned by the dialog.
    KtClassRoom* classRoom() const { return m_pClassRoom; }

    // The workbook reader and writer that imports and exports use (the ".xlsx" and ".xls" reader
    // and the ".xlsx" writer unless replaced).
    void setWorkbookReader(std::unique_ptr<Platform::IRosterWorkbook> reader);
    void setWorkbookWriter(std::unique_ptr<Platform::IRosterWorkbookWriter> writer);

    QStandardItemModel* model() const { return m_pModel; }
    KtTableView* table() const { return m_pTableView; }
    KtLineEdit* classNameEdit() const { return m_pClassName; }
    KtProgressBar* progressBar() const { return m_pProgress; }

protected:
    // What the teacher chose in the file dialogs; nullopt when cancelled. They run modally, with
    // modalDialogOpen set by the caller.
    virtual std::optional<QString> chooseImportPath();
    struct ExportChoice
    {
        QString path;
        QString nameFilter;  // the name filter chosen with it
    };
    virtual std::optional<ExportChoice> chooseExportPath();

private slots:
    // Replaces the rows with the students of the workbook at path (the caller has set the wait
    // cursor, which this restores), or keeps them and says why the workbook could not be read.
    void onImportExcel(QString path);
    // Writes the table into the first sheet of the workbook at path, a new one when there is none.
    Status onExportExcel(QString path);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnKeyboard_clicked();
    void on_btnImport_clicked();
    void on_btnExport_clicked();
    void on_btnGo_clicked();

private:
    void buildForm();
    void appendRow(const QStringList& cells);
    void appendStudent(const KtStudent& student);
    // A new student of the table's row, which the caller owns.
    KtStudent* studentFromRow(int row) const;
    QString cellText(int row, int column) const;
    int cellNumber(int row, int column) const;
    void importRosterFile(const QString& path);
    Status exportRosterFile(const QString& path);
    void showMessage(const QString& text);

    KtClassRoom* m_pClassRoom = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    KtLabel* m_pLabel = nullptr;
    KtLineEdit* m_pClassName = nullptr;
    KtPushButton* btnKeyboard = nullptr;
    KtTableView* m_pTableView = nullptr;
    KtPushButton* btnAdd = nullptr;
    KtPushButton* btnDel = nullptr;
    KtPushButton* btnImport = nullptr;
    KtPushButton* btnExport = nullptr;
    KtPushButton* btnGo = nullptr;
    KtProgressBar* m_pProgress = nullptr;
    std::unique_ptr<Platform::IRosterWorkbook> m_reader;
    std::unique_ptr<Platform::IRosterWorkbookWriter> m_writer;
};
