/*
 * Builds one row of the page list: a still picture, a live view and a strip of tool buttons
 * stacked in one column, with the page number to their right. The constructor makes the labels and
 * the view, lets createToolBox build the buttons and menus, and then lays everything out. Buttons
 * and menu entries are connected straight to the row's own signals, so a command changes nothing
 * here. setToolBoxVisible swaps the still picture for the live view and tool box, and paintEvent
 * reads the view's hidden flag to decide whether to draw the frame.
 */
#include "KtThumbnailWidget.h"

#include "KtLabel.h"
#include "KtMenu.h"
#include "KtToolButton.h"
#include "KtWidgetAction.h"

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QSize kWidgetThumbnailSize(230, 150);
constexpr int kToolIconSize = 24;
constexpr qreal kOutlineRadius = 10;
const QColor kOutlineColour(171, 203, 240);

// The tool pictures; the relative forms ":resources/..." name the same compiled-in files.
QString picture(const char* name)
{
    return QStringLiteral(":/resources/images/thumbnail/") + QLatin1String(name);
}

} // namespace

// m_list stays null when the parent is not a QListWidget, since qobject_cast checks the real type.
KtThumbnailWidget::KtThumbnailWidget(QPixmap thumbnail, QListWidgetItem* item, QWidget* parent)
    : QWidget(parent)
    , m_item(item)
    , m_list(qobject_cast<QListWidget*>(parent))
{
    m_pageNumberLabel = new KtLabel;
    m_pageNumberLabel->setColor(QStringLiteral("#000000"), QStringLiteral("transparent"));
    // Matches the initial m_pageNumber of 1, so label and getter agree until changePageNumber sets
    // both.
    m_pageNumberLabel->setText(QStringLiteral("1"));
    m_pageNumberLabel->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold, false));

    m_thumbnailLabel = new KtLabel;
    // A press on the picture falls through to the row itself, whose mouse handlers pass it on; the
    // live view below gets the same treatment.
    m_thumbnailLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Needs m_thumbnailLabel, so it can run only after the label exists.
    setThumbnail(thumbnail);

    m_liveView = new QGraphicsView;
    m_liveView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_liveView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liveView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Sets m_toolBox, which the column below adds, so it has to come before the layout code.
    createToolBox();

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->setSpacing(0);
    pictureColumn->setContentsMargins(0, 0, 0, 0);
    pictureColumn->addWidget(m_thumbnailLabel);
    pictureColumn->addWidget(m_liveView);
    pictureColumn->addWidget(m_toolBox);
    // Hidden explicitly, so that showing the row later does not bring up the view and the tool box
    // with it; a new row starts with its still picture.
    m_liveView->hide();
    m_toolBox->hide();

    auto* numberColumn = new QVBoxLayout;
    numberColumn->setContentsMargins(0, 0, 2, 0);
    numberColumn->addStretch();
    numberColumn->addWidget(m_pageNumberLabel);
    numberColumn->addStretch();

    // Installing this layout makes the row the parent of the labels, the view and the tool box,
    // which were created without one, and so their owner.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 5);
    row->setSpacing(0);
    row->addLayout(pictureColumn);
    row->addLayout(numberColumn);
}

KtThumbnailWidget::~KtThumbnailWidget() = default;

