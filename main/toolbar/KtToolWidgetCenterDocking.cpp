// The centre toolbar's place and look: its layout for the docking edge, its size and place clear
// of the open side panels, the captions that the tips option hides below the window's edge, the
// double click that asks to move it, the popup anchors and the painted panel.

#include "toolbar/KtToolWidgetCenter.h"

#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "toolbar/IToolbarHost.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolsWidget.h"
#include "utils/ScreenScale.h"
#include "widget/KtRoundedPanelPath.h"
#include "widget/KtSvgTextButtonWidget.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kDockingButtonSide = 64;     // design pixels of one button along the toolbar
constexpr int kToolbarThickness = 68;
// Taller than kToolbarThickness, because paintEvent makes the panel 40 shorter than the widget at
// this edge and leaves a strip under it.
constexpr int kBottomThickness = 97;
constexpr int kEndsLength = 70;     // the two spacings of 35 and 40 around the buttons
constexpr int kDockingCaptionsBelowEdge = 32;
// The ids whose buttons anchor a popup.
const int kAnchoredTools[] = {7, 14, 18, 19, 21, 85, 87};

} // namespace

// The edge goes into m_dockPosition first, because layOutButtons takes no argument and has to find
// it there. Clearing m_highlighted makes the repaint drop the rings that a double click switched
// on.
void KtToolWidgetCenter::on_transformcentertool_slot(CenterToolPosition position)
{
    m_dockPosition = position;
    layOutButtons();
    m_highlighted = false;
    if (IToolbarHost* window = mainWindow())
        window->setCenterToolPosition(m_dockPosition);
    update();
}

// Sizes the toolbar for its edge and tool count, then places it from the main window's size. While
// the window or one of the six panels is missing, it keeps its old size and place.
void KtToolWidgetCenter::adjustPosition()
{
    IToolbarHost* window = mainWindow();
    if (!window || !window->getMenuWidget() || !window->getToolsFormWidget() || !window->getPageResourceWidget()
        || !window->getPageNavigationWidget() || !window->getPagePropertyWidget() || !window->getToolsWidget())
        return;
    // Five buttons give 64 * 5 + 70 = 390 design pixels along the edge.
    const int n = m_sets.value(m_currentSet).toolCount;
    switch (m_dockPosition) {
    case CenterToolLeft:
    case CenterToolRight: set4KFixedSize(kToolbarThickness, kDockingButtonSide * n + kEndsLength); break;
    case CenterToolTop: set4KFixedSize(kDockingButtonSide * n + kEndsLength, kToolbarThickness); break;
    default: set4KFixedSize(kDockingButtonSide * n + kEndsLength, kBottomThickness); break;
    }
    const int W = window->widget()->width();
    const int H = window->widget()->height();
    // Read only after the size is fixed above, since the centring needs the new one.
    const int w = width();
    const int h = height();
    const float wf = getScreenWidthFactor();
    auto scaledX = [wf](int value) { return KtScaleRule::scaled(value, wf); };
    int x = 0;
    int y = 0;
    if (m_dockPosition == CenterToolLeft || m_dockPosition == CenterToolRight) {
        // With less than 40 pixels to spare, or none, the toolbar goes to the top: H 700 and h 680
        // give 0, H 1000 and h 390 give 305.
        y = H - h < 40 ? 0 : (H - h) / 2;
        // With a flag of 1 the page panels are reckoned at the left and the menu, tools and
        // resource panels at the right; other values swap them.
        const int side = window->getToolsWidget()->sideFlag();
        KtPageResourceWidget* resources = window->getPageResourceWidget();
        const bool pagePanels =
            window->getPageNavigationWidget()->isVisible() || window->getPagePropertyWidget()->isVisible();
        const bool menuOrTools = window->getMenuWidget()->isVisible() || window->getToolsFormWidget()->isVisible();
        // The panels at the toolbar's edge push it inwards: 340 for the menu, tools and page
        // panels, 400 for the resource panel, 68 more on the right for the toolbar itself.
        if (m_dockPosition == CenterToolLeft) {
            // A pinned resource panel counts before the menu and tools panels, and those before
            // one that is merely visible.
            if (side == 1)
                x = scaledX(pagePanels ? 340 : 5);
            else if (resources->isNailed())
                x = scaledX(400);
            else
                x = scaledX(menuOrTools ? 340 : resources->isVisible() ? 400 : 5);
        } else {
            // With no panel open, 72 leaves a gap of 4 beyond the toolbar's 68: at scale 1 and W
            // 1920, x is 1848 and the toolbar ends at 1916.
            if (side == 1)
                x = W - scaledX(resources->isNailed() ? 468 : menuOrTools ? 408 : resources->isVisible() ? 468 : 72);
            else
                x = W - scaledX(pagePanels ? 408 : 72);
        }
    } else if (m_dockPosition == CenterToolTop) {
        x = qMax(0, (W - w) / 2);
        y = 0;
    } else {
        x = (W - w) / 2;
        // The margin pushes the lower part out of the window: H 1080, h 97 and a margin of 32 give
        // y 1015, which leaves 65 pixels visible.
        y = H - h + m_bottomMargin;
    }
    move(x, y);
}

