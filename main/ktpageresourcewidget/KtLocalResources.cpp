/*
 * Shows the installed library by category, by keyword or as files picked from disk, all in one
 * list. A click in the tree or a step through the history selects a category id, which
 * showResources turns into items from m_categoryResources; a keyword searches m_resourcesByName
 * across the categories instead. newItem stores a descriptor in each item, and a double click
 * later acts on that descriptor alone. The widgets and the index must be ready before the first
 * category is shown, which the constructor's order ensures.
 */
#include "ktpageresourcewidget/KtLocalResources.h"

#include "core/IApplication.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtResourceKinds.h"
#include "ktpageresourcewidget/KtResourceTabHead.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktpageresourcewidget/ResourceIcons.h"
#include "ktjsonanalysis/ResourcesLog.h"
#include "service/ModeService.h"
#include "core/IToolManager.h"
#include "ktpageresourcewidget/KtWebToolInfo.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtTreeWidget.h"
#include "KtGuiWidget/KtDialogFolder.h"
#include "KtWebkitsTool.h"
#include "ResourceIndexFormat.h"

#include "canvas/WebWidgetInfo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QScrollBar>
#include <QToolButton>

namespace Format = Vorin::Common::ResourceIndexFormat;

namespace {

constexpr int kThumbnailSize = 97;
constexpr int kCaptionHeight = 20;
constexpr char kListStyle[] = "QListWidget::item:selected {color:black;border:2px solid #2458d9;border-radius:6px;}";

int thumbnailSize()
{
    return scaledSingle(kThumbnailSize);
}

// The picture at path in w x h, without decoding more than that: an index thumbnail fills the
// box (ignoring its proportions), a file from disk keeps them.
QIcon scaledPicture(const QString& path, const QSize& box, bool keepAspect)
{
    // The size is asked for first so that the reader can scale while decoding. In a box of 97 x
    // 97, a 400 x 200 file kept in proportion is read as 97 x 48, while a 40 x 30 file stays at 40
    // x 30, as boundedTo prevents enlarging.
    QImageReader reader(path);
    QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(keepAspect ? size.scaled(box, Qt::KeepAspectRatio).boundedTo(size) : box);
    const QImage picture = reader.read();
    // A file that is missing or cannot be decoded gives an empty icon; its item then shows the
    // caption alone.
    if (picture.isNull())
        return QIcon();
    // Some formats do not tell their size before decoding. A thumbnail is then stretched to the
    // box afterwards, while a file from disk is left at the size it was read in.
    if (!size.isValid() && !keepAspect)
        return QIcon(QPixmap::fromImage(picture.scaled(box, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return QIcon(QPixmap::fromImage(picture));
}

QIcon typePicture(const char* type, const QSize& box)
{
    return scaledPicture(QLatin1String(ResourceIcons::kTypeThumbnail).arg(QLatin1String(type)), box, false);
}

} // namespace

KtLocalResources::KtLocalResources(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
    // Has to come first: it makes the list that is filled below, reads the index and ties the back
    // and forward buttons to the history.
    initView();
    resetHistory();
    showResources(m_list, QLatin1String(kFirstCategory), thumbnailSize(), thumbnailSize(), {});
}

KtLocalResources::~KtLocalResources() = default;

void KtLocalResources::initView()
{
    setFont(KtFont(QStringLiteral("Arial"), 10, 1, false));

    m_tree = new KtTreeWidget;
    m_tree->setIconSize(QSize(scaledSingle(32), scaledSingle(32)));
    m_tree->setHeaderHidden(true);
    m_tree->setFixedWidth(scaledWidth(150));
    // The column is wider than the tree, so deep or long entries are reached by scrolling sideways
    // instead of being cut off.
    m_tree->header()->setMinimumSectionSize(scaledWidth(500));
    connect(m_tree->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &KtLocalResources::onTreeWidgetScrollbarchange);

    m_list = new KtSourcesListWidget;
    m_list->setStyleSheet(QLatin1String(kListStyle));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFixedWidth(scaledWidth(235));

    const KtResourceTabHead head = KtResourceTabHead::make(tr("Please input Keyword"), tr("Search"));
    m_backButton = head.backButton;
    m_forwardButton = head.forwardButton;
    m_keywordBox = head.keywordBox;
    m_searchButton = head.searchButton;
    connect(m_backButton, &QToolButton::clicked, this, &KtLocalResources::onPreBtnClicked);
    connect(m_forwardButton, &QToolButton::clicked, this, &KtLocalResources::onNextBtnClicked);
    m_history.setButtons(m_backButton, m_forwardButton);
    connect(m_keywordBox, &QLineEdit::textChanged, this, &KtLocalResources::onLineEditChanged);
    connect(m_searchButton, &QAbstractButton::clicked, this, &KtLocalResources::onFindBtnClicked);
    head.layOutTab(this, m_tree, m_list);

    readIndexFiles();

    connect(m_list, &QListWidget::itemDoubleClicked, this, &KtLocalResources::onListItemDoubleClicked);
    connect(m_tree, &QTreeWidget::itemClicked, this, &KtLocalResources::onTreeWidgetItemClicked);
}

// Column 1 of a tree row holds the category id, the same text that a click reads.
QTreeWidgetItem* KtLocalResources::applicationCategoryItem() const
{
    return KtResourceHistory::findItem(m_tree, m_applicationCategoryId, 1);
}

// The first entry has two different keys: one names the category whose resources are listed, the
// other the tree row to mark. Entries made by a click use the same id for both.
void KtLocalResources::resetHistory()
{
    m_history.reset({QLatin1String(kFirstCategory), m_applicationCategoryId});
}

// Makes an item that belongs to nobody yet; the list it is added to takes it over. The size hint
// adds the caption's height below the picture, before scaling 97 + 20 = 117.
QListWidgetItem* KtLocalResources::newItem(const QIcon& icon, const QString& type, const QString& name,
                                           const QString& path, int width, int height) const
{
    auto* item = new QListWidgetItem(icon, name);
    item->setToolTip(name);
    KtResourceDescriptor::write(item, {type, name, path, QLatin1String(kLocalResourcesTag)}, path);
    item->setSizeHint(QSize(width, height + scaledHeight(kCaptionHeight)));
    return item;
}

// Has two modes: with files given it lists those and ignores the category id, without files it
// lists the category.
void KtLocalResources::showResources(QListWidget* list, const QString& categoryId, int width, int height,
                                     const QStringList& files)
{
    if (!list)
        return;
    list->setIconSize(QSize(width, height));
    list->setSpacing(scaledSingle(5));
    const QSize box(width, height);
    if (files.isEmpty()) {
        // An unknown id returns before the list is cleared, so the previous items stay.
        const auto category = m_categoryResources.constFind(categoryId);
        if (category == m_categoryResources.constEnd())
            return;
        list->clear();
        for (const LocalResourceInfo& info : *category) {
            // An entry is listed only if its thumbnail exists on disk at this moment. The keyword
            // search applies the same test.
            if (info.thumbnailPath.isEmpty() || !QFileInfo(info.thumbnailPath).isFile())
                continue;
            list->addItem(newItem(scaledPicture(info.thumbnailPath, box, false), info.type, info.name, info.filePath,
                                  width, height));
        }
        return;
    }
    list->clear();
    for (int row = 0; row < files.size(); ++row) {
        const QFileInfo file(files.at(row));
        const QString suffix = file.suffix();
        // Sounds first: a file without suffix is found in every pattern text and counts as one.
        const char* kind = KtResourceKinds::isAudioKind(suffix)          ? Format::kMusicType
                           : KtResourceKinds::isVideoKind(suffix)        ? Format::kMovieType
                           : KtResourceKinds::isFlashPatternKind(suffix) ? Format::kFlashType
                                                                         : nullptr;
        // Anything else is a picture, shown as it is.
        const QIcon icon = kind ? typePicture(kind, box) : scaledPicture(file.filePath(), box, true);
        // The kind chosen for the icon is also written into the item as its type, so it decides
        // what a double click does with the file.
        list->insertItem(row, newItem(icon, QLatin1String(kind ? kind : Format::kImageType), file.fileName(),
                                      file.filePath(), width, height));
    }
}

// An empty answer means that the dialog was cancelled; the remembered folder then stays as it was.
QStringList KtLocalResources::chooseFilesFromDisk()
{
    const QStringList chosen = QFileDialog::getOpenFileNames(
        this, tr("open file"), KtDialogFolder::start(), tr("all files") + QLatin1String(KtResourceKinds::kOpenFileFilter));
    if (!chosen.isEmpty())
        KtDialogFolder::remember(chosen.first());
    return chosen;
}

void KtLocalResources::onTreeWidgetItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    m_scroll.remember(m_tree);
    const QString id = item->text(1);
    // A click on the category already current changes nothing and adds no second history entry.
    if (id == currentCategoryId())
        return;
    item->setExpanded(true);
    if (id != QLatin1String(kDiskCategory)) {
        showResources(m_list, id, thumbnailSize(), thumbnailSize(), {});
    } else {
        IToolManager::setToolWindowsVisible(false);
        const QStringList files = chooseFilesFromDisk();
        // Shown again before the answer is looked at, so that a cancelled dialog does not leave
        // the tool windows hidden.
        IToolManager::setToolWindowsVisible(true);
        if (files.isEmpty())
            return;
        showResources(m_list, QString(), thumbnailSize(), thumbnailSize(), files);
    }
    // Reached only after something was shown: a cancelled file dialog leaves no entry to go back
    // to.
    m_history.append({id, id});
}

void KtLocalResources::onTreeWidgetScrollbarchange(int)
{
    m_scroll.scrolled(m_tree);
}

// Shows the entry that the history has just moved to and appends none, as that would disturb the
// steps back and forward.
void KtLocalResources::showHistoryEntry()
{
    const KtResourceHistory::Entry entry = m_history.current();
    if (entry.key == QLatin1String(kDiskCategory)) {
        // Back or forward onto the files from disk ask for them again; no choice keeps the list.
        const QStringList files = chooseFilesFromDisk();
        if (!files.isEmpty())
            showResources(m_list, QString(), thumbnailSize(), thumbnailSize(), files);
    } else {
        showResources(m_list, entry.key, thumbnailSize(), thumbnailSize(), {});
    }
    // Marking a row in code does not send itemClicked, so this does not run the click handler and
    // its append.
    m_tree->setCurrentItem(KtResourceHistory::findItem(m_tree, entry.itemKey, 1));
}

void KtLocalResources::onPreBtnClicked()
{
    if (m_history.back())
        showHistoryEntry();
}

void KtLocalResources::onNextBtnClicked()
{
    if (m_history.forward())
        showHistoryEntry();
}

void KtLocalResources::onLineEditChanged(QString text)
{
    KtResourceTabHead::showKeywordTyped(m_searchButton, !text.isEmpty());
    // Cleared before the test for an empty text, so deleting the keyword leaves an empty list and
    // does not bring the category back.
    m_list->clear();
    if (text.isEmpty())
        return;
    const int size = thumbnailSize();
    for (const LocalResourceInfo& info : qAsConst(m_resourcesByName)) {
        // The name is compared first because the check of the thumbnail goes to the disk, and this
        // loop runs over the whole library on every keystroke.
        if (!info.name.contains(text, Qt::CaseInsensitive) || info.thumbnailPath.isEmpty()
            || !QFileInfo(info.thumbnailPath).isFile())
            continue;
        m_list->addItem(newItem(scaledPicture(info.thumbnailPath, QSize(size, size), false), info.type, info.name,
                                info.filePath, size, size));
    }
}

void KtLocalResources::onFindBtnClicked()
{
    m_keywordBox->clear();
    // Needed when the box was already empty: clear then sends no signal, and the category's items
    // would stay.
    m_list->clear();
    KtResourceTabHead::showKeywordTyped(m_searchButton, false);
}

// Finds the activity by its translated name, so the library's name has to agree with the text in
// the current language. The table is built on each call for that reason.
void KtLocalResources::insertWebActivity(const QString& name)
{
    const struct
    {
        QString name;
        unsigned type;
    } activities[] = {{tr("Categorize"), KtWebkitsTool::Categorize},
                      {tr("Mapping"), KtWebkitsTool::Mapping},
                      {tr("Match 2"), KtWebkitsTool::Match2}};
    for (const auto& activity : activities) {
        if (name != activity.name)
            continue;
        if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
            modes->insertWebWidget(KtWebToolInfo::read(activity.type), QPointF(0, 0), Q_CANVAS_ENUM::SceneDisplay_Main);
        // Left after a match even without a mode service, so the message below is kept for names
        // that match none of the activities.
        return;
    }
    qCInfo(lcResources) << "The library's application" << name << "is none of the web activities; nothing was inserted.";
}

// Acts by the type in the item's descriptor. Applications and films come before the test for the
// mode service, because insertWebActivity makes its own test and the player needs none. An unknown
// type does nothing.
void KtLocalResources::onListItemDoubleClicked(QListWidgetItem* item)
{
    const KtResourceDescriptor descriptor = KtResourceDescriptor::fromItem(item);
    if (!descriptor.isComplete())
        return;
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    const QString& type = descriptor.kind;
    const QString& path = descriptor.path;
    const QPointF defaultPlace(0, 0);
    if (type == QLatin1String(Format::kApplicationType)) {
        insertWebActivity(descriptor.name);
    } else if (type == QLatin1String(Format::kMovieType)) {
        KtResourceKinds::startMediaPlayer(path);
    } else if (!modes) {
        qCWarning(lcResources) << "No mode service: the resource" << path << "was not inserted.";
    } else if (type == QLatin1String(Format::kImageType)) {
        // Takes the text after the last dot, "gif" for "a/b.gif", since animated pictures are
        // inserted by a call of their own.
        const QString suffix = path.section(QLatin1Char('.'), -1);
        if (suffix == QLatin1String("gif") || suffix == QLatin1String("GIF"))
            modes->insertDynamicImage(path, defaultPlace);
        else
            modes->insertImage(path, defaultPlace, false);
    } else if (type == QLatin1String(Format::kFlashType)) {
        modes->insertFlash(path);
    } else if (type == QLatin1String(Format::kMusicType)) {
        modes->insertAudio(path, defaultPlace);
    }
}
