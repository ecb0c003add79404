// The Personal tab's folder management: the folder menu, new folders and sub-folders, renaming
// and deleting folders, files copied into a folder, and the protection of the system folders.

#include "ktpageresourcewidget/KtMySources.h"

#include "core/ProgramFlags.h"
#include "ktpageresourcewidget/KtResourceKinds.h"
#include "ktpageresourcewidget/KtSourcesMsgBox.h"
#include "ktjsonanalysis/ResourcesLog.h"
#include "utils/ScreenScale.h"
#include "widget/CCustomStyle.h"
#include "KtSvgTransformPng.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtTreeWidget.h"
#include "KtGuiWidget/KtDialogFolder.h"

#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>

namespace {

// One row of the folder menu. The text stays untranslated here and goes through tr() only when
// initFolderManagement() builds the action.
struct MenuEntry
{
    const char* text;
    const char* icon;
    void (KtMySources::*slot)();
};

// The order here is the order in the menu. The context in QT_TRANSLATE_NOOP has to stay the class
// name, since tr() looks the text up under it.
const MenuEntry kMenuEntries[] = {
    {QT_TRANSLATE_NOOP("KtMySources", "Add folder"), ":/svg/images/svg/resource/addfileIcon.svg",
     &KtMySources::on_Addfolder_slot},
    {QT_TRANSLATE_NOOP("KtMySources", "New Resources"), ":/svg/images/svg/resource/NewResources.svg",
     &KtMySources::on_NewResources_slot},
    {QT_TRANSLATE_NOOP("KtMySources", "Delete"), ":/svg/images/svg/resource/delete.svg", &KtMySources::on_Delete_slot},
    {QT_TRANSLATE_NOOP("KtMySources", "Rename"), ":/svg/images/svg/resource/Rename.svg", &KtMySources::on_Rename_slot},
};

// A name the file system would take as a path, not as one folder's name.
bool isPathLike(const QString& name)
{
    // Refuses "a/b", which would reach into another folder. "." and ".." pass this test and are
    // stopped later, by exists() in createFolder() and by the list of siblings in
    // onRenameFolder().
    return name.contains(QLatin1Char('/'));
}

} // namespace

void KtMySources::initFolderManagement()
{
    // Both boxes are made once and reused. Each hands the name over by signal, and the slot hides
    // the box only after the folder was made or renamed.
    m_newFolderBox = std::make_unique<KtSourcesMsgBox>(tr("New folder"));
    m_renameFolderBox = std::make_unique<KtSourcesMsgBox>(tr("Rename folder"));
    connect(m_newFolderBox.get(), &KtSourcesMsgBox::signalCreateFile, this, &KtMySources::onCreateFolder);
    connect(m_renameFolderBox.get(), &KtSourcesMsgBox::signalCreateFile, this, &KtMySources::onRenameFolder);

    m_fileFilter = QLatin1String("all files ") + QLatin1String(KtResourceKinds::kOpenFileFilter);

    m_menuStyle = std::make_unique<CCustomStyle>();
    m_folderMenu = std::make_unique<QMenu>();
    // QWidget::setStyle() takes no ownership, so the style must outlive the menu. The members are
    // declared style first, menu second, and so are destroyed the other way round.
    m_folderMenu->setStyle(m_menuStyle.get());
    const int side = scaledSingle(24);
    for (const MenuEntry& entry : kMenuEntries) {
        // The tab owns the actions; addAction() with a ready action only lists it in the menu.
        auto* action = new QAction(tr(entry.text), this);
        action->setIcon(QIcon(KtSvgTransformPng::instance()->toPixmap(QLatin1String(entry.icon), QSize(side, side))));
        connect(action, &QAction::triggered, this, entry.slot);
        m_folderMenu->addAction(action);
    }
}

// Column 0 of a folder item is the name shown, column 1 its full path. The name test works at any
// depth, so a sub-folder showing one of the two names is protected as well. Without an item the
// answer is false, and callers must test for null themselves.
bool KtMySources::isSystemFolder(const QTreeWidgetItem* item) const
{
    if (!item)
        return false;
    const QString shown = item->text(0);
    if (shown == m_systemFolder1 || shown == m_systemFolder2)
        return true;
    // The two at the top are shown translated: their paths tell them.
    return !item->parent()
           && (item->text(1) == rootFolder() + m_systemFolder1 || item->text(1) == rootFolder() + m_systemFolder2);
}

