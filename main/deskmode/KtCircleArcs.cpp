// The two arcs of the first desktop mode's tool column.
#include "deskmode/KtCircleArcBottom.h"
#include "deskmode/KtCircleArcTop.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "deskmode/KtDesktopMode.h"
#include "deskmode/KtToolManage.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtHBoxLayout.h"
#include "KtGuiWidget/KtVBoxLayout.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kColumnArcWidth = 160;
constexpr int kColumnArcHeight = 80;

// Gives null both without an application and when its desktop mode is of another class, since
// qobject_cast passes null through. Callers therefore need just one check.
KtDesktopMode* firstDesktopMode(IApplication* app)
{
    return qobject_cast<KtDesktopMode*>(app ? app->getDesktopMode() : nullptr);
}

// Loads the picture from its resource on each paint and stretches it over the whole widget, so it
// follows any size the scaling gives.
void paintColumnArc(QWidget* widget, const char* svg)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QLatin1String(svg)).render(&painter, QRectF(widget->rect()));
}

} // namespace

KtCircleArcTop::KtCircleArcTop(IApplication* app, QWidget* parent)
    : Kt4KWidget(parent)
    , m_pApp(app)
{
    resize4K(kColumnArcWidth, kColumnArcHeight);
    m_pLogo = createSvgToolButton(QStringLiteral(":/svg/images/svg/desktop/sprel.svg"), 54, 54);
    connect(m_pLogo, &QToolButton::clicked, this, &KtCircleArcTop::on_board_slot);
    auto* column = new KtVBoxLayout(this);
    // The logo is held off one side only, and the reading direction decides which: 49 from the
    // left normally, 44 from the right when the flag is set.
    if (rightToLeftFlag)
        column->set4KContentsMargins(0, 0, 44, 0);
    else
        column->set4KContentsMargins(49, 0, 0, 0);
    column->addSpacing(10);
    column->addWidget(m_pLogo);
}

void KtCircleArcTop::on_board_slot()
{
    // The mode is looked up at each click and not stored, so a mode created or replaced after this
    // arc is still found.
    if (KtDesktopMode* mode = firstDesktopMode(m_pApp))
        mode->leaveDesktopMode();
}

// The key goes out as a signal instead of to the base class. The event belongs to Qt and lives
// only for this call, so receivers have to be connected directly, not queued.
void KtCircleArcTop::keyPressEvent(QKeyEvent* event)
{
    emit processKeyEvent(event);
}

void KtCircleArcTop::paintEvent(QPaintEvent*)
{
    paintColumnArc(this, ":/svg/images/svg/desktop/top.svg");
}

KtCircleArcBottom::KtCircleArcBottom(IApplication* app, QWidget* parent)
    : Kt4KWidget(parent)
    , m_pApp(app)
{
    resize4K(kColumnArcWidth, kColumnArcHeight);
    KtSvgToolButton* handle = createSvgToolButton(QStringLiteral(":/svg/images/svg/desktop/move.svg"), 45, 45);
    // Presses on the handle reach the arc, which drags.
    handle->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Unlike the handle, this button keeps its own mouse events, so a click on it reaches the slot
    // and does not begin a drag.
    m_pExpand = createSvgToolButton(QStringLiteral(":/svg/images/svg/desktop/expand.svg"), 45, 45);
    connect(m_pExpand, &QToolButton::clicked, this, &KtCircleArcBottom::on_switchmode_slot);
    auto* row = new KtHBoxLayout(this);
    row->set4KContentsMargins(0, 0, 0, 20);
    row->setSpacing(0);
    row->addWidget(handle, 32);
    row->addSpacing(0);
    row->addWidget(m_pExpand, 32);
}

// Begins a drag if the left button goes down inside the left half; all other presses return with
// the state unchanged.
void KtCircleArcBottom::mousePressEvent(QMouseEvent* event)
{
    const QPoint local = event->localPos().toPoint();
    // The right bound is the last pixel of the left half: 79 when the arc is 160 wide.
    if (event->button() != Qt::LeftButton || local.x() < 0 || local.x() > width() / 2 - 1 || local.y() < 0
        || local.y() > height() - 1)
        return;
    // Popups are put away before the column can start to move. The drag itself does not depend on
    // a mode being found.
    if (KtDesktopMode* mode = firstDesktopMode(m_pApp))
        mode->toolManage()->adjustToScreen(KtToolManage::HidePopups);
    m_dragging = true;
    const QPoint global = event->screenPos().toPoint();
    // The starting point for the first step; without it the first move would be measured from the
    // end of an earlier drag.
    m_lastX = global.x();
    m_lastY = global.y();
    event->accept();
}

void KtCircleArcBottom::mouseMoveEvent(QMouseEvent* event)
{
    // Moves outside a drag, such as those after a press on the right half, emit nothing.
    if (!m_dragging)
        return;
    // Measured on the screen, since the arc may itself be moved by the listener between two events
    // and local positions would then jump.
    const QPoint global = event->screenPos().toPoint();
    emit on_mousemove_signal(QPoint(global.x() - m_lastX, global.y() - m_lastY));
    // Each step is relative to the one before. A pointer at y 200, then 190, then 195 emits -10
    // and then 5.
    m_lastX = global.x();
    m_lastY = global.y();
    event->accept();
}

void KtCircleArcBottom::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button in the middle of a drag leaves it running.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    Kt4KWidget::mouseReleaseEvent(event);
}

void KtCircleArcBottom::on_switchmode_slot()
{
    KtDesktopMode* mode = firstDesktopMode(m_pApp);
    if (!mode)
        return;
    // The panel mode is read from the tool manager first, so a change made elsewhere is respected.
    // From 1 it goes to 0, from anything else to 1.
    m_mode = mode->toolManage()->panelMode();
    mode->toolManage()->setPanelMode(m_mode == 1 ? 0 : 1);
}

void KtCircleArcBottom::keyPressEvent(QKeyEvent* event)
{
    emit processKeyEvent(event);
}

// The picture fills the full rectangle; the child buttons are painted on top of it afterwards.
void KtCircleArcBottom::paintEvent(QPaintEvent*)
{
    paintColumnArc(this, ":/svg/images/svg/desktop/bottom.svg");
}
