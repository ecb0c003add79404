/*
 * Keeps the state shared by the side toolbars and passes changes between them, the centre toolbar
 * and the main window. initConnections must run first: until then the toolbar pointers are null
 * and the methods skip them. Afterwards the side toolbars' signals arrive in the slots, which
 * store the reported width, height and colour, return the other side to its light look where
 * needed and choose the caption colours. Layout work goes out through IToolbarHost, and toolbar
 * heights are read back once it is done.
 */
#include "toolbar/KtToolsWidget.h"

#include "core/IApplication.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "toolbar/IToolbarHost.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"

namespace {

// Both are unscaled values. They go to set4KFixedHeight as they are, while the left colour slot
// scales the larger one by the screen height factor itself.
constexpr int kHeightWithTips = 97;
constexpr int kHeightWithoutTips = 64;

// Alpha is ignored, so the fully transparent white (255,255,255,0) that the slots store as a reset
// colour counts as white too.
bool isWhite(const QColor& c)
{
    return c.red() == 255 && c.green() == 255 && c.blue() == 255;
}

} // namespace

KtToolsWidget::KtToolsWidget(IApplication* app, QWidget* parent)
    : Kt4KWidget(parent)
    , m_pApp(app)
{
    set4KFixedHeight(kHeightWithoutTips);
}

IToolbarHost* KtToolsWidget::mainWindow() const
{
    return IToolbarHost::of(m_pApp);
}

// White stands in until initConnections has found a centre toolbar.
QColor KtToolsWidget::centreBackground() const
{
    return m_pCenter ? m_pCenter->backgroundColor() : QColor(Qt::white);
}

// May be called again: the unique connections keep a signal from reaching its slot twice. That
// matters for the exchange, where two calls per click would flip the sides and flip them straight
// back.
void KtToolsWidget::initConnections()
{
    IToolbarHost* window = mainWindow();
    if (!window)
        return;
    m_pLeft = window->getToolWidgetLeft();
    m_pCenter = window->getToolWidgetCenter();
    m_pRight = window->getToolWidgetRight();
    if (m_pLeft) {
        connect(m_pLeft, &KtToolWidgetLeft::on_changetoolsbar_signal, this, &KtToolsWidget::on_changetoolsbar_slot,
                Qt::UniqueConnection);
        connect(m_pLeft, &KtToolWidgetLeft::on_changetoolleftbackgroundcolor_signal, this,
                &KtToolsWidget::on_changetoolleftbackgroundcolor_slot, Qt::UniqueConnection);
    }
    if (m_pRight) {
        connect(m_pRight, &KtToolWidgetRight::on_changetoolsbar_signal, this, &KtToolsWidget::on_changetoolsbar_slot,
                Qt::UniqueConnection);
        connect(m_pRight, &KtToolWidgetRight::on_changetoolrightbackgroundcolor_signal, this,
                &KtToolsWidget::on_changetoolrightbackgroundcolor_slot, Qt::UniqueConnection);
    }
}

void KtToolsWidget::on_changetooltip_slot(bool on)
{
    setToolTipMode(on);
}

// Reads the live widget heights, so it belongs after a layout. A missing toolbar counts as 0.
void KtToolsWidget::recordToolbarHeights()
{
    m_leftToolbarHeight = m_pLeft ? m_pLeft->height() : 0;
    m_rightToolbarHeight = m_pRight ? m_pRight->height() : 0;
}

void KtToolsWidget::setToolTipMode(bool on)
{
    if (m_pLeft)
        m_pLeft->setToolTipMode(on);
    // The centre toolbar's own change resizes it by its docking edge; the height below holds
    // until its next placement.
    if (m_pCenter)
        m_pCenter->setToolTipMode(on);
    if (m_pRight)
        m_pRight->setToolTipMode(on);
    const int height = on ? kHeightWithTips : kHeightWithoutTips;
    set4KFixedHeight(height);
    // The casts bring three different classes into one list; a null pointer stays null through
    // them and is skipped.
    for (Kt4KWidget* toolbar : {static_cast<Kt4KWidget*>(m_pLeft), static_cast<Kt4KWidget*>(m_pRight),
                                static_cast<Kt4KWidget*>(m_pCenter)})
        if (toolbar)
            toolbar->set4KFixedHeight(height);
    IToolbarHost* window = mainWindow();
    if (window) {
        window->relayoutSidePanels(false);
        window->showSecondWidget(IPopups::PopupCloseAll, false);
        window->layoutSideToolBars(m_exchanged);
    }
    // Recorded after the main window has laid out the side toolbars, so that the stored heights
    // are those of the new mode.
    recordToolbarHeights();
    KtPageResourceWidget* resources = window ? window->getPageResourceWidget() : nullptr;
    if (!resources)
        return;
    // The right captions are adapted in either case. The left ones keep their colour while the
    // resource panel is nailed.
    if (m_pRight)
        m_pRight->adaptCaptionColor(centreBackground());
    if (m_pLeft && !resources->isNailed())
        m_pLeft->adaptCaptionColor(centreBackground());
}