void KtToolWidgetCenter::setDockPosition(int position)
{
    // Values outside 0 to 3 are clamped before the cast: -1 becomes 0 and 9 becomes 3.
    on_transformcentertool_slot(static_cast<CenterToolPosition>(qBound(0, position, 3)));
}

void KtToolWidgetCenter::setWindowState(int state)
{
    m_windowState = state;
}

void KtToolWidgetCenter::setToolTipMode(bool on)
{
    m_bToolTips = on;
    const float fh = getScreenHeightFactor();
    // A factor of 0.5 would give 16 and is raised to 32; a factor of 2 gives 64. Set before
    // adjustPosition, which adds it at the bottom edge.
    m_bottomMargin = on ? 0 : qMax(kDockingCaptionsBelowEdge, KtScaleRule::scaled(kDockingCaptionsBelowEdge, fh));
    adjustPosition();
    update();
}

// Rebuilds the map on each call, because a move or another tool set makes older points stale. Ids
// without a button are left out. The mapping relies on the buttons being direct children of the
// toolbar.
QMap<int, QPoint> KtToolWidgetCenter::buttonGlobalPositions()
{
    m_anchors.clear();
    for (int id : kAnchoredTools)
        if (KtSvgTextButtonWidget* button = m_buttons.value(id))
            m_anchors.insert(id, mapToGlobal(button->pos()));
    return m_anchors;
}

void KtToolWidgetCenter::clearPressedState()
{
    m_highlighted = false;
    update();
}

void KtToolWidgetCenter::on_windowstatechange_slot(Qt::WindowStates state)
{
    m_windowState = static_cast<int>(state);
    adjustPosition();
}

void KtToolWidgetCenter::mousePressEvent(QMouseEvent* event)
{
    // Accepting keeps the press from going on to the parent widget.
    event->accept();
}

void KtToolWidgetCenter::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Set in the slide show too, where paintEvent leaves the rings out.
    m_highlighted = true;
    emit btnClicked();
    if (!m_pagePlay && m_currentSet != kPagePlaySet) {
        emit on_transformcentertool_signal();
        update();
    }
}

void KtToolWidgetCenter::paintEvent(QPaintEvent*)
{
    const float wf = getScreenWidthFactor();
    const float hf = getScreenHeightFactor();
    auto sx = [wf](qreal v) { return KtScaleRule::scaledF(v, wf); };
    auto sy = [hf](qreal v) { return KtScaleRule::scaledF(v, hf); };
    const qreal W = width();
    const qreal H = height();
    // Insets of the panel, the inner and the outer highlight ring by docking edge (x, y, w, h
    // relative to the widget's width and height).
    struct Insets { qreal x, y, dw, dh; };
    // These first values serve the bottom edge; at height 97 and scale 1 the panel runs from 5 to
    // 62.
    Insets panel{3, 5, 6, 40}, inner{1, 3, 2, 37}, outer{0, 2, 0, 34};
    switch (m_dockPosition) {
    case CenterToolTop: panel = {3, 5, 6, 8}; inner = {1, 3, 2, 4}; outer = {0, 2, 0, 2}; break;
    case CenterToolRight: panel = {4, 2, 6, 4}; inner = {2, 1, 3, 2}; outer = {1, 0, 0, 0}; break;
    case CenterToolLeft: panel = {3, 2, 6, 4}; inner = {1, 1, 2, 2}; outer = {0, 0, 0, 0}; break;
    default: break;
    }
    // dw and dh come off the whole size, so x 3 with dw 6 leaves 3 free on either side.
    auto rectOf = [&](const Insets& i) { return QRectF(sx(i.x), sy(i.y), W - sx(i.dw), H - sy(i.dh)); };
    const qreal rx = sx(30);
    const qreal ry = sy(30);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF panelRect = rectOf(panel);
    const QPainterPath panelPath = roundedPanelPath(panelRect, rx, ry);
    QLinearGradient gradient(panelRect.topLeft(), panelRect.bottomRight());
    gradient.setColorAt(0, QColor(255, 224, 224, 50));
    gradient.setColorAt(0.9, QColor(224, 224, 224, 50));
    painter.fillPath(panelPath, QColor(224, 224, 224, 50));
    painter.fillPath(panelPath, gradient);
    if (!m_highlighted || m_pagePlay || m_currentSet == kPagePlaySet)
        return;
    const QRectF innerRect = rectOf(inner);
    const QRectF outerRect = rectOf(outer);
    const QPainterPath innerPath = roundedPanelPath(innerRect, rx, ry);
    // Cutting out the panel keeps the translucent ring from tinting it; the outer ring leaves out
    // the inner shape likewise.
    const QPainterPath innerRing = innerPath.subtracted(panelPath);
    painter.fillPath(innerRing, QColor(119, 179, 212, 50));
    QLinearGradient ringGradient(outerRect.topLeft(), outerRect.bottomRight());
    ringGradient.setColorAt(0, QColor(80, 80, 255, 50));
    ringGradient.setColorAt(0.9, QColor(25, 25, 255, 50));
    const QPainterPath outerRing = roundedPanelPath(outerRect, rx, ry).subtracted(innerPath);
    painter.fillPath(outerRing, QColor(25, 25, 255, 50));
    painter.fillPath(outerRing, ringGradient);
}