void KtThumbnailWidget::setThumbnail(QPixmap thumbnail)
{
    // A null picture is stored as it is, because scaling one only makes Qt print a warning; the
    // label is then empty and getThumnail returns null too.
    m_thumbnail = thumbnail.isNull()
        ? thumbnail
        : thumbnail.scaled(kWidgetThumbnailSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_thumbnailLabel->setPixmap(m_thumbnail);
}

QPixmap KtThumbnailWidget::getThumnail() const
{
    return m_thumbnail;
}

QGraphicsView* KtThumbnailWidget::getGraphicsView() const
{
    return m_liveView;
}

void KtThumbnailWidget::changePageNumber(int number)
{
    m_pageNumber = number;
    m_pageNumberLabel->setText(QString::number(number));
}

int KtThumbnailWidget::getPageNumbser() const
{
    return m_pageNumber;
}

void KtThumbnailWidget::setToolBoxVisible(bool visible)
{
    if (!m_toolBox)
        return;
    m_toolBox->setVisible(visible);
    m_liveView->setVisible(visible);
    m_thumbnailLabel->setVisible(!visible);
}

// Covers both places that offer Delete, the button and the menu entry, and Cut, which exists only
// in the menu. The pointers are set by createToolBox during construction, so they need no null
// check.
void KtThumbnailWidget::setOneItemFlag(bool enable)
{
    m_deleteButton->setEnabled(enable);
    m_deleteAction->setEnabled(enable);
    m_cutAction->setEnabled(enable);
}

// The button has no parent yet; it gets one when createToolBox installs the layout holding it.
KtToolButton* KtThumbnailWidget::createToolButton(QIcon icon, QString tip)
{
    auto* button = new KtToolButton;
    button->setTransparentAndNoBorder();
    button->setIcon(icon);
    button->setIconSize(QSize(kToolIconSize, kToolIconSize));
    button->setToolTip(tip);
    return button;
}

// Run once, by the constructor: it fills the button, action and tool box pointers that the other
// methods use. The bool that clicked carries is dropped, as the row's signals take no argument.
void KtThumbnailWidget::createToolBox()
{
    m_copyButton = createToolButton(QIcon(picture("Copy.png")), QStringLiteral("Copy"));
    m_addButton = createToolButton(QIcon(picture("add.png")), QStringLiteral("Add"));
    m_deleteButton = createToolButton(QIcon(picture("delete.png")), QStringLiteral("Delete"));
    m_propertiesButton = createToolButton(QIcon(picture("menu.png")), QStringLiteral("Properties"));
    connect(m_copyButton, &QToolButton::clicked, this, &KtThumbnailWidget::copyItem);
    connect(m_addButton, &QToolButton::clicked, this, &KtThumbnailWidget::addItem);
    connect(m_deleteButton, &QToolButton::clicked, this, &KtThumbnailWidget::deleteItem);

    // The row owns its menus and their rows' actions; the captions are fixed English texts.
    auto* menu = new KtMenu(this);
    // A null signal leaves the entry without a command of its own; Insert Page uses this, as it
    // only carries the submenu attached below.
    auto addRow = [this](KtMenu* to, const char* file, const char* caption, bool arrow, void (KtThumbnailWidget::*signal)()) {
        KtWidgetAction* action = to->addWidgetAction(QPixmap(picture(file)), QString::fromLatin1(caption), arrow);
        action->setParent(this);
        if (signal)
            connect(action, &QAction::triggered, this, signal);
        return action;
    };
    m_cutAction = addRow(menu, "Cut.png", "Cut", false, &KtThumbnailWidget::cutItem);
    m_copyAction = addRow(menu, "Copy.png", "Copy", false, &KtThumbnailWidget::copyItem);
    m_pasteAction = addRow(menu, "Paste.png", "Paste", false, &KtThumbnailWidget::pasteItem);
    menu->addSeparator();
    KtWidgetAction* insert = addRow(menu, "insertpag.png", "Insert Page", true, nullptr);
    menu->addSeparator();
    addRow(menu, "Duplicate.svg", "Duplicate", false, &KtThumbnailWidget::duplicateItem);
    m_deleteAction = addRow(menu, "Exit.png", "Delete", false, &KtThumbnailWidget::deleteItem);
    addRow(menu, "property.png", "Properties", false, &KtThumbnailWidget::changeToProperty);

    auto* insertMenu = new KtMenu(this);
    addRow(insertMenu, "before.png", "Blank Page Before Current", false, &KtThumbnailWidget::insertBeforeItem);
    addRow(insertMenu, "after.png", "Blank Page After Current", false, &KtThumbnailWidget::insertAfterItem);
    addRow(insertMenu, "snapshot.png", "Desktop Snapshot", false, &KtThumbnailWidget::insertSnapItem);
    insert->setMenu(insertMenu);

    // In this mode a press opens the menu at once, which is why this button, unlike the other
    // three, has no clicked connection.
    m_propertiesButton->setPopupMode(QToolButton::InstantPopup);
    m_propertiesButton->setMenu(menu);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The leading stretch takes the spare width and pushes the buttons together at the far end.
    buttons->addStretch();
    for (KtToolButton* button : {m_copyButton, m_addButton, m_deleteButton, m_propertiesButton})
        buttons->addWidget(button);
    m_toolBox = new QWidget;
    m_toolBox->setStyleSheet(QStringLiteral("QWidget{background-color: transparent;}"));
    m_toolBox->setLayout(buttons);
}

void KtThumbnailWidget::onAddBtnClicked(bool)
{
}

void KtThumbnailWidget::onDeleteBtnClicked(bool)
{
}

void KtThumbnailWidget::mousePressEvent(QMouseEvent* event)
{
    // An ignored mouse event is offered to the parent widget; accepting it would end its way at
    // the row.
    event->ignore();
}

void KtThumbnailWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void KtThumbnailWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void KtThumbnailWidget::paintEvent(QPaintEvent*)
{
    // isHidden tests the view's own flag, which setToolBoxVisible sets, and not whether the
    // parents are on screen.
    if (!m_liveView->isHidden())  // the current row shows its live view unframed
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOutlineColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the widget's edge, so the straight sides show only their
    // inner 1 pixel.
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), kOutlineRadius, kOutlineRadius, Qt::AbsoluteSize);
}