void KtToolsWidget::on_changetoolsbar_slot()
{
    IToolbarHost* window = mainWindow();
    if (!window)
        return;
    window->showSecondWidget(IPopups::PopupCloseAll, false);
    // The flag and the bool change together and must stay in step: 0 goes with false and 1 with
    // true. Each call flips both, so a second call restores the first arrangement.
    m_sideFlag = m_sideFlag == 0 ? 1 : 0;
    m_exchanged = m_sideFlag == 1;
    const Qt::LayoutDirection direction = m_exchanged ? Qt::RightToLeft : Qt::LeftToRight;
    if (m_pLeft)
        m_pLeft->setLayoutDirection(direction);
    if (m_pRight)
        m_pRight->setLayoutDirection(direction);
    // The toolbars change places before they are told their edge. Unexchanged, the left toolbar is
    // at the left edge; exchanged, the right one is.
    window->layoutSideToolBars(m_exchanged);
    if (m_pLeft)
        m_pLeft->setAtLeftEdge(!m_exchanged);
    if (m_pRight)
        m_pRight->setAtLeftEdge(m_exchanged);
    // The navigator goes to the edge opposite its former one. On the right its x is the window
    // width less its own, for example 1920 - 300 = 1620.
    if (KtPageNavigationWidget* navigator = window->getPageNavigationWidget()) {
        if (m_exchanged)
            navigator->move(0, 0);
        else
            navigator->move(window->widget()->width() - navigator->width(), 0);
    }
    window->relayoutSidePanels(false);
    // The centre toolbar is placed last, after the side toolbars and panels have their new
    // positions.
    if (m_pCenter)
        m_pCenter->adjustPosition();
}

// The left side takes over the look: the right background becomes transparent white and the right
// toolbar returns to its light look. The left captions follow the reported colour, or the centre
// background if that colour is white.
void KtToolsWidget::on_changetoolleftbackgroundcolor_slot(int panelWidth, int toolbarHeight, QColor color)
{
    m_leftPanelWidth = panelWidth;
    m_leftToolbarHeight = toolbarHeight;
    m_leftBackground = color;
    m_rightBackground = QColor(255, 255, 255, 0);
    if (m_pRight) {
        m_pRight->restoreLightLook();
        m_pRight->adaptCaptionColor(centreBackground());
    }
    if (m_pLeft)
        m_pLeft->adaptCaptionColor(isWhite(color) ? centreBackground() : color);
    IToolbarHost* window = mainWindow();
    KtPageResourceWidget* resources = window ? window->getPageResourceWidget() : nullptr;
    // With the resource panel nailed, the reported height is replaced by the scaled height with
    // captions, whatever the tips option says.
    if (resources && resources->isNailed())
        m_leftToolbarHeight = KtScaleRule::scaled(kHeightWithTips, getScreenHeightFactor());
}

// Mirrors the left slot with one difference: a nailed resource panel keeps the left look, and its
// width becomes the left panel width. If the window has no resource panel, the slot ends after
// storing the right values, without touching any captions.
void KtToolsWidget::on_changetoolrightbackgroundcolor_slot(int panelWidth, int toolbarHeight, QColor color)
{
    m_rightPanelWidth = panelWidth;
    m_rightToolbarHeight = toolbarHeight;
    m_rightBackground = color;
    IToolbarHost* window = mainWindow();
    if (window) {
        KtPageResourceWidget* resources = window->getPageResourceWidget();
        if (!resources)
            return;
        if (resources->isNailed()) {
            m_leftPanelWidth = resources->width();
        } else {
            m_leftBackground = QColor(255, 255, 255, 0);
            if (m_pLeft) {
                m_pLeft->restoreLightLook();
                m_pLeft->adaptCaptionColor(centreBackground());
            }
        }
    }
    if (m_pRight)
        m_pRight->adaptCaptionColor(isWhite(color) ? centreBackground() : color);
}

void KtToolsWidget::setToolbarBackgroundColor(const QColor& color)
{
    IToolbarHost* window = mainWindow();
    KtPageResourceWidget* resources = window ? window->getPageResourceWidget() : nullptr;
    if (!resources)
        return;
    // A nailed resource panel keeps the left background and captions, so the new colour goes to
    // the right side alone. In both branches the captions are judged by the centre background and
    // not by the colour passed in.
    if (resources->isNailed()) {
        m_rightBackground = color;
        if (m_pRight)
            m_pRight->restoreLightLook();
    } else {
        m_leftBackground = color;
        m_rightBackground = color;
        if (m_pLeft) {
            m_pLeft->restoreLightLook();
            m_pLeft->adaptCaptionColor(centreBackground());
        }
        if (m_pRight)
            m_pRight->restoreLightLook();
    }
    if (m_pRight)
        m_pRight->adaptCaptionColor(centreBackground());
}

// Qt::transparent is black with alpha 0, so without the replacement the toolbars would receive the
// components of black. The centre toolbar gets the colour first, as centreBackground reads it from
// there in later calls.
void KtToolsWidget::updateToolbarColors(QColor pageColor)
{
    // A transparent page shows the white board behind it.
    if (pageColor == QColor(Qt::transparent))
        pageColor = QColor(255, 255, 255, 0);
    if (m_pCenter)
        m_pCenter->setBackgroundColor(pageColor);
    if (IToolbarHost* window = mainWindow()) {
        // An open panel counts as black for the captions of its side, whatever the page colour:
        // the navigation or property panel for the right toolbar, the resource panel for the left.
        const bool pagePanels = (window->getPageNavigationWidget() && window->getPageNavigationWidget()->isVisible())
                             || (window->getPagePropertyWidget() && window->getPagePropertyWidget()->isVisible());
        if (m_pRight)
            m_pRight->adaptCaptionColor(pagePanels ? QColor(0, 0, 0) : pageColor);
        KtPageResourceWidget* resources = window->getPageResourceWidget();
        if (m_pLeft)
            m_pLeft->adaptCaptionColor(resources && resources->isVisible() ? QColor(0, 0, 0) : pageColor);
    }
    recordToolbarHeights();
}
