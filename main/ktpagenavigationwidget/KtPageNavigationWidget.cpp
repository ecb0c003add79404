/*
 * Keeps the page tree, the lesson model, the board and the lesson's files in step for the page
 * panel. The tree reports the user's actions through signals, which the constructor wires to this
 * class's slots, while the insert operations write to tree and model together. A page switch
 * arrives at onChangePage(), which puts the old slide to rest, shows the new one and records an
 * undo step unless a flag marks the switch as part of a larger edit. Rows carry their id in the
 * WhatsThis role and their note in the StatusTip role, and every lookup by id depends on the
 * first.
 */
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "core/CoreConstants.h"
#include "ktpagenavigationwidget/undo/KtChangeActivePageAction.h"
#include "ktpagenavigationwidget/KtManageGroupDialog.h"
#include "ktpagenavigationwidget/KtMissingPagePictures.h"
#include "ktpagenavigationwidget/KtPageResidency.h"
#include "ktpagenavigationwidget/KtPageNavigationLog.h"
#include "ktpagenavigationwidget/KtPageViewWidget.h"
#include "core/IToolManager.h"
#include "document/KtLessonModel.h"
#include "service/FileService.h"
#include "service/SlideService.h"
#include "utils/KtFont.h"
#include "widget/KtStyleSheets.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtDefaultPageColor.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "canvas/BackgroundGridData.h"
#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/IMediaElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtToolButton.h"
#include "utils/ScreenFill.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

// The panel, the page switch, the deletion mode, preview, page play and the operations the main
// window and document code call. The edits are in KtPageNavigationWidgetEdits.cpp, the replays of
// the undo steps in KtPageNavigationWidgetReplay.cpp.

namespace {

// Unscaled; the constructor turns it into m_nPanelWidth, which sets the width of the panel and the
// tree and the starting offset of the sliding tool rows.
constexpr int kPanelWidth = 340;
constexpr int kAnimationMs = 500;
// %1 is the indicator's edge in pixels. One arg() call replaces both places, so the box stays
// square.
constexpr char kCheckBoxStyle[] =
    "QCheckBox::indicator{width: %1px;height: %1px;}"
    "QCheckBox::indicator:unchecked {image: url(:/svg/images/svg/page/uncheck.svg);}"
    "QCheckBox::indicator:checked {image: url(:/svg/images/svg/page/check.svg);}";
constexpr char kWhite[] = "rgb(255,255,255)";

QWidget* centredLine(int width, int height)
{
    auto* line = new QLabel;
    line->setObjectName(QStringLiteral("KtPageNavigationWidget_Line"));
    line->setFixedSize(scaledWidth(width), scaledHeight(height));
    return line;
}

// The equal stretches share the spare width, which keeps a fixed-size widget in the middle.
QHBoxLayout* centred(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

KtToolButton* deletionButton(const char* name, const char* icon)
{
    auto* button = new KtToolButton;
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(scaledWidth(58), scaledHeight(90)));
    return button;
}

} // namespace

