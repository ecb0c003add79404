/*
 * Reads the id stored in a navigation node and sets the row sizes of the tree's two upper levels
 * for a given screen factor.
 */
#include "hotkey/gui/SettingsTree.h"

#include "hotkey/UIBase/MyTreeWidget.h"

#include "ScaleRule.h"

#include <QFontMetrics>

using Vorin::Common::ScaleRule::scaled;

namespace SettingsTree {

int nodeId(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void updateChildItemWidth(MyTreeWidget* tree, float f)
{
    const QFontMetrics metrics(tree->font());
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* root = tree->topLevelItem(i);
        for (int c = 0; c < root->childCount(); ++c) {
            QTreeWidgetItem* child = root->child(c);
            // Measured with the tree's present font, so a new text or font needs another call.
            child->setSizeHint(0, QSize(metrics.horizontalAdvance(child->text(0)), scaled(32, f)));
        }
    }
}

void updateTopLevelItemWidth(MyTreeWidget* tree, float f)
{
    // Taken from the present width: 300 at factor 1.5 gives 273 by 60.
    const QSize size(int(tree->width() - 18 * f), scaled(40, f));
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setSizeHint(0, size);
}

} // namespace SettingsTree
