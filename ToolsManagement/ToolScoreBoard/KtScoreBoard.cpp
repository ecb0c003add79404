/*
 * Runs the score board window: it builds the title, the button rows and the group columns, paints
 * the dark panel behind them and moves with the mouse. Clicks end in the slots connected in
 * buildLayout, which change the list of columns, the shared head picture or the visibility of the
 * head chooser and the floating button. A picture of the columns leaves through m_link when there
 * is one, otherwise through the taker. The link is made once, in the constructor, so the maker has
 * to be set before a tool window is created.
 */
#include "KtScoreBoard.h"

#include "KtScoreGroup.h"
#include "KtScoreHead.h"
#include "ScoreBoardFiles.h"

#include "ScoreScale.h"

#include "ClassroomServices.h"
#include "ToolScreen.h"
#include "buoyButton.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

// The threshold is info, so the debug line in on_screenshot_slot stays silent unless logging rules
// turn it on.
Q_LOGGING_CATEGORY(lcScoreBoard, "kt.tool.scoreboard", QtInfoMsg)

namespace {

// The rows above the group columns (title strip and buttons), cut from the board's picture: the
// tool program's cut, and the board's, a little lower.
constexpr int kToolHeaderRows = 70;
constexpr int kBoardHeaderRows = 75;
// The nominal size with five groups at 1920 x 1080, before the layout has sized the window.
constexpr int kNominalWidth = 350;
constexpr int kNominalHeight = 581;

// A static inside a function is built on first use, so the maker can be set whatever order the
// program's global objects start in.
KtScoreBoard::LinkMaker& linkMaker()
{
    static KtScoreBoard::LinkMaker maker;
    return maker;
}

} // namespace

// Works for windows constructed afterwards; one that already exists keeps the link it got, or goes
// on without one.
void KtScoreBoard::setLinkMaker(LinkMaker maker)
{
    linkMaker() = std::move(maker);
}

KtScoreBoard::KtScoreBoard(ScoreVariant variant, QWidget* parent)
    : QWidget(parent)
    , m_variant(variant)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Without this attribute the half-transparent brush in paintEvent would not let the desktop
    // show through.
    setAttribute(Qt::WA_TranslucentBackground);
    buildLayout();
    // Comes after buildLayout, so the maker receives a window whose columns, chooser and floating
    // button already exist.
    if (variant == ScoreVariant::Tool && linkMaker())
        m_link = linkMaker()(*this);
}

KtScoreBoard::~KtScoreBoard()
{
    // The link was made with a reference to this window, so it goes first, while the floating
    // button it can ask about still exists.
    m_link.reset();
    // A top-level window of its own, not a child.
    delete m_floatButton;
}

QToolButton* KtScoreBoard::createButton(const QString& iconPath, const QSize& iconSize)
{
    auto* button = new QToolButton;
    button->setIconSize(QSize(ScoreScale::single(iconSize.width()), ScoreScale::single(iconSize.height())));
    button->setIcon(QIcon(iconPath));
    // Without the stray closing brace that would make Qt drop the whole sheet.
    button->setStyleSheet(QStringLiteral("border:none;border-radius:6px;border-style:solid;"));
    return button;
}

