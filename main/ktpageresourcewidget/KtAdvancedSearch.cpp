/*
 * Turns the hits of a keyword in the personal store and the installed library into one vector,
 * then fills the list from it in slices. The first screenful goes in at once with its pictures;
 * m_filled marks how far the rest has got, and two zero timers add items and load pictures between
 * events. Item roles say what an item still waits for, and the delegate queues such an item when
 * it is painted. clearResults must run before new results are shown. Showing the tab refreshes a
 * copy of the store on a worker thread, so that a search finds less left to do.
 */
#include "ktpageresourcewidget/KtAdvancedSearch.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktpageresourcewidget/KtLocalResources.h"
#include "ktpageresourcewidget/KtMySources.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtResourceKinds.h"
#include "ktpageresourcewidget/KtResourceShortcut.h"
#include "ktpageresourcewidget/KtResourceTabHead.h"
#include "ktpageresourcewidget/KtResourceThumbnails.h"
#include "ktpageresourcewidget/KtSourceCombox.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktjsonanalysis/ResourcesLog.h"
#include "service/ModeService.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtGroupBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHash>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr char kResultListStyle[] = "QListWidget::item:selected {color:black;border:2px solid #2458d9;border-radius:6px;}";
constexpr char kWhiteText[] = "color:white;";

// The file whose picture an item still waits for, and whether it waits for its video's frame.
constexpr int kPendingPictureRole = Qt::UserRole + 1;
constexpr int kPendingFrameRole = Qt::UserRole + 2;
// The first pass of a hidden list, whose view has no useful size.
constexpr int kLeastFirstPass = 32;
// A later pass of the fill, or of the pictures, keeps the event loop this long at most.
constexpr qint64 kPassMs = 8;
constexpr int kFillBatch = 100;

// Stretches a picture of another size to a square: with a side of 90, a 90 x 60 picture becomes 90
// x 90. A null pixmap skips the scaling and gives an icon without a picture.
QIcon thumbnailIcon(QPixmap thumbnail)
{
    const int side = KtResourceThumbnails::side();
    if (!thumbnail.isNull() && thumbnail.size() != QSize(side, side))
        thumbnail = thumbnail.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return QIcon(thumbnail);
}

// One icon shared by every item of the type: thousands of items are made and deleted per keystroke.
QIcon typeIcon(const char* type)
{
    // Kept until the program ends and not locked, so this is for the GUI thread. The side is part
    // of the key, as in "Movie@90": after a change of scale the icon is made anew instead of being
    // taken at the old size.
    static QHash<QString, QIcon> s_icons;
    const int side = KtResourceThumbnails::side();
    const QString key = QLatin1String(type) + QLatin1Char('@') + QString::number(side);
    auto known = s_icons.constFind(key);
    if (known == s_icons.constEnd())
        known = s_icons.insert(key, thumbnailIcon(KtResourceThumbnails::typePicture(type, side)));
    return *known;
}

// Tells of each item it paints that still waits for its picture: the items the teacher sees.
class PendingPictureDelegate : public QStyledItemDelegate
{
public:
    // The callback runs in the middle of painting, so it should only note the index. Changing the
    // item there would ask for another repaint from within the current one.
    PendingPictureDelegate(std::function<void(const QModelIndex&)> painted, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_painted(std::move(painted))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // completePicture resets both roles to an invalid QVariant, so a finished item fails this
        // test and is not reported again when it is repainted.
        if (index.data(kPendingPictureRole).isValid() || index.data(kPendingFrameRole).toBool())
            m_painted(index);
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    std::function<void(const QModelIndex&)> m_painted;
};

// One type box in the terms of both searches: the patterns filter the files of the personal store,
// the typeName goes to the library's search. The names end in a semicolon because those of the
// ticked boxes are simply strung together, as in "Image;Music;".
struct TypeBox
{
    const char* label;  // "Moive" kept: the box's caption as the program has always shown it
    QStringList patterns;
    const char* typeName;
};

// In the order of the boxes.
const TypeBox kTypeBoxes[] = {
    {QT_TRANSLATE_NOOP("KtAdvancedSearch", "Image"),
     {"*.jpg", "*.jpge", "*.jpe", "*.ico", "*.png", "*.bmp", "*.svg", "*.gif"},
     "Image;"},
    {QT_TRANSLATE_NOOP("KtAdvancedSearch", "Music"), {"*.wav", "*.midi", "*.mp3", "*.wma"}, "Music;"},
    {QT_TRANSLATE_NOOP("KtAdvancedSearch", "Moive"), {"*.mp4", "*.rmvb", "*.wmv", "*.rm", "*.avi"}, "Movie;"},
    {QT_TRANSLATE_NOOP("KtAdvancedSearch", "Flash"), {"*.swf"}, "Flash;"},
    {QT_TRANSLATE_NOOP("KtAdvancedSearch", "Application"), {"*.app"}, "Application;"},
};

} // namespace

