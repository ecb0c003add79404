/*
 * Lets the user pick a folder and a name in a modal dialog and reports the joined path by a
 * signal. execWithPath stores the extension, refills the tree and runs the dialog. Clicks in the
 * tree set m_selectedFolder; typing and clicking both lead to testNameConflict, which looks for
 * the candidate file and switches the OK button. on_okBtn_slot joins the same folder, name and
 * extension, so the path that was tested is the path that is emitted.
 */
#include "ktpageresourcewidget/KtSavetoResources.h"

#include "core/ProgramFlags.h"
#include "utils/KtFont.h"

#include "platform/Folders.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>

namespace {

const QString kFolderIcon = QStringLiteral(":/svg/images/svg/resource/File.png");
const QString kClearIcon = QStringLiteral(":/svg/images/svg/resource/delete.png");
// NoDotAndDotDot is essential to addSubFolders: with "." in the list it would enter the same
// folder again without end.
constexpr QDir::Filters kFolders = QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot;

QString personalLibraryFolder()
{
    return Platform::dataLocation() + QStringLiteral("/MyResources/");
}

} // namespace

KtSavetoResources::KtSavetoResources(QWidget* parent)
    : KtDialog(tr("Add to resource library"), parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize4K(300, 300);
    buildView();
    setFont(KtFont(QStringLiteral("Arial"), 14, QFont::Bold));
    // The tree is still empty here. fillFolderTree later selects the item whose filePath equals
    // this string, so both have to be written alike: ".../MyResources/Camera".
    m_selectedFolder = personalLibraryFolder() + QStringLiteral("Camera");
}

KtSavetoResources::~KtSavetoResources() = default;

KtToolButton* KtSavetoResources::makeButton(const QString& text)
{
    auto* button = new KtToolButton(this);
    button->setText(text);
    button->setFixedSize(65, 30);
    button->setIconSize(QSize(65, 30));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setStyleSheet(QStringLiteral(
        "background-repeat: no-repeat;background-position:center;border:none;background-color:rgb(0,0,0);"
        "color:rgb(255,255,255);border-radius:4px;border-style:solid;}"));
    return button;
}

void KtSavetoResources::buildView()
{
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new KtLabel(tr("Describe"), this));
    m_pNameEdit = new KtLineEdit(this);
    m_pNameEdit->setPlaceholderText(tr("Please enter a name..."));
    nameRow->addWidget(m_pNameEdit);

    // The clear button sits at the right end inside the name field.
    m_pClearButton = new KtToolButton(m_pNameEdit);
    m_pClearButton->setIcon(QIcon(kClearIcon));
    m_pClearButton->setIconSize(QSize(24, 24));
    m_pClearButton->setStyleSheet(QStringLiteral("background-color: transparent; border: none"));
    // Hidden while the field is empty; on_lineEditChanged_slot shows it with the first character.
    m_pClearButton->hide();
    auto* inside = new QHBoxLayout(m_pNameEdit);
    inside->setContentsMargins(0, 0, 0, 0);
    inside->addStretch();
    inside->addWidget(m_pClearButton);

    m_pTree = new KtTreeWidget(this);
    m_pTree->setIconSize(QSize(32, 32));
    m_pTree->setColumnCount(2);
    m_pTree->hideColumn(1);
    m_pTree->headerItem()->setHidden(true);
    m_pTree->header()->setHidden(true);
    // The column keeps at least 500 pixels, so a narrower view scrolls sideways.
    m_pTree->header()->setMinimumSectionSize(500);
    if (!rightToLeftFlag) {
        // The application's style sheet styles the scroll bars by these names.
        m_pTree->horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
        m_pTree->verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    }

    m_pOkButton = makeButton(tr("OK"));
    m_pCancelButton = makeButton(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pOkButton);
    buttons->addSpacing(30);
    buttons->addWidget(m_pCancelButton);
    buttons->addStretch();

    auto* content = new QVBoxLayout;
    content->addLayout(nameRow);
    content->addSpacing(5);
    content->addWidget(m_pTree);
    content->addSpacing(5);
    content->addLayout(buttons);
    content->setContentsMargins(10, 5, 10, 15);

    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    // The window has no frame of its own, so the base dialog's title row goes on top of the
    // content.
    outer->addLayout(getTitleLayout());
    outer->addLayout(content);
    outer->addStretch();
    setLayout(outer);

    // Two slots hear each change of the text: the first shows or hides the clear button, the
    // second tests the name. Only the first acts on an empty text.
    connect(m_pNameEdit, &QLineEdit::textChanged, this, &KtSavetoResources::on_lineEditChanged_slot);
    connect(m_pNameEdit, &QLineEdit::textChanged, this, &KtSavetoResources::on_textChanged_slot);
    connect(m_pClearButton, &QAbstractButton::clicked, this, &KtSavetoResources::on_clearBtn_slot);
    connect(m_pOkButton, &QAbstractButton::clicked, this, &KtSavetoResources::on_okBtn_slot);
    connect(m_pCancelButton, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_pTree, &QTreeWidget::itemClicked, this, &KtSavetoResources::on_itemClicked_slot);
    connect(m_pTree->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &KtSavetoResources::on_treeWidgetScrollbarchange_slot);
}

