/*
 * Keeps a store of personal files on disk and shows it as a folder tree beside a list of
 * thumbnails. A click in the tree goes through openFolderItem to listFolder, which fills the list,
 * and adds the path to m_history; the step buttons replay those paths through showHistoryEntry and
 * showFolder. m_currentFolderPath is the state that filtering, refreshing and stepping share. Tree
 * items carry their folder's path in column 1, list items a descriptor plus the file to delete.
 * Films and sounds opened from the list go into m_usedPaths, which removeEntry consults before it
 * deletes a file.
 */
#include "ktpageresourcewidget/KtMySources.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktpageresourcewidget/KtMySourcesItem.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtResourceKinds.h"
#include "ktpageresourcewidget/KtResourceShortcut.h"
#include "ktpageresourcewidget/KtResourceTabHead.h"
#include "ktpageresourcewidget/KtResourceThumbnails.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktpageresourcewidget/KtSourcesMsgBox.h"
#include "ktpageresourcewidget/ResourceIcons.h"
#include "ktjsonanalysis/ResourcesLog.h"
#include "service/ModeService.h"
#include "core/IToolManager.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/CCustomStyle.h"

#include "platform/Folders.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The trailing slash matters: loadFolderTree appends folder names directly, so "Camera" becomes
// ".../MyResources/Camera".
constexpr char kRootFolder[] = "/MyResources/";
constexpr char kSystemFolder1[] = "My Resource";
constexpr char kSystemFolder2[] = "Camera";
constexpr char kNoBorderStyle[] = "border:none;";
constexpr char kBarStyle[] = "background-color: rgb(255, 255, 255);";
constexpr char kAddIcon[] = ":/svg/images/svg/resource/addfileIcon.svg";
constexpr char kSelectAllIcon[] = ":/svg/images/svg/resource/allselectIcon.svg";
constexpr char kSelectAllPressedIcon[] = ":/svg/images/svg/resource/allselectIcon_pressed.svg";
constexpr char kDeleteFilesIcon[] = ":/svg/images/svg/resource/delfileIcon.svg";
// The file in the folder that a list item stands for (a shortcut's own file): what a deletion
// removes. Kept apart from the descriptor, whose fields a ";" in a file name shifts.
constexpr int kFolderFileRole = KtResourceDescriptor::kPathRole + 1;
// Hidden folders are not asked for, so they get no tree entry. Both the top level and the
// recursion below it use this filter.
constexpr QDir::Filters kFolderFilter = QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot;

// Without a parent the button belongs to nobody until it is put into a layout whose widget then
// adopts it, as initUi does.
QToolButton* iconButton(const char* icon, int side, QWidget* parent = nullptr)
{
    auto* button = new QToolButton(parent);
    button->setIconSize(QSize(scaledSingle(side), scaledSingle(side)));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setStyleSheet(QLatin1String(kNoBorderStyle));
    return button;
}

// The comparison is exact, case included, so a caller that wants both spellings has to list both,
// as with "gif" and "GIF".
bool isOneOf(const QString& kind, std::initializer_list<const char*> kinds)
{
    for (const char* candidate : kinds)
        if (kind == QLatin1String(candidate))
            return true;
    return false;
}

} // namespace

