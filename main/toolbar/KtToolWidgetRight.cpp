#include "toolbar/KtToolWidgetRight.h"

#include "mainwindow/MainWindow.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "core/ProgramFlags.h"
#include "utils/ScreenScale.h"
#include "widget/KtSvgTextButtonWidget.h"

#include "KtGuiWidget/KtScaleRule.h"

#include <QHBoxLayout>
#include <QPainter>

KtToolWidgetRight::KtToolWidgetRight(IApplication* app, QWidget* parent)
    : KtSideToolBar(app, parent, false, SideArrow)
{
    row()->setSpacing(0);
    row()->addStretch();
    addButton(AddPage, tr("AddPage"), QStringLiteral(":/svg/images/svg/new.svg"), 64, 64, [this] { onAddPageClick(); });
    addButton(Previous, tr("Pre"), QStringLiteral(":/svg/images/svg/pre.svg"), 44, 64, [this] { onPreviousPage(); });
    addButton(PageNumber, tr("Page"), QStringLiteral(":/svg/images/svg/page.svg"), 64, 64,
              [this] { onPageBtnClick(); });
    addButton(Next, tr("Next"), QStringLiteral(":/svg/images/svg/next.svg"), 44, 64, [this] { onNextPage(); });
    addButton(Theme, tr("Theme"), QStringLiteral(":/svg/images/svg/topic.svg"), 64, 64, [this] { onTopicClick(); });
    addButton(SideArrow, QString(), QStringLiteral(":/svg/images/svg/right.svg"), 25, 64,
              [this] { emit on_changetoolsbar_signal(); });
    // Only the toolbar container decides the direction, whatever the language.
    if (rightToLeftFlag)
        setLayoutDirection(Qt::LeftToRight);
}

void KtToolWidgetRight::setHighlightColor(const QColor& color)
{
    setFillColor(color);
}

void KtToolWidgetRight::showPlainIcons()
{
    button(Theme)->setSvgPath(QStringLiteral(":/svg/images/svg/topic.svg"));
    button(AddPage)->setSvgPath(QStringLiteral(":/svg/images/svg/new.svg"));
    button(Previous)->setSvgPath(QStringLiteral(":/svg/images/svg/pre.svg"));
    button(Next)->setSvgPath(QStringLiteral(":/svg/images/svg/next.svg"));
}

QRectF KtToolWidgetRight::shapeRect() const
{
    // The shape runs past the window's edge, so that only its inner corners are rounded.
    const int beyond = KtScaleRule::scaled(25, getScreenWidthFactor());
    if (layoutDirection() == Qt::LeftToRight)
        return QRectF(QPointF(beyond, shapeTop()), QPointF(width() + beyond, shapeBottom()));
    return QRectF(QPointF(0, shapeTop()), QPointF(width() - beyond, shapeBottom()));
}

void KtToolWidgetRight::paintFill(QPainter& painter) const
{
    painter.fillRect(rect(), fillColor());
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
