#include "toolbar/KtToolWidgetRight.h"

#include "mainwindow/MainWindow.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include <QHBoxLayout>

KtToolWidgetRight::KtToolWidgetRight(IApplication* app, QWidget* parent)
    : KtSideToolBar(app, parent)
{
    row()->addStretch();
    addButton(AddPage, tr("AddPage"), QStringLiteral(":/svg/images/svg/new.svg"), 64, 64, [this] { onAddPageClick(); });
    addButton(Previous, tr("Pre"), QStringLiteral(":/svg/images/svg/pre.svg"), 44, 64, [this] { onPreviousPage(); });
    addButton(PageNumber, tr("Page"), QStringLiteral(":/svg/images/svg/page.svg"), 64, 64,
              [this] { onPageBtnClick(); });
    addButton(Next, tr("Next"), QStringLiteral(":/svg/images/svg/next.svg"), 44, 64, [this] { onNextPage(); });
    addButton(Theme, tr("Theme"), QStringLiteral(":/svg/images/svg/topic.svg"), 64, 64, [this] { onTopicClick(); });
    addButton(SideArrow, QString(), QStringLiteral(":/svg/images/svg/right.svg"), 25, 64,
              [this] { emit on_changetoolsbar_signal(); });
}

void KtToolWidgetRight::setHighlightColor(const QColor& color)
{
    setShapeColor(color);
}

void KtToolWidgetRight::onAddPageClick()
{
    emit btnClicked();
    MainWindow* window = mainWindow();
    if (KtPageNavigationWidget* navigator = window ? window->getPageNavigationWidget() : nullptr)
        navigator->addPage(TYPE_PAGE::DEFAULT_PAGE);
}

void KtToolWidgetRight::turnPage(int step)
{
    emit btnClicked();
    MainWindow* window = mainWindow();
    KtPageNavigationWidget* navigator = window ? window->getPageNavigationWidget() : nullptr;
    if (!navigator)
        return;
    const int target = navigator->currentPageIndex() + step;
    if (target >= 0 && target < navigator->pageCount())
        navigator->setCurrentPage(target);
}

void KtToolWidgetRight::onPreviousPage()
{
    turnPage(-1);
}

void KtToolWidgetRight::onNextPage()
{
    turnPage(1);
}

void KtToolWidgetRight::onPageBtnClick()
{
    openPopup(MainWindow::PopupPageNavigator);
}

void KtToolWidgetRight::onTopicClick()
{
    openPopup(MainWindow::PopupPageProperty);
}