// The order matters: initUi makes the tree that loadFolderTree fills and gives m_history its
// buttons, and loadFolderTree clears the current path that resetHistory then stores as the first
// entry.
KtMySources::KtMySources(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
    , m_thumbnails(new KtResourceThumbnails(this))
{
    initUi();
    loadFolderTree();
    resetHistory();
}

KtMySources::~KtMySources() = default;

QString KtMySources::rootFolder()
{
    return Platform::dataLocation() + QLatin1String(kRootFolder);
}

void KtMySources::initUi()
{
    setFont(KtFont(QStringLiteral("Arial"), 10, 1, false));

    m_folderTree = new KtTreeWidget;
    m_folderTree->setIconSize(QSize(scaledSingle(32), scaledSingle(32)));
    m_folderTree->setHeaderHidden(true);
    m_folderTree->setFixedWidth(scaledWidth(150));
    // The column is kept far wider than the tree (500 against 150 before scaling), so deeply
    // nested names are reached by scrolling sideways. That horizontal bar is the one connected to
    // onTreeWidgetScrollbarchange below.
    m_folderTree->header()->setMinimumSectionSize(scaledWidth(500));

    m_fileList = new KtSourcesListWidget;
    m_fileList->setFixedWidth(scaledWidth(235));
    m_fileList->setIconSize(QSize(KtResourceThumbnails::side(), KtResourceThumbnails::side()));
    m_fileList->setSpacing(scaledSingle(5));

    const KtResourceTabHead head = KtResourceTabHead::make(tr("Please input Keyword"), tr("Search"));
    m_backButton = head.backButton;
    m_forwardButton = head.forwardButton;
    m_keywordEdit = head.keywordBox;
    m_searchButton = head.searchButton;
    m_history.setButtons(m_backButton, m_forwardButton);

    // The white bars lie over the bottom of the tree and of the list (placed by resizeEvent).
    m_addBar = new QWidget(m_folderTree);
    m_addBar->setStyleSheet(QLatin1String(kBarStyle));
    m_addButton = iconButton(kAddIcon, 32);
    m_addButton->setToolTip(tr("Add"));
    auto* addRow = new QHBoxLayout(m_addBar);
    addRow->addStretch();
    addRow->addWidget(m_addButton);
    addRow->addSpacing(scaledWidth(20));
    addRow->setContentsMargins(0, 0, 0, 0);

    m_fileBar = new QWidget(m_fileList);
    m_fileBar->setStyleSheet(QLatin1String(kBarStyle));
    m_selectAllButton = iconButton(kSelectAllIcon, 32);
    m_deleteFilesButton = iconButton(kDeleteFilesIcon, 32);
    // Made without a parent: addLayout on fileColumn below hands this row, and with it the two
    // buttons, to m_fileBar.
    auto* fileRow = new QHBoxLayout;
    fileRow->addSpacing(scaledWidth(10));
    fileRow->addWidget(m_selectAllButton);
    fileRow->addWidget(m_deleteFilesButton);
    fileRow->addStretch();
    auto* fileColumn = new QVBoxLayout(m_fileBar);
    fileColumn->addLayout(fileRow);
    fileColumn->addStretch();
    fileColumn->setContentsMargins(0, 0, 0, 0);

    initFolderManagement();

    head.layOutTab(this, m_folderTree, m_fileList);

    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &KtMySources::onListItemDoubleClicked);
    connect(m_folderTree, &QTreeWidget::itemClicked, this, &KtMySources::onTreeWidgetItemClicked);
    connect(m_folderTree, &QTreeWidget::itemPressed, this, &KtMySources::onTreeWidgetItemPressed);
    connect(m_folderTree->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &KtMySources::onTreeWidgetScrollbarchange);
    connect(m_backButton, &QToolButton::clicked, this, &KtMySources::onPreBtnClicked);
    connect(m_forwardButton, &QToolButton::clicked, this, &KtMySources::onNextBtnClicked);
    connect(m_searchButton, &QToolButton::clicked, this, &KtMySources::onFindBtnClicked);
    connect(m_addButton, &QToolButton::clicked, this, &KtMySources::onAddFileClicked);
    connect(m_keywordEdit, &QLineEdit::textChanged, this, &KtMySources::onLineEditChanged);
    connect(m_selectAllButton, &QToolButton::clicked, this, &KtMySources::on_allSelectBtn_slot);
    connect(m_deleteFilesButton, &QToolButton::clicked, this, &KtMySources::on_delFileBtn_slot);
}

// The bars are children of the tree and the list but lie in no layout, so they have to be placed
// by hand at each resize. If scaling leaves the numbers unchanged, a list 400 high gets its bar
// from 350 to 398, inset by 1 on the left and right so that the frame stays visible.
void KtMySources::resizeEvent(QResizeEvent*)
{
    m_addBar->setFixedSize(m_folderTree->width() - scaledWidth(2), scaledSingle(32));
    m_addBar->move(scaledWidth(1), m_folderTree->height() - scaledHeight(50));
    m_fileBar->setFixedSize(m_fileList->width() - scaledWidth(2), scaledHeight(48));
    m_fileBar->move(scaledWidth(1), m_fileList->height() - scaledHeight(50));
}

