/*
 * Fills, pages and edits a grid of shortcut buttons backed by a folder of links. Button ids run
 * from 0 to m_buttonCount - 1 without gaps and the id alone fixes page, row and column, so buttons
 * come and go at the end, and a deletion in the middle rebuilds the tail. The Add button is taken
 * out before shortcuts are added or edit mode starts and put back afterwards, which keeps it last.
 * Presses on the window and on its buttons meet in the same mouse handlers, where a release may
 * become a page slide.
 */
#include "tools/KtToolAddAplication.h"

#include "widget/BounceSlide.h"
#include "tools/KtToolAPPButton.h"
#include "tools/KtToolsLog.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"
#include "widget/KtQuestion.h"
#include "KtSvgTransformPng.h"

#include "platform/Folders.h"
#include "platform/ShellLinks.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtDialogFolder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Path of the Add button, which has no link. It lets addButton fill the reserved last place and
// makes on_buttonIndex_slot ask for files.
const QString kAddPath = QStringLiteral("ADD");
const QString kAddIcon = QStringLiteral(":/svg/images/svg/toolbar/Add.png");
const QString kDot = QStringLiteral(":/tools/images/tools/toolbar/page.png");
const QString kDotMarked = QStringLiteral(":/tools/images/tools/toolbar/page1.png");
const QString kCloseSvg = QStringLiteral(":/svg/images/svg/toolpalette/scoreboard/close.svg");
const QString kLinkSuffix = QStringLiteral(".lnk");

constexpr int kLauncherWidth = 330;
constexpr int kLauncherHeight = 540;
constexpr int kTitleBar = 35;
constexpr int kButtonRow = 54;
constexpr int kCaptionRow = 35;
// Equals the height of the title bar in paintEvent, so the window moves where the bar is seen.
constexpr int kDragBand = 30;
constexpr int kLauncherSwipeDistance = 9;
constexpr int kLauncherSlideDistance = 300;
constexpr int kDotSide = 35;

QPixmap scaledPixmap(const QPixmap& pixmap, int side)
{
    return pixmap.isNull() ? pixmap : pixmap.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The theme's icon of a file, as the launcher shows it; the style's file icon where the desktop
// has no icon theme or the file has gone.
QPixmap fileIcon(const QString& file)
{
    const int small = scaledSingle(32);
    QPixmap icon = QFileIconProvider().icon(QFileInfo(file)).pixmap(QSize(small, small), QIcon::Active, QIcon::Off);
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon).pixmap(QSize(small, small), QIcon::Active, QIcon::Off);
    return scaledPixmap(icon, scaledSingle(48));
}

QString shortcutName(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    // "report.pdf.lnk" becomes "report.pdf", the same caption addShortcuts gives.
    name.remove(kLinkSuffix, Qt::CaseSensitive);
    return name;
}

} // namespace

KtToolAddAplication::KtToolAddAplication(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(scaledWidth(kLauncherWidth), scaledHeight(kLauncherHeight));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Rows are counted by the height factor on a screen narrower than 16:9, else by the width factor.
    const float x = (g_screenRect.isEmpty() || g_screenRect.width() * 9 < g_screenRect.height() * 16)
                        ? getScreenHeightFactor()
                        : getScreenWidthFactor();
    // With factors of 1, (540 - 35) / (35 + 54) = 505 / 89, rounded down to 5 rows. At least one
    // is kept, because lastUsedPage divides by the places on a page. Must be set before
    // loadShortcuts, which places buttons by it.
    m_rowsPerPage = qMax(1, (scaledHeight(kLauncherHeight) - KtScaleRule::scaled(kTitleBar, x))
                                / (scaledHeight(kCaptionRow) + KtScaleRule::scaled(kButtonRow, x)));
    buildView();
    loadShortcuts();
}

KtToolAddAplication::~KtToolAddAplication() = default;

void KtToolAddAplication::moveToScreenUnderCursor()
{
    const QRect screen = KtScreenProbe::screenUnderCursor();
    move(screen.center() - QPoint(width() / 2, height() / 2));
}