KtPageNavigationWidget::KtPageNavigationWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
    , m_pLesson(new KtLessonModel(this))
{
    setWidgetPosition(DockRight);
    // The width factor alone, not the single factor.
    m_nPanelWidth = scaledWidth(kPanelWidth);
    // Reads m_nPanelWidth to place the deletion row and creates m_pTree, so it has to run after
    // the width is computed and before the tree is sized and connected below.
    buildWidgets();
    setFixedWidth(m_nPanelWidth);
    m_pTree->setFixedWidth(m_nPanelWidth);
    setWindowFlags(Qt::FramelessWindowHint);

    connect(m_pTree, &KtThumnailTreeWidget::changePageCount, this, &KtPageNavigationWidget::onChangePageCount);
    connect(m_pTree, &KtThumnailTreeWidget::changePage, this, &KtPageNavigationWidget::onChangePage);
    connect(m_pTree, &KtThumnailTreeWidget::addPage, this, &KtPageNavigationWidget::onAddPage);
    connect(m_pTree, &KtThumnailTreeWidget::deletePage, this, &KtPageNavigationWidget::onDeletePage);
    connect(m_pTree, &KtThumnailTreeWidget::movePage, this, &KtPageNavigationWidget::onMovePage);
    connect(m_pTree, &KtThumnailTreeWidget::moveGroup, this, &KtPageNavigationWidget::onMoveGroup);
    connect(m_pTree, &KtThumnailTreeWidget::changeGroupName, this, &KtPageNavigationWidget::onChangeGroupName);
    connect(m_pTree, &KtThumnailTreeWidget::changeCheckedState, this, &KtPageNavigationWidget::onChangeCheckedState);
    connect(m_pTree, &KtThumnailTreeWidget::changeNote, this, &KtPageNavigationWidget::onChangeNote);
    connect(m_pTree, &KtThumnailTreeWidget::addGroup, this, &KtPageNavigationWidget::onAddGroup);
    connect(m_pTree, &KtThumnailTreeWidget::firstAddGroup, this, &KtPageNavigationWidget::onFirstAddGroup);
    connect(m_pTree, &KtThumnailTreeWidget::deleteGroup, this, &KtPageNavigationWidget::onDeleteGroup);
    connect(m_pTree, &KtThumnailTreeWidget::duplicatePage, this, &KtPageNavigationWidget::onPastePage);
    connect(m_pTree, &KtThumnailTreeWidget::pastePage, this, &KtPageNavigationWidget::onPasteCutPage);
    // These last three show no page themselves: they set a flag or clear the current id, from
    // which onChangePage() tells a switch caused by an edit from a plain one.
    connect(m_pTree, &KtThumnailTreeWidget::deleteChangePage, this, &KtPageNavigationWidget::onDeleteChangePage);
    connect(m_pTree, &KtThumnailTreeWidget::moveChangePage, this, &KtPageNavigationWidget::onMoveChangePage);
    connect(m_pTree, &KtThumnailTreeWidget::currentItemDeleted, this, &KtPageNavigationWidget::onCurrentItemDeleted);

    // A value that names no colour gives white pages, not invalid ones (stored as black).
    QSettings* advance = m_pApp ? m_pApp->getSettings().value(Core::kAdvanceSettings) : nullptr;
    m_clrDefaultPage = advance ? KtDefaultPageColor::read(*advance) : KtDefaultPageColor::read();
}

KtPageNavigationWidget::~KtPageNavigationWidget()
{
    // The tree's rows go with the panel: nothing they report may reach the edits any more.
    m_pTree->disconnect(this);
}

