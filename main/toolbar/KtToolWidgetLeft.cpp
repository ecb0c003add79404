/*
 * Builds a row of a side arrow and four buttons, and keeps its icons, colours and fill in step
 * with the panels beside it. A click on Menu, Tools or Resource has the main window switch the
 * panel and lay out the sides; the visibility that results then picks the dark or light look. The
 * panel's width, the toolbar's height and the colour go out by signal, the two sizes through
 * m_panelWidth and m_toolbarHeight, which are set before reportColor. Without a main window these
 * clicks only emit btnClicked. The painting geometry is mirrored for a right-to-left layout.
 */
#include "toolbar/KtToolWidgetLeft.h"

#include "core/ProgramFlags.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "toolbar/IToolbarHost.h"
#include "toolbar/KtToolsFormWidget.h"
#include "utils/ScreenScale.h"
#include "widget/KtSvgTextButtonWidget.h"

#include "canvas/Board.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// The shape stops this short of the toolbar's inner end; the fill leaves the inner 60 free while
// only the menu or tool panel, not the wider resource panel, stands beside it.
constexpr int kShapeShortOfEnd = 80;
constexpr int kFillShortOfEnd = 60;

// The bare name is the light look's icon, an added 1 the dark look's and a 2 the open panel's:
// "menu2" becomes ":/svg/images/svg/menu2.svg".
QString leftIcon(const char* name)
{
    return QStringLiteral(":/svg/images/svg/%1.svg").arg(QLatin1String(name));
}

} // namespace

KtToolWidgetLeft::KtToolWidgetLeft(IApplication* app, QWidget* parent)
    : KtSideToolBar(app, parent, true, SideArrow)
{
    row()->setSpacing(KtScaleRule::scaled(5, getScreenWidthFactor()));
    addButton(SideArrow, QString(), leftIcon("left"), 25, 64, [this] { onLeftBtnSlot(); });
    addButton(Menu, tr("Menu"), leftIcon("menu"), 64, 64, [this] { on_homepage_slot(); });
    addButton(Tools, tr("Tools"), leftIcon("tool"), 64, 64, [this] { on_tools_slot(); });
    addButton(Resource, tr("Resource"), leftIcon("resource"), 64, 64, [this] { on_resources_slot(); });
    addButton(Desktop, tr("Desktop"), leftIcon("desktop"), 64, 64, [this] { on_desktop_slot(); });
    // Added last, the stretch takes the spare width and keeps the buttons together at the row's
    // start.
    row()->addStretch();
    // Only the toolbar container decides the direction, whatever the language.
    if (rightToLeftFlag)
        setLayoutDirection(Qt::LeftToRight);
    // Start values, so that a report sent before the first panel click already has a size.
    m_panelWidth = width();
    m_toolbarHeight = height();
}

void KtToolWidgetLeft::showPlainIcons()
{
    button(Menu)->setSvgPath(leftIcon("menu"));
    button(Desktop)->setSvgPath(leftIcon("desktop"));
    button(Resource)->setSvgPath(leftIcon("resource"));
    button(Tools)->setSvgPath(leftIcon("tool"));
}

void KtToolWidgetLeft::applyDarkLook(int openButton, const QString& selectedIcon)
{
    setDarkColors();
    button(Menu)->setSvgPath(leftIcon("menu1"));
    button(Desktop)->setSvgPath(leftIcon("desktop1"));
    button(Resource)->setSvgPath(leftIcon("resource1"));
    button(Tools)->setSvgPath(leftIcon("tool1"));
    // Must follow the four calls above, which would otherwise put the plain dark icon back on the
    // open button.
    button(openButton)->setSvgPath(selectedIcon);
    setAtLeftEdge(isAtLeftEdge());
}

void KtToolWidgetLeft::applyLightLook()
{
    setLightColors();
    showPlainIcons();
    setAtLeftEdge(isAtLeftEdge());
}

void KtToolWidgetLeft::reportColor()
{
    // Sends the stored sizes, not the current ones, so callers update them first.
    emit on_changetoolleftbackgroundcolor_signal(m_panelWidth, m_toolbarHeight, stateColor());
}

void KtToolWidgetLeft::togglePanel(int popup, QWidget* panel, const QString& selectedIcon)
{
    IToolbarHost* window = mainWindow();
    if (!window) {
        emit btnClicked();
        return;
    }
    // The window switches the panel before its visibility is read, so the tests below see the
    // state after the click.
    window->showSecondWidget(popup, false);
    window->relayoutSidePanels(false);
    KtPageResourceWidget* resources = window->getPageResourceWidget();
    if (!panel || !resources)
        return;
    const int openButton = popup == IPopups::PopupToolsPanel ? Tools : Menu;
    // The chosen panel decides the look first, then a visible resource panel; with neither open
    // the look is light.
    if (panel->isVisible()) {
        // Over a pinned resource panel the chosen panel must end on top.
        if (resources->isNailed()) {
            panel->hide();
            resources->show();
            panel->show();
        }
        applyDarkLook(openButton, selectedIcon);
    } else if (resources->isVisible()) {
        applyDarkLook(Resource, leftIcon("resource2"));
    } else {
        applyLightLook();
    }
    update();
    // A visible resource panel gives the width even when the chosen panel lies on top of it.
    m_panelWidth = resources->isVisible() ? resources->width() : panel->width();
    m_toolbarHeight = height();
    reportColor();
    emit btnClicked();
}