// Most widgets are made without a parent here; they become the window's children when their rows
// join its layout at the end, and are deleted with it.
void KtToolAddAplication::buildView()
{
    auto* pageRow = new QHBoxLayout;
    for (int i = 0; i < kPages; ++i) {
        m_pages[i] = new QWidget;
        m_grids[i] = new QGridLayout;
        m_grids[i]->setHorizontalSpacing(scaledWidth(25));
        m_grids[i]->setVerticalSpacing(scaledHeight(15));
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addLayout(m_grids[i]);
        row->addStretch();
        auto* column = new QVBoxLayout(m_pages[i]);
        column->setContentsMargins(scaledWidth(20), scaledHeight(2), scaledWidth(20), scaledHeight(5));
        column->addLayout(row);
        column->addStretch();
        m_pages[i]->setVisible(i == 0);
        pageRow->addWidget(m_pages[i]);
    }

    m_pDotGroup = new QButtonGroup(this);
    auto* dotRow = new QHBoxLayout;
    dotRow->setContentsMargins(0, 0, 0, 0);
    dotRow->addStretch();
    const int dot = scaledSingle(kDotSide);
    for (int i = 0; i < kPages; ++i) {
        m_dots[i] = new KtToolButton;
        m_dots[i]->setIconSize(QSize(dot, dot));
        m_dots[i]->setIcon(scaledPixmap(QPixmap(i == 0 ? kDotMarked : kDot), dot));
        m_dots[i]->setStyleSheet(QStringLiteral("border:none;"));
        m_pDotGroup->addButton(m_dots[i], i);
        dotRow->addWidget(m_dots[i]);
    }
    dotRow->addStretch();
    connect(m_pDotGroup, &QButtonGroup::idClicked, this, &KtToolAddAplication::on_pageIndex_slot);

    // Queued: a tap may delete the button that was tapped.
    m_pButtonGroup = new QButtonGroup(this);
    connect(m_pButtonGroup, &QButtonGroup::idClicked, this, &KtToolAddAplication::on_buttonIndex_slot,
            Qt::QueuedConnection);

    m_pEditButton = new KtToolButton;
    m_pEditButton->setText(tr("编辑"));
    m_pEditButton->setFixedSize(width() - scaledWidth(1), scaledHeight(30));
    m_pEditButton->setFont(KtFont(QStringLiteral("Arial"), 12, 75));
    m_pEditButton->setStyleSheet(QStringLiteral("QToolButton{background-color:rgb(45, 45, 45);color: rgb(255, 255, 255);"
                                                "border:none;}QToolButton:disabled{background-color:gray;}"));
    connect(m_pEditButton, &QToolButton::clicked, this, &KtToolAddAplication::on_editButton_slot);

    auto* title = new QLabel(tr("Application"));
    title->setFont(KtFont(QStringLiteral("Arial"), 14, 75));
    title->setStyleSheet(QStringLiteral("color:white;"));
    auto* close = new QToolButton;
    const int closeSide = scaledSingle(16);
    close->setIconSize(QSize(closeSide, closeSide));
    close->setIcon(KtSvgTransformPng::instance()->toPixmap(kCloseSvg, QSize(closeSide, closeSide)));
    close->setStyleSheet(QStringLiteral("border:none;border-radius:6px;border-style:solid;}"));
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    auto* titleRow = new QHBoxLayout;
    titleRow->addSpacing(scaledWidth(10));
    titleRow->addWidget(title);
    titleRow->addStretch();
    titleRow->addWidget(close);
    titleRow->addSpacing(scaledWidth(5));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, scaledHeight(4), 0, 0);
    layout->addLayout(titleRow);
    layout->addLayout(pageRow);
    layout->addLayout(dotRow);
    layout->addWidget(m_pEditButton);
}

void KtToolAddAplication::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    const qreal radius = scaledSingle(15);
    painter.setBrush(QColor(0, 0, 0, 175));
    painter.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), radius, radius);
    painter.setBrush(QColor(0, 0, 0));
    const int bar = scaledHeight(30);
    painter.drawRoundedRect(QRectF(0, 0, width() - 1, bar), radius, radius);
    // Squares the title bar's lower corners.
    painter.drawRect(QRectF(0, bar / 2, width() - 1, bar / 2));
}