// Builds the column from top to bottom: title, tool rows, line, tree, preview buttons, line. The
// group tools and the deletion prompt sit in one horizontal layout and take turns there; the
// prompt starts hidden.
void KtPageNavigationWidget::buildWidgets()
{
    const KtFont textFont(QStringLiteral("Arial"), 12, 50);
    QBoxLayout* title = getTitleLayout(tr("Page"), scaledHeight(50), TitleCentre, 3);
    setTitle(tr("Page"), scaledHeight(50), KtFont(QStringLiteral("Arial"), 20, 75), TitleCentre);

    m_pGroupToolWidget = new QWidget;
    m_pGroupToolWidget->setObjectName(QStringLiteral("KtPageNavigationWidget_GroupToolWidget"));
    m_pGroupToolWidget->setFixedHeight(scaledWidth(108));
    m_pGroupToolWidget->installEventFilter(this);
    auto* groupRow = new QHBoxLayout(m_pGroupToolWidget);
    m_pManageGroupBtn = new KtToolButton;
    m_pManageGroupBtn->setObjectName(QStringLiteral("KtPageNavigationWidget_ManageGroupBtn"));
    m_pManageGroupBtn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_pManageGroupBtn->setIcon(QIcon(QStringLiteral(":images/page/manageGroup.png")));
    m_pManageGroupBtn->setIconSize(QSize(32, 32));
    m_pManageGroupBtn->setText(tr("Manage Group"));
    m_pManageGroupBtn->setFont(textFont);
    m_pManageGroupBtn->hide();
    connect(m_pManageGroupBtn, &QAbstractButton::clicked, this, &KtPageNavigationWidget::onMangeGroupBtn);
    KtSvgTextButtonWidget* newGroup = createSvgTextButton(tr("New Group"), QStringLiteral(":/svg/images/svg/page/new.svg"), 64, 64);
    KtSvgTextButtonWidget* clear = createSvgTextButton(tr("Clear"), QStringLiteral(":/svg/images/svg/page/delete.svg"), 64, 64);
    for (KtSvgTextButtonWidget* button : {newGroup, clear})
        button->setTextColor(QLatin1String(kWhite));
    newGroup->setObjectName(QStringLiteral("KtPageNavigationWidget_GroupBtn"));
    clear->setObjectName(QStringLiteral("KtPageNavigationWidget_DeleteBtn"));
    connect(newGroup->getToolButton(), &QAbstractButton::clicked, this, &KtPageNavigationWidget::onAddGroupBtn);
    connect(clear->getToolButton(), &QAbstractButton::clicked, this, &KtPageNavigationWidget::onDeleteBtn);
    groupRow->addWidget(m_pManageGroupBtn);
    groupRow->addWidget(newGroup);
    groupRow->addWidget(clear);

    m_pDeleteToolWidget = new QWidget(this);
    m_pDeleteToolWidget->setObjectName(QStringLiteral("KtPageNavigationWidget_DeleteToolWidget"));
    m_pDeleteToolWidget->setFixedHeight(scaledHeight(90));
    auto* deleteRow = new QHBoxLayout(m_pDeleteToolWidget);
    KtToolButton* confirm = deletionButton("KtPageNavigationWidget_SelectBtn", ":/svg/images/svg/page/select.svg");
    KtToolButton* cancel = deletionButton("KtPageNavigationWidget_CancelBtn", ":/svg/images/svg/page/cancel.svg");
    connect(confirm, &QAbstractButton::clicked, this, &KtPageNavigationWidget::onSelectBtn);
    connect(cancel, &QAbstractButton::clicked, this, &KtPageNavigationWidget::onCancelBtn);
    auto* prompt = new KtLabel(tr("Confirm the deletion?"));
    prompt->setObjectName(QStringLiteral("KtPageNavigationWidget_InfoLabel"));
    prompt->setAlignment(Qt::AlignCenter);
    prompt->setFont(textFont);
    m_pSelectAll = new KtCheckBox(tr("Select all"));
    m_pSelectAll->setObjectName(QStringLiteral("KtPageNavigationWidget_CheckBox"));
    m_pSelectAll->setFont(textFont);
    // Set before toggled is connected, so the starting state cannot reach onCheckToggled() and
    // open the check mode.
    m_pSelectAll->setChecked(false);
    m_pSelectAll->setStyleSheet(QString::fromLatin1(kCheckBoxStyle).arg(scaledSingle(20)));
    connect(m_pSelectAll, &QCheckBox::toggled, this, &KtPageNavigationWidget::onCheckToggled);
    auto* promptRow = new QHBoxLayout;
    promptRow->addStretch();
    promptRow->addWidget(prompt);
    promptRow->addStretch();
    auto* promptColumn = new QVBoxLayout;
    promptColumn->addLayout(promptRow);
    promptColumn->addWidget(m_pSelectAll);
    deleteRow->addWidget(confirm);
    deleteRow->addLayout(promptColumn);
    deleteRow->addWidget(cancel);
    m_pDeleteToolWidget->hide();

    m_pTree = new KtThumnailTreeWidget;
    // Mirrors the view, which moves its vertical scroll bar to the left edge.
    m_pTree->setLayoutDirection(Qt::RightToLeft);
    m_pTree->verticalScrollBar()->setStyleSheet(verticalScrollBarStyle(1));
    auto* treeRow = new QHBoxLayout;
    treeRow->setContentsMargins(0, 2, 0, 0);
    treeRow->addWidget(m_pTree);

    m_pPreviewBtn = createSvgTextButton(tr("Preview"), QStringLiteral(":/svg/images/svg/page/split.svg"), 50, 50);
    m_pPlayBtn = createSvgTextButton(tr("Play"), QStringLiteral(":/svg/images/svg/page/play.svg"), 50, 50);
    for (KtSvgTextButtonWidget* button : {m_pPreviewBtn, m_pPlayBtn})
        button->setTextColor(QLatin1String(kWhite));
    connect(m_pPreviewBtn->getToolButton(), &QAbstractButton::clicked, this, [this] { onViewPage(); });
    connect(m_pPlayBtn->getToolButton(), &QAbstractButton::clicked, this, [this] { onPlayPage(); });
    auto* previewRow = new QHBoxLayout;
    previewRow->addStretch();
    previewRow->addWidget(m_pPreviewBtn);
    previewRow->addStretch();
    previewRow->addWidget(m_pPlayBtn);
    previewRow->addStretch();

    auto* toolRows = new QHBoxLayout;
    toolRows->setContentsMargins(0, 0, 0, 0);
    toolRows->addWidget(m_pGroupToolWidget);
    toolRows->addWidget(m_pDeleteToolWidget);

    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("KtPageManageWidge_Frame"));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(title);
    column->addLayout(toolRows);
    column->addLayout(centred(centredLine(330, 5)));
    column->addLayout(treeRow);
    column->addLayout(previewRow);
    column->addLayout(centred(centredLine(kPanelWidth, 5)));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    // Parks the hidden prompt just beyond the right edge, at the x where its slide-in starts too.
    m_pDeleteToolWidget->move(m_nPanelWidth, 50);
}

