/*
 * Stacks an upper arc, a centre panel and a lower arc into one fixed-size column and opens one of
 * five popups beside it. init() has to run first, because it creates the panels and popups that
 * the other methods reach through pointers that start out null. From then on the popups' signals
 * carry the teacher's choices to the centre panel, and adjustToScreen() decides which popup is
 * open, how large it is and on which side. The panels' signals move the column, and the event
 * filter on them swaps the pointer while it is over the column.
 */
#include "deskmode/KtToolManage.h"

#include "core/IApplication.h"
#include "deskmode/KtCircleArcBottom.h"
#include "deskmode/KtCircleArcTop.h"
#include "deskmode/KtCustomTools.h"
#include "deskmode/KtDesktopMode.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "pen/DrawingStateMgr.h"
#include "utils/ScreenScale.h"
#include "toolbar/KtCaptureFormWidget.h"

#include "canvas/Board.h"
#include "canvas/UndoManager.h"

#include "GuiUtils.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr Qt::WindowFlags kColumnPopupFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

// A popup's design size and pointer side.
struct ColumnPopupSize
{
    int width;
    int height;
    int pointerSide;
};

} // namespace

KtToolManage::KtToolManage(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
    // The desktop record holds the pen tool from construction on, so the popups that init() fills
    // from it later start from a pen.
    DrawingStateMgr::instance()->setToolDesktop(DrawingTool::Pens);
    setAttribute(Qt::WA_TranslucentBackground);
}

KtDesktopMode* KtToolManage::desktopMode() const
{
    // The cast gives null both without an application and when the active mode is of another
    // class, so callers must test the result.
    return qobject_cast<KtDesktopMode*>(m_pApp ? m_pApp->getDesktopMode() : nullptr);
}

void KtToolManage::init()
{
    m_pTopArc = new KtCircleArcTop(m_pApp, this);
    m_pCentre = new KtRectCenter(m_pApp, this);
    m_pBottomArc = new KtCircleArcBottom(m_pApp, this);
    connect(m_pCentre, &KtRectCenter::on_move_signal, this, &KtToolManage::on_move_slot);
    // The undo state is connected only if the mode can already be reached here, so the application
    // must know its desktop mode before init() runs.
    if (KtDesktopMode* mode = desktopMode())
        connect(mode->board()->undoManager(), &UndoManager::undoRedoEnableChange, m_pCentre,
                &KtRectCenter::onUndoRedoStateChanged);
    connect(m_pBottomArc, &KtCircleArcBottom::on_mousemove_signal, this, &KtToolManage::on_mousemove_slot);
    connect(m_pTopArc, &KtCircleArcTop::processKeyEvent, this, &KtToolManage::processKeyEvent);
    connect(m_pCentre, &KtRectCenter::processKeyEvent, this, &KtToolManage::processKeyEvent);
    connect(m_pBottomArc, &KtCircleArcBottom::processKeyEvent, this, &KtToolManage::processKeyEvent);
    // The filter sits on the three panels, not on the column, since they cover it and receive the
    // Enter and Leave events that eventFilter() handles.
    for (QWidget* panel : {static_cast<QWidget*>(m_pTopArc), static_cast<QWidget*>(m_pCentre),
                           static_cast<QWidget*>(m_pBottomArc)})
        panel->installEventFilter(this);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pTopArc);
    column->addWidget(m_pCentre);
    column->addWidget(m_pBottomArc);
    // The panels' sizes are read once, so they must be final by now. setPanelMode() later repeats
    // the same height sum and leaves the width alone.
    setFixedSize(m_pTopArc->width(), m_pTopArc->height() + m_pCentre->height() + m_pBottomArc->height());

    m_pCustomTools = new KtCustomTools(m_pApp, this);
    m_pCustomTools->hide();
    connect(m_pCustomTools, &KtCustomTools::on_toolstype_signal, m_pCentre, &KtRectCenter::on_changetools_slot);
    m_pShapesPopup = new KtShapesFormWidget(m_pApp, 0, this);
    m_pPensPopup = new KtPensFormWidget(m_pApp, 0, this);
    m_pEraserPopup = new KtClearFormWidget(m_pApp, 0, this);
    m_pCapturePopup = new KtCaptureFormWidget(m_pApp, 0, this);
    for (QWidget* popup : {static_cast<QWidget*>(m_pShapesPopup), static_cast<QWidget*>(m_pPensPopup),
                           static_cast<QWidget*>(m_pEraserPopup), static_cast<QWidget*>(m_pCapturePopup)}) {
        popup->setAttribute(Qt::WA_TranslucentBackground);
        // Qt::Tool turns each child into a window of its own while the column remains its parent
        // and deletes it. That is why adjustToScreen() places popups in screen coordinates.
        popup->setWindowFlags(kColumnPopupFlags);
        popup->hide();
    }
    connect(m_pShapesPopup, &KtShapesFormWidget::on_changetoolbarshapes_signal, m_pCentre,
            &KtRectCenter::on_changetoolbarshapes_slot);
    connect(m_pPensPopup, &KtPensFormWidget::on_changepenstate_signal, m_pCentre,
            &KtRectCenter::on_changepenstate_slot);
    // The pen signal has two receivers. Direct connections run in the order they were made, so the
    // centre takes the new pen before the board's cursor is redrawn.
    connect(m_pPensPopup, &KtPensFormWidget::on_changepenstate_signal, this, &KtToolManage::onChangePenState);
    connect(m_pEraserPopup, &KtClearFormWidget::on_changeeraserstate_signal, m_pCentre,
            &KtRectCenter::on_changeeraserstate_slot);
    connect(m_pCapturePopup, &KtCaptureFormWidget::on_hideSecondwidget_signal, this,
            &KtToolManage::on_hidesecondwidget_slot);

    // These run after the connections, so a signal raised while the popups take over the drawing
    // record would already find its receivers.
    m_pShapesPopup->updateShapeState();
    m_pEraserPopup->applyEraserState();
    m_pPensPopup->applyPenState(0, 0);
}

