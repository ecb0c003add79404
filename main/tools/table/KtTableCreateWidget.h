#pragma once
// The board program's table size picker: a 6 x 10 grid and two count fields choose a table's size,
// and "Insert Table" reports a size of 1 to 60 rows and columns (on_signal_init_table) and hides
// the window. Dragged by its body; the close mark hides it and reports `closed`, ending nothing.
// The paint, the drag and the check of the counts are the tables tool's (TableSizePicker).

#include "tools/math/KtToolBase.h"

#include "TableSizePicker.h"

class KtLineEdit;
class KtToolButton;
class KtToolsTableWidget;
class QLabel;

class KtTableCreateWidget : public KtToolBase
{
    Q_OBJECT

public:
    explicit KtTableCreateWidget(QWidget* parent = nullptr);
    ~KtTableCreateWidget() override;

    KtToolsTableWidget* pickerGrid() const { return picker; }
    KtLineEdit* rowsEdit() const { return rowEdit; }
    KtLineEdit* columnsEdit() const { return columnEdit; }
    KtToolButton* insertTableButton() const { return insertButton; }
    const TableSizePicker& sizePicker() const { return m_sizePicker; }

    // Selects the whole grid (or clears it) and puts the window back in its place.
    void resetPicker(bool selected);

signals:
    void on_signal_init_table(int rows, int columns);
    void closed();

private slots:
    void on_insertTable_clicked();
    void onSelectTable(int rows, int columns);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeWindow();

    TableSizePicker m_sizePicker;
    KtToolsTableWidget* picker = nullptr;
    KtLineEdit* rowEdit = nullptr;
    KtLineEdit* columnEdit = nullptr;
    QLabel* timesLabel = nullptr;
    KtToolButton* insertButton = nullptr;
};