// Null comes back both without an application and when the application's pages are some other
// widget, so the caller has to check.
KtPageNavigationWidget* KtPageNavigationWidget::ofApplication(IApplication* app)
{
    return app ? dynamic_cast<KtPageNavigationWidget*>(app->getPages()) : nullptr;
}

// Null without an application, as with the two services below. The callers here test the result,
// and the panel then works on the tree and the model alone.
Board* KtPageNavigationWidget::mainBoard() const
{
    return m_pApp ? m_pApp->getBoard() : nullptr;
}

SlideService* KtPageNavigationWidget::slideService() const
{
    return m_pApp ? m_pApp->getSlideService() : nullptr;
}

FileService* KtPageNavigationWidget::fileService() const
{
    return m_pApp ? m_pApp->getFileService() : nullptr;
}

// Takes over the action: it goes to the undo manager or is deleted here, so the caller must not
// use it after the call.
void KtPageNavigationWidget::pushStep(IAction* action)
{
    // Edits made without a board are written but leave no step.
    if (Board* board = mainBoard())
        board->undoManager()->push(action);
    else
        delete action;
}

// Serves page and group rows alike. Null gives an empty id, so currentItem() can be passed in
// unchecked.
QString KtPageNavigationWidget::rowId(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::WhatsThisRole).toString() : QString();
}

QString KtPageNavigationWidget::noteOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::StatusTipRole).toString() : QString();
}

// A page in a flat list and a group row have no parent row, so both give an empty string, the same
// group id that insertPageItem() hands to the model for a page outside groups.
QString KtPageNavigationWidget::groupOfRow(const QTreeWidgetItem* item) const
{
    return m_pTree->m_bGrouped && item && item->parent() ? rowId(item->parent()) : QString();
}

// Follows the model's order, not the tree's. Ids without a row are left out, so the list can be
// shorter than pageCount().
QList<QTreeWidgetItem*> KtPageNavigationWidget::pageItems() const
{
    QList<QTreeWidgetItem*> pages;
    for (const QString& id : m_pLesson->pageIds())
        if (QTreeWidgetItem* row = findPageItem(id))
            pages.append(row);
    return pages;
}

QString KtPageNavigationWidget::getAllPageIds() const
{
    return m_pLesson->joinedPageIds();
}

QString KtPageNavigationWidget::getPageId(int index) const
{
    return m_pLesson->pageId(index);
}

int KtPageNavigationWidget::pageCount() const
{
    return m_pLesson->pageCount();
}

// Moves only the tree's current row; the board follows when the tree reports changePage. If the id
// at this index has no row, nothing changes.
void KtPageNavigationWidget::setCurrentPage(int index)
{
    if (QTreeWidgetItem* page = findPageItem(m_pLesson->pageId(index)))
        m_pTree->setCurrentItem(page);
}

// Compares panel and model and returns an empty string when they agree, otherwise the first kind
// of difference found: rows, then mode, then notes. A group g named Intro with pages a and b reads
// as "Intro[g]: a b", and groups are joined by a bar, so a wrong order, parent or name shows up in
// the text.
QString KtPageNavigationWidget::panelDifference() const
{
    // The rows as the panel shows them, described as the model describes itself.
    QStringList rows;
    QStringList notes;
    for (int top = 0; top < m_pTree->topLevelItemCount(); ++top) {
        QTreeWidgetItem* item = m_pTree->topLevelItem(top);
        if (!m_pTree->m_bGrouped) {
            rows << rowId(item);
            notes << rowId(item) + QLatin1Char('=') + noteOf(item);
            continue;
        }
        QStringList pages;
        for (int child = 0; child < item->childCount(); ++child) {
            pages << rowId(item->child(child));
            notes << rowId(item->child(child)) + QLatin1Char('=') + noteOf(item->child(child));
        }
        const auto* header = qobject_cast<KtGroupEditWidget*>(m_pTree->itemWidget(item, 0));
        // The three values go into one arg() call, which fills them in a single pass: a group name
        // that itself contains %2 stays as typed. With chained calls it would be taken for a
        // placeholder.
        rows << QStringLiteral("%1[%2]: %3").arg(header ? header->groupName() : QString(), rowId(item),
                                                 pages.join(QLatin1Char(' ')));
    }
    const QString panel = rows.join(m_pTree->m_bGrouped ? QStringLiteral(" | ") : QStringLiteral(" "));
    if (panel != m_pLesson->describe())
        return QStringLiteral("panel %1 / lesson %2").arg(panel, m_pLesson->describe());
    if (m_pTree->m_bGrouped != m_pLesson->isGrouped())
        return QStringLiteral("the panel is %1grouped, the lesson not").arg(m_pTree->m_bGrouped ? "" : "not ");
    QStringList lessonNotes;
    for (const QString& id : m_pLesson->pageIds())
        lessonNotes << id + QLatin1Char('=') + m_pLesson->note(id);
    if (notes != lessonNotes)
        return QStringLiteral("notes %1 / %2").arg(notes.join(','), lessonNotes.join(','));
    return QString();
}

