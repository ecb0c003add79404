/*
 * Runs the second desktop mode's toolbar: a logo that can be dragged and that slides a row of tool
 * buttons in and out, plus the pen and capture popups. Clicks arrive in one slot and go through
 * selectButton(), which updates the highlight and the current tool and calls applyTool() to pass
 * the choice to the mode or the ModeService. Pen colour and eraser width come from the shared
 * desktopState. A capture runs in stages, from hiding the popups through a delayed grab to
 * inserting the saved file, with modalDialogOpen set meanwhile. initUi() must run before the
 * buttons exist.
 */
#include "deskmode_two/KtDeskModeToolBar.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "deskmode_two/KtDeskModeButton.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "deskmode_two/KtPenSecondWidget.h"
#include "pen/InkLog.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "core/IPages.h"
#include "pen/DrawingStateMgr.h"
#include "service/ModeService.h"
#include "utils/ScreenScale.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtIrregularCapture.h"
#include "widget/KtScreenCapture.h"
#include "widget/KtTimeMsgBox.h"

#include "KtGuiWidget/KtGuiFunctions.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "platform/ScreenGrab.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

namespace {

constexpr auto kToolBarDesktopBoard = Q_CANVAS_ENUM::SceneDisplay_Desktop;
// The sides and the gap are unscaled and go through scaledSingle() before use.
constexpr int kLogoSide = 80;
constexpr int kDeskButtonSide = 50;
constexpr int kPopupGap = 5;
constexpr int kDeskSlideMs = 250;
// Must stay longer than the slide, or the row would vanish before it has slid in.
constexpr int kCollapseMs = 500;
constexpr int kDeskGrabDelayMs = 20;
// The whole screen goes on the page 100 pixels smaller on each side, at (100, 30); a part of it at
// (550, 300).
constexpr int kDeskWholeScreenMargin = 200;
const QPointF kDeskWholeScreenPlace(100, 30);
const QPointF kDeskCapturePlace(550, 300);
const char kTypeProperty[] = "TYPE";
const char kPencilSvg[] = ":/svg/images/svg/desktop_two/Pen.svg";
const char kDeskPencilCursor[] = ":/svg/images/svg/cursor/pencil_red.png";

} // namespace