// The buttons and rows start without a parent; they become this window's children once their rows
// are added to the layout built on it.
void KtScoreBoard::buildLayout()
{
    QToolButton* close = createButton(QStringLiteral(":/images/close.svg"), QSize(16, 16));
    QToolButton* toFloat = createButton(QStringLiteral(":/images/buoy.svg"), QSize(36, 36));
    QToolButton* toBoard = createButton(QStringLiteral(":/images/screenshot.svg"), QSize(36, 36));
    toBoard->setObjectName(QStringLiteral("screenshotButton"));
    QToolButton* head = createButton(QStringLiteral(":/images/headicon.svg"), QSize(36, 36));
    QToolButton* removeGroup = createButton(QStringLiteral(":/images/subgroup.svg"), QSize(36, 36));
    QToolButton* addGroup = createButton(QStringLiteral(":/images/addgroup.svg"), QSize(36, 36));
    QToolButton* clear = createButton(QStringLiteral(":/images/clear.svg"), QSize(36, 36));
    auto* title = new QLabel(tr("ScoreBoard"));
    title->setFont(ScoreScale::rule().font(QStringLiteral("Arial"), 14, 75));
    title->setStyleSheet(QStringLiteral("color:white;"));
    auto* titleRow = new QHBoxLayout;
    titleRow->addSpacing(ScoreScale::width(10));
    titleRow->addWidget(title);
    titleRow->addStretch();
    titleRow->addWidget(close);
    titleRow->addSpacing(ScoreScale::width(5));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(toFloat);
    buttonRow->addWidget(removeGroup);
    buttonRow->addWidget(addGroup);
    buttonRow->addStretch();
    buttonRow->addWidget(toBoard);
    buttonRow->addWidget(head);
    buttonRow->addWidget(clear);
    buttonRow->setContentsMargins(ScoreScale::width(10), 0, ScoreScale::width(10), 0);
    // Chooser, row and head picture must be ready before the loop below: appendGroup connects to
    // the first, fills the second and hands the third to each column.
    m_headChooser = new KtScoreHead(this);
    m_headChooser->hide();
    m_groupRow = new QHBoxLayout;
    m_headPicture = ScoreBoardFiles::headPicture(1);
    for (int n = 1; n <= 5; ++n)
        appendGroup();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(ScoreScale::height(3));
    layout->addLayout(titleRow);
    layout->addLayout(buttonRow);
    layout->addLayout(m_groupRow);
    layout->setContentsMargins(0, 0, ScoreScale::width(1), 0);
    connect(close, &QToolButton::clicked, this, &KtScoreBoard::on_close_slot);
    connect(head, &QToolButton::clicked, this, &KtScoreBoard::on_iconBtn_slot);
    connect(removeGroup, &QToolButton::clicked, this, &KtScoreBoard::on_delGroup_slot);
    connect(addGroup, &QToolButton::clicked, this, &KtScoreBoard::on_addGroup_slot);
    connect(clear, &QToolButton::clicked, this, &KtScoreBoard::on_clearGroup_slot);
    connect(toBoard, &QToolButton::clicked, this, &KtScoreBoard::on_screenshot_slot);
    connect(toFloat, &QToolButton::clicked, this, &KtScoreBoard::on_buoyhide_slot);
    connect(m_headChooser, &KtScoreHead::on_selectHead_signal, this, &KtScoreBoard::on_setHeadPicture_slot);
    // It gets this window's parent instead of the window itself, so Qt's cleanup of children does
    // not cover it and the destructor deletes it.
    m_floatButton = new buoyButton(QStringLiteral(":/images/scoreboard.svg"), QColor(224, 153, 94, 255), parentWidget());
    m_floatButton->hide();
    connect(m_floatButton, &buoyButton::on_buoyshow_signal, this, &KtScoreBoard::on_buoyshow_slot);
}

// The number is the count plus one. Since removal takes the last column, numbers run from 1
// without gaps: with five columns the new one is 6, also after an earlier 6 was removed. It starts
// at zero points with the picture chosen last.
void KtScoreBoard::appendGroup()
{
    auto* group = new KtScoreGroup(m_groups.size() + 1, m_headPicture);
    m_groups.append(group);
    m_groupRow->addWidget(group);
    connect(group, &KtScoreGroup::on_hideScoreHead_signal, m_headChooser, &QWidget::hide);
}

void KtScoreBoard::moveToScreenCenter()
{
    // Passes the same first-placement flag that placeOnCursorScreen uses, so the two share one
    // state.
    Vorin::Common::centreOnPrimaryScreen(*this, m_firstPlacement, QSize(kNominalWidth, kNominalHeight));
}

// Centres on the screen under the cursor. The first call reckons with the scaled nominal size,
// because the real one is not settled yet; later calls use the real size. Where the scaled size is
// 350 x 581, a 1920 x 1080 screen at (0, 0) gives (785, 249), the half pixel being cut off. Adding
// the screen's left and top keeps this right for a screen that does not begin at the origin.
void KtScoreBoard::placeOnCursorScreen()
{
    const QRect screen = ToolScreen::screenAt(QCursor::pos());
    if (m_firstPlacement) {
        move(int(screen.left() + (screen.width() - ScoreScale::width(kNominalWidth)) * 0.5),
             int(screen.top() + (screen.height() - ScoreScale::height(kNominalHeight)) * 0.5));
        m_firstPlacement = false;
        return;
    }
    move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 2);
}

void KtScoreBoard::on_close_slot()
{
    // The board variant lives inside the board program, so it closes its two windows and does not
    // go on to the quit call below.
    if (m_variant == ScoreVariant::Board) {
        m_headChooser->close();
        close();
        return;
    }
    Vorin::Common::classroomQuit();
}