// Column 0 is the name shown and column 1 the full path. The other methods read the path from
// column 1, never from the name, which may be translated.
QTreeWidgetItem* KtMySources::newFolderItem(const QString& name, const QString& path)
{
    auto* item = new QTreeWidgetItem(QStringList{name, path});
    item->setIcon(0, QIcon(QLatin1String(ResourceIcons::kSubCategory)));
    return item;
}

// The two system folders are made if absent and come first in the tree; the scan of the root then
// skips them by their names on disk, or they would appear twice. Their names must be set before
// addTopFolder runs, because it compares against them to choose the label.
void KtMySources::loadFolderTree()
{
    m_currentFolderPath.clear();
    m_systemFolder1 = QLatin1String(kSystemFolder1);
    m_systemFolder2 = QLatin1String(kSystemFolder2);
    const QString root = rootFolder();
    if (!QDir().mkpath(root))
        qCWarning(lcResources) << "The personal resource folder" << root << "could not be made; the Personal tab"
                               << "shows no folders.";
    for (const QString& system : {m_systemFolder1, m_systemFolder2})
        if (QTreeWidgetItem* item = addTopFolder(system, root + system, true))
            loadSubFolders(item->text(1), item);
    for (const QFileInfo& folder : QDir(root).entryInfoList(kFolderFilter, QDir::NoSort)) {
        const QString name = folder.fileName();
        if (name == m_systemFolder1 || name == m_systemFolder2)
            continue;
        QTreeWidgetItem* item = newFolderItem(name, root + name);
        m_folderTree->addTopLevelItem(item);
        loadSubFolders(item->text(1), item);
    }
}

// Makes the folder, parents included, and returns its new tree entry. Null means either that the
// folder could not be made or that no entry was wanted, so it does not by itself tell of a
// failure. Only the label is translated: the path keeps the fixed name, so another interface
// language finds the same folder.
QTreeWidgetItem* KtMySources::addTopFolder(const QString& name, const QString& path, bool withItem)
{
    if (!QDir().mkpath(path) || !withItem)
        return nullptr;
    QString shown = name;
    if (name == m_systemFolder1)
        shown = tr("My Resource");
    else if (name == m_systemFolder2)
        shown = tr("Camera");
    QTreeWidgetItem* item = newFolderItem(shown, path);
    m_folderTree->addTopLevelItem(item);
    return item;
}

// Depth first. Symbolic links are not followed, so the depth is that of real folders, which the
// file system's path length bounds.
void KtMySources::loadSubFolders(const QString& path, QTreeWidgetItem* parentItem)
{
    for (const QFileInfo& folder : QDir(path).entryInfoList(kFolderFilter, QDir::NoSort)) {
        // The path is built from the parent's, which has no trailing slash, so ".../Camera" and
        // "2" give ".../Camera/2". History lookups compare this text.
        QTreeWidgetItem* item = newFolderItem(folder.fileName(), path + QLatin1Char('/') + folder.fileName());
        parentItem->addChild(item);
        loadSubFolders(item->text(1), item);
    }
}

// A plain "song.mp3" gives suffix "mp3", name "song.mp3" and its own path. A shortcut gives the
// kind and name held in its file name and the path of its target, plus its own path as a fourth
// field. In both cases folderFile is the file lying in the folder, so deleting a shortcut's entry
// leaves the target alone.
KtMySources::FileEntry KtMySources::fileEntry(const QFileInfo& file)
{
    FileEntry entry;
    entry.folderFile = file.filePath();
    if (file.suffix() == QLatin1String(KtResourceShortcut::kSuffix)) {
        const KtResourceShortcut::Names names = KtResourceShortcut::names(file.fileName());
        entry.suffix = names.kind;
        entry.name = names.name;
        entry.path = KtResourceShortcut::target(file.filePath());
        entry.fields = QStringList{entry.suffix, entry.name, entry.path, file.filePath()};
    } else {
        entry.suffix = file.suffix();
        entry.name = file.fileName();
        entry.path = file.filePath();
        entry.fields = QStringList{entry.suffix, entry.name, entry.path};
    }
    return entry;
}

