#pragma once
// The grid of a table window ("Strech" kept: the table window, its operations and the board
// program's table name the class so): a borderless table widget without headers and scroll bars
// whose rows and columns the user resizes by dragging the borders between cells, and which grows
// and shrinks as a whole by the same amount, so that its window can fit itself around it. Every
// cell holds an item with its text, font, colours and alignment; cells can be merged into blocks
// (view spans and merge records) and covered by shades. Keys typed while the table has the focus
// do nothing, except Return and Enter, which hide the toolbar. Its solid grid is drawn by the
// table itself (TableGrid), the view's own grid pen being NoPen; another grid style set on it is
// drawn by the view alone.
//
// Its floating format toolbar is made when first asked for (a cell edited, `toolbar()`), hidden and
// owned by the table's parent widget. The table lives as long as its window. GUI thread only.

#include "MergeRecord.h"
#include "TableEnvironment.h"

#include <QFont>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>
#include <QTableWidget>
#include <QtGlobal>

#include <functional>
#include <memory>

class KtFoucsLineEdit;
class KtStrechCellControl;
class KtStrechTableWidgetItem;
class KtTableToolbar;
class QAction;
class QLineEdit;
class QMenu;
class QTimer;

class KtStrechTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    // Merge records by the block's top-left item, the item's address taken as an unsigned number.
    using MergeRecords = QMap<quintptr, MergeRecord>;

    // A ready rows x columns table; the table window passes itself as the parent.
    KtStrechTableWidget(int rows, int columns, const TableEnvironment& environment, QWidget* parent);
    ~KtStrechTableWidget() override;

    // A new item of an empty cell: "Arial" at 10 points (20 above the single factor 1), normal
    // weight, upright, black text. The caller takes it over, normally by setItem.
    QTableWidgetItem* createDefaultItem() const;
    // Header look, default section sizes (100 x 30 design pixels), no scroll bars, an item in every
    // cell, the minimum and initial size of rows x columns cells, the press timer.
    void initTable(int rows, int columns);
    // A record for the block whose top-left item is `anchor`, unless it has one already (that one
    // stays). The caller sets the view's span itself.
    void addMergeRecord(QTableWidgetItem* anchor, int row, int column, int rowSpan, int columnSpan);
    const MergeRecords& mergeRecords() const { return m_mergeRecords; }

    // Made on first use: most table windows are never edited, and the toolbar's buttons, pictures
    // and font list cost more to make than the table's cells.
    KtTableToolbar* toolbar() const;
    KtStrechCellControl* cellControl() const { return m_cellControl; }
    // Restarted by every cell press; its time-out commits the edit in progress.
    QTimer* pressTimer() const { return m_pressTimer; }
    const TableEnvironment& environment() const { return m_environment; }

    // The shade on a cell, null when it has none.
    KtStrechTableWidgetItem* shadeAt(int row, int column) const;
    // A new covered shade on the cell, whose Return commits; the table owns it.
    KtStrechTableWidgetItem* addShade(int row, int column, const QString& text);
    // The editor of the current item's cell: its shade's editor, else its plain-cell editor.
    QLineEdit* currentEditor() const;
    QTableWidgetItem* editItem() const { return m_editItem; }
    QTableWidgetItem* lineEditItem() const { return m_lineEditItem; }

    // Places the toolbar over the table, fills it from the current item and shows it; false
    // hides it and its colour panels.
    void showToolbar(bool show);
    // The table's window closes.
    void closeToolbar();
    // Commits the edit in progress and hides the toolbar.
    void finishEditing();

    // The right-click menu and its entries, as the last showing left them.
    QMenu* contextMenu() const { return m_menu; }
    QAction* mergeAction() const { return m_mergeAction; }
    QAction* copyAction() const { return m_copyAction; }
    QAction* addShadeAction() const { return m_addShadeAction; }
    QAction* removeShadeAction() const { return m_removeShadeAction; }
    // Sets the entries for a right-click on `item` (null: no menu); true when the menu would open.
    bool prepareContextMenu(QTableWidgetItem* item);
    // The selected block: the first range's top-left to the last range's bottom-right.
    QRect selectedBlock() const;
    void mergeCells();
    void unmergeCells();