// The switch hides the rival popups, refreshes the chosen one from the drawing record and picks
// its size; the code after it does the placing and toggling for every kind that gets that far.
// Hiding kinds, unknown kinds and popups not yet created return from inside the switch.
void KtToolManage::adjustToScreen(int kind)
{
    const auto hide = [](QWidget* popup) {
        if (popup)
            popup->hide();
    };
    // Only the shapes and pens popups can be pinned open. This spares a pinned one, whereas
    // CloseAll hides both and removes the pin.
    const auto hideUnlessPinned = [this] {
        if (m_pShapesPopup)
            m_pShapesPopup->hideIfNotNailed();
        if (m_pPensPopup)
            m_pPensPopup->hideIfNotNailed();
    };
    KtFadesWidget* popup = nullptr;
    ColumnPopupSize size{0, 0, 0};
    switch (kind) {
    case CloseAll:
        hide(m_pCustomTools);
        for (KtFadesWidget* pinnable : {static_cast<KtFadesWidget*>(m_pShapesPopup), static_cast<KtFadesWidget*>(m_pPensPopup)}) {
            if (pinnable) {
                pinnable->hide();
                pinnable->setNailed(false);
            }
        }
        hide(m_pEraserPopup);
        hide(m_pCapturePopup);
        return;
    case HidePopups:
        hide(m_pCustomTools);
        hideUnlessPinned();
        hide(m_pEraserPopup);
        hide(m_pCapturePopup);
        return;
    case PensPopup:
        if (!m_pPensPopup)
            return;
        m_pPensPopup->applyPenState(0, 0);
        popup = m_pPensPopup;
        size = {500, 250, 4};
        // The chosen popup is left out of its own hiding list. If it were hidden here, the
        // visibility test at the end would reopen it instead of closing it.
        hide(m_pCustomTools);
        if (m_pShapesPopup)
            m_pShapesPopup->hideIfNotNailed();
        hide(m_pEraserPopup);
        hide(m_pCapturePopup);
        break;
    case ShapesPopup:
        if (!m_pShapesPopup)
            return;
        m_pShapesPopup->updateShapeState();
        popup = m_pShapesPopup;
        size = {440, 275, 4};
        hide(m_pCustomTools);
        if (m_pPensPopup)
            m_pPensPopup->hideIfNotNailed();
        hide(m_pEraserPopup);
        hide(m_pCapturePopup);
        break;
    case EraserPopup:
        if (!m_pEraserPopup)
            return;
        m_pEraserPopup->applyEraserState();
        popup = m_pEraserPopup;
        size = {395, 120, 4};
        hide(m_pCustomTools);
        hideUnlessPinned();
        hide(m_pCapturePopup);
        break;
    case CustomToolsPopup:
        if (!m_pCustomTools)
            return;
        popup = m_pCustomTools;
        size = {460, 350, 5};
        hideUnlessPinned();
        hide(m_pEraserPopup);
        hide(m_pCapturePopup);
        break;
    case CapturePopup:
        if (!m_pCapturePopup)
            return;
        popup = m_pCapturePopup;
        size = {250, 120, 4};
        hide(m_pCustomTools);
        hideUnlessPinned();
        hide(m_pEraserPopup);
        break;
    default:
        return;
    }
    // The size has to be set before the position, because the placing below reads the popup's
    // width and height.
    popup->setOriSize(size.width, size.height, size.pointerSide);
    const float f = qMax(1.0f, getScreenWidthFactor());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // 500 is the widest design width in the switch, and it is used for every popup so that they
    // all open on the same side. With a factor of 1 and 1920 available, a column at x 1420 still
    // opens to the right (1420 + 500 = 1920), and at 1421 it opens to the left.
    const bool fitsRight = !(x() + 500 * f > available.width());
    // The popups are windows of their own: placed on the screen, beside the column wherever the
    // desktop-mode window lies.
    const QPoint origin = parentWidget() ? parentWidget()->mapToGlobal(QPoint(0, 0)) : QPoint();
    const int popupX = fitsRight ? x() + width() : x() - popup->width();
    // Centres the popup on the column's height: a 600 high column and a 250 high popup give an
    // offset of 175. A popup taller than the column starts above it, for example at -75 for 350
    // against 200.
    const int popupY = y() + (height() - popup->height()) / 2;
    popup->setOriPos(origin.x() + popupX, origin.y() + popupY);
    // Asking for an open popup closes it, even when it is pinned, since the pin only protects it
    // from requests for other popups.
    if (popup->isVisible()) {
        popup->hide();
    } else {
        popup->show();
        popup->raise();
    }
}