// Document and sound kinds are tested before films, so video becomes true only for a suffix that
// none of the earlier branches took. Whatever is left over is treated as a picture and loaded from
// entry.path, which for a shortcut is the target.
void KtMySources::addFileItem(int row, const FileEntry& entry)
{
    const QString& suffix = entry.suffix;
    const int side = KtResourceThumbnails::side();
    bool video = false;
    QPixmap picture;
    if (isOneOf(suffix, {"doc", "docx"}))
        picture = KtResourceThumbnails::typePicture("Music", side);
    else if (suffix == QLatin1String("ppt"))
        picture = KtResourceThumbnails::typePicture("Movie", side);
    else if (isOneOf(suffix, {"txt", "swf"}))
        picture = KtResourceThumbnails::typePicture("Flash", side);
    else if (KtResourceKinds::isAudioKind(suffix))
        picture = KtResourceThumbnails::typePicture("Music", side);
    else if ((video = KtResourceKinds::isVideoKind(suffix)))
        picture = KtResourceThumbnails::typePicture("Movie", side);
    else
        picture = KtResourceThumbnails::picture(entry.path, side);

    auto* item = new QListWidgetItem;
    item->setData(Qt::ToolTipRole, entry.name);
    KtResourceDescriptor::write(item, entry.fields + QStringList{QLatin1String(kMySourcesTag)}, entry.path);
    item->setData(kFolderFileRole, entry.folderFile);
    item->setSizeHint(KtResourceThumbnails::itemSize());
    m_fileList->insertItem(row, item);
    auto* widget = new KtMySourcesItem(picture, entry.name);
    // The item must already be in the list here, since a list widget attaches a widget only to an
    // item it holds.
    m_fileList->setItemWidget(item, widget);
    // The film shows its type picture until the frame arrives. The callback keeps a plain pointer
    // to the row's widget, which is also passed to the request as its own argument.
    if (video) {
        m_thumbnails->requestVideoFrame(entry.path, side, widget,
                                        [widget](const QPixmap& frame) { widget->setPixmap(frame); });
    }
}

// The thumbnail helper is told of the new listing before the rows go, because frame requests still
// under way refer to widgets that the clear disposes of.
void KtMySources::clearList()
{
    m_thumbnails->beginListing();
    m_fileList->clear();
}

// Fills the list anew from disk, in the order the file system gives. The keyword is matched
// without regard to case against the name shown, which for a shortcut is not its file name. With
// five files and matches at positions 1 and 4, the first is inserted into an empty list and lands
// in row 0, the second lands in row 1, so the order is kept.
void KtMySources::listFolder(const QString& path, const QString& keyword)
{
    clearList();
    const QFileInfoList files = QDir(path).entryInfoList(QDir::Files, QDir::NoSort);
    for (int position = 0; position < files.size(); ++position) {
        const FileEntry entry = fileEntry(files.at(position));
        if (!keyword.isEmpty() && !entry.name.contains(keyword, Qt::CaseInsensitive))
            continue;
        // Rows past the end append: the filter keeps each file's listing position.
        addFileItem(position, entry);
    }
}

// removeEntry compares these paths as plain text with folder, slash and file name, so a path in
// another form does not protect its file.
void KtMySources::addMySourcesPath(const QString& filePath)
{
    m_usedPaths.append(filePath);
}

void KtMySources::refreshCurrentFolder()
{
    if (!m_currentFolderPath.isEmpty())
        listFolder(m_currentFolderPath);
}

// The single entry left has an empty tree key. If no folder was open its path is empty too, which
// showHistoryEntry takes as "show nothing".
void KtMySources::resetHistory()
{
    m_history.reset({m_currentFolderPath, QString()});
}

// Lists the folder even when it is already the current one, so a second click picks up changes on
// disk, while the history does not get the same entry twice in a row.
void KtMySources::openFolderItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString path = item->text(1);
    listFolder(path);
    item->setExpanded(true);
    m_currentFolderPath = path;
    m_history.appendUnlessLast({path, path});
}

// Used for history steps, so it adds no entry itself. If the folder no longer exists, its path
// still becomes the current one and the list keeps what it showed.
void KtMySources::showFolder(const QString& path)
{
    if (path == m_currentFolderPath)
        return;
    m_currentFolderPath = path;
    if (QFileInfo(path).isDir())
        listFolder(path);
}

