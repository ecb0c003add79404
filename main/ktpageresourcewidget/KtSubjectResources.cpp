/*
 * Fills a chain of choosers, a chapter tree and an icon list from the answers of a library server.
 * A change of edition asks m_client for a catalogue, kept in m_subjects and m_children; the
 * subject box, grade box and tree are then filled from these maps, each step set off by the change
 * signal of the one before. A chapter without children asks for its file rows, kept whole in
 * m_rows so that a keyword filters them locally. m_listNumber ties each thumbnail answer to the
 * fill that asked for it.
 */
#include "ktpageresourcewidget/KtSubjectResources.h"

#include "ktjsonanalysis/KtJsonAnalysis.h"
#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtResourceTabHead.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktpageresourcewidget/KtSubjectFormats.h"
#include "ktpageresourcewidget/KtSubjectSourcesItem.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QImageReader>
#include <QListView>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Library = KtLibraryProtocol;

namespace {

// A thumbnail of more pixels than this is not decoded (it gives an empty picture).
constexpr qint64 kSubjectThumbnailPixels = qint64(4096) * 4096;
constexpr char kSubjectListStyle[] = "QListWidget::item:selected {color:black;border:2px solid #2458d9;border-radius:6px;}";
constexpr char kSubjectComboStyle[] =
    "QComboBox{color:white;background-color:rgb(67, 59, 56); border: %1px solid rgb(104,104,104); border-radius: "
    "%2px;padding: 1px 2px 1px 2px;min-width: %3em;min-height: %4em;}QComboBox::drop-down {subcontrol-origin: "
    "padding;subcontrol-position: top right;width: %5px;border-left-width: 0px;border-left-color: "
    "gray;border-left-style: solid;border-top-right-radius: %6px; border-bottom-right-radius: "
    "%6px;}QComboBox::down-arrow {image: url(:/svg/images/svg/resource/downIcon.png);}QComboBox "
    "QAbstractItemView{border: %7px solid rgb(104,104,104);border-radius: %8px;color: "
    "white;background-color:rgb(67, 59, 56);}";
constexpr char kSubjectChapterIcon[] = ":/svg/images/svg/resource/File.png";

QString subjectComboStyle()
{
    // Each arg() fills the lowest number still open, so the calls must stay in the order of %1 to
    // %8; the two %6 are filled by one call. With all factors at 1 this gives a 2px border, a 5px
    // radius, at least 6em by 1em, and a 30px arrow field.
    const double single = getScreenScaleFactor();
    return QString::fromLatin1(kSubjectComboStyle)
        .arg(2 * single)
        .arg(5 * single)
        .arg(6)
        .arg(1 * double(getScreenHeightFactor()))
        .arg(30 * double(getScreenWidthFactor()))
        .arg(3 * single)
        .arg(2 * single)
        .arg(5 * single);
}

KtComboBox* subjectChooser()
{
    auto* combo = new KtComboBox;
    // The combo takes ownership of the view. The combo itself has no parent yet; the layout in
    // initView gives it one.
    combo->setView(new QListView);
    combo->setStyleSheet(subjectComboStyle());
    return combo;
}

// Column 0 is the visible name; columns 1 and 2 carry the id and the has-children number, which
// onTreeWidgetItemClicked reads back. The order of the three texts must match there.
QTreeWidgetItem* subjectChapterItem(const S_jsonInfo& entry)
{
    auto* item = new QTreeWidgetItem(QStringList{entry.name, entry.id, QString::number(entry.hasChildren)});
    item->setIcon(0, QIcon(QLatin1String(kSubjectChapterIcon)));
    return item;
}

// A cached thumbnail fitted into the item's picture; empty when it cannot be read.
QPixmap subjectThumbnail(const QString& path)
{
    QImageReader reader(path);
    // The size is asked for before decoding, so that a huge picture costs no memory. 4096 by 4096
    // is just allowed, 5000 by 4000 (20,000,000 pixels against 16,777,216) is not. The product is
    // taken in 64 bits so that it cannot overflow an int. A format that does not tell its size is
    // decoded all the same.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kSubjectThumbnailPixels)
        return QPixmap();
    const QImage picture = reader.read();
    if (picture.isNull())
        return QPixmap();
    // Four pixels less than the item's side. The proportions are kept: in a box of 96, a picture
    // of 200 by 100 becomes 96 by 48.
    const int box = scaledSingle(KtSubjectSourcesItem::kSide) - 4;
    return QPixmap::fromImage(picture.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QPixmap subjectPlaceholder()
{
    const int side = scaledSingle(KtSubjectSourcesItem::kSide);
    return QPixmap(QLatin1String(KtSubjectFormats::kPicturePlaceholder))
        .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// The names are only marked for translation here and go through tr() where they are used. The
// first entry's number has to agree with the 14 the constructor starts with, because filling the
// combo asks for no catalogue.
const QList<KtSubjectResources::Edition>& KtSubjectResources::editions()
{
    // The library's own names, shown in the program's language.
    static const QList<Edition> s_editions{
        {QT_TRANSLATE_NOOP("KtSubjectResources", "人教版"), 14},   {QT_TRANSLATE_NOOP("KtSubjectResources", "北师版"), 29},
        {QT_TRANSLATE_NOOP("KtSubjectResources", "苏教版"), 18},   {QT_TRANSLATE_NOOP("KtSubjectResources", "东师版"), 30},
        {QT_TRANSLATE_NOOP("KtSubjectResources", "湘教版"), 35},   {QT_TRANSLATE_NOOP("KtSubjectResources", "沪科版"), 36},
        {QT_TRANSLATE_NOOP("KtSubjectResources", "三维视频"), 20}, {QT_TRANSLATE_NOOP("KtSubjectResources", "译林版"), 18},
        {QT_TRANSLATE_NOOP("KtSubjectResources", "外研社"), 32},   {QT_TRANSLATE_NOOP("KtSubjectResources", "科教版"), 33},
        {QT_TRANSLATE_NOOP("KtSubjectResources", "粤教版"), 34}};
    return s_editions;
}

KtSubjectResources::KtSubjectResources(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
    // The widgets come first, as the notice is used below. The slots connected in initView use
    // m_client, so no chooser may change before the client exists.
    initView();
    m_client = std::make_unique<KtJsonAnalysis>();
    connect(m_client.get(), &KtJsonAnalysis::on_JsonInfo_signal, this, &KtSubjectResources::on_JsonInfo_slot);
    connect(m_client.get(), &KtJsonAnalysis::on_sourcesInfo_signal, this, &KtSubjectResources::on_sourcesInfo_slot);
    connect(m_client.get(), &KtJsonAnalysis::on_thumbnail_signal, this, &KtSubjectResources::on_thumbnail_slot);
    m_edition = 14;
    m_unavailable->setVisible(m_client->origin().isEmpty());
    // The origin is read once, here. Both templates keep their place markers, which are filled
    // anew for each request.
    m_catalogueTemplate = m_client->origin() + QLatin1String(Library::kCatalogueRequest);
    m_fileListTemplate = m_client->origin() + QLatin1String(Library::kFileListRequest);
    // The flag tells the two kinds of request apart: true for a catalogue, false for a chapter's
    // file list.
    m_client->sendRequest(m_catalogueTemplate.arg(m_edition), true);
}

// Defined here, where KtJsonAnalysis is a complete type: the header only declares it, and the
// unique_ptr needs the full class to delete the client.
KtSubjectResources::~KtSubjectResources() = default;

void KtSubjectResources::initView()
{
    m_keywordBox = new KtLineEdit;
    m_keywordBox->setPlaceholderText(tr("Please input Keyword"));
    m_keywordBox->setFixedHeight(scaledWidth(25));
    m_findButton = KtResourceTabHead::addSearchButton(m_keywordBox, tr("Search"));

    m_editionBox = subjectChooser();
    m_subjectBox = subjectChooser();
    m_gradeBox = subjectChooser();
    for (const Edition& edition : editions())
        m_editionBox->addItem(tr(edition.name));
    // Said where the lists would be: without a server they stay empty.
    m_unavailable = new QLabel(tr("The online library cannot be used: no library server is set for this program. A "
                                  "technician names one as \"NetworkResourceServer\" in Lang/Config.ini of the "
                                  "program folder."));
    m_unavailable->setWordWrap(true);
    m_unavailable->setObjectName(QStringLiteral("KtSubjectResources_unavailable"));

    m_tree = new KtTreeWidget;
    m_tree->setIconSize(QSize(scaledSingle(32), scaledSingle(32)));
    m_tree->setHeaderHidden(true);
    m_tree->setFixedWidth(scaledWidth(150));
    // The column is far wider than the tree (500 against 150 before scaling), so long chapter
    // names are reached by scrolling sideways instead of being cut off.
    m_tree->header()->setMinimumSectionSize(scaledWidth(500));

    m_list = new KtSourcesListWidget;
    m_list->setStyleSheet(QLatin1String(kSubjectListStyle));
    m_list->setFixedWidth(scaledWidth(235));
    m_list->setIconSize(QSize(scaledSingle(KtSubjectSourcesItem::kSide), scaledSingle(KtSubjectSourcesItem::kSide)));
    m_list->setSpacing(scaledSingle(5));

    auto* keywordRow = new QHBoxLayout;
    keywordRow->setSpacing(scaledWidth(10));
    keywordRow->addWidget(m_keywordBox);
    auto* chooserRow = new QHBoxLayout;
    chooserRow->setSpacing(scaledWidth(10));
    chooserRow->addWidget(m_editionBox);
    chooserRow->addWidget(m_subjectBox);
    chooserRow->addWidget(m_gradeBox);
    auto* browseRow = new QHBoxLayout;
    browseRow->addWidget(m_tree);
    browseRow->addWidget(m_list);
    // The widgets were made without a parent. This layout belongs to the tab, so adding the rows
    // to it makes the tab their parent and owner.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, scaledHeight(10), scaledWidth(10), scaledHeight(20));
    layout->addLayout(keywordRow);
    layout->addLayout(chooserRow);
    layout->addWidget(m_unavailable);
    layout->addLayout(browseRow);

    // After the edition texts: filling the combo sends nothing.
    connect(m_findButton, &QToolButton::clicked, this, &KtSubjectResources::onFindBtnClicked);
    connect(m_keywordBox, &QLineEdit::textChanged, this, &KtSubjectResources::onLineEditChanged);
    connect(m_tree->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &KtSubjectResources::onTreeWidgetScrollbarchange);
    connect(m_tree, &QTreeWidget::itemClicked, this, &KtSubjectResources::onTreeWidgetItemClicked);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &KtSubjectResources::onListWidgetitemDoubleClicked);
    connect(m_editionBox, &QComboBox::currentTextChanged, this, &KtSubjectResources::on_versionBox_Changed);
    connect(m_subjectBox, &QComboBox::currentTextChanged, this, &KtSubjectResources::on_subjectBox_Changed);
    connect(m_gradeBox, &QComboBox::currentTextChanged, this, &KtSubjectResources::on_gradeBox_Changed);
}

// A row outside the list gives null: there is no item, hence no widget, and the cast passes null
// on.
KtSubjectSourcesItem* KtSubjectResources::itemWidget(int row) const
{
    return qobject_cast<KtSubjectSourcesItem*>(m_list->itemWidget(m_list->item(row)));
}

void KtSubjectResources::downloadCurrentAt(const QPoint& boardPosition)
{
    if (auto* item = qobject_cast<KtSubjectSourcesItem*>(m_list->itemWidget(m_list->currentItem())))
        item->startDownload(boardPosition.x(), boardPosition.y());
}

void KtSubjectResources::onNextBtnClicked()
{
}

void KtSubjectResources::onPreBtnClicked()
{
}

void KtSubjectResources::onFindBtnClicked()
{
    if (m_keywordBox->text().isEmpty())
        return;
    // clear() emits textChanged at once, so onLineEditChanged has already refilled the list with
    // all rows when it returns. The button therefore only removes a filter; filtering itself
    // happens while typing.
    m_keywordBox->clear();
    KtResourceTabHead::showKeywordTyped(m_findButton, false);
}

void KtSubjectResources::onLineEditChanged(QString text)
{
    KtResourceTabHead::showKeywordTyped(m_findButton, !text.isEmpty());
    // Filters the rows already fetched; the server is not asked for the file list again.
    fillSourceList(m_rows, text);
}

void KtSubjectResources::onTreeWidgetScrollbarchange(int)
{
    m_scroll.scrolled(m_tree);
}

void KtSubjectResources::onTreeWidgetItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // Has to come before the branches below: expanding an item can move the scroll bar, and that
    // reaches the same m_scroll through onTreeWidgetScrollbarchange.
    m_scroll.remember(m_tree);
    const QString id = item->text(1);
    // "0" marks a chapter without children, whose files are fetched. A text that is no number also
    // reads as 0 and is treated the same way.
    if (item->text(2).toInt() == 0) {
        // One argument pass: a "%" in the id stays as it is.
        m_client->sendRequest(m_fileListTemplate.arg(QString::number(m_edition), id), false);
        return;
    }
    const auto found = m_children.find(id);
    if (found == m_children.end())
        return;
    // Children are added on the first click only; without this test each further click would add
    // them again. They come from the catalogue held in memory, so no request is sent.
    if (item->childCount() == 0)
        for (const S_jsonInfo& entry : found->second)
            item->addChild(subjectChapterItem(entry));
    item->setExpanded(!item->isExpanded());
}

void KtSubjectResources::onListWidgetitemDoubleClicked(QListWidgetItem* item)
{
    if (auto* widget = qobject_cast<KtSubjectSourcesItem*>(m_list->itemWidget(item)))
        widget->startDownload(0, 0);
}

void KtSubjectResources::on_versionBox_Changed(QString text)
{
    // The name as the library has it, or as the box shows it.
    for (const Edition& edition : editions())
        if (text == QString::fromUtf8(edition.name) || text == tr(edition.name)) {
            m_edition = edition.number;
            break;
        }
    // Also sent when no name matched, then with the number kept from before. The old subjects and
    // chapters stay on show until on_JsonInfo_slot brings the new ones.
    m_client->sendRequest(m_catalogueTemplate.arg(m_edition), true);
}

void KtSubjectResources::on_subjectBox_Changed(QString text)
{
    const auto found = m_subjects.find(text);
    if (found == m_subjects.end())
        return;
    // Clearing and filling each run on_gradeBox_Changed by signal: first with an empty text, then
    // with the first grade, which fills the tree.
    m_gradeBox->clear();
    m_gradeBox->addItems(found->second);
    // A subject without grades leaves the box empty, and clearing a box that was empty already
    // signals nothing. The direct call makes sure that the chapters stored under "subject>" are
    // looked up.
    if (m_gradeBox->count() == 0)
        on_gradeBox_Changed(QString());
}

void KtSubjectResources::on_gradeBox_Changed(QString text)
{
    // The first level of the tree is stored under subject and grade joined by ">", for example
    // "Maths>Grade 1"; deeper levels are stored under the chapter's id. An unknown key, such as
    // the passing empty grade while the box is refilled, leaves the tree alone.
    const auto found = m_children.find(m_subjectBox->currentText() + QLatin1Char('>') + text);
    if (found == m_children.end())
        return;
    m_tree->clear();
    for (const S_jsonInfo& entry : found->second)
        m_tree->addTopLevelItem(subjectChapterItem(entry));
}

void KtSubjectResources::on_JsonInfo_slot(bool ok, map<QString, QStringList> subjects,
                                          map<QString, QList<S_jsonInfo>> children)
{
    if (!ok)
        return;
    // Both maps are replaced before a combo is touched, since the change slots look into them. A
    // failed answer has returned above and leaves the old catalogue in use.
    m_subjects = std::move(subjects);
    m_children = std::move(children);
    // Clearing and filling the combos runs the subject and grade changes for their new entries.
    QStringList names;
    for (const auto& subject : m_subjects)
        names << subject.first;
    m_subjectBox->clear();
    m_subjectBox->addItems(names);
    // The subject change has usually filled this box already; without the clear each grade would
    // stand in it twice.
    m_gradeBox->clear();
    // The map is sorted by name and the names were added in that order, so its first entry is the
    // subject the box now shows.
    if (!m_subjects.empty())
        m_gradeBox->addItems(m_subjects.begin()->second);
    if (m_gradeBox->count() == 0)
        on_gradeBox_Changed(QString());
}

void KtSubjectResources::on_sourcesInfo_slot(bool ok, QList<QStringList> rows)
{
    if (!ok)
        return;
    // Kept unfiltered, so that a keyword typed later can also bring rows back.
    m_rows = std::move(rows);
    // Shown whole, whatever the keyword box holds.
    fillSourceList(m_rows, QString());
}

// Picks the picture in this order: by type for what is not a picture, then the cached thumbnail,
// then the placeholder. Only the last case starts a download. A format of no known kind gets an
// empty pixmap.
QPixmap KtSubjectResources::listPicture(const QStringList& row)
{
    const QString format = row.value(Library::Format);
    const int side = scaledSingle(KtSubjectSourcesItem::kSide);
    if (!KtSubjectFormats::isPicture(format)) {
        const QString picture = KtSubjectFormats::typePicture(format);
        if (picture.isEmpty())
            return QPixmap();
        return QPixmap(picture).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QString cached = Library::cachedThumbnail(row);
    if (QFileInfo(cached).isFile())
        return subjectThumbnail(cached);
    // The placeholder until the thumbnail comes (if the row's url is one of the server's own).
    m_client->downloadThumbnail(row.value(Library::Url), Library::cacheFileName(row), m_listNumber);
    return subjectPlaceholder();
}

void KtSubjectResources::fillSourceList(const QList<QStringList>& rows, const QString& keyword)
{
    // Deletes the items together with the widgets set on them, so no pointer from itemWidget may
    // be kept across a fill.
    m_list->clear();
    // Raised before the loop, because listPicture passes the number along with its downloads.
    // Answers still under way for the previous fill then carry an old number and are ignored.
    ++m_listNumber;
    m_client->dropQueuedThumbnails();
    const int side = scaledSingle(KtSubjectSourcesItem::kSide);
    for (int index = 0; index < rows.size(); ++index) {
        const QStringList& row = rows.at(index);
        const QString name = row.value(Library::Name);
        // An empty keyword is contained in every name and so lets all rows through. Case counts
        // here: "map" does not find "Map".
        if (!name.contains(keyword, Qt::CaseSensitive))
            continue;
        const QString url = row.value(Library::Url);
        auto* item = new QListWidgetItem;
        item->setToolTip(name);
        KtResourceDescriptor::write(item, {row.value(Library::Format), name, url, QLatin1String(kSubjectResourcesTag)},
                                    url);
        item->setSizeHint(QSize(side, side + scaledHeight(KtSubjectSourcesItem::kCaptionHeight)));
        // The index counts all rows, including those skipped, and an index past the end appends.
        // If only rows 0 and 2 match, the second is inserted at 2 into a list of one and lands at
        // place 1, so the order is kept.
        m_list->insertItem(index, item);
        // Only after the insertion, as a widget can be set only on an item that is in the list.
        // The list then owns the widget.
        m_list->setItemWidget(item, new KtSubjectSourcesItem(m_pApp, listPicture(row), row));
    }
}

void KtSubjectResources::on_thumbnail_slot(int listNumber, QString fileName, bool saved)
{
    // With the list at fill 4, an answer for fill 3 is dropped. A failed download leaves the
    // placeholder standing.
    if (listNumber != m_listNumber || !saved)
        return;
    // Compares the row each widget carries, not m_rows, whose places differ once a keyword has
    // filtered the list. The loop does not stop at the first match, so rows sharing one cache file
    // are all updated.
    for (int index = 0; index < m_list->count(); ++index) {
        KtSubjectSourcesItem* widget = itemWidget(index);
        if (widget && Library::cacheFileName(widget->row()) == fileName)
            widget->setPixmap(subjectThumbnail(Library::cachedThumbnail(widget->row())));
    }
}
