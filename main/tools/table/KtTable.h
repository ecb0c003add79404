#pragma once
// The window of the board program's first table tool: a frameless, translucent window with a
// nine-slice background and a close mark around the grid (KtTableTools). A click on a cell shows
// the floating format bar (KtTabeSetting) above the grid, whose buttons align the cell text and
// choose the font, the text colour and the cell background of the current cell, of the selected
// cells, or of every cell when there is no current one; a cancelled font or colour dialog changes
// nothing. A double click toggles the touch keyboard. Dragged by any press outside the close mark;
// the close mark hides the window and the bar and reports `closed`. It creates nothing on a board.

#include <QImage>
#include <QWidget>

class KtTabeSetting;
class KtTableTools;
class QModelIndex;
class QToolButton;
class QVBoxLayout;

class KtTable : public QWidget
{
    Q_OBJECT

public:
    KtTable(int rows, int columns, QWidget* parent = nullptr);
    ~KtTable() override;

    KtTableTools* tableTools() const { return table; }
    KtTabeSetting* formatBar() const { return settingBar; }
    // The format bar's buttons by their tool tips ("Center", "FontColor" ...).
    QToolButton* barButton(const QString& toolTip) const;
    QSize gridSize() const { return QSize(tableWidth, tableHeight); }
    bool isDragging() const { return dragging; }
    // The close mark's picture, drawn at the top right.
    const QPixmap& closePicture() const { return m_closePicture; }

    void hideSettingBar();

signals:
    void closed();

protected slots:
    void on_change_widget_size_slots(int width, int height);
    void on_cell_font_left_slots();
    void on_cell_font_right_slots();
    void on_cell_font_top_slots();
    void on_cell_font_bottom_slots();
    void on_cell_font_H_center_slots();
    void on_cell_font_V_center_slots();
    void on_cell_font_center_slots();
    void on_cell_font_justify_slots();
    void on_cell_font_bottm_right_slots();
    void on_cell_font_bold_slots();
    void on_cell_font_color_slots();
    void on_cell_font_back_color_slots();
    void on_cell_show_setting_slots(int row, int column);
    void on_show_menu();
    void on_cell_dblClicked(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void alignCells(int alignment);
    // The colour chosen for the role: the current cell (deselected), the selected cells
    // (deselected) or every cell.
    void colourCells(int role);

    QToolButton* btnBackColor = nullptr;
    QToolButton* btnFontColor = nullptr;
    QToolButton* btnFont = nullptr;
    QToolButton* btnTopLeft = nullptr;
    QToolButton* btnTopCenter = nullptr;
    QToolButton* btnTopRight = nullptr;
    QToolButton* btnLeftCenter = nullptr;
    QToolButton* btnRightCenter = nullptr;
    QToolButton* btnBottomLeft = nullptr;
    QToolButton* btnCenter = nullptr;
    QToolButton* btnBottomCenter = nullptr;
    QToolButton* btnBottomRight = nullptr;
    // Fixed to 10 x 80, held by no layout and never shown.
    QToolButton* btnSpare = nullptr;
    QToolButton* btnMenu = nullptr;
    KtTableTools* table = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    bool dragging = false;
    QPoint dragOffset;
    KtTabeSetting* settingBar = nullptr;
    int rows = 0;
    int columns = 0;
    int tableWidth = 0;
    int tableHeight = 0;
    QImage background;
    QPixmap m_closePicture;
    int lastRow = -1;
    int lastColumn = -1;
};
