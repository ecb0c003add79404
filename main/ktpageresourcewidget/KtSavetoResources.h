#pragma once
// Asks where in the personal resource library (the folders under the data location's
// "MyResources") an element's file goes: a folder tree, a name field that turns red while a file
// of that name and extension exists in the chosen folder, OK and Cancel. It copies nothing: OK
// hands the full path to on_selectPath_signal, and the caller writes the file. Built by its caller
// for one run of execWithPath and destroyed afterwards. GUI thread only.

#include "widget/KtDialog.h"

#include <QString>

class KtLineEdit;
class KtToolButton;
class KtTreeWidget;
class QTreeWidgetItem;

class KtSavetoResources : public KtDialog
{
    Q_OBJECT

public:
    explicit KtSavetoResources(QWidget* parent = nullptr);
    ~KtSavetoResources() override;

    // extension with its dot (".png"). Fills the tree and runs the dialog modally; OK and Cancel
    // both close it, so the result is Rejected either way: a chosen path comes by the signal.
    int execWithPath(const QString& extension);
    // Fills the folder tree (execWithPath does it too).
    void fillFolderTree();

    QString selectedFolder() const { return m_selectedFolder; }
    KtTreeWidget* folderTree() const { return m_pTree; }
    KtLineEdit* nameEdit() const { return m_pNameEdit; }
    KtToolButton* okButton() const { return m_pOkButton; }
    KtToolButton* clearButton() const { return m_pClearButton; }

signals:
    // Folder + "/" + name + extension.
    void on_selectPath_signal(QString path);

private slots:
    void on_okBtn_slot();
    void on_textChanged_slot(QString text);
    void on_itemClicked_slot(QTreeWidgetItem* item, int column);
    void on_treeWidgetScrollbarchange_slot(int value);
    void on_lineEditChanged_slot(QString text);
    void on_clearBtn_slot();

private:
    void buildView();
    KtToolButton* makeButton(const QString& text);
    void addSubFolders(QTreeWidgetItem* parent, const QString& folder);
    QTreeWidgetItem* makeItem(const QString& name, const QString& path);
    // Disables OK and shows the name red while the candidate file exists.
    void testNameConflict(const QString& name);

    KtTreeWidget* m_pTree = nullptr;
    KtLineEdit* m_pNameEdit = nullptr;
    KtToolButton* m_pOkButton = nullptr;
    KtToolButton* m_pCancelButton = nullptr;
    KtToolButton* m_pClearButton = nullptr;
    QString m_selectedFolder;
    QString m_extension;
    bool m_bRestoreScrollPending = false;
    int m_nSavedScroll = 0;
};
