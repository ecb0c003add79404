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
#include "ktpageresourcewidget/ResourcesLog.h"
#include "mainwindow/MainWindow.h"
#include "service/ModeService.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtGroupBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr char kResultListStyle[] = "QListWidget::item:selected {color:black;border:2px solid #2458d9;border-radius:6px;}";
constexpr char kWhiteText[] = "color:white;";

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
{
    initView();
}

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
    connect(m_sourceCombox, &KtSourceCombox::switchItem_signal, this, &KtAdvancedSearch::onSwitchItem_Slot);
    for (KtCheckBox* box : typeBoxes())
        connect(box, &QAbstractButton::clicked, this, &KtAdvancedSearch::onSwitchItem_Slot);
}

void KtAdvancedSearch::clearResults()
{
    m_thumbnails->beginListing();
    m_listWidget->clear();
}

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
    patterns << QLatin1String("*.") + QLatin1String(KtResourceShortcut::kSuffix);
    clearResults();
    int row = 0;
    const int source = m_sourceCombox->currentIndex();
    if (source == AllSources || source == PersonalSource)
        searchMyResource(row, text, patterns);
    if (source == AllSources || source == LocalSource)
        searchLocalResource(row, text, types);
}

namespace {

// The filters' suffixes, lower case, when every filter is "*.<suffix>" (what the type boxes give):
// a file then matches by its name's end, which is what the filter's pattern says, without a
// pattern match per file. Empty for any other filter.
QStringList plainSuffixes(const QStringList& nameFilters)
{
    QStringList suffixes;
    for (const QString& filter : nameFilters) {
        const QString suffix = filter.mid(1);
        if (!filter.startsWith(QLatin1String("*.")) || suffix.contains(QLatin1Char('*'))
            || suffix.contains(QLatin1Char('?')) || suffix.contains(QLatin1Char('[')))
            return {};
        suffixes << suffix.toLower();
    }
    return suffixes;
}

bool endsWithOneOf(const QString& name, const QStringList& suffixes)
{
    for (const QString& suffix : suffixes)
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

bool KtAdvancedSearch::collectFiles(QDir dir, QStringList& out, const QStringList& nameFilters, int depth)
{
    const QStringList suffixes = plainSuffixes(nameFilters);
    bool complete = true;
    // Folders are listed whatever their names; the files by the filters.
    const QFileInfoList entries =
        suffixes.isEmpty() ? dir.entryInfoList(nameFilters, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                               QDir::Name | QDir::IgnoreCase)
                           : dir.entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                               QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (!entry.isDir()) {
            if (suffixes.isEmpty() || endsWithOneOf(entry.fileName(), suffixes))
                out.append(entry.absoluteFilePath());
            continue;
        }
        // A link may lead out of the store or back up into it.
        if (entry.isSymLink())
            continue;
        if (depth + 1 > kMaxFolderDepth) {
            qCInfo(lcResources) << "The search did not enter" << entry.absoluteFilePath() << ": it lies more than"
                                << kMaxFolderDepth << "folders deep in the personal store.";
            complete = false;
            continue;
        }
        complete = collectFiles(QDir(entry.absoluteFilePath()), out, nameFilters, depth + 1) && complete;
    }
    return complete;
}

void KtAdvancedSearch::searchMyResource(int& row, const QString& keyword, const QStringList& patterns)
{
    QStringList files;
    collectFiles(QDir(KtMySources::rootFolder()), files, patterns);
    const QString joinedPatterns = patterns.join(QLatin1Char(','));
    for (const QString& file : qAsConst(files)) {
        const QFileInfo info(file);
        QString suffix = info.suffix();
        QString name;
        QString path;
        if (suffix != QLatin1String(KtResourceShortcut::kSuffix)) {
            name = info.fileName();
            if (!name.contains(keyword, Qt::CaseInsensitive))
                continue;
            path = info.filePath();
        } else {
            const KtResourceShortcut::Names names = KtResourceShortcut::names(info.fileName());
            name = names.name;
            suffix = names.kind;
            // A shortcut to a document, or to a type not ticked, is no result.
            if (!joinedPatterns.contains(suffix, Qt::CaseSensitive) || !name.contains(keyword, Qt::CaseInsensitive))
                continue;
            path = KtResourceShortcut::target(info.filePath());
        }
        addResultItem(row, suffix, name, {suffix, name, path}, path, nullptr);
        ++row;
    }
}

void KtAdvancedSearch::searchLocalResource(int& row, const QString& keyword, const QString& types)
{
    auto* window = m_app ? qobject_cast<MainWindow*>(m_app->getMainWindow()) : nullptr;
    KtPageResourceWidget* panel = window ? window->getPageResourceWidget() : nullptr;
    KtLocalResources* local = panel ? panel->localResources() : nullptr;
    if (!local) {
        qCInfo(lcResources) << "No Local's tab to search: the installed library gives no results.";
        return;
    }
    QVector<LocalResourceInfo> found;
    local->searchResources(keyword, types, &found);
    for (const LocalResourceInfo& info : qAsConst(found)) {
        const QFileInfo file(info.filePath);
        QString suffix = file.suffix();
        if (suffix.isEmpty())
            suffix = QStringLiteral("app");
        const QPixmap picture = KtResourceThumbnails::picture(info.thumbnailPath, KtResourceThumbnails::side());
        addResultItem(row, suffix, info.name, {suffix, file.fileName(), file.filePath()}, file.filePath(), &picture);
        ++row;
    }
}

void KtAdvancedSearch::addResultItem(int row, const QString& suffix, const QString& name, const QStringList& fields,
                                     const QString& path, const QPixmap* picture)
{
    const int side = KtResourceThumbnails::side();
    const bool video = !picture && KtResourceKinds::isVideoKind(suffix);
    QPixmap thumbnail;
    if (picture)
        thumbnail = *picture;
    else if (suffix == QLatin1String(KtResourceKinds::kFlashKind))
        thumbnail = KtResourceThumbnails::typePicture("Flash", side);
    else if (KtResourceKinds::isAudioKind(suffix))
        thumbnail = KtResourceThumbnails::typePicture("Music", side);
    else if (video)
        thumbnail = KtResourceThumbnails::typePicture("Movie", side);
    else
        thumbnail = KtResourceThumbnails::picture(path, side);
    if (!thumbnail.isNull() && thumbnail.size() != QSize(side, side))
        thumbnail = thumbnail.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    auto* item = new QListWidgetItem(QIcon(thumbnail), name);
    item->setToolTip(name);
    KtResourceDescriptor::write(item, fields + QStringList{QLatin1String(kAdvancedSearchTag)}, path);
    item->setSizeHint(KtResourceThumbnails::itemSize());
    m_listWidget->insertItem(row, item);
    if (video) {
        // The list is cleared only with a new listing, which drops this answer: the item is there.
        m_thumbnails->requestVideoFrame(path, side, m_listWidget,
                                        [item](const QPixmap& frame) { item->setIcon(QIcon(frame)); });
    }
}

void KtAdvancedSearch::onListItemDoubleClicked(QListWidgetItem* item)
{
    const KtResourceDescriptor descriptor = KtResourceDescriptor::fromItem(item);
    if (!descriptor.isComplete())
        return;
    const QString& suffix = descriptor.kind;
    const QString path = KtResourceShortcut::resolved(descriptor.path);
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

void KtAdvancedSearch::onSwitchItem_Slot()
{
    if (!m_lineEdit->text().isEmpty())
        onLineEditChanged(m_lineEdit->text());
}

void KtAdvancedSearch::onFindBtnClicked()
{
    m_lineEdit->clear();
    clearResults();
    KtResourceTabHead::showKeywordTyped(m_findBtn, false);
}