// The position counts within the page's own list: the third page of the second group gives 2,
// whatever its number in the lesson. When nothing is found it is left untouched, so the caller
// must look at the returned row first.
QTreeWidgetItem* KtPageNavigationWidget::findPageItem(QString slideId, int* position) const
{
    for (int top = 0; top < m_pTree->topLevelItemCount(); ++top) {
        QTreeWidgetItem* item = m_pTree->topLevelItem(top);
        // In a flat list the top rows are the pages. In grouped mode they are headers, and only
        // their children are compared, so a group id never matches here.
        if (!m_pTree->m_bGrouped) {
            if (rowId(item) != slideId)
                continue;
            if (position)
                *position = top;
            return item;
        }
        for (int child = 0; child < item->childCount(); ++child) {
            if (rowId(item->child(child)) != slideId)
                continue;
            if (position)
                *position = child;
            return item->child(child);
        }
    }
    return nullptr;
}

QTreeWidgetItem* KtPageNavigationWidget::findGroupItem(QString groupId) const
{
    // The top rows of a flat list are pages; without this test a page could be returned as a
    // group.
    if (!m_pTree->m_bGrouped)
        return nullptr;
    for (int top = 0; top < m_pTree->topLevelItemCount(); ++top)
        if (rowId(m_pTree->topLevelItem(top)) == groupId)
            return m_pTree->topLevelItem(top);
    return nullptr;
}

// Leaves the deletion mode first, even if the type is then refused. The range check relies on the
// order of the enum: a type outside WHITE_PAGE to DEFAULT_PAGE adds nothing.
void KtPageNavigationWidget::addPage(TYPE_PAGE::ENUM type)
{
    if (isDeletionModeOpen())
        onCancelBtn();
    if (type >= TYPE_PAGE::WHITE_PAGE && type <= TYPE_PAGE::DEFAULT_PAGE)
        m_pTree->onAddItem(type);
}

void KtPageNavigationWidget::deleteCurrentPage()
{
    m_pTree->onDeleteItem();
}

// Panel, tree and model each hold their own copy of the mode, and the row lookups read the tree's.
// Changing one copy alone would make findPageItem() take headers for pages or pages for headers,
// so change the mode through here.
void KtPageNavigationWidget::setGrouped(bool grouped)
{
    m_bGrouped = grouped;
    m_pTree->m_bGrouped = grouped;
    m_pLesson->setGrouped(grouped);
}

QTreeWidgetItem* KtPageNavigationWidget::insertGroup(int index, QString groupId, QString groupName)
{
    // The mode changes before model and tree receive the group, so inserting a group into a flat
    // lesson makes it a grouped one. The returned row is the parent to pass to insertPageItem().
    setGrouped(true);
    m_pLesson->insertGroup(index, groupId, groupName);
    return m_pTree->addGroupItem(groupId, groupName, index);
}

void KtPageNavigationWidget::clearPages()
{
    m_pTree->clear();
    m_pLesson->clear();
    // Without this the next onChangePage() could record an undo step that leads back to a page of
    // the cleared lesson.
    m_strCurrentId.clear();
    m_pendingPastes.clear();
    m_autoPageRecord = KtPageRecord();
    if (SlideService* slides = slideService())
        slides->removeAllSlides();
}

void KtPageNavigationWidget::insertPageItem(QTreeWidgetItem* group, int index, QPixmap thumbnail, QString slideId,
                                            QString note)
{
    if (FileService* files = fileService()) {
        files->setInitializing(false);
        // Set again with each inserted page, so the tree follows the file service's current
        // directory. KtMissingPagePictures reads the same field when it saves a picture.
        m_pTree->m_strThumbnailDir = files->getSlidesPath();
    }
    QTreeWidgetItem* item = m_pTree->addPageItem(group, index, thumbnail, true);
    // addPageItem() is given no id, so findPageItem() can find the new row only from here on.
    item->setData(0, Qt::WhatsThisRole, slideId);
    item->setData(0, Qt::StatusTipRole, note);
    // Tree and model take the same index, counted within the group, or over the whole flat list
    // when group is null. They drift apart if only one of them gets the page.
    m_pLesson->insertPage(group ? rowId(group) : QString(), index, slideId, note);
}