void KtToolManage::setPanelMode(int mode)
{
    // The mode is stored even before init(), but the layout then stays as it is.
    m_panelMode = mode;
    if (!m_pCentre)
        return;
    if (mode == 1) {
        setFixedHeight(m_pTopArc->height() + m_pCentre->height() + m_pBottomArc->height());
        m_pCentre->show();
        return;
    }
    m_pCentre->hide();
    setFixedHeight(m_pTopArc->height() + m_pBottomArc->height());
    // Collapsing also closes the popups, though a pinned shapes or pens popup stays open.
    adjustToScreen(HidePopups);
}

void KtToolManage::clickMouseButton()
{
    if (m_pCentre)
        m_pCentre->clickMouse();
}

void KtToolManage::on_hidesecondwidget_slot()
{
    adjustToScreen(HidePopups);
}

void KtToolManage::on_move_slot(WindowMode mode, QPoint pos)
{
    m_windowMode = mode;
    move(pos);
}

void KtToolManage::on_mousemove_slot(QPoint delta)
{
    // This is a relative step, unlike the absolute position in on_move_slot(): from (100, 200) a
    // delta of (5, -3) leads to (105, 197). The stored window mode is not touched.
    move(pos() + delta);
}

void KtToolManage::onChangePenState(QUIControls kind, QColor colour)
{
    KtDesktopMode* mode = desktopMode();
    if (!mode)
        return;
    QImage picture;
    if (kind == QUIControls::Pen)
        picture = Vorin::Common::GuiUtils::adjustHue(QImage(QStringLiteral(":/svg/images/svg/cursor/pencil_red.png")),
                                                     Qt::red, colour, 40);
    else if (kind == QUIControls::Highlighter)
        picture = Vorin::Common::GuiUtils::adjustHue(QImage(QStringLiteral(":/svg/images/svg/cursor/highlighter.png")),
                                                     QColor(0, 83, 226), colour, 40);
    else
        return;
    // The hot spot lies 4 pixels from the left and 16 from the top of the picture, so a
    // replacement picture needs its drawing point there. Kinds other than pen and highlighter have
    // returned above and keep the current cursor.
    mode->board()->setCursor(QCursor(QPixmap::fromImage(picture), 4, 16));
}

bool KtToolManage::eventFilter(QObject* watched, QEvent* event)
{
    // Over the column the pointer is the arrow, whatever the board shows.
    if (event->type() == QEvent::Enter) {
        // Override cursors form an application-wide stack, so each Enter that pushes the arrow
        // needs its Leave to pop it. Returning true also keeps both events from the panel itself.
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        return true;
    }
    if (event->type() == QEvent::Leave) {
        QGuiApplication::restoreOverrideCursor();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