KtAdvancedSearch::KtAdvancedSearch(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
    , m_thumbnails(new KtResourceThumbnails(this))
    , m_fillTimer(new QTimer(this))
    , m_pictureTimer(new QTimer(this))
{
    // One thread is enough, as m_walking admits one walk at a time.
    m_walker.setMaxThreadCount(1);
    // With an interval of 0 a timer fires once the waiting events are handled. Being single-shot,
    // it has to be started again by the pass that leaves work over, so an idle tab costs nothing.
    for (QTimer* timer : {m_fillTimer, m_pictureTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(0);
    }
    connect(m_fillTimer, &QTimer::timeout, this, &KtAdvancedSearch::continueFill);
    connect(m_pictureTimer, &QTimer::timeout, this, &KtAdvancedSearch::completePaintedPictures);
    initView();
}

void KtAdvancedSearch::setLocalTab(KtLocalResources* local)
{
    m_localTab = local;
}

KtAdvancedSearch::~KtAdvancedSearch()
{
    // The worker's task uses this object to post its answer, so the object must outlive the task.
    // An answer already posted but not yet delivered is discarded by Qt together with its
    // receiver.
    m_walker.waitForDone();
}

// The order must stay that of kTypeBoxes: initView and onLineEditChanged pair a box with its table
// row by index alone. The pointers are set in initView.
QList<KtCheckBox*> KtAdvancedSearch::typeBoxes() const
{
    return {m_imageCheck, m_musicCheck, m_movieCheck, m_flashCheck, m_applicationCheck};
}

void KtAdvancedSearch::initView()
{
    setFont(KtFont(QStringLiteral("Arial"), 10, 1, false));

    auto* title = new KtLabel(tr("Search"));
    title->setStyleSheet(QLatin1String(kWhiteText));
    m_lineEdit = new KtLineEdit;
    m_lineEdit->setPlaceholderText(tr("Please input Keyword"));
    m_lineEdit->setFixedHeight(scaledWidth(25));
    m_findBtn = KtResourceTabHead::addSearchButton(m_lineEdit, tr("Search"));

    auto* typeLabel = new KtLabel(tr("Type"));
    typeLabel->setStyleSheet(QLatin1String(kWhiteText));
    m_sourceCombox = new KtSourceCombox({tr("All"), tr("Local Resource"), tr("My Resource")}, this);

    // The addresses of the members let one loop make the boxes and store each in its own field, in
    // the order of the table.
    KtCheckBox** boxes[] = {&m_imageCheck, &m_musicCheck, &m_movieCheck, &m_flashCheck, &m_applicationCheck};
    for (int index = 0; index < 5; ++index) {
        auto* box = new KtCheckBox(tr(kTypeBoxes[index].label));
        box->setStyleSheet(index == 0 ? QStringLiteral("QCheckBox{color:white;}") : QLatin1String(kWhiteText));
        // The tick box to the right of its text.
        box->setLayoutDirection(Qt::RightToLeft);
        box->setChecked(true);
        *boxes[index] = box;
    }
    auto* group = new KtGroupBox;
    auto* typeRow = new QHBoxLayout(group);
    // The negative spacing draws the row towards the group's edge; a margin of its width keeps the
    // first caption inside the frame, whatever margin the style would give.
    if (rightToLeftFlag)
        typeRow->setContentsMargins(0, 0, scaledWidth(20), 0);
    else
        typeRow->setContentsMargins(scaledWidth(20), 0, 0, 0);
    if (!rightToLeftFlag)
        typeRow->addSpacing(-scaledWidth(20));
    for (KtCheckBox* box : typeBoxes())
        typeRow->addWidget(box);
    if (rightToLeftFlag)
        typeRow->addSpacing(-scaledWidth(20));

    m_listWidget = new KtSourcesListWidget;
    m_listWidget->setStyleSheet(QLatin1String(kResultListStyle));
    m_listWidget->setFocusPolicy(Qt::NoFocus);
    m_listWidget->setIconSize(QSize(KtResourceThumbnails::side(), KtResourceThumbnails::side()));
    m_listWidget->setSpacing(scaledSingle(15));
    // The list does not take ownership of a delegate, hence the list as its parent. The index is
    // stored as a persistent one because a plain index is not valid beyond the paint call, and the
    // loading is left to the timer to keep it out of the painting.
    m_listWidget->setItemDelegate(new PendingPictureDelegate(
        [this](const QModelIndex& index) {
            m_paintedPending.append(QPersistentModelIndex(index));
            if (!m_pictureTimer->isActive())
                m_pictureTimer->start();
        },
        m_listWidget));

    auto* left = new QVBoxLayout;
    left->addWidget(title);
    left->addSpacing(scaledHeight(10));
    left->addWidget(typeLabel);
    auto* right = new QVBoxLayout;
    right->addWidget(m_lineEdit);
    right->addSpacing(scaledHeight(10));
    right->addWidget(m_sourceCombox);
    auto* top = new QHBoxLayout;
    top->addSpacing(scaledWidth(5));
    top->addLayout(left);
    top->addSpacing(scaledWidth(5));
    top->addLayout(right);
    top->addSpacing(scaledWidth(5));
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addSpacing(scaledHeight(10));
    column->addWidget(group);
    column->addSpacing(scaledHeight(10));
    column->addWidget(m_listWidget);
    column->setContentsMargins(scaledWidth(10), scaledHeight(10), scaledWidth(10), scaledHeight(15));

    connect(m_findBtn, &QToolButton::clicked, this, &KtAdvancedSearch::onFindBtnClicked);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &KtAdvancedSearch::onLineEditChanged);
    connect(m_listWidget, &QListWidget::itemDoubleClicked, this, &KtAdvancedSearch::onListItemDoubleClicked);
    // A pressed item may be dragged at once: its picture is the drag's.
    connect(m_listWidget, &QListWidget::itemPressed, this, &KtAdvancedSearch::completePicture);
    connect(m_sourceCombox, &KtSourceCombox::switchItem_signal, this, &KtAdvancedSearch::onSwitchItem_Slot);
    // The clicked signal comes from the user's clicks and not from setChecked, so ticking boxes in
    // code starts no search.
    for (KtCheckBox* box : typeBoxes())
        connect(box, &QAbstractButton::clicked, this, &KtAdvancedSearch::onSwitchItem_Slot);
}

// Brings the tab back to having no results and no pending work. With m_results empty and m_filled
// at 0, isFilling is false, so a pass that still came would add nothing.
void KtAdvancedSearch::clearResults()
{
    m_fillTimer->stop();
    m_pictureTimer->stop();
    m_results.clear();
    m_filled = 0;
    m_paintedPending.clear();
    // Must come before the list is cleared: the answers to frame requests hold plain pointers to
    // the items, and beginning a new listing drops those answers while the items still exist.
    m_thumbnails->beginListing();
    m_listWidget->clear();
}

// The one way into a search, also used by onSwitchItem_Slot with an unchanged text. It collects
// the patterns and type names of the ticked boxes, empties the list, asks the chosen sources and
// hands the hits to showResults.
void KtAdvancedSearch::onLineEditChanged(QString text)
{
    KtResourceTabHead::showKeywordTyped(m_findBtn, !text.isEmpty());
    if (text.isEmpty()) {
        clearResults();
        return;
    }
    QStringList patterns;
    QString types;
    const QList<KtCheckBox*> boxes = typeBoxes();
    for (int index = 0; index < boxes.size(); ++index) {
        if (!boxes.at(index)->isChecked())
            continue;
        patterns += kTypeBoxes[index].patterns;
        types += QLatin1String(kTypeBoxes[index].typeName);
    }
    if (patterns.isEmpty())
        return;
    // Added only after the test for no ticked box, which it would otherwise defeat. It lets
    // shortcut files through the name filter; searchMyResource then judges them by the kind of
    // their target.
    patterns << QLatin1String("*.") + QLatin1String(KtResourceShortcut::kSuffix);
    clearResults();
    QVector<Result> results;
    // The row of the source box is compared directly with the Source values, so the captions given
    // to the box in initView must keep that order.
    const int source = m_sourceCombox->currentIndex();
    if (source == AllSources || source == PersonalSource)
        searchMyResource(results, text, patterns);
    if (source == AllSources || source == LocalSource)
        searchLocalResource(results, text, types);
    showResults(std::move(results));
}

namespace {

// A file's match with name filters (any case). Where every filter is "*.<suffix>" (what the type
// boxes give) a file matches by its suffix, which is what the filter's pattern says, without a
// pattern match per file.
class NameFilter
{
public:
    // Cuts "*.mp3" down to "mp3". A single filter that is not so simple, such as "a*.mp3" or
    // "*.tar.gz", empties the set again and sends all filters to the pattern match, because a
    // mixed set would lose the files that just the odd filter finds.
    explicit NameFilter(const QStringList& filters)
        : m_filters(filters)
    {
        for (const QString& filter : filters) {
            const QString suffix = filter.mid(2);
            if (!filter.startsWith(QLatin1String("*.")) || suffix.isEmpty() || suffix.contains(QLatin1Char('.'))
                || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?'))
                || suffix.contains(QLatin1Char('['))) {
                m_suffixes.clear();
                return;
            }
            m_suffixes.insert(suffix.toLower());
        }
    }

    bool matches(const KtPersonalStoreIndex::File& file) const
    {
        // An empty set stands for the pattern match. With no filters at all this matches no file.
        return m_suffixes.isEmpty() ? QDir::match(m_filters, file.fileName) : m_suffixes.contains(file.lowerSuffix);
    }

private:
    QStringList m_filters;
    QSet<QString> m_suffixes;
};

} // namespace

// Builds an index of its own for the call and leaves the tab's m_store alone. When it returns
// false, the files found down to the depth limit have still been appended to out.
bool KtAdvancedSearch::collectFiles(const QDir& dir, QStringList& out, const QStringList& nameFilters)
{
    KtPersonalStoreIndex index(dir.absolutePath());
    const bool complete = index.refresh();
    const NameFilter filter(nameFilters);
    for (const KtPersonalStoreIndex::File& file : index.files())
        if (filter.matches(file))
            out.append(file.path);
    return complete;
}

void KtAdvancedSearch::searchMyResource(QVector<Result>& results, const QString& keyword, const QStringList& patterns)
{
    const QString root = QDir(KtMySources::rootFolder()).absolutePath();
    // The index is kept from search to search and replaced only when the root folder has changed,
    // so that files of the old folder are not found under the new one.
    if (m_store.root() != root)
        m_store = KtPersonalStoreIndex(root);
    m_store.refresh(&KtResourceShortcut::target);
    // A walk that began before this look is older than it.
    ++m_storeGeneration;
    // A file gives at most one result, so this is the upper bound and the vector does not grow
    // while it is filled.
    results.reserve(results.size() + m_store.files().size());
    const NameFilter filter(patterns);
    // A shortcut's kind is looked up as a piece of this text: "png" is found in "*.jpg,*.png". The
    // case must agree here, unlike in the file name filter.
    const QString joinedPatterns = patterns.join(QLatin1Char(','));
    // Folded once for the whole loop and compared with names folded in the index, so the case of
    // the keyword does not matter and no name is folded per keystroke.
    const QString foldedKeyword = keyword.toCaseFolded();
    for (const KtPersonalStoreIndex::File& file : m_store.files()) {
        if (!filter.matches(file) || !file.foldedName.contains(foldedKeyword))
            continue;
        // A plain file is described by its own suffix, file name and path. A shortcut takes the
        // kind and path of its target but keeps its own name, so a double click reaches the
        // document behind it.
        if (!file.shortcut) {
            results.append({file.suffix, file.name, file.fileName, file.path, {}});
            continue;
        }
        // A shortcut to a document, or to a type not ticked, is no result.
        if (joinedPatterns.contains(file.kind, Qt::CaseSensitive))
            results.append({file.kind, file.name, file.name, file.target, {}});
    }
}

void KtAdvancedSearch::searchLocalResource(QVector<Result>& results, const QString& keyword, const QString& types)
{
    // m_localTab is a QPointer and turns null when the Local tab is deleted, so the test below
    // covers that as well as a tab never set.
    KtLocalResources* local = m_localTab;
    if (!local) {
        qCInfo(lcResources) << "No Local's tab to search: the installed library gives no results.";
        return;
    }
    QVector<LocalResourceInfo> found;
    local->searchResources(keyword, types, &found);
    for (const LocalResourceInfo& info : qAsConst(found)) {
        const QFileInfo file(info.filePath);
        // A library entry whose file has no suffix is listed as "app", the value by which
        // onListItemDoubleClicked recognises an application.
        QString suffix = file.suffix();
        if (suffix.isEmpty())
            suffix = QStringLiteral("app");
        results.append({suffix, info.name, file.fileName(), file.filePath(), info.thumbnailPath});
    }
}

// Appends to whatever the list holds, so the caller has to clear it first. A search with few hits
// is finished here, and the timer then never starts.
void KtAdvancedSearch::showResults(QVector<Result> results)
{
    m_results = std::move(results);
    m_filled = 0;
    addResults(firstScreenful(), true);
    if (isFilling())
        m_fillTimer->start();
}

// Estimates how many items the view can show, so that pictures are loaded at once just for those.
// A view of 400 x 600 with cells of 120 x 140 gives 3 columns and 4 + 2 rows, 18 results. The
// lower bounds of 1 prevent a division by zero and a count without columns in a narrow view.
int KtAdvancedSearch::firstScreenful() const
{
    if (!m_listWidget->isVisible())
        return kLeastFirstPass;
    const int spacing = m_listWidget->spacing();
    const QSize cell = KtResourceThumbnails::itemSize() + QSize(2 * spacing, 2 * spacing);
    const QSize view = m_listWidget->viewport()->size();
    const int columns = qMax(1, view.width() / qMax(1, cell.width()));
    // A row more for one cut by the view's lower edge.
    const int rows = view.height() / qMax(1, cell.height()) + 2;
    return columns * rows;
}

void KtAdvancedSearch::addResults(int count, bool withPictures)
{
    const QSize itemSize = KtResourceThumbnails::itemSize();
    // Limits the slice to what is left: with 250 results, 200 of them filled and a count of 100,
    // the loop ends at 250.
    const int end = qMin(m_results.size(), m_filled + count);
    for (; m_filled < end; ++m_filled) {
        const Result& result = m_results.at(m_filled);
        const QString& suffix = result.suffix;
        auto* item = new QListWidgetItem(result.name);
        item->setToolTip(result.name);
        KtResourceDescriptor::write(item, {suffix, result.fieldName, result.path, QLatin1String(kAdvancedSearchTag)},
                                    result.path);
        item->setSizeHint(itemSize);
        // The library's own thumbnail wins over the suffix. Flash and sound are finished with a
        // shared type icon, a video shows one until its frame arrives, and anything else waits for
        // a picture made from its own file.
        if (!result.ownPicture.isEmpty())
            item->setData(kPendingPictureRole, result.ownPicture);
        else if (suffix == QLatin1String(KtResourceKinds::kFlashKind))
            item->setIcon(typeIcon("Flash"));
        else if (KtResourceKinds::isAudioKind(suffix))
            item->setIcon(typeIcon("Music"));
        else if (KtResourceKinds::isVideoKind(suffix)) {
            item->setIcon(typeIcon("Movie"));
            item->setData(kPendingFrameRole, true);
        } else
            item->setData(kPendingPictureRole, result.path);
        m_listWidget->addItem(item);
        if (withPictures)
            completePicture(item);
    }
}

// Works in batches because reading the clock per item would be wasteful. The time is checked
// between batches, so a batch once begun is always completed and each pass makes progress.
void KtAdvancedSearch::continueFill()
{
    QElapsedTimer pass;
    pass.start();
    while (isFilling() && pass.elapsed() < kPassMs)
        addResults(kFillBatch, false);
    if (isFilling())
        m_fillTimer->start();
}

// Reached from the first screenful, from a press and from the paint queue, possibly more than once
// for an item. An item that waits for nothing is left as it is.
void KtAdvancedSearch::completePicture(QListWidgetItem* item)
{
    if (!item)
        return;
    const QVariant picture = item->data(kPendingPictureRole);
    const bool frame = item->data(kPendingFrameRole).toBool();
    if (!picture.isValid() && !frame)
        return;
    // Reset before the loading, so that a repaint or a second entry in the queue does not load the
    // same picture again. The request is thereby used up, even if the file gives no picture.
    item->setData(kPendingPictureRole, QVariant());
    item->setData(kPendingFrameRole, QVariant());
    const int side = KtResourceThumbnails::side();
    if (picture.isValid())
        item->setIcon(thumbnailIcon(KtResourceThumbnails::picture(picture.toString(), side)));
    if (frame) {
        // The list is cleared only with a new listing, which drops this answer: the item is there.
        m_thumbnails->requestVideoFrame(KtResourceDescriptor::pathOf(item), side, m_listWidget,
                                        [item](const QPixmap& frame) { item->setIcon(QIcon(frame)); });
    }
}

// Works off the queue in the order of painting. Items left when the time is up wait for the next
// pass, which lets scrolling and typing go on in between.
void KtAdvancedSearch::completePaintedPictures()
{
    QElapsedTimer pass;
    pass.start();
    while (!m_paintedPending.isEmpty() && pass.elapsed() < kPassMs) {
        const QPersistentModelIndex index = m_paintedPending.takeFirst();
        // The persistent index follows its row and turns invalid when the item is removed, so a
        // stale entry is skipped.
        if (index.isValid())
            completePicture(m_listWidget->item(index.row()));
    }
    if (!m_paintedPending.isEmpty())
        m_pictureTimer->start();
}

void KtAdvancedSearch::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshStoreInBackground();
}

