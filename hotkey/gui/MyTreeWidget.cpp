/*
 * Covers a tree cell with a row widget made of an optional icon and a label. The label copies the
 * item's text at the time of the call, so a later text change needs another call to show.
 */
#include "hotkey/gui/MyTreeWidget.h"

#include "hotkey/ServerLog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

#include <utility>

MyTreeWidget::MyTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
}

void MyTreeWidget::setItemWidgetStyle(QTreeWidgetItem* item, int column, const QString& iconPath, int level)
{
    static bool s_logged = false;
    // The exchange returns the old value, so the line is logged once per process, whichever tree
    // calls first.
    if (!std::exchange(s_logged, true))
        qCInfo(lcServer) << "MyTreeWidget::setItemWidgetStyle: not built yet";
    auto* row = new QWidget;
    row->setObjectName(level == 1 ? QStringLiteral("topLevelRow") : QStringLiteral("childRow"));
    // The row covers the cell: the node keeps its text for the tool tip and the tests.
    row->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(level == 1 ? 4 : 24, 0, 4, 0);
    if (!iconPath.isEmpty()) {
        auto* icon = new QLabel(row);
        icon->setObjectName(QStringLiteral("rowIcon"));
        icon->setPixmap(QIcon(iconPath).pixmap(iconSize()));
        layout->addWidget(icon);
    }
    auto* text = new QLabel(item->text(column), row);
    text->setObjectName(QStringLiteral("rowText"));
    layout->addWidget(text, 1);
    // The tree takes ownership of the parentless row and deletes one set earlier on the same cell.
    setItemWidget(item, column, row);
}

void MyTreeWidget::clear()
{
    QTreeWidget::clear();
}
