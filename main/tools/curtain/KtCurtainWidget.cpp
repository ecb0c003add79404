/*
 * Keeps the curtain window in step with the watched widget and turns mouse input into moves and
 * pulls. The watched widget's events arrive through an event filter: moves and new sizes are taken
 * over directly, while state changes pass through a chain of cases that hides, shows or re-covers
 * at once or starts a single-shot timer. Mouse input goes through the drag object, which gets its
 * zone from the layout at the press and yields a new position or geometry at each move. The
 * curtain picture is rescaled only where a size has settled, after the window has taken that size,
 * and painting lays out the zones and buttons afresh.
 */
#include "tools/curtain/KtCurtainWidget.h"

#include "tools/KtToolsLog.h"
#include "tools/math/InstrumentPictures.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include "ScreenRule.h"
#include "ToolScreen.h"

#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindowStateChangeEvent>

namespace {

constexpr char kCurtainPng[] = ":/svg/images/svg/toolpalette/mask/Mask.png";
constexpr char kEdgeArrowSvg[] = ":/svg/images/svg/toolpalette/mask/resizeLeft.svg";
constexpr char kCornerArrowSvg[] = ":/svg/images/svg/toolpalette/mask/resize.svg";
constexpr char kRestoreSvg[] = ":/svg/images/svg/toolpalette/image/Max.svg";
constexpr char kButtonStyle[] = "QToolButton{border-style:flat;background-color:transparent}";
constexpr int kRaiseDelayMs = 300;
constexpr int kResizeDelayMs = 500;

// A state without the active flag, which says nothing of the window's size.
Qt::WindowStates sized(Qt::WindowStates state)
{
    return state & ~Qt::WindowActive;
}

} // namespace

KtCurtainWidget::KtCurtainWidget(int coveredWidth, int coveredHeight, QWidget* watched, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint)
    , m_coveredWidth(coveredWidth)
    , m_coveredHeight(coveredHeight)
    , m_zones(boardScreenRule())
    , m_pictures(QLatin1String(kEdgeArrowSvg), QLatin1String(kCornerArrowSvg), QLatin1String(kCurtainPng))
    , m_watchedWidget(watched)
{
    setMinimumSize(m_zones.minimumSize());
    // The paint covers every pixel (the brush where needed, then the picture).
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_position = mapToGlobal(pos());
    setGeometry(QRect(m_position, coveredSize()));
    // Taken before any hover changes the cursor; the mouse move handler puts it back wherever no
    // handle lies under the pointer.
    m_defaultCursor = cursor();

    const QSize icon = m_zones.buttonIconSize();
    auto makeButton = [&](const char* svg) {
        auto* button = new QToolButton(this);
        button->setStyleSheet(QLatin1String(kButtonStyle));
        button->setIconSize(icon);
        button->setIcon(QIcon(KtSvgTransformPng::instance()->toPixmap(QLatin1String(svg), icon)));
        button->show();
        return button;
    };
    m_restoreButton = makeButton(kRestoreSvg);
    connect(m_restoreButton, &QToolButton::clicked, this, &KtCurtainWidget::onRestore);
    m_closeButton = makeButton(InstrumentPictures::kCloseToolSvg);
    connect(m_closeButton, &QToolButton::clicked, this, &KtCurtainWidget::onClose);

    // Without tracking, move events arrive only while a button is held, and the cursor could not
    // change on hovering over a handle.
    setMouseTracking(true);
    if (m_watchedWidget)
        m_watchedWidget->installEventFilter(this);
    connect(this, &KtCurtainWidget::resizeBackgroundImageEvent, this, &KtCurtainWidget::onResizeBackgroundImage);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);

    // Starting a running timer begins its wait again, so several state changes in quick succession
    // lead to one step after the last of them.
    for (QTimer* timer : {&m_delayedRaise, &m_delayedResize, &m_delayedMoveAndResize})
        timer->setSingleShot(true);
    m_delayedRaise.setInterval(kRaiseDelayMs);
    m_delayedResize.setInterval(kResizeDelayMs);
    m_delayedMoveAndResize.setInterval(kResizeDelayMs);
    connect(&m_delayedRaise, &QTimer::timeout, this, &KtCurtainWidget::onDelayRaise);
    connect(&m_delayedResize, &QTimer::timeout, this, &KtCurtainWidget::onDelayResize);
    connect(&m_delayedMoveAndResize, &QTimer::timeout, this, &KtCurtainWidget::onDelayMoveAndResize);
}