void KtPageNavigationWidget::insertPageItemAndSave(QTreeWidgetItem* group, int index, QPixmap thumbnail,
                                                   QString slideId, QString note)
{
    // Has to come first: getAllPageIds() below reads the model, and the list written to the file
    // must already contain the new page.
    insertPageItem(group, index, thumbnail, slideId, note);
    FileService* files = fileService();
    if (!files)
        return;
    // In the file, pages outside a group belong to the fixed id Anonymous, whereas the model takes
    // an empty group id for them.
    const QString groupId = group ? rowId(group) : QStringLiteral("Anonymous");
    files->addPage(getAllPageIds(), groupId, index, slideId);
    files->changePageNote(groupId, slideId, note);
}

void KtPageNavigationWidget::drawMissingPictures(const QStringList& ids)
{
    Board* board = mainBoard();
    if (!board || ids.isEmpty())
        return;
    // Made on first need and reused afterwards, with the board it was created with. The lambda
    // looks rows up by id on each call, so no row pointer is kept that a rebuilt tree would leave
    // dangling.
    if (!m_pMissingPictures)
        m_pMissingPictures = new KtMissingPagePictures(
            m_pTree, board, [this](const QString& id) { return findPageItem(id); }, this);
    m_pMissingPictures->add(ids);
}

int KtPageNavigationWidget::missingPictures() const
{
    return m_pMissingPictures ? m_pMissingPictures->pending() : 0;
}

void KtPageNavigationWidget::refreshCurrentThumbnail()
{
    QTreeWidgetItem* current = m_pTree->currentItem();
    m_pTree->refreshItemThumbnail(current);
    if (current)
        m_pTree->scrollToItem(current, QAbstractItemView::PositionAtBottom);
    Board* board = mainBoard();
    // With the flag cleared after the redraw, onChangePage() does not draw the same picture again
    // when the page is left without further changes.
    if (Slide* slide = board ? board->currentSlide() : nullptr)
        slide->m_bChanged = false;
}

// A closed preview can still be held by m_pPageView, so the pointer alone does not tell whether
// one is on screen.
bool KtPageNavigationWidget::isPageViewVisible() const
{
    return m_pPageView && m_pPageView->isVisible();
}

bool KtPageNavigationWidget::isDeletionModeOpen() const
{
    return m_pTree->isCheckMode();
}

void KtPageNavigationWidget::onCurrentItemDeleted()
{
    // With an empty id, the next onChangePage() neither looks for the deleted row nor records a
    // step back to it.
    m_strCurrentId.clear();
}

void KtPageNavigationWidget::onDeleteChangePage()
{
    // Marks the coming switch as the result of a deletion, so onChangePage() adds no undo step of
    // its own for it.
    m_bDeletingPage = true;
}

void KtPageNavigationWidget::onMoveChangePage(bool bOmit)
{
    // True keeps the next switches out of the undo history, false lets them in again.
    m_bSelectingPage = bOmit;
}

void KtPageNavigationWidget::onMangeGroupBtn()
{
    // Declared before the dialog and therefore destroyed after it, so the scope spans the whole
    // run of exec().
    ModalDialogScope modal;
    KtManageGroupDialog dialog(this);
    dialog.exec();
}

void KtPageNavigationWidget::onChangeNote()
{
    m_strCurrentId = rowId(m_pTree->currentItem());
}

void KtPageNavigationWidget::onChangePageNote(QString strGroupID, QString strSlideID, QString strNote)
{
    // The row keeps the note too: a step that takes the page out records the row's note.
    m_pLesson->setNote(strSlideID, strNote);
    // A page without a row still gets its note in the model and in the file.
    if (QTreeWidgetItem* row = findPageItem(strSlideID))
        row->setData(0, Qt::StatusTipRole, strNote);
    if (FileService* files = fileService())
        files->changePageNote(strGroupID, strSlideID, strNote);
}

void KtPageNavigationWidget::onChangePageCount(int nCurrent, int nCount)
{
    m_nCurrentPage = nCurrent;
    m_nPageCount = nCount;
    // The tree's numbers start at 1 and the signal carries both reduced by one: page 3 of 10 goes
    // out as 2 and 9, the index of the page and that of the last page.
    emit pageNumbersChanged(nCurrent - 1, nCount - 1);
}

