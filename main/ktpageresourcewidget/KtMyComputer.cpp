/*
 * Browses the computer's folders for the resource panel: a tree of the desktop, drives and
 * subfolders beside a list of the files in the chosen folder. A tree click, a history step or a
 * typed keyword ends in listFolder(), which empties the list, adds one item per matching entry and
 * queues picture files for decoding. The first screenful is decoded at once, the rest in short
 * timer slices, while film frames arrive by callback. m_listing numbers the listings so that a
 * late frame is not put into a newer one. A double click opens, plays or inserts the file
 * according to its suffix.
 */
#include "ktpageresourcewidget/KtMyComputer.h"

#include "Camera/KtDetectUSBCameraDevChangeWidget.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtResourceKinds.h"
#include "ktpageresourcewidget/KtResourceThumbnails.h"
#include "ktpageresourcewidget/KtResourceTabHead.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktpageresourcewidget/ResourceIcons.h"
#include "ktjsonanalysis/ResourcesLog.h"
#include "service/KtVideoInfo.h"
#include "service/ModeService.h"
#include "core/IToolManager.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include "platform/Drives.h"
#include "platform/ProgramStarter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Sizes before screen scaling. The caption height is added below the picture both in an item's
// size hint and in screenful(), so the two must use the same values or the count of visible rows
// drifts.
constexpr int kComputerThumbnailSide = 97;
constexpr int kComputerCaptionHeight = 20;
constexpr int kTreeIconSide = 30;
// A slice of the loop's time for the thumbnails of a listing that are not in view yet: short
// enough that the list scrolls and the board paints between two slices.
constexpr int kPictureSliceMs = 8;
constexpr char kComputerListStyle[] =
    "QListWidget::item:selected {color:black;border:2px solid #2458d9;border-radius:6px;}";
// Only marked for translation here; initDriveTree() looks it up with tr(), so the context named in
// the macro has to stay the class name.
constexpr char kDesktopName[] = QT_TRANSLATE_NOOP("KtMyComputer", "Desktop");

// The documents that open with the desktop's program.
const QStringList& documentSuffixes()
{
    // Compared exactly, so only lower-case suffixes match.
    static const QStringList suffixes{QStringLiteral("txt"), QStringLiteral("doc"),  QStringLiteral("docx"),
                                      QStringLiteral("ppt"), QStringLiteral("pptx"), QStringLiteral("xls"),
                                      QStringLiteral("xlsx")};
    return suffixes;
}

QSize thumbnailBox()
{
    return QSize(scaledSingle(kComputerThumbnailSide), scaledSingle(kComputerThumbnailSide));
}