void KtMySources::onTreeWidgetItemClicked(QTreeWidgetItem* item, int)
{
    // The tree's scroll state is noted before openFolderItem expands the entry, which can change
    // the scroll range.
    m_scroll.remember(m_folderTree);
    openFolderItem(item);
}

void KtMySources::onTreeWidgetScrollbarchange(int)
{
    m_scroll.scrolled(m_folderTree);
}

void KtMySources::showHistoryEntry()
{
    const KtResourceHistory::Entry entry = m_history.current();
    if (entry.key.isEmpty()) {
        // The entry of no folder: none is current, so that a step forward lists its folder again.
        m_currentFolderPath.clear();
        clearList();
    } else {
        showFolder(entry.key);
    }
    // Making an item current does not emit itemClicked, so a step does not come back through
    // openFolderItem and add to the history. The item is looked up by path because entries hold no
    // pointers; if the tree no longer has it, nothing is current.
    m_folderTree->setCurrentItem(m_history.position() < 2 ? nullptr
                                                          : KtResourceHistory::findItem(m_folderTree, entry.itemKey, 1));
}

void KtMySources::onPreBtnClicked()
{
    if (m_history.back())
        showHistoryEntry();
}

void KtMySources::onNextBtnClicked()
{
    if (m_history.forward())
        showHistoryEntry();
}

// An emptied keyword box empties the list instead of showing the whole folder; clicking the folder
// lists it again.
void KtMySources::onLineEditChanged(QString text)
{
    KtResourceTabHead::showKeywordTyped(m_searchButton, !text.isEmpty());
    if (text.isEmpty() || m_currentFolderPath.isEmpty())
        clearList();
    else
        listFolder(m_currentFolderPath, text);
}

// Clearing the box emits textChanged only if it held text. The calls that follow repeat the work
// of onLineEditChanged so that the list is also emptied when the box was empty already.
void KtMySources::onFindBtnClicked()
{
    m_keywordEdit->clear();
    clearList();
    KtResourceTabHead::showKeywordTyped(m_searchButton, false);
}

// Text and office documents do nothing here. Films go to the media player and need no page; the
// rest is inserted through the mode service. Films and sounds are also recorded in m_usedPaths,
// which keeps removeEntry from deleting those files.
void KtMySources::onListItemDoubleClicked(QListWidgetItem* item)
{
    const KtResourceDescriptor descriptor = KtResourceDescriptor::fromItem(item);
    if (!descriptor.isComplete())
        return;
    const QString& suffix = descriptor.kind;
    const QString path = KtResourceShortcut::resolved(descriptor.path);
    if (isOneOf(suffix, {"app", "txt", "doc", "docx", "ppt", "pptx"}))
        return;
    // Films are tested before sounds here: a file without suffix plays in the media player.
    if (KtResourceKinds::isVideoKind(suffix)) {
        KtResourceKinds::startMediaPlayer(path);
        m_usedPaths.append(path);
        return;
    }
    ModeService* modes = m_app ? m_app->getModeService() : nullptr;
    if (!modes) {
        qCWarning(lcResources) << "No mode service: the personal resource" << path << "was not inserted.";
        return;
    }
    const QPointF defaultPlace(0, 0);
    if (suffix == QLatin1String(KtResourceKinds::kFlashKind)) {
        modes->insertFlash(path);
    } else if (KtResourceKinds::isAudioKind(suffix)) {
        modes->insertAudio(path, defaultPlace);
        m_usedPaths.append(path);
    } else if (isOneOf(suffix, {"gif", "GIF"})) {
        modes->insertDynamicImage(path, defaultPlace);
    } else {
        modes->insertImage(path, defaultPlace, false);
    }
}

// The flag flips with each click and is applied to all rows, whatever was marked one by one
// before.
void KtMySources::on_allSelectBtn_slot()
{
    m_allSelected = !m_allSelected;
    for (int row = 0; row < m_fileList->count(); ++row)
        if (auto* widget = qobject_cast<KtMySourcesItem*>(m_fileList->itemWidget(m_fileList->item(row))))
            widget->setSelected(m_allSelected);
    m_selectAllButton->setIcon(QIcon(QLatin1String(m_allSelected ? kSelectAllPressedIcon : kSelectAllIcon)));
}