void KtScoreBoard::on_iconBtn_slot()
{
    // The chooser opens right under the clicked button, left edges aligned. In a direct call
    // sender() is null, and the chooser appears where it last stood.
    auto* button = qobject_cast<QWidget*>(sender());
    if (button)
        m_headChooser->move(mapToGlobal(QPoint(button->geometry().left(), button->geometry().top() + button->height())));
    m_headChooser->show();
}

void KtScoreBoard::on_delGroup_slot()
{
    // The last remaining column cannot be removed. The click comes from the window's own button,
    // not from the column, so the column can be deleted at once; its points go with it.
    if (m_groups.size() > 1) {
        KtScoreGroup* last = m_groups.takeLast();
        m_groupRow->removeWidget(last);
        delete last;
        // A layout widens its window when needed but does not shrink it, so the freed width has to
        // be given back here. Adding a column needs no such call.
        adjustSize();
    }
    m_headChooser->hide();
}

void KtScoreBoard::on_addGroup_slot()
{
    if (m_groups.size() >= kMaxGroups)
        return;
    appendGroup();
    m_headChooser->hide();
}

// Sets the points to zero but keeps the columns and the chosen head picture.
void KtScoreBoard::on_clearGroup_slot()
{
    for (KtScoreGroup* group : qAsConst(m_groups))
        group->clearPictures();
    m_headChooser->hide();
}

int KtScoreBoard::headerRows() const
{
    return ScoreScale::height(m_variant == ScoreVariant::Board ? kBoardHeaderRows : kToolHeaderRows);
}

// Renders the widgets themselves, not the screen, so other windows lying over the board do not get
// into the picture. A 350 x 581 window with 70 header rows gives a picture of 350 x 511.
QImage KtScoreBoard::boardPicture()
{
    const int top = headerRows();
    return grab(QRect(0, 0, width(), height())).toImage().copy(0, top, width(), height() - top);
}

void KtScoreBoard::on_screenshot_slot()
{
    // The link has precedence; the taker is asked when there is no link. With neither, the picture
    // is not even rendered.
    if (m_link)
        m_link->sendPicture(boardPicture());
    else if (m_takePicture)
        m_takePicture(boardPicture());
    else
        qCDebug(lcScoreBoard) << "no board to put the picture on";
    m_headChooser->hide();
}

void KtScoreBoard::on_buoyhide_slot()
{
    m_floatButton->standIn(*this);
    m_headChooser->hide();
}

void KtScoreBoard::on_buoyshow_slot()
{
    m_floatButton->bringBack(*this);
}

void KtScoreBoard::on_setHeadPicture_slot(const QString& path)
{
    for (KtScoreGroup* group : qAsConst(m_groups))
        group->setHeadPicture(path);
    // Kept for columns added later, which would otherwise start with the old picture.
    m_headPicture = path;
}

// Without a link, as in the board variant, packets are dropped.
void KtScoreBoard::onReceivePacket_Slot(const QByteArray& payload)
{
    if (m_link)
        m_link->handlePacket(payload);
}

// Leaves the floating button as it is; that one has its own show and hide calls.
void KtScoreBoard::hideTool()
{
    m_headChooser->hide();
    hide();
}

bool KtScoreBoard::floatingButtonVisible() const
{
    return m_floatButton->isVisible();
}

void KtScoreBoard::showFloatingButton()
{
    m_floatButton->show();
}

void KtScoreBoard::hideFloatingButton()
{
    m_headChooser->hide();
    m_floatButton->hide();
}

void KtScoreBoard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_press = event->localPos().toPoint();
    m_headChooser->hide();
}

void KtScoreBoard::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    // The position is relative to the window, so m_press stays fixed during the drag. Pressed at
    // (40, 10) with the cursor now at (55, 18), the window moves by (15, 8), which brings the
    // cursor back over (40, 10).
    move(pos() + event->localPos().toPoint() - m_press);
    m_headChooser->hide();
}

void KtScoreBoard::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
}

void KtScoreBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    const qreal radius = ScoreScale::rule().singleF(15);
    painter.setBrush(QColor(0, 0, 0, 175));
    painter.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), radius, radius);
    painter.setBrush(QColor(0, 0, 0, 255));
    painter.drawRoundedRect(QRectF(0, 0, width() - 1, ScoreScale::height(30)), radius, radius);
    // The title strip is rounded at all four corners; this square lower half, rows 15 to 30 before
    // scaling, covers the bottom two so that just the top ones stay round.
    painter.drawRect(QRectF(0, ScoreScale::height(15), width() - 1, ScoreScale::height(15)));
}