// Sets up just the window and the collapse timer; the buttons and popups wait for initUi().
KtDeskModeToolBar::KtDeskModeToolBar(IApplication* app, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , m_pApp(app)
    , m_pCollapse(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_pCollapse->setSingleShot(true);
    m_pCollapse->setInterval(kCollapseMs);
    connect(m_pCollapse, &QTimer::timeout, this, &KtDeskModeToolBar::onTimerOut_slot);
}

KtDeskModeToolBar::~KtDeskModeToolBar() = default;

void KtDeskModeToolBar::initUi()
{
    // The logo marks the work as done, so a second call builds nothing twice.
    if (m_pLogo)
        return;
    const int logo = scaledSingle(kLogoSide);
    const int side = scaledSingle(kDeskButtonSide);
    // The order must follow the button numbers of the enum, because the loop counts up from Logo
    // and stores the count as the button's number.
    const std::pair<KtDeskModeButton**, const char*> buttons[] = {
        {&m_pLogo, ":/svg/images/svg/desktop_two/Logo.svg"},     {&m_pMouse, ":/svg/images/svg/desktop_two/Mouse.svg"},
        {&m_pPen, kPencilSvg},                                     {&m_pEraser, ":/svg/images/svg/desktop_two/Eraser.svg"},
        {&m_pClear, ":/svg/images/svg/desktop_two/Clear.svg"},   {&m_pCapture, ":/svg/images/svg/desktop_two/Capture.svg"},
        {&m_pBack, ":/svg/images/svg/desktop_two/Back.svg"},
    };
    int number = Logo;
    for (const auto& [member, icon] : buttons) {
        const int size = number == Logo ? logo : side;
        *member = new KtDeskModeButton(QSize(size, size), QLatin1String(icon), nullptr);
        (*member)->setProperty(kTypeProperty, number++);
        connect(*member, &KtDeskModeButton::clicked, this, &KtDeskModeToolBar::onButtonClick_slot);
    }

    // The holder has a fixed size and clips the panel, which slides inside it. The panel is in no
    // layout, so nothing resets its position during the animation.
    m_pHolder = new QWidget;
    m_pPanel = new QWidget(m_pHolder);
    auto* row = new QHBoxLayout(m_pPanel);
    row->setContentsMargins(0, 0, 0, 0);
    for (KtDeskModeButton* b : {m_pMouse, m_pPen, m_pEraser, m_pClear, m_pCapture, m_pBack})
        row->addWidget(b);
    m_pPanel->adjustSize();
    m_pHolder->setFixedSize(m_pPanel->size());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pLogo);
    layout->addWidget(m_pHolder);
    connect(m_pLogo, &KtDeskModeButton::onMoveSignal, this, &KtDeskModeToolBar::onMove_slot);

    // The capture widgets and popups get the toolbar's parent, not the toolbar, so they are not
    // clipped to its small area.
    m_pScreenCapture = new KtScreenCapture(parentWidget());
    m_pIrregularCapture = new KtIrregularCapture(parentWidget());
    connect(m_pScreenCapture, &KtScreenCapture::signal_finishPixmap, this, &KtDeskModeToolBar::onFinishCapture_slot);
    connect(m_pIrregularCapture, &KtIrregularCapture::on_finishCapture_signal, this,
            &KtDeskModeToolBar::onFinishUnRule_slot);

    m_pPenPopup = new KtPenSecondWidget(parentWidget());
    m_pCapturePopup = new KtCaptureSecondWidget(parentWidget());
    m_pPenPopup->setShown(false);
    m_pCapturePopup->setShown(false);
    connect(m_pPenPopup, &KtPenSecondWidget::onPenColorSignal, this, &KtDeskModeToolBar::onPenColor_slot);
    connect(m_pCapturePopup, &KtCaptureSecondWidget::onCaptureSignal, this, &KtDeskModeToolBar::onCapture_slot);

    // The toolbar starts collapsed, with just the logo taking up room.
    m_pPanel->hide();
    m_pHolder->hide();
    adjustSize();
    // Null without an application or when the mode is of another type; the uses of the pointer
    // check for that.
    m_pDesktopMode = m_pApp ? qobject_cast<KtDesktopMode_Two*>(m_pApp->getDesktopMode()) : nullptr;
}

KtDeskModeButton* KtDeskModeToolBar::button(int number) const
{
    switch (number) {
    case Logo: return m_pLogo;
    case Mouse: return m_pMouse;
    case Pen: return m_pPen;
    case Eraser: return m_pEraser;
    case Clear: return m_pClear;
    case Capture: return m_pCapture;
    case Back: return m_pBack;
    default: return nullptr;
    }
}

// Asks whether the row is hidden within the toolbar, so the answer also holds while the toolbar
// itself is not shown. It stays true during a collapse until onTimerOut_slot() hides the row.
bool KtDeskModeToolBar::isExpanded() const
{
    return m_pPanel && m_pPanel->isVisibleTo(this);
}

