/*
 * Builds one page row from hand-placed child widgets and turns clicks on it into signals. The
 * constructor puts the children at provisional places; resizeEvent moves them to their real ones
 * and refits the picture whenever the row changes size. Mouse events pass through
 * handleCheckModeClick, which either lets them go on to the tree or consumes them for the check
 * box. Whether the tool box is hidden doubles as the mark of the current page, and paintEvent
 * draws the highlight from it.
 */
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"

#include "core/ProgramFlags.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"
#include "KtSvgTransformPng.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageRowLook.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtMenu.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtWidgetAction.h"

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QMouseEvent>

namespace {

constexpr int kToolButtonSide = 30;   // single-scaled
constexpr int kToolBoxWidth = 170;    // width-scaled
constexpr int kToolBoxHeight = 45;    // height-scaled
constexpr int kMenuIconSide = 20;     // width- and height-scaled
constexpr int kNoteMarkerSide = 32;

// The constructor applies this once to the check box and the tool box, so the flag has to be set
// before rows are built.
Qt::LayoutDirection programDirection()
{
    return rightToLeftFlag ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

KtThumbnailWidget::KtThumbnailWidget(QPixmap thumbnail, bool scaleToThumbnail, QWidget* parent)
    : QWidget(parent)
{
    m_pThumbnailLabel = new KtLabel(this);
    // Without a picture m_thumbnail stays null, and resizeEvent has nothing to refit until
    // setThumbnail brings one.
    if (!thumbnail.isNull()) {
        m_thumbnail = scaleToThumbnail ? thumbnail.scaled(scaledWidth(PageTree::kThumbnailWidth),
                                                          scaledHeight(PageTree::kPictureHeight), Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation)
                                       : thumbnail;
        m_pThumbnailLabel->setPixmap(m_thumbnail);
    }
    m_pGraphicsView = new QGraphicsView(this);
    KtPageRowLook::layOutThumbnail(this, m_pThumbnailLabel, m_pGraphicsView);

    m_pCheckBox = new KtCheckBox(this);
    m_pCheckBox->setObjectName(QLatin1String(PageTree::kPageCheckName));
    m_pCheckBox->hide();
    m_pCheckBox->move(0, height() - 30);
    m_pCheckBox->setLayoutDirection(programDirection());
    // toggled also fires when code changes the state, so setChecked and setCheckMode are reported
    // like a click, but not when the state stays the same.
    connect(m_pCheckBox, &QCheckBox::toggled, this, &KtThumbnailWidget::changeCheckedState);

    createToolBox();
    createAddMenu();

    m_pNumberLabel = KtPageRowLook::createNumberLabel(this, 1, QPoint(scaledWidth(20), scaledHeight(14)));

    m_pNoteLabel = new KtLabel(this);
    m_pNoteLabel->setPixmap(QPixmap(QLatin1String(PageTree::kNotePng)));
    m_pNoteLabel->setFixedSize(kNoteMarkerSide, kNoteMarkerSide);
    m_pNoteLabel->move(width() - kNoteMarkerSide, 0);
    m_pNoteLabel->hide();

    setFocusPolicy(Qt::NoFocus);
}

KtThumbnailWidget::~KtThumbnailWidget() = default;

void KtThumbnailWidget::createToolBox()
{
    m_pToolBox = new QWidget(this);
    m_pNoteBtn = new KtToolButton(m_pToolBox);
    m_pNoteBtn->setTransparentAndNoBorder();
    m_pNoteBtn->setIcon(QIcon(QLatin1String(PageTree::kNotePng)));
    m_pNoteBtn->setIconSize(QSize(24, 24));
    m_pNoteBtn->setToolTip(tr("Note"));
    m_pDuplicateBtn = createSvgToolButton(QLatin1String(PageTree::kDuplicateSvg), kToolButtonSide, kToolButtonSide);
    m_pAddBtn = createSvgToolButton(QLatin1String(PageTree::kAddSvg), kToolButtonSide, kToolButtonSide);
    m_pDeleteBtn = createSvgToolButton(QLatin1String(PageTree::kDeletePageSvg), kToolButtonSide, kToolButtonSide);
    connect(m_pNoteBtn, &QToolButton::clicked, this, &KtThumbnailWidget::changeNote);
    connect(m_pDuplicateBtn, &QToolButton::clicked, this, &KtThumbnailWidget::duplicateItem);
    connect(m_pAddBtn, &QToolButton::clicked, this, &KtThumbnailWidget::onAddBtnClicked);
    connect(m_pDeleteBtn, &QToolButton::clicked, this, &KtThumbnailWidget::deleteItem);

    auto* layout = new QHBoxLayout(m_pToolBox);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    // The layout belongs to the tool box, so adding the buttons makes them its children; the three
    // SVG buttons were created without a parent. The stretch in front pushes them to the right
    // edge, or to the left one when the direction is right to left.
    for (QWidget* button : {static_cast<QWidget*>(m_pNoteBtn), static_cast<QWidget*>(m_pAddBtn),
                            static_cast<QWidget*>(m_pDuplicateBtn), static_cast<QWidget*>(m_pDeleteBtn)})
        layout->addWidget(button);
    m_pToolBox->setStyleSheet(QStringLiteral("QWidget{background-color: transparent;}"));
    // A child hidden explicitly stays hidden when its parent is shown, so setToolBoxVisible does
    // not bring this button back.
    m_pNoteBtn->hide();
    m_pToolBox->setFixedSize(scaledWidth(kToolBoxWidth), scaledHeight(kToolBoxHeight));
    m_pToolBox->hide();
    m_pToolBox->move(0, height() - m_pToolBox->height());
    m_pToolBox->setLayoutDirection(programDirection());
}

void KtThumbnailWidget::createAddMenu()
{
    m_pAddMenu = std::make_unique<KtMenu>();
    const QSize iconSize(scaledWidth(kMenuIconSide), scaledHeight(kMenuIconSide));
    // One line of the menu. The signal is kept as a member pointer, so a single connect in the
    // loop serves the three entries.
    struct Entry
    {
        const char* svg;
        QString text;
        void (KtThumbnailWidget::*signal)();
    };
    const Entry entries[] = {
        {PageTree::kMenuWhiteSvg, tr("New White Slide"), &KtThumbnailWidget::addWhiteItem},
        {PageTree::kMenuBlackSvg, tr("New Black Slide"), &KtThumbnailWidget::addBlackItem},
        {PageTree::kMenuScreenSvg, tr("New Screen Slide"), &KtThumbnailWidget::addSnapItem},
    };
    for (const Entry& entry : entries) {
        const QPixmap picture = KtSvgTransformPng::instance()->toPixmap(QLatin1String(entry.svg), iconSize);
        KtWidgetAction* action = m_pAddMenu->addWidgetAction(picture, entry.text, false);
        action->setParent(m_pAddMenu.get());   // the menu does not own its rows' actions
        action->setText(entry.text);            // the row paints it; the action names it too
        connect(action, &QAction::triggered, this, entry.signal);
    }
}

// The fitted copy replaces the stored picture, so getThumbnail returns it at row size.
void KtThumbnailWidget::setThumbnail(QPixmap thumbnail)
{
    if (thumbnail.isNull())
        return;
    m_thumbnail = KtPageRowLook::fittedToRow(this, thumbnail);
    m_pThumbnailLabel->setPixmap(m_thumbnail);
}

void KtThumbnailWidget::changePageNumber(int number)
{
    // Every addition renumbers every row: most keep their number.
    if (number == m_nPageNumber && m_pNumberLabel->text() == QString::number(number))
        return;
    m_nPageNumber = number;
    KtPageRowLook::setNumber(m_pNumberLabel, number);
}

void KtThumbnailWidget::setCheckMode(bool checkMode, bool state)
{
    // The flag goes first: setChecked may emit changeCheckedState at once, and a listener then
    // already sees the new mode.
    m_bCheckMode = checkMode;
    m_pCheckBox->setVisible(checkMode);
    m_pCheckBox->setChecked(state);
}

bool KtThumbnailWidget::isChecked() const
{
    return m_pCheckBox->isChecked();
}

void KtThumbnailWidget::setChecked(bool checked)
{
    m_pCheckBox->setChecked(checked);
}

void KtThumbnailWidget::setToolBoxVisible(bool visible)
{
    if (!m_pToolBox)
        return;
    m_pToolBox->setVisible(visible);
    // The highlight covers more than the tool box, so the row itself has to be repainted.
    update();
}

bool KtThumbnailWidget::isToolBoxVisible() const
{
    // The row's own flag, so that a row not shown on screen (a collapsed group) still answers.
    return m_pToolBox && !m_pToolBox->isHidden();
}

void KtThumbnailWidget::setDeleteEnabled(bool enabled)
{
    m_pDeleteBtn->setEnabled(enabled);
}

void KtThumbnailWidget::onAddBtnClicked(bool)
{
    // The menu has no parent and takes a screen position: here the lower left corner of the add
    // button.
    m_pAddMenu->exec(m_pAddBtn->mapToGlobal(QPoint(0, m_pAddBtn->height())));
}

void KtThumbnailWidget::onDeleteBtnClicked(bool)
{
    // The delete button emits deleteItem itself.
}

bool KtThumbnailWidget::handleCheckModeClick(QMouseEvent* event, bool toggles)
{
    if (!m_bCheckMode) {
        event->ignore();   // on to the tree: selecting and dragging work anywhere on the row
        return false;
    }
    if (toggles)
        m_pCheckBox->toggle();
    event->accept();
    return true;
}

void KtThumbnailWidget::mousePressEvent(QMouseEvent* event)
{
    handleCheckModeClick(event, true);
}

// Qt delivers the second press of a quick pair as a double click instead of a press. Toggling here
// as well makes two fast clicks flip the box twice, back to where it was, just as two slow ones
// do.
void KtThumbnailWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    handleCheckModeClick(event, true);
}

// Release and move go the same way as the press but toggle nothing. In check mode the tree
// therefore gets no stray release and starts no drag from a press it never saw.
void KtThumbnailWidget::mouseReleaseEvent(QMouseEvent* event)
{
    handleCheckModeClick(event, false);
}

void KtThumbnailWidget::mouseMoveEvent(QMouseEvent* event)
{
    handleCheckModeClick(event, false);
}

void KtThumbnailWidget::paintEvent(QPaintEvent*)
{
    KtPageRowLook::paintHighlight(this, isToolBoxVisible());
}

void KtThumbnailWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_pCheckBox->move(rightToLeftFlag ? w - m_pCheckBox->width() - 10 : 10, h - 30);
    // At design scale, in a row 321 wide and 200 high, the 170 x 45 tool box lands at x = 321 -
    // 170 - 20 = 131 and y = 200 - 45 = 155. Right to left it starts at x = 20.
    m_pToolBox->move(rightToLeftFlag ? 20 : w - m_pToolBox->width() - scaledWidth(20), h - m_pToolBox->height());
    m_pNoteLabel->move(rightToLeftFlag ? 8 : w - m_pNoteLabel->width() - 8, 6);
    setThumbnail(m_thumbnail);
}
