/*
 * Builds the dialog's only content, a tree without its header row, held by a one-widget layout.
 */
#include "ktpagenavigationwidget/KtManageGroupDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>

KtManageGroupDialog::KtManageGroupDialog(QWidget* parent)
    : QDialog(parent)
    , m_pTree(new QTreeWidget(this))
{
    m_pTree->header()->hide();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pTree);
}