void KtAdvancedSearch::refreshStoreInBackground()
{
    if (m_walking)
        return;
    const QString root = QDir(KtMySources::rootFolder()).absolutePath();
    // The worker gets a copy, so a search may use and refresh m_store during the walk without a
    // lock. A store for another root is not worth continuing and starts empty.
    KtPersonalStoreIndex store = m_store.root() == root ? m_store : KtPersonalStoreIndex(root);
    // Shows later whether the answer is still wanted: if the walk starts at 4 and a search makes
    // it 5, the walk's older view of the store must not replace the newer one.
    const int generation = m_storeGeneration;
    m_walking = true;
    m_walker.start([this, store, generation]() mutable {
        // Without the shortcut layer, which is the GUI thread's: a search reads the new targets.
        store.refresh();
        // Queued to this object's thread, so m_walking, m_storeGeneration and m_store are touched
        // on the GUI thread alone.
        QMetaObject::invokeMethod(
            this,
            [this, store = std::move(store), generation]() {
                // Reset even when the answer is dropped; otherwise no later showing of the tab
                // could start a walk.
                m_walking = false;
                if (generation == m_storeGeneration)
                    m_store = store;
            },
            Qt::QueuedConnection);
    });
}

void KtAdvancedSearch::onListItemDoubleClicked(QListWidgetItem* item)
{
    const KtResourceDescriptor descriptor = KtResourceDescriptor::fromItem(item);
    if (!descriptor.isComplete())
        return;
    const QString& suffix = descriptor.kind;
    const QString path = KtResourceShortcut::resolved(descriptor.path);
    // Tested before the mode service is looked up, since playing a film does not need it.
    if (KtResourceKinds::isVideoKind(suffix)) {
        KtResourceKinds::startMediaPlayer(path);
        return;
    }
    if (suffix == QLatin1String("app")) {
        qCInfo(lcResources) << "The application" << descriptor.name << "found by the search is not opened from here.";
        return;
    }
    ModeService* modes = m_app ? m_app->getModeService() : nullptr;
    if (!modes) {
        qCWarning(lcResources) << "No mode service: the search result" << path << "was not inserted.";
        return;
    }
    // Flash, sound and animated pictures are picked out first, because the last branch takes
    // whatever remains as a still image.
    const QPointF defaultPlace(0, 0);
    if (suffix == QLatin1String(KtResourceKinds::kFlashKind))
        modes->insertFlash(path);
    else if (KtResourceKinds::isAudioKind(suffix))
        modes->insertAudio(path, defaultPlace);
    else if (suffix == QLatin1String("gif") || suffix == QLatin1String("GIF"))
        modes->insertDynamicImage(path, defaultPlace);
    else
        modes->insertImage(path, defaultPlace, false);
}

// The keyword has not changed, so the line edit sends no signal and the search has to be started
// by hand. Without a keyword there is nothing to repeat.
void KtAdvancedSearch::onSwitchItem_Slot()
{
    if (!m_lineEdit->text().isEmpty())
        onLineEditChanged(m_lineEdit->text());
}

void KtAdvancedSearch::onFindBtnClicked()
{
    // Clearing a filled box already runs onLineEditChanged through textChanged. An empty box sends
    // no signal, so the two calls below make the result the same in both cases.
    m_lineEdit->clear();
    clearResults();
    KtResourceTabHead::showKeywordTyped(m_findBtn, false);
}
