#pragma once
// The settings window's navigation tree. Least form: a node's row widget is a plain row of its
// icon and text.
// TODO(#73): the styled rows with their expand indicator and hover.

#include <QTreeWidget>

class MyTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit MyTreeWidget(QWidget* parent = nullptr);

    // Replaces the node's cell by a row widget: the icon (none for an empty path) and the node's
    // text; level 1 is a top-level row, level 0 a child row.
    void setItemWidgetStyle(QTreeWidgetItem* item, int column, const QString& iconPath, int level);
    // Forgets the row under the mouse and removes all nodes.
    void clear();
};
