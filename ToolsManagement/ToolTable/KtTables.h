#pragma once
// A window carrying one table over the board: a grey rounded body with a black title strip and a
// close button, the stretch grid inside. The body's margins move it and its edges resize it (the
// grid then shares the new size equally among its rows and columns); when the grid changes its
// own size the window fits itself around it. Every move step commits the cell edit in progress
// and every resize step hides the format toolbar.
//
// What the program around it decides comes in its options: the screen rule and pictures, the close
// icon, what closing does beyond closing the window (the tables tool ends), and the link to the
// board program each window gets (the tool: one per window, the board program's own table: none).
// Copy makes its windows with the same options. GUI thread only.

#include "CellRecord.h"
#include "KtStretchWidget.h"
#include "TableEnvironment.h"

#include <QPointer>
#include <QString>

#include <functional>

class KtStrechTableWidget;
class KtTables;
class QToolButton;

struct TableWindowOptions
{
    TableEnvironment environment;
    QString closeIcon;
    // Run after the window has closed (the tables tool quits there); null: nothing more.
    std::function<void()> afterClose;
    // Gives a new window its link (an object it owns); null: no link.
    std::function<void(KtTables& window)> attachLink;
    // A copy made without a widget parent is deleted when closed: nothing can show it again.
    bool deleteParentlessCopies = false;
};

class KtTables : public KtStretchWidget
{
    Q_OBJECT

public:
    // Neither shown nor placed: the caller does both.
    KtTables(int rows, int columns, const TableWindowOptions& options, QWidget* parent = nullptr);
    ~KtTables() override;

    KtStrechTableWidget* table() const { return m_table; }
    QToolButton* closeButton() const { return m_closeButton; }
    const TableWindowOptions& options() const { return m_options; }

    // Writes one copied cell into this window's grid; hasMerge spans the record's block.
    void pasteCell(const CellRecord& record, bool hasMerge);
    // Where a copy of `source` opens: 40 x 40 design pixels down and right, kept on its screen.
    static QPoint copyPlace(const QWidget& source, const QSize& copySize, const Vorin::Common::ScreenRule& rule);

    // The board program's hide command: the window hides and the grid commits the edit.
    void hideTable();

signals:
    void on_closeTable_signal();

public slots:
    void on_resizeWidget_slot(QRect requested);
    void on_hideToolbar_slot();
    void on_resizeTable_slot(int kind);
    void on_closeTable_slot();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The sums of the window's layout, each term scaled on its own, truncated at the end.
    int marginWidth() const;
    int closeButtonX(int gridWidth) const;

    const TableWindowOptions m_options;
    KtStrechTableWidget* m_table = nullptr;
    QToolButton* m_closeButton = nullptr;
};
