#pragma once
// The settings window's navigation tree: top-level rows for the device groups, child rows for the
// pages. Each row is drawn by a row widget in the item's cell: an expand indicator (top-level rows
// only), an optional icon and the text. The child row under the pointer, or last pressed, is
// highlighted in blue; a click on a top-level row, or on its indicator, opens or closes it. The
// settings window builds the items and reacts to itemPressed; the tree only draws and expands.

#include <QTreeWidget>

class QLabel;

class MyTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit MyTreeWidget(QWidget* parent = nullptr);
    ~MyTreeWidget() override;

    // Builds the item's row widget for `column` and puts it into the cell: the row's height is the
    // item's size hint (the icon is drawn at that height, square); `iconPath` empty for no icon
    // (then a spacing comes first); `topLevel` gives the indicator and a 12-point text, else the
    // text has 10 points.
    void setItemWidgetStyle(QTreeWidgetItem* item, int column, const QString& iconPath, bool topLevel);
    // Forgets the highlighted row, then removes every item.
    void clear();

    QTreeWidgetItem* highlightedItem() const { return m_highlighted; }

public slots:
    void onItemCollapsed(QTreeWidgetItem* item);
    void onItemExpanded(QTreeWidgetItem* item);
    void onItemIndicatorClicked();
    void onItemEntered(QTreeWidgetItem* item, int column);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setIndicatorArrow(QTreeWidgetItem* item, bool expanded);
    void flipTopLevelRowsOf(const QWidget* rowWidget);
    QLabel* textLabelOf(QTreeWidgetItem* item) const;
    QTreeWidgetItem* itemOfRow(const QObject* rowWidget) const;

    QTreeWidgetItem* m_highlighted = nullptr;
    bool m_leftPressed = false;
};
