#pragma once
// The resource index generator's one window: the resource folder and its generate button, the
// translation workbook with its sheet and column choosers and their tables, and the generate
// button that runs the same generation through the translation table of the two columns shown.
// The folder is kept in "config.ini" of the working folder, where the index files are written.
// GUI thread only.

#include "platform/roster/RosterWorkbookReader.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace IndexGen {

// Named like the board program's window, which some tests link beside it: the namespace keeps
// the two apart.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The translation table of a generation with translation, program-wide: text to translation,
    // compared exactly. Filled by onGenUsingTrans; the lookups use it only while
    // translationEnabled is set, which is only during that generation.
    static QMap<QString, QString> translationTable;
    static bool translationEnabled;
    // A display name: its translation, or itself.
    static QString translate(const QString& key);
    // Keywords joined by ",": each one trimmed and translated, joined again without blanks.
    static QString translateKeys(const QString& keys);
    // A title: the part before its last "(", "[" or "-" (trimmed) translated, the rest kept as it is.
    static QString translateTitle(const QString& key);

    QLineEdit* folderLine() const { return m_folderLine; }
    QPushButton* generateButton() const { return m_generateButton; }
    QLineEdit* translationFileLine() const { return m_translationLine; }
    QPushButton* generateTranslatedButton() const { return m_generateTranslatedButton; }
    QComboBox* sheetChooser() const { return m_sheetChooser; }
    QComboBox* keysChooser() const { return cbbSelectKeys; }
    QComboBox* valuesChooser() const { return cbbSelectValues; }
    QTableWidget* keysTable() const { return tblKeys; }
    QTableWidget* valuesTable() const { return tblValues; }
    // The columns of the sheet loaded last, left to right, each from the used range's first row.
    const QList<QStringList>& columns() const { return m_columns; }
    // What a generation tells when it is done: where it wrote, how many resources, and the lines of
    // its report.
    static QString doneText();

public slots:
    void onBrowse();
    void onGen();
    void onBrowseTrans();
    void onSelectSheetIndexChanged(int nIndex);
    void onSelectKeysIndexChanged(int nIndex);
    void onSelectValuesIndexChanged(int nIndex);
    void onGenUsingTrans();

protected:
    void closeEvent(QCloseEvent* event) override;

    // The folder and the workbook the technician picks ("" when cancelled), and the boxes that
    // tell him what went wrong: dialogs, which the tests answer themselves.
    virtual QString chooseFolder();
    virtual QString chooseWorkbook();
    virtual void showMessage(QMessageBox::Icon icon, const QString& title, const QString& text);

private:
    void buildWidgets();
    void openWorkbook(const QString& path);
    void closeWorkbook();
    void loadSheet(int number);
    void fillColumnLists();
    void showKeysColumn(int index);
    void showValuesColumn(int index);
    void showColumn(QComboBox* chooser, QTableWidget* table, int index);

    QLineEdit* m_folderLine = nullptr;
    QPushButton* m_generateButton = nullptr;
    QLineEdit* m_translationLine = nullptr;
    QPushButton* m_generateTranslatedButton = nullptr;
    QComboBox* cbbSelectKeys = nullptr;
    QComboBox* cbbSelectValues = nullptr;
    QComboBox* m_sheetChooser = nullptr;
    QTableWidget* tblKeys = nullptr;
    QTableWidget* tblValues = nullptr;

    // The workbook chosen last, and the one whose sheets are listed (a missing file chosen
    // leaves the one before it open).
    QString m_translationFilePath;
    QString m_openWorkbook;
    QStringList m_sheetNames;
    QList<QStringList> m_columns;
    // Reads ".xlsx" and ".xls" itself: no spreadsheet program is started.
    Platform::RosterWorkbookReader m_reader;
};

} // namespace IndexGen