// Resize the window before calling this: the picture is scaled to the window's current size, while
// the argument only becomes the recorded covered size.
void KtCurtainWidget::coverAgain(const QSize& size)
{
    m_coveredWidth = size.width();
    m_coveredHeight = size.height();
    m_pictures.reloadCurtain(this->size());
    update();
}

void KtCurtainWidget::onDelayMoveAndResize()
{
    if (!m_watchedWidget)
        return;
    move(0, 0);
    onDelayResize();
}

// The watched widget may have been deleted during the wait, hence the check. Its size is read now,
// not when the timer was started, so the curtain takes the size the widget has settled at.
void KtCurtainWidget::onDelayResize()
{
    if (!m_watchedWidget)
        return;
    qCDebug(lcTools) << "onDelayResize MainWidget Size:::::" << m_watchedWidget->size();
    resize(m_watchedWidget->size());
    m_pictures.reloadCurtain(size());
    update();
}

void KtCurtainWidget::onDelayRaise()
{
    raise();
}

void KtCurtainWidget::onResizeBackgroundImage()
{
    m_position = QPoint(0, 0);
    move(m_position);
    const QRect screen = ToolScreen::primaryGeometry();
    qCDebug(lcTools) << "Curtain resize : " << size();
    // The geometry comes first because coverAgain scales the picture to the size the window has by
    // then.
    setGeometry(QRect(QPoint(0, 0), screen.size()));
    coverAgain(screen.size());
}

void KtCurtainWidget::onApplicationStateChanged(Qt::ApplicationState) {}

void KtCurtainWidget::onParentPosBeforeChanged() {}

void KtCurtainWidget::onParentPosChanged(int, int) {}

void KtCurtainWidget::onClose()
{
    close();
    emit closed();
}

void KtCurtainWidget::onRestore()
{
    if (!m_watchedWidget)
        return;
    // The watched widget's place in its parent, taken back to the screen through the widget.
    const QPoint inParent = m_watchedWidget->mapFromParent(QPoint(0, 0));
    setGeometry(QRect(m_watchedWidget->mapToGlobal(inParent), coveredSize()));
    m_pictures.reloadCurtain(size());
    raise();
    update();
    // For a watched widget at x 100 in its parent, inParent.x() is -100, so the curtain ends at x
    // 100 and y 0.
    move(-inParent.x(), 0);
}