// n is the button's id plus 1. With 5 rows a page holds 20: n = 20 is page 0, row 4, column 3; n =
// 21 becomes 1 on page 1, row 0, column 0; n = 45 becomes 5 on page 2, row 1, column 0.
void KtToolAddAplication::buttonPosition(int n, int& row, int& column, int& page) const
{
    const int perPage = kColumns * m_rowsPerPage;
    page = 0;
    if (n > perPage && n <= 2 * perPage) {
        page = 1;
        n -= perPage;
    } else if (n > 2 * perPage) {
        page = 2;
        n -= 2 * perPage;
    }
    row = (n - 1) / kColumns;
    column = (n - 1) % kColumns;
}

int KtToolAddAplication::lastUsedPage() const
{
    const int perPage = kColumns * m_rowsPerPage;
    // With 20 to a page, 20 buttons give 1 - 1 = 0 and 21 give 1 - 0 = 1. An empty grid gives -1,
    // which the test in mouseReleaseEvent turns away.
    return m_buttonCount / perPage - (m_buttonCount % perPage == 0 ? 1 : 0);
}

KtToolAPPButton* KtToolAddAplication::button(int id) const
{
    return qobject_cast<KtToolAPPButton*>(m_pButtonGroup->button(id));
}

bool KtToolAddAplication::addButton(const QString& name, const QString& path, const QPixmap& icon,
                                    bool showDeleteBadge)
{
    // With 60 places the 59th shortcut is still added (58 + 1 < 60) and the next refused (59 + 1 =
    // 60); the Add button passes and becomes the 60th.
    if (m_buttonCount + 1 >= capacity() && path != kAddPath)
        return false;
    auto* shortcut = new KtToolAPPButton(name, path, icon, showDeleteBadge);
    connect(shortcut, &KtToolAPPButton::on_buttonMouseEvent_signal, this, &KtToolAddAplication::on_buttonMouseEvent_slot);
    // The count before the increment is the id, the count after it the position from 1.
    m_pButtonGroup->addButton(shortcut, m_buttonCount);
    ++m_buttonCount;
    int row = 0;
    int column = 0;
    int page = 0;
    buttonPosition(m_buttonCount, row, column, page);
    m_grids[page]->addWidget(shortcut, row, column);
    // The last button added decides the dots: none for page 0, two for page 1, three for page 2.
    m_dots[0]->setVisible(page > 0);
    m_dots[1]->setVisible(page > 0);
    m_dots[2]->setVisible(page > 1);
    // An added button brings its page to the front, so loading ends on the Add button's page and
    // deleteShortcut has to choose the page again.
    on_pageIndex_slot(page);
    return true;
}

// Call it for the last id, or for a tail from its end down: with five buttons, removing id 2 alone
// would leave a count of 4, and the next addButton would reuse id 4. The button is deleted at
// once, so never call this from that button's own event handling.
void KtToolAddAplication::removeButton(int id)
{
    KtToolAPPButton* shortcut = button(id);
    if (!shortcut)
        return;
    for (QGridLayout* grid : m_grids)
        grid->removeWidget(shortcut);
    m_pButtonGroup->removeButton(shortcut);
    delete shortcut;
    --m_buttonCount;
}

void KtToolAddAplication::addAddButton()
{
    addButton(QString(), kAddPath, scaledPixmap(QPixmap(kAddIcon), scaledSingle(48)), false);
}

void KtToolAddAplication::updateEditButton()
{
    m_pEditButton->setEnabled(m_buttonCount > 1);
}

void KtToolAddAplication::loadShortcuts()
{
    m_folder = Platform::dataLocation() + QStringLiteral("/ApplicationLink/");
    const auto links = Platform::shellLinks().list(m_folder);
    if (!links)
        qCWarning(lcTools).noquote() << links.error() << "The launcher shows no shortcut.";
    // A failed listing counts as empty and leaves just the Add button. Once the grid is full, the
    // remaining links stay in the folder without a button.
    for (const Platform::ShellLink& link : links.valueOr({}))
        addButton(shortcutName(link.path), link.path, fileIcon(link.target), false);
    addAddButton();
    updateEditButton();
}