// removeEntry reports through the two flags, so they are reset first and read after the loop: each
// kind of failure gives one message however many files it concerns.
void KtMySources::on_delFileBtn_slot()
{
    m_allDeleted = true;
    m_deleteFailed = false;
    // The row advances only when its item stays. Deleting an item takes it out of the list and
    // moves the next one up: with rows 1 and 2 selected, removing row 1 puts the old row 2 there,
    // and it is tested next.
    for (int row = 0; row < m_fileList->count();) {
        QListWidgetItem* item = m_fileList->item(row);
        const auto* widget = qobject_cast<KtMySourcesItem*>(m_fileList->itemWidget(item));
        if (widget && widget->isSelected() && removeEntry(QFileInfo(item->data(kFolderFileRole).toString()))) {
            m_fileList->removeItemWidget(item);
            delete item;
            continue;
        }
        ++row;
    }
    if (!m_allDeleted)
        message(tr("Resources occupied, can not be deleted."), tr("Delete"), KtMsgBox::OkOnly);
    if (m_deleteFailed)
        message(tr("Some resources could not be deleted."), tr("Delete"), KtMsgBox::OkOnly);
}

// Returns whether the entry is gone. For a folder this goes through the contents first, since
// rmdir takes only empty folders, and a file in use inside it keeps the whole chain of parents.
bool KtMySources::removeEntry(const QFileInfo& entry)
{
    const QString path = entry.path() + QLatin1Char('/') + entry.fileName();
    // A link to a folder is removed like a file: what it points to is not the store's.
    if (entry.isDir() && !entry.isSymLink()) {
        QDir folder(entry.absoluteFilePath());
        bool emptied = true;
        // QDir::System brings in broken links and special files, which would otherwise be left
        // behind unseen and keep the folder from being removed.
        const QDir::Filters filter = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System;
        // removeEntry stands before the && so that it runs for the remaining entries even after
        // one has failed.
        for (const QFileInfo& inside : folder.entryInfoList(filter, QDir::NoSort))
            emptied = removeEntry(inside) && emptied;
        // A failure is reported here only if everything listed inside was removed. With a used
        // "a.mp3" and a free "b.png", the second is deleted, the first clears m_allDeleted, and
        // the expected failure of rmdir does not add a second message.
        if (!QDir(entry.absolutePath()).rmdir(entry.fileName()) && emptied) {
            // Hidden files stay, and so does a folder the user may not change.
            qCInfo(lcResources) << "The personal folder" << path << "could not be removed.";
            m_deleteFailed = true;
        }
        return !QFileInfo::exists(path);
    }
    if (m_usedPaths.contains(path)) {
        m_allDeleted = false;
        return false;
    }
    if (!QDir(entry.absolutePath()).remove(entry.fileName())) {
        qCInfo(lcResources) << "The personal resource" << path << "could not be deleted.";
        m_deleteFailed = true;
        return false;
    }
    return true;
}

// Scopes may nest: only the first one hides the tool windows and only the last one to end shows
// them again, so a message box inside another dialog does not bring them back early.
KtMySources::ToolsHidden::ToolsHidden(KtMySources& tab)
    : m_tab(tab)
{
    if (m_tab.m_toolsHidden++ == 0)
        IToolManager::setToolWindowsVisible(false);
}

KtMySources::ToolsHidden::~ToolsHidden()
{
    if (--m_tab.m_toolsHidden == 0)
        IToolManager::setToolWindowsVisible(true);
}

// The scopes end in reverse order, after the box has closed: first the modal one, then the one
// that brings the tool windows back.
int KtMySources::message(const QString& text, const QString& title, int buttons)
{
    const ToolsHidden hidden(*this);
    const ModalDialogScope modal;
    return runMessageBox(text, title, buttons);
}

int KtMySources::runMessageBox(const QString& text, const QString& title, int buttons)
{
    // The cast is unchecked, so buttons has to be a value of KtMsgBox's button type, such as
    // OkOnly.
    return KtMsgBox::showMsg(text, KtMsgBox::_ButtonsType(buttons), title);
}