void KtMySources::onTreeWidgetItemPressed(QTreeWidgetItem* item, int column)
{
    // The slot is told the item but not the button, so the mouse is asked for its present state.
    if (QGuiApplication::mouseButtons() & Qt::RightButton)
        showFolderMenu(item, column);
}

// Takes over the path only and does not refill the file list. The folder whose menu is open
// thereby counts as the current one, which onRenameFolder() relies on to list it again.
void KtMySources::showFolderMenu(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // The press made the item the tree's current one: the menu's actions work on it.
    m_currentFolderPath = item->text(1);
    m_folderMenu->move(QCursor::pos());
    // show() returns at once; the chosen action runs its slot later, from the event loop.
    m_folderMenu->show();
}

void KtMySources::runNameBox(KtSourcesMsgBox* box)
{
    box->execBox();
}

QStringList KtMySources::chooseFilesToAdd()
{
    const QStringList chosen = QFileDialog::getOpenFileNames(this, tr("open file"), KtDialogFolder::start(), m_fileFilter);
    // A cancelled dialog gives an empty list and leaves the remembered folder as it was.
    if (!chosen.isEmpty())
        KtDialogFolder::remember(chosen.first());
    return chosen;
}

void KtMySources::onAddFileClicked()
{
    // The guard needs a name: a temporary would end with this statement and bring the tools back
    // before the box is up.
    const ToolsHidden hidden(*this);
    // Must be set before the box runs. Both ways to a new folder share one box and one signal, and
    // onCreateFolder() tells them apart by this flag alone.
    m_subFolderRequested = false;
    runNameBox(m_newFolderBox.get());
}

void KtMySources::on_Addfolder_slot()
{
    const ToolsHidden hidden(*this);
    m_subFolderRequested = true;
    runNameBox(m_newFolderBox.get());
}

// Makes the folder under the tree's current item or at the top level, as m_subFolderRequested
// says. With the item "R/Lessons" and the name "Week 1" the base is "R/Lessons/" and the new path
// "R/Lessons/Week 1".
void KtMySources::onCreateFolder(QString name)
{
    QTreeWidgetItem* parentItem = m_subFolderRequested ? m_folderTree->currentItem() : nullptr;
    if (m_subFolderRequested && !parentItem) {
        qCWarning(lcResources) << "No folder is chosen for the new sub-folder" << name << "; nothing was made.";
        return;
    }
    // rootFolder() already ends in "/", an item's path gets it here.
    const QString base = parentItem ? parentItem->text(1) + QLatin1Char('/') : rootFolder();
    if (!isPathLike(name) && createFolder(name, base + name, parentItem)) {
        m_newFolderBox->hide();
        return;
    }
    // Reached for a name with "/", for one already taken and for a failed mkdir alike. The box is
    // not hidden here, so another name can be tried.
    message(tr("Name already exists"), tr("Tip"), KtMsgBox::OkOnly);
}

bool KtMySources::createFolder(const QString& name, const QString& path, QTreeWidgetItem* parentItem)
{
    // The disk comes first and the tree second, so no item appears for a folder that was not made.
    // exists() is also true for a plain file of that name, and mkdir() makes one level only: the
    // parent folder must be there.
    const QFileInfo folder(path);
    if (folder.exists() || !QDir().mkdir(folder.absoluteFilePath()))
        return false;
    QTreeWidgetItem* item = newFolderItem(name, path);
    if (parentItem)
        parentItem->addChild(item);
    else
        m_folderTree->addTopLevelItem(item);
    return true;
}

void KtMySources::on_Rename_slot()
{
    const ToolsHidden hidden(*this);
    QTreeWidgetItem* item = m_folderTree->currentItem();
    if (isSystemFolder(item)) {
        message(tr("System folder cannot be modified"), tr("Tip"), KtMsgBox::OkOnly);
    } else if (item) {
        // Starts from the present name; confirming it unchanged makes onRenameFolder() return
        // without touching the disk.
        m_renameFolderBox->nameEdit()->setText(item->text(0));
        runNameBox(m_renameFolderBox.get());
    }
}