void KtPageNavigationWidget::onChangePage(QGraphicsView* view, QString strSlideID, QString)
{
    Board* board = mainBoard();
    if (!board)
        return;
    // The tree numbered the new current row before it reported it.
    m_nCurrentPage = m_pTree->currentPageNumber();
    if (Slide* old = board->currentSlide()) {
        // Runs while the old slide is still the board's current one. Players left alone could go
        // on playing behind the new page.
        for (IElement* element : old->mediaElements()) {
            if (auto* media = dynamic_cast<IMediaElement*>(element)) {
                media->setPlayerVisible(false);
                media->stopPlay();
            }
        }
        // Must run before m_strCurrentId takes the new id, since the lookup needs the old page's.
        // With an empty id there is no known row whose picture could be refreshed.
        if (old->m_bChanged && !m_strCurrentId.isEmpty()) {
            m_pTree->refreshItemThumbnail(findPageItem(m_strCurrentId));
            old->m_bChanged = false;
        }
        // First half of a pair: the slide being left puts its pixmaps into the cache, and the
        // slide being shown reloads its own further down.
        old->cacheAllPixmp();
    }
    const QString previousId = m_strCurrentId;
    m_strCurrentId = strSlideID;
    if (Slide* slide = board->getSlideById(strSlideID)) {
        // changePagePre goes out while the board still shows the old slide, changePage only when
        // the new one is in place with its zoom and pixmaps. Listeners depend on this order to see
        // the right slide.
        emit changePagePre();
        board->setSlide(slide);
        if (view)
            view->setScene(slide);
        board->zoomSlide(slide->getZoomValue(), slide);
        slide->reloadAllPixmapFromCache();
        emit changePage();
    }
    if (!m_pResidency)
        m_pResidency = new KtPageResidency(this);
    // The mark covers both the undo push and pageShown() and is taken back after them; a return
    // added in between would leave it set.
    m_pResidency->setSwitching(true);
    // Only a plain switch between two different pages makes a step. The first page shown has no
    // previous id, reselecting the current page gives the same id twice, and a switch during an
    // addition, a deletion or a move belongs to that edit's own step.
    if (!previousId.isEmpty() && previousId != strSlideID && !m_bAddingPage && !m_bDeletingPage && !m_bSelectingPage)
        board->undoManager()->push(new KtChangeActivePageAction(m_pApp, strSlideID, previousId));
    m_pResidency->pageShown(board, board->getSlideById(strSlideID));
    m_pResidency->setSwitching(false);
    reportPageColor(false);
}

void KtPageNavigationWidget::reportPageColor(bool colourOnly)
{
    SlideService* slides = slideService();
    if (!slides)
        return;
    // getCurrentSlideBackground() fills all of these through references; only the kind and the
    // colour are used afterwards.
    int kind = 0;
    QColor colour;
    QString picture;
    bool scaled = false;
    int alpha = 255;
    QSize size;
    BackgroundGridData grid;
    slides->getCurrentSlideBackground(kind, colour, picture, scaled, alpha, size, grid);
    // A grid without colour, or a picture over a grid, leaves the toolbars as they are.
    const bool hasColour = colourOnly ? kind == 2 : (kind == 1 || kind == 2 || kind == 4);
    if (!hasColour)
        return;
    // Stored before the signal, so a slot that asks the panel for the colour gets the new one.
    m_clrCurrentPage = colour;
    emit currentPageColorChanged(colour);
}

// Swaps the two tool rows inside the rectangle saved by onDeleteBtn(). The outgoing row shrinks to
// its top left corner and is hidden at the end; the incoming one starts with its left edge at the
// panel's right edge. For a panel width of 340 and a saved x of 10 the shift is 330, so it slides
// from x 340 to x 10.
void KtPageNavigationWidget::animateToolRows(QWidget* out, QWidget* in)
{
    const QRect saved = m_groupToolsGeometry;
    auto* outgoing = new QPropertyAnimation(out, "geometry", this);
    outgoing->setDuration(kAnimationMs);
    outgoing->setStartValue(saved);
    outgoing->setEndValue(QRect(saved.topLeft(), QSize(0, 0)));
    connect(outgoing, &QPropertyAnimation::finished, out, &QWidget::hide);
    auto* incoming = new QPropertyAnimation(in, "geometry", this);
    incoming->setDuration(kAnimationMs);
    incoming->setStartValue(saved.translated(m_nPanelWidth - saved.x(), 0));
    incoming->setEndValue(saved);
    in->show();
    // DeleteWhenStopped frees both animations at their end; otherwise each opening and closing
    // would leave two more under the panel.
    outgoing->start(QAbstractAnimation::DeleteWhenStopped);
    incoming->start(QAbstractAnimation::DeleteWhenStopped);
}