// A picture file as a thumbnail: decoded straight at the box's size (its proportions given up),
// which a camera's large photo needs far less time and memory for than a decode at full size.
QPixmap pictureThumbnail(const QString& path)
{
    // The scaled size must be set before read(), since it steers the decoding itself. A file that
    // cannot be decoded gives a null pixmap, which callers take as "keep the icon that is there".
    QImageReader reader(path);
    reader.setScaledSize(thumbnailBox());
    const QImage picture = reader.read();
    if (picture.isNull())
        return QPixmap();
    // The size is checked again so that callers get exactly the box's size whatever the reader
    // returned.
    return QPixmap::fromImage(picture.size() == thumbnailBox()
                                  ? picture
                                  : picture.scaled(thumbnailBox(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

KtMyComputer::KtMyComputer(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
    // The order matters: initView() creates the tree that initDriveTree() fills, and that in turn
    // sets m_currentPath, which resetHistory() stores as the first history entry.
    initView();
    initDriveTree();
    resetHistory();
}

KtMyComputer::~KtMyComputer() = default;

void KtMyComputer::initView()
{
    // Set first because the tree and the list below copy font() when they are made.
    setFont(KtFont(QStringLiteral("Arial"), 10, 1, false));

    m_tree = new KtTreeWidget;
    m_tree->setIconSize(QSize(scaledSingle(kTreeIconSide), scaledSingle(kTreeIconSide)));
    m_tree->setHeaderHidden(true);
    m_tree->header()->setMinimumSectionSize(scaledWidth(500));
    m_tree->setFont(font());

    m_list = new KtSourcesListWidget;
    m_list->setStyleSheet(QLatin1String(kComputerListStyle));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFixedWidth(scaledWidth(235));
    m_list->setIconSize(thumbnailBox());
    m_list->setSpacing(scaledSingle(5));
    m_list->setFont(font());

    m_head = KtResourceTabHead::make(tr("Please input Keyword"), tr("Search"));
    // The history enables them and gives them the picture of their state from now on.
    m_history.setButtons(m_head.backButton, m_head.forwardButton);
    // This tab's row keeps the style's spacing between its widgets, after a gap of 10 before them.
    m_head.row->setSpacing(-1);
    m_head.row->insertSpacing(0, scaledWidth(10));
    m_head.layOutTab(this, m_tree, m_list);

    // These patterns decide what is listed at all; the two suffix lists below only choose the
    // thumbnail. A suffix in the patterns but in neither list, such as mp3, gets the desktop's
    // picture of its type. A new picture or film suffix therefore has to be added in both places.
    m_fileFilters = QStringList{"*.doc", "*.docx", "*.ppt", "*.pptx", "*.xls", "*.xlsx", "*.txt", "*.jpg",
                                "*.jpeg", "*.png", "*.bmp", "*.ico", "*.svg", "*.gif", "*.wav", "*.midi",
                                "*.mp3", "*.wma", "*.mp4", "*.rmvb", "*.wmv", "*.rm", "*.avi", "*.swf"};
    m_imageSuffixes = QStringList{"jpg", "jpeg", "png", "bmp", "ico", "svg", "gif"};
    m_videoSuffixes = QStringList{"mp4", "rmvb", "wmv", "rm", "avi"};

    m_usbWatcher = std::make_unique<KtDetectUSBCameraDevChangeWidget>();
    // With an interval of 0 the timer fires when control is back in the event loop. Being
    // single-shot, it runs one slice per start, and decodePictures() starts it again while
    // pictures remain.
    m_pictureTimer.setSingleShot(true);
    m_pictureTimer.setInterval(0);
    connect(&m_pictureTimer, &QTimer::timeout, this, [this] { decodePictures(kPictureSliceMs); });

    connect(m_list, &QListWidget::itemDoubleClicked, this, &KtMyComputer::onListItemDoubleClicked);
    connect(m_tree, &QTreeWidget::itemClicked, this, &KtMyComputer::onTreeWidgetItemClicked);
    connect(m_tree->horizontalScrollBar(), &QScrollBar::valueChanged, this, &KtMyComputer::onTreeWidgetScrollbarchange);
    connect(m_head.backButton, &QToolButton::clicked, this, &KtMyComputer::onPreBtnClicked);
    connect(m_head.forwardButton, &QToolButton::clicked, this, &KtMyComputer::onNextBtnClicked);
    connect(m_head.searchButton, &QAbstractButton::clicked, this, &KtMyComputer::onFindBtnClicked);
    connect(m_head.keywordBox, &QLineEdit::textChanged, this, &KtMyComputer::onLineEditChanged);
    connect(m_usbWatcher.get(), &KtDetectUSBCameraDevChangeWidget::connectionChangedUSB, this,
            &KtMyComputer::on_connectionChangedUSB_slot);
}

void KtMyComputer::listDrives(QStringList& out)
{
    out = Platform::drives().list();
}

bool KtMyComputer::isUsbDrive(const QString& root)
{
    return Platform::drives().isUsb(root);
}

// Column 0 is the text shown and column 1 the path. Clicks, addSubfolders() and the unplugging of
// a drive rely on these columns. The new item goes to the end of the tree's top level, and the
// tree owns it.
QTreeWidgetItem* KtMyComputer::addDriveItem(const QString& root, const QString& picture, const QSize& pictureSize)
{
    auto* item = new QTreeWidgetItem(m_tree, QStringList{root, root});
    item->setIcon(0, QIcon(KtSvgTransformPng::instance()->toPixmap(picture, pictureSize)));
    item->setSizeHint(0, QSize(scaledSingle(kTreeIconSide), scaledSingle(kTreeIconSide)));
    return item;
}

void KtMyComputer::initDriveTree()
{
    m_tree->clear();
    const QSize square(scaledSingle(kTreeIconSide), scaledSingle(kTreeIconSide));
    QTreeWidgetItem* desktop =
        addDriveItem(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), QLatin1String(ResourceIcons::kDesktop), square);
    // Only the shown text is replaced; column 1 keeps the real path, so a click on the desktop
    // lists its folder.
    desktop->setText(0, tr(kDesktopName));
    QStringList drives;
    listDrives(drives);
    for (const QString& root : qAsConst(drives)) {
        if (isUsbDrive(root))
            addDriveItem(root, QLatin1String(ResourceIcons::kUsbDrive), square);
        else
            addDriveItem(root, QLatin1String(ResourceIcons::kDrive), QSize(scaledSingle(30), scaledSingle(24)));
    }
    // The starting folder is set but not listed: the list stays empty until a click, yet a keyword
    // typed before that is looked for in "/".
    m_currentPath = QStringLiteral("/");
}

void KtMyComputer::resetHistory()
{
    // The second field, the key of the tree item, is empty because no item belongs to the starting
    // position.
    m_history.reset({m_currentPath, QString()});
}

// Ends the current listing. The new number makes film frames still under way count as outdated,
// and the queue is emptied before m_list->clear() deletes the items, because m_pictures holds bare
// pointers to them.
void KtMyComputer::clearList()
{
    ++m_listing;
    m_pictures.clear();
    m_pictureTimer.stop();
    m_list->clear();
}

// Shows the direct entries of a folder whose names hold the keyword in any case; an empty keyword
// lets all of them through. Subfolders are not searched.
void KtMyComputer::listFolder(const QString& path, const QString& keyword)
{
    clearList();
    // Files and folders alike match the patterns (a folder "notes.doc" is listed); hidden entries
    // are left out; names in order whatever their case.
    const QDir folder(path, QString(), QDir::Name | QDir::IgnoreCase, QDir::AllEntries | QDir::NoDotAndDotDot);
    const QFileInfoList entries = folder.entryInfoList(m_fileFilters);
    for (int row = 0; row < entries.size(); ++row) {
        const QFileInfo& entry = entries.at(row);
        if (!keyword.isEmpty() && !entry.fileName().contains(keyword, Qt::CaseInsensitive))
            continue;
        const bool media = m_imageSuffixes.contains(entry.suffix()) || m_videoSuffixes.contains(entry.suffix());
        addFileItem(row, entry, media ? QPixmap() : typeThumbnail(entry));
    }
    // A folder of a camera's thousand photos shows its first screenful at once (a new listing
    // is at its top); the others follow while the teacher looks at it.
    const int first = screenful();
    // m_pictures is in row order here, so the loop can stop at the first picture beyond the
    // screenful. Rows are those of the list, not of the folder, so entries the keyword left out do
    // not count.
    while (!m_pictures.isEmpty() && m_list->row(m_pictures.first()) < first)
        showPicture(m_pictures.takeFirst());
    if (!m_pictures.isEmpty())
        m_pictureTimer.start();
}

// How many items to decode at once, counted generously with one extra row for a partly visible
// one. Unscaled, an item takes 97 + 10 by 117 + 10 with a spacing of 5; a list 235 wide and not
// yet visible gives 235 / 107 = 2 columns and 1080 / 127 + 1 = 9 rows, so 18 items.
int KtMyComputer::screenful() const
{
    const QSize item = QSize(scaledSingle(kComputerThumbnailSide), scaledSingle(kComputerThumbnailSide) + scaledHeight(kComputerCaptionHeight))
                       + QSize(2, 2) * m_list->spacing();
    // A list not laid out yet is taken as tall as the screen's height.
    const QSize view = m_list->isVisible() ? m_list->viewport()->size() : QSize(m_list->width(), scaledHeight(1080));
    const int columns = std::max(1, view.width() / std::max(1, item.width()));
    const int rows = view.height() / std::max(1, item.height()) + 1;
    return columns * rows;
}

void KtMyComputer::showPicture(QListWidgetItem* item)
{
    const QPixmap thumbnail = pictureThumbnail(KtResourceDescriptor::pathOf(item));
    if (!thumbnail.isNull())
        item->setIcon(QIcon(thumbnail));
}

// Needs a non-empty queue, because the loop takes an item before it tests. At least one picture is
// decoded per call however small the budget, so the queue always shrinks; a single slow picture
// can overrun the budget. The timer's start conditions and its stop in clearList() keep the queue
// from being empty here.
void KtMyComputer::decodePictures(int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    // Those the teacher scrolled to first, then in the list's order.
    const QRect view = m_list->viewport()->rect();
    std::stable_partition(m_pictures.begin(), m_pictures.end(),
                          [&](QListWidgetItem* item) { return m_list->visualItemRect(item).intersects(view); });
    do
        showPicture(m_pictures.takeFirst());
    while (!m_pictures.isEmpty() && clock.elapsed() < budgetMs);
    if (!m_pictures.isEmpty())
        m_pictureTimer.start();
}

// The key "/" stands for folders; no suffix can contain it, so a folder named "notes.doc" does not
// share the icon of doc files. A null result is stored too, and the desktop is not asked again for
// that suffix.
QPixmap KtMyComputer::typeThumbnail(const QFileInfo& entry)
{
    // The desktop's picture of a type is the same for every file of a suffix: a folder of a
    // thousand documents asks for it once.
    const QString key = entry.isDir() ? QStringLiteral("/") : entry.suffix();
    auto known = m_typeThumbnails.constFind(key);
    if (known != m_typeThumbnails.constEnd())
        return *known;
    QPixmap thumbnail;
    const QPixmap typeIcon = m_iconProvider.icon(entry).pixmap(QSize(scaledSingle(30), scaledSingle(30)), QIcon::Active, QIcon::Off);
    if (!typeIcon.isNull())
        thumbnail = typeIcon.scaled(thumbnailBox(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_typeThumbnails.insert(key, thumbnail);
    return thumbnail;
}

void KtMyComputer::addFileItem(int row, const QFileInfo& file, const QPixmap& typePicture)
{
    const QString suffix = file.suffix();
    const QString path = file.filePath();
    QPixmap thumbnail;
    const bool video = m_videoSuffixes.contains(suffix);
    const bool picture = m_imageSuffixes.contains(suffix);
    if (video) {
        // The film's own picture until its first frame comes.
        if (m_filmPicture.isNull())
            m_filmPicture = KtResourceThumbnails::typePicture("Movie", thumbnailBox().width());
        thumbnail = m_filmPicture;
    } else if (!picture) {
        thumbnail = typePicture;
    }
    auto* item = new QListWidgetItem(QIcon(thumbnail), file.fileName());
    item->setToolTip(file.fileName());
    // The suffix is stored as the item's kind, which onListItemDoubleClicked() later reads to
    // choose the action, and the path is what showPicture() and showVideoIcon() look up.
    KtResourceDescriptor::write(item, {suffix, file.fileName(), path, QLatin1String(kMyComputerTag)}, path);
    item->setSizeHint(QSize(scaledSingle(kComputerThumbnailSide), scaledSingle(kComputerThumbnailSide) + scaledHeight(kComputerCaptionHeight)));
    // The row counts every entry of the folder, including those the keyword skipped. QListWidget
    // appends when the row is past the end: if only entries 1 and 3 match, they land in rows 0 and
    // 1, still in name order.
    m_list->insertItem(row, item);
    if (picture)
        m_pictures.append(item);
    if (video) {
        ++m_pendingThumbnails;
        // Captured by value, so the callback carries the number of the listing that asked, not the
        // one current when the frame arrives.
        const quint64 listing = m_listing;
        KtVideoInfo::instance()->requestVideoIcon(path, this, [this, listing, path](const QString& picture) {
            showVideoIcon(listing, path, picture);
        });
    }
}

void KtMyComputer::showVideoIcon(quint64 listing, const QString& videoPath, const QString& picture)
{
    // Counted down before the check for an outdated listing, so that each answered request is
    // balanced even when its frame is dropped.
    --m_pendingThumbnails;
    if (listing != m_listing)
        return;
    // The item is looked up by path instead of being held by the callback, since it may have been
    // deleted meanwhile.
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        if (KtResourceDescriptor::pathOf(item) != videoPath)
            continue;
        const QPixmap frame = pictureThumbnail(picture);
        if (!frame.isNull())
            item->setIcon(QIcon(frame));
        return;
    }
}

// Reads one level only, so the tree grows as folders are clicked. Links to folders are left out,
// and the path in column 1 of each child lets it be opened the same way later.
void KtMyComputer::addSubfolders(QTreeWidgetItem* item)
{
    const QString path = item->text(1);
    const QDir folder(path, QString(), QDir::Name | QDir::IgnoreCase, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    const QIcon folderIcon(QString::fromLatin1(ResourceIcons::kSubCategory));
    for (const QFileInfo& child : folder.entryInfoList()) {
        auto* entry = new QTreeWidgetItem(item, QStringList{child.fileName(), child.filePath()});
        entry->setIcon(0, folderIcon);
    }
    if (item->childCount() > 0)
        item->setExpanded(true);
}

void KtMyComputer::onTreeWidgetItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    m_scroll.remember(m_tree);
    const QString path = item->text(1);
    listFolder(path, QString());
    // Children are read only while the item has none; afterwards a click just expands it, and
    // folders created since do not appear under it. The file list, by contrast, is read anew on
    // each click.
    if (item->childCount() == 0)
        addSubfolders(item);
    else
        item->setExpanded(true);
    m_currentPath = path;
    m_history.appendUnlessLast({path, path});
}

void KtMyComputer::onTreeWidgetScrollbarchange(int)
{
    m_scroll.scrolled(m_tree);
}

// Used for history steps. A path that is already current is not listed again, and one that is no
// longer a folder leaves the list's items in place.
void KtMyComputer::showFolder(const QString& path)
{
    if (path == m_currentPath)
        return;
    m_currentPath = path;
    if (QFileInfo(path).isDir())
        listFolder(path, QString());
}

void KtMyComputer::showHistoryEntry()
{
    const KtResourceHistory::Entry entry = m_history.current();
    showFolder(entry.key);
    // Position 1 has no entry; a volume unmounted meanwhile has taken its entries with it.
    m_tree->setCurrentItem(KtResourceHistory::findItem(m_tree, entry.itemKey, 1));
}

void KtMyComputer::onPreBtnClicked()
{
    if (m_history.back())
        showHistoryEntry();
}

void KtMyComputer::onNextBtnClicked()
{
    if (m_history.forward())
        showHistoryEntry();
}

// The search runs with every change of the text, always over m_currentPath. Emptying the box
// empties the list too; the folder's full listing returns with a click in the tree.
void KtMyComputer::onLineEditChanged(QString text)
{
    m_head.showKeywordTyped(!text.isEmpty());
    if (text.isEmpty())
        clearList();
    else
        listFolder(m_currentPath, text);
}

void KtMyComputer::onFindBtnClicked()
{
    // Clearing a filled box already runs onLineEditChanged() through textChanged. A box that is
    // empty sends no signal, so the two calls below make sure the list and the head are reset in
    // that case as well.
    m_head.keywordBox->clear();
    clearList();
    m_head.showKeywordTyped(false);
}

void KtMyComputer::on_connectionChangedUSB_slot(bool connected, QString name)
{
    if (connected) {
        const QSize square(scaledSingle(kTreeIconSide), scaledSingle(kTreeIconSide));
        addDriveItem(name, QLatin1String(ResourceIcons::kUsbDrive), square);
        return;
    }
    // Matched on the shown text, which for a drive is its root path. Nothing is removed unless
    // exactly one top-level item matches; deleting that item takes it out of the tree together
    // with its subfolders.
    QList<QTreeWidgetItem*> entries;
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
        if (m_tree->topLevelItem(row)->text(0) == name)
            entries.append(m_tree->topLevelItem(row));
    }
    if (entries.size() == 1)
        delete entries.first();
}

void KtMyComputer::openDocument(const QString& path)
{
    // Lives until the function returns, so it covers both the start of the program and the message
    // after a failure.
    const ModalDialogScope modal;
    const Status opened = Platform::programStarter().open(path);
    if (opened)
        return;
    qCWarning(lcResources).noquote() << "Could not open" << path << ":" << opened.error();
    // The tool windows are hidden only around the message, so this call and the one that shows
    // them again must stay paired.
    IToolManager::setToolWindowsVisible(false);
    KtMsgBox::showMsg(tr("Failed to open this file. Please check  if this file exists."), tr("Open File"),
                      KtMsgBox::OkOnly);
    IToolManager::setToolWindowsVisible(true);
}

void KtMyComputer::onListItemDoubleClicked(QListWidgetItem* item)
{
    const KtResourceDescriptor descriptor = KtResourceDescriptor::fromItem(item);
    if (!descriptor.isComplete())
        return;
    const QString& suffix = descriptor.kind;
    const QString& path = descriptor.path;
    // May be null, which matters only for the insertions: documents and films are tested first and
    // need no mode service.
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    const QPointF defaultPlace(0, 0);
    // The first row that matches decides; the tests are exact and case-sensitive, so CLIP.MP4 is
    // no film and ends as a picture.
    if (documentSuffixes().contains(suffix)) {
        openDocument(path);
    } else if (KtResourceKinds::isVideoKind(suffix)) {
        KtResourceKinds::startMediaPlayer(path);
    } else if (!modes) {
        qCWarning(lcResources) << "No mode service: the file" << path << "was not inserted.";
    } else if (suffix == QLatin1String(KtResourceKinds::kFlashKind)) {
        modes->insertFlash(path);
    } else if (KtResourceKinds::isAudioKind(suffix)) {
        modes->insertAudio(path, defaultPlace);
    } else if (suffix == QLatin1String("gif") || suffix == QLatin1String("GIF")) {
        modes->insertDynamicImage(path, defaultPlace);
    } else {
        modes->insertImage(path, defaultPlace, false);
    }
}
