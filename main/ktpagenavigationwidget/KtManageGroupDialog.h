#pragma once
// The group management dialog: an empty list of groups in a plain dialog. No control
// of the navigator shows its button, so it never opens in this build; the navigator keeps the
// slot that would run it.

#include <QDialog>

class QTreeWidget;

class KtManageGroupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KtManageGroupDialog(QWidget* parent = nullptr);

    QTreeWidget* groupList() const { return m_pTree; }

private:
    QTreeWidget* m_pTree;
};