void KtPageNavigationWidget::onDeleteBtn()
{
    // Measured before the animation shrinks the row. Closing the prompt later slides the group
    // tools back into this same rectangle.
    m_groupToolsGeometry = m_pGroupToolWidget->geometry();
    animateToolRows(m_pGroupToolWidget, m_pDeleteToolWidget);
    m_pDeleteToolWidget->show();
    m_pTree->setCheckMode(true, 2);
}

void KtPageNavigationWidget::closeDeletionRows()
{
    animateToolRows(m_pDeleteToolWidget, m_pGroupToolWidget);
    m_pGroupToolWidget->show();
}

// Besides the cancel button, addPage() and hideEvent() come through here, so the deletion mode
// does not outlast a new page or a hidden panel.
void KtPageNavigationWidget::onCancelBtn()
{
    closeDeletionRows();
    m_pTree->setCheckMode(false, 0);
}

void KtPageNavigationWidget::onCheckToggled(bool checked)
{
    // Skips changes that onChangeCheckedState() makes to the box itself; without this the tree's
    // own report would come back to it as a new setCheckMode() call.
    if (m_bUpdatingSelectAll)
        return;
    m_pTree->setCheckMode(true, checked ? 1 : 0);
}

void KtPageNavigationWidget::onChangeCheckedState(bool checked)
{
    // setChecked() emits toggled before it returns, so the flag has to be up only around this one
    // call.
    m_bUpdatingSelectAll = true;
    m_pSelectAll->setChecked(checked);
    m_bUpdatingSelectAll = false;
}

void KtPageNavigationWidget::hideEvent(QHideEvent* event)
{
    if (m_pDeleteToolWidget->isVisible() || isDeletionModeOpen())
        onCancelBtn();
    event->accept();
}

bool KtPageNavigationWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->inherits("KtTextEdit") && event->type() == QEvent::FocusOut && !m_strCurrentId.isEmpty())
        qCDebug(lcPageNavigator) << "Save page Note Focus Out";
    return KtListBaseWidget::eventFilter(watched, event);
}

// Returns the pictures in lesson order. The current page is redrawn first, since its latest
// changes may not be in its row yet; other changed pages were redrawn when onChangePage() left
// them. A page whose row has no thumbnail widget is skipped, so positions can differ from page
// indexes.
QList<QPixmap> KtPageNavigationWidget::collectThumbnails()
{
    QList<QPixmap> thumbnails;
    QTreeWidgetItem* current = m_pTree->currentItem();
    for (QTreeWidgetItem* page : pageItems()) {
        if (page == current)
            m_pTree->refreshItemThumbnail(page);
        if (auto* row = qobject_cast<KtThumbnailWidget*>(m_pTree->itemWidget(page, 0)))
            thumbnails.append(row->getThumbnail());
    }
    return thumbnails;
}

void KtPageNavigationWidget::onSinglePage()
{
}

void KtPageNavigationWidget::onViewPage()
{
    // The earlier preview is destroyed before the pictures are gathered, so two sets of preview
    // windows never exist side by side.
    m_pPageView.reset();
    const QList<QPixmap> thumbnails = collectThumbnails();
    m_pPageView = std::make_unique<KtPageViewWidget>(m_pApp, thumbnails, tr("Page Preview"), nullptr);
    ScreenFill::showFullScreen(*m_pPageView);
}

void KtPageNavigationWidget::onPlayPage()
{
    const QList<QPixmap> thumbnails = collectThumbnails();
    // Split with the empty parts kept: one empty id after the last page.
    const QStringList ids = getAllPageIds().split(QLatin1Char(';'));
    // For pages a, b and c the ids are a, b, c and an empty one: four entries against at most
    // three thumbnails. A receiver must not take the number of ids for the number of pages.
    emit pageplaysignal(thumbnails, ids);
    // Comes after the signal, so directly connected slots have finished before the tools are
    // hidden and the rulers removed.
    if (IToolManager* tools = IToolManager::instance()) {
        tools->setToolsVisible(false);
        tools->deleteRulerItems();
    }
}

void KtPageNavigationWidget::on_DefaultPage_slot(QColor color)
{
    // Keeps the default colour valid whatever is passed in, the same rule the constructor follows
    // for the stored setting.
    m_clrDefaultPage = color.isValid() ? color : QColor(Qt::white);
}
