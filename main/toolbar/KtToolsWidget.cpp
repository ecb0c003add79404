#include "toolbar/KtToolsWidget.h"

#include "core/IApplication.h"
#include "mainwindow/MainWindow.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"

namespace {

constexpr int kHeightWithTips = 97;
constexpr int kHeightWithoutTips = 64;

} // namespace

KtToolsWidget::KtToolsWidget(IApplication* app, QWidget* parent)
    : Kt4KWidget(parent)
    , m_pApp(app)
{
    set4KFixedHeight(kHeightWithoutTips);
}

MainWindow* KtToolsWidget::mainWindow() const
{
    return m_pApp ? qobject_cast<MainWindow*>(m_pApp->getMainWindow()) : nullptr;
}

void KtToolsWidget::initConnections()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    m_pLeft = window->getToolWidgetLeft();
    m_pCenter = window->getToolWidgetCenter();
    m_pRight = window->getToolWidgetRight();
    if (m_pLeft)
        connect(m_pLeft, &KtToolWidgetLeft::on_changetoolsbar_signal, this, &KtToolsWidget::on_changetoolsbar_slot,
                Qt::UniqueConnection);
    if (m_pRight)
        connect(m_pRight, &KtToolWidgetRight::on_changetoolsbar_signal, this, &KtToolsWidget::on_changetoolsbar_slot,
                Qt::UniqueConnection);
}

void KtToolsWidget::on_changetooltip_slot(bool on)
{
    setToolTipMode(on);
}

void KtToolsWidget::setToolTipMode(bool on)
{
    const int height = on ? kHeightWithTips : kHeightWithoutTips;
    if (m_pCenter)
        m_pCenter->setToolTipMode(on);
    set4KFixedHeight(height);
    if (m_pLeft)
        m_pLeft->set4KFixedHeight(height);
    if (m_pRight)
        m_pRight->set4KFixedHeight(height);
    if (MainWindow* window = mainWindow()) {
        window->relayoutSidePanels(false);
        window->showSecondWidget(MainWindow::PopupCloseAll, false);
        window->layoutSideToolBars(m_exchanged);
    }
}

void KtToolsWidget::setToolbarBackgroundColor(const QColor& color)
{
    m_leftBackground = color;
    m_rightBackground = color;
}

void KtToolsWidget::on_changetoolsbar_slot()
{
    MainWindow* window = mainWindow();
    if (!window)
        return;
    window->showSecondWidget(MainWindow::PopupCloseAll, false);
    m_sideFlag = m_sideFlag == 0 ? 1 : 0;
    m_exchanged = m_sideFlag == 1;
    const Qt::LayoutDirection direction = m_exchanged ? Qt::RightToLeft : Qt::LeftToRight;
    if (m_pLeft)
        m_pLeft->setLayoutDirection(direction);
    if (m_pRight)
        m_pRight->setLayoutDirection(direction);
    window->layoutSideToolBars(m_exchanged);
    if (KtPageNavigationWidget* navigator = window->getPageNavigationWidget()) {
        if (m_exchanged)
            navigator->move(0, 0);
        else
            navigator->move(window->width() - navigator->width(), 0);
    }
    window->relayoutSidePanels(false);
    if (m_pCenter)
        m_pCenter->adjustPosition();
}