signals:
    // Asks the table window to fit itself around the table: 1 rows or columns were inserted or
    // deleted (the minimum size was set again), 2 a row or column was resized by dragging.
    void on_resizeTable_signal(int kind);

public slots:
    // Grows or shrinks the table itself by delta pixels (in height for a row), so that the dragged
    // section changes while the others keep their size; then asks for a fit with 2.
    void on_cellResize_slot(bool row, int delta);
    void on_cellDoubleClick_slot(int row, int column);
    void on_cellPressed_slot(int row, int column);
    void on_timeout_slot();

    void on_foregroundColor_slot(QColor colour);
    void on_backgroundColor_slot(QColor colour);
    void on_textFont_slot(QString family);
    void on_textSize_slot(qreal size);
    void on_Alignleft_slot();
    void on_AlignRight_slot();
    void on_AlignCenter_slot();
    void on_textBold_slot();
    void on_textItalic_slot();
    void on_textUnderline_slot();
    void on_deleteText_slot();
    // Hands the keyboard focus back to the plain-cell editor by a click at its right end, the
    // pointer then put back where it was.
    void on_KeyboardClick_slot();

    void on_mergeCell_slot();
    void on_insertRowTop_slot();
    void on_insertRowBottom_slot();
    void on_insertColLeft_slot();
    void on_insertColRight_slot();
    void on_deleteRow_slot();
    void on_deleteColumn_slot();
    void on_setItemMask_slot();
    void on_cancelItemMask_slot();
    void on_copyTable_slot();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Swallows the viewport's focus-out events.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Border dragging sees the viewport's events first.
    bool viewportEvent(QEvent* event) override;
    // The cells as the view draws them, then the grid's lines.
    void paintEvent(QPaintEvent* event) override;
    // The table's own paint event (its frame) is drawn through buffers.
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createContextMenu();
    void makeToolbar();
    void removeShade(int row, int column);
    // Runs `change` on the current item and, with the same font or value, on its open editor; every
    // formatting choice ends with the focus click.
    void changeFont(const std::function<void(QFont&)>& change);
    void changeAlignment(int alignment);
    void insertRow(int row);
    void insertColumn(int column);
    // Before a row or column goes: the edit on it is committed and the pointers cleared.
    void leaveEditOn(bool row, int index);
    // After an insert or a delete: the records again from the view's spans.
    void rereadMergeRecords();
    void setMinimumFromCounts();
    // The viewport's background is painted with its cells (TableGrid) while it is opaque.
    void updateViewportBackground();

    const TableEnvironment m_environment;
    // The toolbar's parent: the table's own at its construction. Null when it had none.
    const QPointer<QWidget> m_toolbarParent;
    KtTableToolbar* m_toolbar = nullptr;
    // The last new cell as made (its font and colour) and its font size (0 before the first): the
    // next ones of that size are copies of it.
    mutable std::unique_ptr<QTableWidgetItem> m_defaultItem;
    mutable int m_defaultFontPoints = 0;
    KtStrechCellControl* m_cellControl = nullptr;
    QTimer* m_pressTimer = nullptr;
    MergeRecords m_mergeRecords;
    QTableWidgetItem* m_editItem = nullptr;
    QTableWidgetItem* m_lineEditItem = nullptr;
    // The cell under the pointer, followed as the view follows it.
    QPersistentModelIndex m_hover;
    QMenu* m_menu = nullptr;
    QMenu* m_rowMenu = nullptr;
    QMenu* m_columnMenu = nullptr;
    QAction* m_mergeAction = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_addShadeAction = nullptr;
    QAction* m_removeShadeAction = nullptr;
};