// Only observes: the base class's result is returned, so the watched widget still handles its own
// events.
bool KtCurtainWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (m_watchedWidget && watched == m_watchedWidget) {
        switch (event->type()) {
        case QEvent::Move: {
            const auto* moved = static_cast<QMoveEvent*>(event);
            // Moves by the difference, which keeps a curtain that was dragged aside at the same
            // offset. A widget going from (100, 50) to (130, 40) shifts it by (30, -10).
            move(pos() + moved->pos() - moved->oldPos());
            break;
        }
        case QEvent::Resize:
            // Only recorded here; the window itself keeps its size until a restore or a state
            // change applies a new one.
            m_coveredWidth = m_watchedWidget->width();
            m_coveredHeight = m_watchedWidget->height();
            break;
        case QEvent::WindowStateChange:
            followStateChange(static_cast<QWindowStateChangeEvent*>(event)->oldState());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KtCurtainWidget::hideByStateChange()
{
    // A curtain that is already hidden, for instance closed by the teacher, gets no flag, so this
    // call does not cause it to reappear when the widget is restored.
    if (!isVisible())
        return;
    m_hiddenByStateChange = true;
    hide();
}

// The order of the cases matters because state flags combine. A maximised window being minimised
// can carry both flags, so the new minimised state is tested before the old maximised one; on its
// way back the old minimised flag is met first and the change counts as a restore.
void KtCurtainWidget::followStateChange(Qt::WindowStates oldState)
{
    qCDebug(lcTools) << "Old State:::::" << oldState;
    // An active normal window reports the active flag, so without the mask the comparisons with
    // WindowNoState below would fail.
    const Qt::WindowStates now = sized(m_watchedWidget->windowState());
    if (oldState & Qt::WindowMinimized) {
        if (m_hiddenByStateChange) {
            m_hiddenByStateChange = false;
            show();
            m_delayedRaise.start();
        }
    } else if (oldState & Qt::WindowFullScreen) {
        if (now == Qt::WindowNoState) {
            move(m_watchedWidget->mapToGlobal(QPoint(0, 0)));
            resize(m_watchedWidget->size());
            coverAgain(m_watchedWidget->size());
        } else {
            hideByStateChange();
        }
    } else if (now & Qt::WindowFullScreen) {
        if (isVisible())
            emit resizeBackgroundImageEvent();
    } else if (now & Qt::WindowMinimized) {
        hideByStateChange();
    } else if (oldState & Qt::WindowMaximized) {
        if (now != Qt::WindowNoState) {
            hideByStateChange();
        } else {
            // The move is immediate, but the size waits for the timer, whose slot reads the
            // widget's size again.
            move(0, 0);
            qCDebug(lcTools) << "MainWidget Size:::::" << m_watchedWidget->size();
            m_delayedResize.start();
        }
    } else if (sized(oldState) == Qt::WindowNoState && (now & Qt::WindowMaximized) && isVisible()) {
        qCDebug(lcTools) << "MainWidget Size:::::" << m_watchedWidget->size();
        m_delayedMoveAndResize.start();
    }
}

void KtCurtainWidget::mousePressEvent(QMouseEvent* event)
{
    // Only the left button pulls or moves the curtain.
    if (event->button() != Qt::LeftButton)
        return;
    qCDebug(lcTools) << "KtCurtainWidget::mousePressEvent()";
    const QPoint at = event->localPos().toPoint();
    // Position and size at the press are handed over with the point and its zone, so later moves
    // are worked out from this start.
    m_drag.press(at, pos(), size(), m_zones.zoneAt(at));
    m_sizeAtPress = size();
}

void KtCurtainWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag.isPressed()) {
        const auto shape = m_zones.cursorAt(event->localPos().toPoint());
        setCursor(shape ? QCursor(*shape) : m_defaultCursor);
        return;
    }
    // Where the pointer lies on the curtain as the drag has placed it (a move event's own
    // coordinates can lag behind the window's moves).
    const QPoint at = m_drag.windowPoint(event->screenPos().toPoint());
    if (!m_drag.isOnHandle()) {
        move(m_drag.moveTo(at));
        return;
    }
    if (m_drag.zone() == CurtainLayout::Right || m_drag.zone() == CurtainLayout::BottomRight)
        qCDebug(lcTools).nospace() << "======" << m_sizeAtPress.width() << "," << m_sizeAtPress.height();
    // The picture keeps its size until the release: scaling it at each step would cost a frame.
    setGeometry(m_drag.pullTo(at, minimumSize()));
    // Handles depend on the window's size, so they are recalculated after each pull, from the new
    // geometry.
    m_zones.update(size());
}

void KtCurtainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button during a left-button drag does not end it.
    if (event->button() != Qt::LeftButton)
        return;
    qCDebug(lcTools) << "KtCurtainWidget::mouseReleaseEvent";
    m_drag.release();
    setUpdatesEnabled(true);
    m_pictures.reloadCurtain(size());
    update();
}

void KtCurtainWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    onRestore();
}


void KtCurtainWidget::paintEvent(QPaintEvent*)
{
    // Zones first: both the button placement and the picture's painting read them.
    m_zones.update(size());
    m_zones.placeButtons(*m_restoreButton, *m_closeButton);
    QPainter painter(this);
    m_pictures.paint(painter, rect(), palette().brush(QPalette::Window), m_zones);
}

void KtCurtainWidget::showEvent(QShowEvent* event)
{
    m_position = pos();
    // The constructor scales no picture, so this prepares it before the first paint, and again for
    // a size changed while the curtain was hidden.
    m_pictures.reloadCurtain(size());
    QWidget::showEvent(event);
}