void KtToolAddAplication::on_pageIndex_slot(int page)
{
    const int dot = scaledSingle(kDotSide);
    // Unmarking comes first, so that the dot ends marked when page is already the current one.
    if (m_currentPage >= 0 && m_currentPage < kPages)
        m_dots[m_currentPage]->setIcon(scaledPixmap(QPixmap(kDot), dot));
    if (page >= 0 && page < kPages)
        m_dots[page]->setIcon(scaledPixmap(QPixmap(kDotMarked), dot));
    m_currentPage = page;
    showPage(page);
}

void KtToolAddAplication::showPage(int page)
{
    if (page < 0 || page >= kPages)
        return;
    for (int i = 0; i < kPages; ++i)
        m_pages[i]->setVisible(i == page);
}

void KtToolAddAplication::on_editButton_slot()
{
    if (!m_editMode) {
        // Add is last, so its id is the count minus one. Without it the ids cover shortcuts only,
        // as deleteShortcut needs when it rebuilds the tail.
        removeButton(m_buttonCount - 1);
        for (int i = 0; i < m_buttonCount; ++i)
            if (KtToolAPPButton* shortcut = button(i))
                shortcut->setDeleteBadgeVisible(true);
        m_editMode = true;
        m_pEditButton->setText(tr("确定"));
    } else {
        for (int i = 0; i < m_buttonCount; ++i)
            if (KtToolAPPButton* shortcut = button(i))
                shortcut->setDeleteBadgeVisible(false);
        addAddButton();
        m_editMode = false;
        m_pEditButton->setText(tr("编辑"));
    }
}

QStringList KtToolAddAplication::chooseFiles()
{
    const QStringList chosen = QFileDialog::getOpenFileNames(this, tr("Open File"), KtDialogFolder::start(), QString());
    if (!chosen.isEmpty())
        KtDialogFolder::remember(chosen.first());
    return chosen;
}

void KtToolAddAplication::on_buttonIndex_slot(int id)
{
    // The call is queued, so the button may be gone when it arrives.
    KtToolAPPButton* tapped = button(id);
    if (!tapped)
        return;
    const QString path = tapped->whatsThis();
    if (path == kAddPath) {
        // Add leaves first so that new shortcuts start in its place. A cancelled dialog adds none,
        // and Add returns to where it was.
        removeButton(id);
        addShortcuts(chooseFiles());
        addAddButton();
        updateEditButton();
    } else if (m_editMode) {
        deleteShortcut(id);
    } else {
        openShortcut(path);
    }
}

void KtToolAddAplication::addShortcuts(const QStringList& files)
{
    for (const QString& file : files) {
        // Stops where addButton would refuse, before a link is written that would get no button.
        if (m_buttonCount >= capacity() - 1)
            break;
        const QString name = QFileInfo(file).fileName();
        // The link keeps the whole file name: "report.pdf" gives "report.pdf.lnk". A file of that
        // name from another folder leads to the same link, so it is reported and skipped, and the
        // loop goes on.
        const QString link = m_folder + name + kLinkSuffix;
        if (Platform::shellLinks().exists(link)) {
            KtQuestion::ask(tr("%1 Failed to add shortcut. Please check if shortcut exits already.").arg(name),
                                KtMsgBox::OkOnly, tr("Tips"));
            continue;
        }
        const Status made = Platform::shellLinks().create(file, link);
        if (!made) {
            // No button for a shortcut that is not in the folder: the panel shows what is there.
            qCWarning(lcTools).noquote() << made.error();
            KtQuestion::ask(tr("%1 Failed to add shortcut: it could not be written to the folder '%2'.")
                                    .arg(name, QDir::toNativeSeparators(m_folder)),
                                KtMsgBox::OkOnly, tr("Tips"));
            continue;
        }
        addButton(name, link, fileIcon(file), m_editMode);
    }
}

