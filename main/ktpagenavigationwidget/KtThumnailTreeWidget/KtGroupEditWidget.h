#pragma once
// The group row of the page tree: an arrow showing whether the group is expanded, the group name
// in an edit that becomes writable on demand, and edit and delete buttons; in check mode a check
// box in their place. The name lives only here; every change is a signal that the tree relays.
// The tree owns the row as the item widget of the group's item.

#include <QPixmap>
#include <QWidget>

class KtCheckBox;
class KtLabel;
class KtLineEdit;
class KtToolButton;
class QTreeWidgetItem;

class KtGroupEditWidget : public QWidget
{
    Q_OBJECT

public:
    // The arrow pictures of the expanded and the collapsed group.
    KtGroupEditWidget(QPixmap expandedPixmap, QPixmap collapsedPixmap, QWidget* parent = nullptr);

    // The arrow shows the state and name editing ends.
    void showExpanded();
    void showCollapsed();
    bool isExpanded() const { return m_bExpanded; }

    // true: the name becomes writable, selected and focused, and the touch keyboard is toggled
    // open. false: read-only again, and the touch keyboard is closed.
    void setNameEditing(bool editing);
    bool isNameEditing() const;

    QString groupName() const;
    void setGroupName(const QString& name);

    // Check mode with the check box shown and set to state; the arrow and the buttons are hidden
    // in check mode.
    void setCheckMode(bool checkMode, bool state);
    bool isCheckMode() const { return m_bCheckMode; }
    bool isChecked() const;
    void setChecked(bool checked);
    void setDeleteEnabled(bool enabled);

    // The tree item that holds the row (not owned), set by the tree right after creating the row.
    QTreeWidgetItem* treeItem() const { return m_pTreeItem; }
    void setTreeItem(QTreeWidgetItem* item) { m_pTreeItem = item; }

signals:
    // A left click on the row outside check mode (the tree toggles the group).
    void clicked();
    void deleteGroup();
    // Name editing ended by Return, Enter or a focus-out, with the edit's text, changed or not.
    void changeGroupName(QString name);
    void changeCheckedState(bool checked);

public slots:
    // Enters name editing, or leaves it when it is on; leaving this way emits nothing.
    void onEditBtnClicked();
    // Leaves name editing, then emits deleteGroup.
    void onDeleteBtnClicked();
    void onGroupNameChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_bPressed = false;
    bool m_bExpanded = false;
    bool m_bCheckMode = false;
    KtCheckBox* m_pCheckBox = nullptr;
    KtLabel* m_pArrowLabel = nullptr;
    KtLineEdit* m_pNameEdit = nullptr;
    KtToolButton* m_pEditBtn = nullptr;
    KtToolButton* m_pDeleteBtn = nullptr;
    QPixmap m_expandedPixmap;
    QPixmap m_collapsedPixmap;
    QTreeWidgetItem* m_pTreeItem = nullptr;
};