void KtDeskModeToolBar::setExpanded(bool expand)
{
    if (!m_pPanel || expand == isExpanded())
        return;
    // Room is kept for the row and two logo widths. With a logo of 80 and a row of 340 that is
    // 500, so on a 1920-pixel screen a toolbar at x 1500 moves to 1420.
    const int room = 2 * scaledSingle(kLogoSide) + m_pPanel->width();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const int screenWidth = primary ? primary->geometry().width() : 0;
    if (screenWidth > 0 && x() + room > screenWidth)
        move(screenWidth - room, y());
    // The popups are placed by their buttons, which are about to move, so they are closed first.
    showPopup(false, BothPopups);
    auto* slide = new QPropertyAnimation(m_pPanel, "pos", this);
    slide->setDuration(kDeskSlideMs);
    if (expand) {
        // A collapse still pending must not hide the row that is sliding out again.
        m_pCollapse->stop();
        // The row starts just outside the holder's left edge, where it is clipped away completely.
        slide->setStartValue(QPoint(-m_pPanel->width(), 0));
        m_pPanel->show();
        m_pHolder->show();
        adjustSize();
        slide->setEndValue(QPoint(0, 0));
    } else {
        slide->setStartValue(QPoint(0, 0));
        slide->setEndValue(QPoint(-m_pPanel->width(), 0));
        // The row stays visible for the slide; the timer hides it and shrinks the toolbar
        // afterwards.
        m_pCollapse->start();
    }
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void KtDeskModeToolBar::onTimerOut_slot()
{
    m_pPanel->hide();
    m_pHolder->hide();
    adjustSize();
}

int KtDeskModeToolBar::currentButton() const
{
    return m_current;
}

// The first step of a drag collapses the row at once, without the slide, and sets m_dragged. The
// click that follows the release then clears the flag instead of toggling the row.
void KtDeskModeToolBar::onMove_slot(QPoint movement)
{
    if (!m_dragged) {
        m_pCollapse->stop();
        m_pPanel->hide();
        m_pHolder->hide();
        showPopup(false, BothPopups);
        adjustSize();
        m_dragged = true;
    }
    const QPoint next = pos() + movement;
    const QWidget* parent = parentWidget();
    // A step that would take part of the logo outside the parent is dropped, not shortened. With a
    // parent 1920 wide and a logo of 80, x may reach 1840.
    if (parent && QRect(0, 0, parent->width(), parent->height()).contains(QRect(next, m_pLogo->size())))
        move(next);
}

// Centres the popup on the button and prefers the place above it. For a 50-pixel button at (600,
// 700), a popup of 200 by 60 and a gap of 5, that is (525, 635). With the button at y 40, above
// would be -25, off a screen that starts at 0, so the popup goes below at 95.
void KtDeskModeToolBar::placePopup(QWidget* popup, KtDeskModeButton* at)
{
    const QPoint global = at->mapToGlobal(QPoint(0, 0));
    const int x = global.x() + scaledSingle(kDeskButtonSide) / 2 - popup->width() / 2;
    const int above = global.y() - popup->height() - scaledSingle(kPopupGap);
    const int y = above > KtScreenProbe::screenUnderCursor().top()
                      ? above
                      : global.y() + scaledSingle(kDeskButtonSide) + scaledSingle(kPopupGap);
    // The popups are children of the desktop-mode window: its coordinates.
    QWidget* parent = popup->parentWidget();
    popup->move(parent && !popup->isWindow() ? parent->mapFromGlobal(QPoint(x, y)) : QPoint(x, y));
}

// Opening one popup first closes both through a nested call, which takes the default branch and
// goes no deeper. So at most one is opened this way, and it is placed before it is shown.
void KtDeskModeToolBar::showPopup(bool show, int which)
{
    if (!m_pPenPopup)
        return;
    switch (which) {
    case PenPopup:
        if (show) {
            showPopup(false, BothPopups);
            placePopup(m_pPenPopup, m_pPen);
        }
        m_pPenPopup->setShown(show);
        break;
    case CapturePopup:
        if (show) {
            showPopup(false, BothPopups);
            placePopup(m_pCapturePopup, m_pCapture);
        }
        m_pCapturePopup->setShown(show);
        break;
    default:
        m_pPenPopup->setShown(show);
        m_pCapturePopup->setShown(show);
        break;
    }
}

void KtDeskModeToolBar::onButtonClick_slot()
{
    const int number = sender() ? sender()->property(kTypeProperty).toInt() : ToolButtons;
    selectButton(true, number);
    // The pen popup opens on a click here and not in selectButton(), so choosing a colour, which
    // selects the pen again, does not reopen it.
    if (number == Pen)
        showPopup(true, PenPopup);
}

void KtDeskModeToolBar::setToolButtonsSelected(bool on)
{
    for (KtDeskModeButton* b : {m_pPen, m_pMouse, m_pEraser})
        if (b)
            b->setSelected(on);
}

// The common path for clicks and for code that selects a tool. Mouse, Pen and Eraser become the
// current tool; Clear, Capture and Back act once and leave m_current as it was.
void KtDeskModeToolBar::selectButton(bool on, int number)
{
    if (!m_pLogo)
        return;
    switch (number) {
    case ToolButtons:
        setToolButtonsSelected(on);
        break;
    case Logo:
        // A click that ends a drag only clears the flag; the next plain click toggles the row.
        if (!m_dragged)
            setExpanded(!isExpanded());
        m_dragged = false;
        break;
    case Mouse:
        if (on)
            setToolButtonsSelected(false);
        m_pMouse->setSelected(on);
        applyTool(Mouse, on);
        m_current = Mouse;
        showPopup(false, BothPopups);
        break;
    case Pen:
    case Eraser:
        if (on) {
            setToolButtonsSelected(false);
            // Mouse mode is switched off before the pen or eraser is applied. This reads the
            // previous tool, so m_current may be changed only afterwards.
            if (m_current == Mouse)
                applyTool(Mouse, !on);
        }
        button(number)->setSelected(on);
        // The popup marks the colour held in desktopState, which may have been changed elsewhere.
        if (number == Pen)
            m_pPenPopup->setCurrentColor(desktopState.pen.color());
        applyTool(number, on);
        m_current = number;
        if (number == Eraser)
            showPopup(false, BothPopups);
        break;
    case Clear:
        applyTool(Clear, on);
        showPopup(false, BothPopups);
        break;
    case Capture:
        showPopup(true, CapturePopup);
        break;
    case Back:
        // Popups and row are put away before the mode is left.
        showPopup(false, BothPopups);
        setExpanded(false);
        if (m_pDesktopMode)
            m_pDesktopMode->leaveDesktopMode();
        break;
    case WholeScreenCapture:
        onCapture_slot(KtCaptureSecondWidget::WholeScreen);
        break;
    default:
        // An unknown number is treated as ToolButtons, which has its own case, so the call nests
        // just once.
        selectButton(on, ToolButtons);
        break;
    }
}

// Carries out the choice without touching highlights or m_current. Without an application or mode
// the affected steps are skipped; only Mouse looks at the on value.
void KtDeskModeToolBar::applyTool(int number, bool on)
{
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    switch (number) {
    case Mouse:
        if (m_pDesktopMode)
            m_pDesktopMode->setMouseMode(on);
        break;
    case Pen: {
        const QColor colour = desktopState.pen.color();
        // An empty path when the picture cannot be written: the button then shows no icon.
        m_pPen->setSvgPath(m_pPenPopup->getPencilXmlData(QLatin1String(kPencilSvg), colour));
        if (modes)
            modes->onPencil(colour, qreal(desktopState.pen.width()), kToolBarDesktopBoard);
        if (MultiInkCanvas* canvas = m_pDesktopMode ? m_pDesktopMode->inkCanvas() : nullptr) {
            // The red pencil picture is recoloured to the pen's colour, and its point (4, 16)
            // becomes the cursor's hot spot.
            const QImage pencil = adjustHue(QImage(QLatin1String(kDeskPencilCursor)), Qt::red, colour, 40);
            canvas->setCursor(QCursor(QPixmap::fromImage(pencil), 4, 16));
        }
        break;
    }
    case Eraser:
        // The record holds no size until an eraser popup sets one: erase with the default meanwhile.
        if (modes)
            modes->onPixelEraser(desktopState.eraserWidth > 0 ? desktopState.eraserWidth : kDefaultPixelEraserSize,
                                 kToolBarDesktopBoard);
        break;
    case Clear:
        if (modes)
            modes->clearCurrentSlide(kToolBarDesktopBoard, false);
        break;
    default:
        break;
    }
}

void KtDeskModeToolBar::onPenColor_slot(QColor colour)
{
    // Stored first, because selecting the pen reads the colour back from desktopState for the
    // popup, the icon, the cursor and the ink.
    desktopState.pen.setColor(colour);
    selectButton(true, Pen);
}

void KtDeskModeToolBar::onCapture_slot(KtCaptureSecondWidget::CaptureType type)
{
    // Kept in a member because the delayed slot takes no arguments.
    m_pendingCapture = type;
    showPopup(false, BothPopups);
    // Pen-device input waits until the capture is done.
    modalDialogOpen = true;
    // The popups must be gone from the screen before it is grabbed.
    QTimer::singleShot(kDeskGrabDelayMs, this, &KtDeskModeToolBar::onStartCapture_slot);
}

// One grab serves the three kinds. Whole screen is finished here and clears modalDialogOpen
// itself; the other two leave it set until their widget reports back to onFinishCapture_slot().
void KtDeskModeToolBar::onStartCapture_slot()
{
    const QRect screen = KtScreenProbe::screenUnderCursor();
    const QPixmap picture = Platform::screenGrab().grab(screen);
    switch (m_pendingCapture) {
    case KtCaptureSecondWidget::WholeScreen:
        // A 1920 by 1080 picture must fit into 1720 by 880; keeping its proportions, the height
        // decides and it becomes 1564 by 880.
        insertCapture(picture.scaled(screen.width() - kDeskWholeScreenMargin, screen.height() - kDeskWholeScreenMargin,
                                     Qt::KeepAspectRatio, Qt::SmoothTransformation),
                      kDeskWholeScreenPlace);
        modalDialogOpen = false;
        break;
    case KtCaptureSecondWidget::FreeHand:
        m_pIrregularCapture->startCapture(picture);
        break;
    default:
        m_pScreenCapture->onloadBackgroundPixmap(picture);
        m_pScreenCapture->show();
        break;
    }
}

// The free-hand capture reports no choice, so its picture is handled as if OK had been chosen.
void KtDeskModeToolBar::onFinishUnRule_slot(QPixmap picture)
{
    onFinishCapture_slot(picture, CaptureOk);
}

void KtDeskModeToolBar::onFinishCapture_slot(QPixmap picture, MenuClickedType choice)
{
    if (choice == CaptureSaveToBoard) {
        // The new page is added before the picture is inserted below.
        if (IPages* pages = m_pApp ? m_pApp->getPages() : nullptr)
            pages->addPage(TYPE_PAGE::WHITE_PAGE);
    }
    if (choice == CaptureOk || choice == CaptureSaveToBoard)
        insertCapture(picture, kDeskCapturePlace);
    // Reached for other choices too, where nothing is inserted; otherwise pen-device input would
    // stay held back.
    modalDialogOpen = false;
}

// The picture is first written to a file, and the page receives that file's path rather than the
// pixels.
void KtDeskModeToolBar::insertCapture(const QPixmap& picture, const QPointF& at)
{
    // A picture that could not be saved is not inserted: the page would show a missing file.
    const Result<QString> saved = KtCaptureFormWidget::saveCaptureFile(m_pApp, picture);
    if (!saved) {
        qCWarning(lcInk).noquote() << saved.error();
        KtTimeMsgBox::instance()->showMessage(saved.error(), -1000, -1000);
        return;
    }
    if (ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr)
        modes->insertImage(saved.value(), at, true);
    KtTimeMsgBox::instance()->showMessage(tr("Capture has been added to the drawing board."), -1000, -1000);
}