void KtMySources::onRenameFolder(QString name)
{
    QTreeWidgetItem* item = m_folderTree->currentItem();
    if (!item || name == item->text(0))
        return;
    const QString oldPath = item->text(1);
    // Cuts off the last part: "R/A/B" gives "R/A".
    const QString parentPath = oldPath.section(QLatin1Char('/'), 0, -2);
    // "." and ".." are listed too, and hidden folders: none is a name to take.
    const QStringList siblings = QDir(parentPath).entryList(QDir::Dirs | QDir::Hidden | QDir::System);
    const QString newPath = parentPath + QLatin1Char('/') + name;
    // The rename on disk is the last condition, tried only when the name passed the others.
    // Comparing case-sensitively lets a change from "abc" to "Abc" through this test.
    if (isPathLike(name) || siblings.contains(name, Qt::CaseSensitive) || !QDir().rename(oldPath, newPath)) {
        message(tr("Name already exists"), tr("Tip"), KtMsgBox::OkOnly);
        return;
    }
    item->setText(0, name);
    item->setText(1, newPath);
    // Items hold full paths, so all items below the renamed one need the new beginning. With "R/A"
    // renamed to "R/Bee", the child "R/A/x" keeps "/x" from position 3 on and becomes "R/Bee/x".
    QList<QTreeWidgetItem*> below{item};
    while (!below.isEmpty()) {
        QTreeWidgetItem* at = below.takeLast();
        for (int index = 0; index < at->childCount(); ++index) {
            QTreeWidgetItem* child = at->child(index);
            child->setText(1, newPath + child->text(1).mid(oldPath.size()));
            below.append(child);
        }
    }
    m_renameFolderBox->hide();
    // The "/" added in the second test keeps a neighbour such as "R/AB" from passing for a folder
    // inside "R/A".
    if (m_currentFolderPath == oldPath) {
        openFolderItem(item);
    } else if (m_currentFolderPath.startsWith(oldPath + QLatin1Char('/'))) {
        // A folder inside the renamed one is listed: its files have new paths.
        m_currentFolderPath = newPath + m_currentFolderPath.mid(oldPath.size());
        listFolder(m_currentFolderPath);
    }
}

void KtMySources::on_Delete_slot()
{
    const ToolsHidden hidden(*this);
    const ModalDialogScope modal;
    QTreeWidgetItem* item = m_folderTree->currentItem();
    if (isSystemFolder(item)) {
        message(tr("System folder could not be deleted"), tr("Tip"), KtMsgBox::OkOnly);
        return;
    }
    if (!item
        || message(tr("Are you sure you want to delete this folder?"), tr("Tip"), KtMsgBox::OkCancel) != QMessageBox::Ok)
        return;
    // removeEntry() moves these flags one way only, so each deletion has to start them afresh.
    m_allDeleted = true;
    m_deleteFailed = false;
    // The item goes with its folder only. A folder that keeps a file in use on the board stays
    // without a word, its other files gone.
    if (removeEntry(QFileInfo(item->text(1))))
        delete item;
    // Set for entries that stayed for another reason than being in use on the board.
    if (m_deleteFailed)
        message(tr("Some resources could not be deleted."), tr("Tip"), KtMsgBox::OkOnly);
}

void KtMySources::on_NewResources_slot()
{
    const ToolsHidden hidden(*this);
    QTreeWidgetItem* item = m_folderTree->currentItem();
    if (item) {
        const QStringList files = chooseFilesToAdd();
        bool failed = false;
        // One file that cannot be copied does not stop the rest; a single message after the loop
        // covers them all.
        for (const QString& file : files) {
            // Never over a file of the same name.
            if (!QFile::copy(file, item->text(1) + QLatin1Char('/') + QFileInfo(file).fileName())) {
                qCInfo(lcResources) << "The file" << file << "was not copied into" << item->text(1);
                failed = true;
            }
        }
        if (failed)
            message(tr("Some files cannot be added."), tr("Tips"), KtMsgBox::OkOnly);
        // Also reached after a cancelled dialog, so the chosen folder is opened in either case.
        openFolderItem(item);
    }
}