// A missing window passes a null panel, which togglePanel does not touch before its own check for
// the window.
void KtToolWidgetLeft::on_tools_slot()
{
    IToolbarHost* window = mainWindow();
    togglePanel(IPopups::PopupToolsPanel, window ? window->getToolsFormWidget() : nullptr, leftIcon("tool2"));
}

void KtToolWidgetLeft::on_homepage_slot()
{
    IToolbarHost* window = mainWindow();
    togglePanel(IPopups::PopupMenuPanel, window ? window->getMenuWidget() : nullptr, leftIcon("menu2"));
}

// Follows the steps of togglePanel, but the look depends on the resource panel alone.
void KtToolWidgetLeft::on_resources_slot()
{
    IToolbarHost* window = mainWindow();
    if (!window) {
        emit btnClicked();
        return;
    }
    window->showSecondWidget(IPopups::PopupResourcePanel, false);
    window->relayoutSidePanels(false);
    KtPageResourceWidget* resources = window->getPageResourceWidget();
    if (!resources)
        return;
    if (resources->isVisible())
        applyDarkLook(Resource, leftIcon("resource2"));
    else
        applyLightLook();
    update();
    m_panelWidth = resources->width();
    m_toolbarHeight = height();
    reportColor();
    emit btnClicked();
}

// Only a pinned panel gives the toolbar the panel colour; one that is open but not pinned, or
// missing, leaves the fill transparent.
void KtToolWidgetLeft::followPinnedPanel()
{
    IToolbarHost* window = mainWindow();
    KtPageResourceWidget* resources = window ? window->getPageResourceWidget() : nullptr;
    setFillColor(resources && resources->isNailed() ? kPanelColor : QColor(Qt::transparent));
}

void KtToolWidgetLeft::on_desktop_slot()
{
    if (IToolbarHost* window = mainWindow()) {
        window->enterDesktopMode();
        window->showSecondWidget(IPopups::PopupCloseAll, false);
        // Comes after the popups are closed, so the fill follows the pin as it stands then.
        followPinnedPanel();
    }
    emit btnClicked();
}

void KtToolWidgetLeft::onLeftBtnSlot()
{
    // The container exchanges the sides at once.
    emit on_changetoolsbar_signal();
    emit btnClicked();
    if (mainWindow())
        followPinnedPanel();
}

void KtToolWidgetLeft::on_ketloclick_slot()
{
    if (IToolbarHost* window = mainWindow()) {
        window->showSecondWidget(IPopups::PopupCloseAll, false);
        KtPageResourceWidget* resources = window->getPageResourceWidget();
        if (!resources)
            return;
        // The fill stays as it is, and the toolbar repaints with the next change.
        const QColor fill = fillColor();
        // The pin decides here, not the visibility as in on_resources_slot.
        if (resources->isNailed())
            applyDarkLook(Resource, leftIcon("resource2"));
        else
            applyLightLook();
        setFillColor(fill);
        m_panelWidth = resources->width();
    }
    reportColor();
}

void KtToolWidgetLeft::resetButtons()
{
    setShapeColor(QColor(255, 255, 255, 0));
    button(Menu)->setSvgPath(leftIcon("menu1"));
    button(Desktop)->setSvgPath(leftIcon("desktop1"));
    button(Resource)->setSvgPath(leftIcon("resource2"));
    button(Tools)->setSvgPath(leftIcon("tool1"));
    // The arrow's icon depends on the edge where the toolbar stands, so it cannot be a fixed name
    // like the others.
    button(SideArrow)->setSvgPath(isAtLeftEdge() ? leftIcon("left1") : leftIcon("right1"));
}

// The free 80 lies at the right end, or at the left in a right-to-left layout: at width 400 and
// scale 1 the shape spans 0 to 320, or 80 to 400.
QRectF KtToolWidgetLeft::shapeRect() const
{
    const int shortOfEnd = KtScaleRule::scaled(kShapeShortOfEnd, getScreenWidthFactor());
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const double left = leftToRight ? 0 : shortOfEnd;
    const double right = leftToRight ? width() - shortOfEnd : width();
    return QRectF(QPointF(left, shapeTop()), QPointF(right, shapeBottom()));
}

// Paints nothing without a resource panel, and the full width while that panel is visible.
// Otherwise, at width 400 and scale 1, QRect's right of 399 becomes 339, which leaves a fill 340
// wide; right to left, the left side moves to 60 for the same width.
void KtToolWidgetLeft::paintFill(QPainter& painter) const
{
    IToolbarHost* window = mainWindow();
    KtPageResourceWidget* resources = window ? window->getPageResourceWidget() : nullptr;
    if (!resources)
        return;
    QRect area = rect();
    if (!resources->isVisible()) {
        const int inner = KtScaleRule::scaled(kFillShortOfEnd, getScreenWidthFactor());
        if (layoutDirection() == Qt::LeftToRight)
            area.setRight(area.right() - inner);
        else
            area.setLeft(area.left() + inner);
    }
    painter.fillRect(area, fillColor());
}