int KtSavetoResources::execWithPath(const QString& extension)
{
    m_extension = extension;
    // Filled anew for each run, so folders made since the last one appear. The choice outlives
    // this because it is kept in m_selectedFolder, not in the tree.
    fillFolderTree();
    modalDialogOpen = true;
    const int result = exec();
    modalDialogOpen = false;
    return result;
}

QTreeWidgetItem* KtSavetoResources::makeItem(const QString& name, const QString& path)
{
    // Column 0 is what the user sees; the hidden column 1 carries the full path, which
    // on_itemClicked_slot reads back.
    auto* item = new QTreeWidgetItem(QStringList{name, path});
    item->setIcon(0, QIcon(kFolderIcon));
    return item;
}

void KtSavetoResources::fillFolderTree()
{
    m_pTree->clear();
    const QFileInfoList folders = QDir(personalLibraryFolder()).entryInfoList(kFolders, QDir::NoSort);
    for (const QFileInfo& folder : folders) {
        QString name = folder.fileName();
        // Only the label is translated. The path in column 1 keeps the name on disk, so a click
        // still leads to the real folder in any language.
        if (name == QLatin1String("My Resource"))
            name = tr("My Resource");
        else if (name == QLatin1String("Camera"))
            name = tr("Camera");
        QTreeWidgetItem* item = makeItem(name, folder.filePath());
        // Added before it is selected: setSelected does nothing on an item that belongs to no
        // tree. addSubFolders depends on the same order for its children.
        m_pTree->addTopLevelItem(item);
        if (folder.filePath() == m_selectedFolder)
            item->setSelected(true);
        addSubFolders(item, folder.filePath());
    }
}

// Folders nest only as deep as the file system lets them; symbolic links are not followed, so no
// folder is met twice.
void KtSavetoResources::addSubFolders(QTreeWidgetItem* parent, const QString& folder)
{
    const QFileInfoList folders = QDir(folder).entryInfoList(kFolders, QDir::NoSort);
    for (const QFileInfo& sub : folders) {
        QTreeWidgetItem* item = makeItem(sub.fileName(), sub.filePath());
        parent->addChild(item);
        if (sub.filePath() == m_selectedFolder) {
            item->setSelected(true);
            parent->setExpanded(true);
        }
        addSubFolders(item, sub.filePath());
    }
}

void KtSavetoResources::testNameConflict(const QString& name)
{
    // Folder "/d/MyResources/Camera", name "cat" and extension ".png" give
    // "/d/MyResources/Camera/cat.png". The extension has to bring its dot, as none is added.
    const QString candidate = m_selectedFolder + QLatin1Char('/') + name + m_extension;
    const bool taken = QFile::exists(candidate);
    m_pOkButton->setEnabled(!taken);
    m_pNameEdit->setStyleSheet(taken ? QStringLiteral("color:red") : QStringLiteral("color:black"));
}

void KtSavetoResources::on_textChanged_slot(QString text)
{
    // An empty name is left to on_okBtn_slot, which refuses it with a message.
    if (!text.isEmpty())
        testNameConflict(text);
}

void KtSavetoResources::on_itemClicked_slot(QTreeWidgetItem* item, int)
{
    // Arms on_treeWidgetScrollbarchange_slot for one change: the next move of the horizontal bar
    // is undone. With 40 saved here, a jump to 120 is set back to 40.
    m_bRestoreScrollPending = true;
    m_nSavedScroll = m_pTree->horizontalScrollBar()->sliderPosition();
    // An item without a path leaves the former folder chosen.
    if (item && !item->text(1).isEmpty())
        m_selectedFolder = item->text(1);
    // The same name can be free in one folder and taken in another, so a click repeats the test.
    testNameConflict(m_pNameEdit->text());
}

void KtSavetoResources::on_treeWidgetScrollbarchange_slot(int)
{
    if (!m_bRestoreScrollPending)
        return;
    // Lowered before setValue, whose own valueChanged comes straight back to this slot and would
    // otherwise start a second restore.
    m_bRestoreScrollPending = false;
    m_pTree->horizontalScrollBar()->setValue(m_nSavedScroll);
}

void KtSavetoResources::on_lineEditChanged_slot(QString text)
{
    m_pClearButton->setVisible(!text.isEmpty());
}

void KtSavetoResources::on_clearBtn_slot()
{
    // clear emits textChanged with an empty text, and that hides the button again.
    m_pNameEdit->clear();
}

void KtSavetoResources::on_okBtn_slot()
{
    modalDialogOpen = true;
    const QString name = m_pNameEdit->text();
    // With both parts empty the message speaks of the name. The dialog stays open for another try.
    if (name.isEmpty() || m_selectedFolder.isEmpty()) {
        const QString text = name.isEmpty() ? tr("Name cannot be empty.") : tr("Path cannot be empty.");
        KtMsgBox::showMsg(text, KtMsgBox::OkOnly, KtMsgBox::tr("Sprel Pro"));
        modalDialogOpen = false;
        return;
    }
    // Emitted before the close, so a directly connected receiver has handled the path by the time
    // execWithPath returns.
    emit on_selectPath_signal(m_selectedFolder + QLatin1Char('/') + name + m_extension);
    close();
    modalDialogOpen = false;
}
