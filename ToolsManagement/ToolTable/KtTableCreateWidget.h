#pragma once
// The tables tool's first window: a 6 x 10 picker and two count fields choose a table's size, and
// "Insert Table" opens the table window of that size, which takes over the link to the board
// program; this window then ends its own link and closes. Dragged by its body; the close mark
// ends the program.

#include "KtToolBase.h"
#include "TableSizePicker.h"
#include "ToolCommands.h"

#include <QByteArray>

#include <functional>
#include <memory>

class KtLineEdit;
class KtTables;
class KtTcpSocket;
class KtToolsTableWidget;
class QLabel;
class QToolButton;
class ToolPacketHandler;

class KtTableCreateWidget : public KtToolBase, public ToolCommands
{
    Q_OBJECT

public:
    explicit KtTableCreateWidget(QWidget* parent = nullptr);
    ~KtTableCreateWidget() override;

    KtToolsTableWidget* pickerGrid() const { return m_pickerGrid; }
    KtLineEdit* rowsEdit() const { return m_rowsEdit; }
    KtLineEdit* columnsEdit() const { return m_columnsEdit; }
    QToolButton* insertButton() const { return m_insertButton; }
    const TableSizePicker& picker() const { return m_picker; }
    bool hasLink() const { return m_link != nullptr; }
    // The table window a valid "Insert Table" opened.
    KtTables* tableWindow() const { return m_table; }

    // Shows the refusal of the counts (text, title); the framework's modal box unless a test sets
    // its own.
    std::function<void(const QString&, const QString&)> showMessage;

    void showTool() override { setVisible(true); }
    void hideTool() override { setVisible(false); }

signals:
    void on_signal_init_table(int rows, int columns);
    void closed();

private slots:
    void on_insertTable_clicked();
    void onSelectTable(int rows, int columns);
    void onReceivePacket_Slot(const QByteArray& payload);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void endLink();

    TableSizePicker m_picker;
    KtToolsTableWidget* m_pickerGrid = nullptr;
    KtLineEdit* m_rowsEdit = nullptr;
    KtLineEdit* m_columnsEdit = nullptr;
    QLabel* m_timesLabel = nullptr;
    QToolButton* m_insertButton = nullptr;
    KtTcpSocket* m_link = nullptr;
    std::unique_ptr<ToolPacketHandler> m_packets;
    KtTables* m_table = nullptr;
};