// The id must have a button, as on_buttonIndex_slot has checked. The link goes first, and the grid
// changes only if that worked.
void KtToolAddAplication::deleteShortcut(int id)
{
    const QString path = button(id)->whatsThis();
    const Status removed = Platform::shellLinks().remove(path);
    if (!removed) {
        // The button stays: the shortcut is still in the folder.
        qCWarning(lcTools).noquote() << removed.error();
        KtQuestion::ask(tr("%1 could not be deleted; the shortcut is kept.").arg(button(id)->name()),
                            KtMsgBox::OkOnly, tr("Tips"));
        return;
    }
    // The buttons after the deleted one move one place forward.
    struct Moved
    {
        QString name;
        QString path;
        QPixmap icon;
    };
    // Copies, because their buttons are deleted next. With five shortcuts and id 2, ids 3 and 4
    // are saved, 4, 3 and 2 are removed, and the saved two return as 2 and 3.
    QList<Moved> moved;
    for (int i = id + 1; i < m_buttonCount; ++i)
        if (KtToolAPPButton* later = button(i))
            moved.append({later->name(), later->whatsThis(), later->iconPixmap()});
    for (int i = m_buttonCount - 1; i >= id; --i)
        removeButton(i);
    for (const Moved& shortcut : qAsConst(moved))
        addButton(shortcut.name, shortcut.path, shortcut.icon, true);
    int row = 0;
    int column = 0;
    int page = 0;
    // The id read as a position from 1 means the button before the deleted one, whose page is
    // shown. With 20 to a page, deleting id 20, the first on page 1, shows page 0.
    buttonPosition(id, row, column, page);
    on_pageIndex_slot(id == 0 ? 0 : page);
    if (m_buttonCount == 0) {
        m_editMode = false;
        m_pEditButton->setText(tr("编辑"));
        addAddButton();
        updateEditButton();
    }
}

void KtToolAddAplication::openShortcut(const QString& path)
{
    // Without a readable target the link itself is opened.
    const QString target = Platform::shellLinks().target(path);
    const Status opened = Platform::openShortcutTarget(target.isEmpty() ? path : target);
    if (opened)
        return;
    qCWarning(lcTools).noquote() << opened.error();
    KtQuestion::ask(tr("Failed to open this file. Please check  if this file exists."), KtMsgBox::OkOnly,
                        tr("Open File"));
}

void KtToolAddAplication::on_buttonMouseEvent_slot(bool pressed, QMouseEvent* event)
{
    // The event's local position is relative to the button, so the handlers reached from here must
    // use global positions.
    if (pressed)
        mousePressEvent(event);
    else
        mouseReleaseEvent(event);
}

void KtToolAddAplication::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPosition = event->globalPos();
        m_dragPosition = event->globalPos();
        m_dragging = event->globalPos().y() - mapToGlobal(QPoint(0, 0)).y() < scaledHeight(kDragBand);
    }
    QWidget::mousePressEvent(event);
}

void KtToolAddAplication::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        // Moves by the step since the last event, then stores the point, or earlier steps would be
        // added again: pointer positions 100, 110, 115 move the window by 10 and 5.
        move(pos() + event->globalPos() - m_dragPosition);
        m_dragPosition = event->globalPos();
    }
    QWidget::mouseMoveEvent(event);
}

void KtToolAddAplication::mouseReleaseEvent(QMouseEvent* event)
{
    // A move of the window by its title bar is no swipe.
    if (m_pressed && !m_dragging && lastUsedPage() > 0) {
        const int dx = event->globalPos().x() - m_pressPosition.x();
        if (std::abs(dx) > kLauncherSwipeDistance)
            slidePage(dx < 0, -1);
    }
    m_pressed = false;
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void KtToolAddAplication::slidePage(bool forward, int page)
{
    const int last = lastUsedPage();
    // Wraps within the pages that hold buttons: with last = 2, forward from 2 gives 0 and back
    // from 0 gives 2. The >= also covers a current page beyond the last one after removals.
    if (page < 0)
        page = forward ? (m_currentPage >= last ? 0 : m_currentPage + 1) : (m_currentPage <= 0 ? last : m_currentPage - 1);
    on_pageIndex_slot(page);
    // Runs the pending layout now, so that the page just shown has its place and size before the
    // slide starts.
    if (layout())
        layout()->activate();
    const int distance = scaledWidth(kLauncherSlideDistance);
    bounceSlideIn(m_pages[page], QPoint(forward ? distance : -distance, 0));
}
