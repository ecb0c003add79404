// Page play, page turning and zoom: entering and leaving page play, the auto-advance tick, the
// page list at either edge, the reactions to a page change and to a zoom change, and the animated
// pictures of the current page.

#include "MainWindow.h"

#include "NotBuiltYet.h"

#include "utils/KtFont.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/Slide.h"

#include <QToolTip>

void MainWindow::on_pageplay_slot(QList<QPixmap>, QStringList)
{
    logNotBuiltYet("MainWindow::on_pageplay_slot");
}

void MainWindow::exitPagePlay()
{
    logNotBuiltYet("MainWindow::exitPagePlay");
}

void MainWindow::setPagePlayState(bool, bool, int, int, int)
{
    logNotBuiltYet("MainWindow::setPagePlayState");
}

void MainWindow::on_displayCurrentTime_slot()
{
}

void MainWindow::showPageSwitchWidgets()
{
    logNotBuiltYet("MainWindow::showPageSwitchWidgets");
}

void MainWindow::onPreviousPage()
{
    logNotBuiltYet("MainWindow::onPreviousPage");
}

void MainWindow::onNextPage()
{
    logNotBuiltYet("MainWindow::onNextPage");
}

void MainWindow::onShowPlayPageWidgetLeft()
{
    logNotBuiltYet("MainWindow::onShowPlayPageWidgetLeft");
}

void MainWindow::onShowPlayPageWidgetRight()
{
    logNotBuiltYet("MainWindow::onShowPlayPageWidgetRight");
}

// Page numbers count from 1 and the navigator's indexes from 0, so page 1 becomes index 0 and page
// 5 index 4. Without a navigator the request is dropped.
void MainWindow::onGotoPage(int number)
{
    if (KtPageNavigationWidget* navigator = getPageNavigationWidget())
        navigator->setCurrentPage(number - 1);
}

// Moves one page forward (next true) or back and stops at either end without wrapping.
void MainWindow::on_ChangePage_slot(bool next)
{
    KtPageNavigationWidget* navigator = getPageNavigationWidget();
    if (!navigator)
        return;
    const int current = navigator->currentPageIndex();
    // With 5 pages the last index is 4: at 3 the test 3 < 4 moves on to 4, at 4 neither branch
    // applies and the page stays. Going back from index 0 likewise changes nothing.
    if (next && current < navigator->pageCount() - 1)
        navigator->setCurrentPage(current + 1);
    else if (!next && current > 0)
        navigator->setCurrentPage(current - 1);
}

void MainWindow::onPageNaviChangePage()
{
    logNotBuiltYet("MainWindow::onPageNaviChangePage");
}

void MainWindow::refitPageBackground()
{
}

void MainWindow::scaleMultiInkCanvasStrokeWidth()
{
}

void MainWindow::onZoomValueChanged(double)
{
}

void MainWindow::onChangeViewRect(QRectF)
{
    logNotBuiltYet("MainWindow::onChangeViewRect");
}

// Works on the current slide only, so pictures on other pages keep their state. The list holds
// plain IElement pointers; the cast picks out those that can be stopped and skips the rest.
void MainWindow::stopGifAnimations()
{
    if (Slide* slide = m_pBoard->currentSlide())
        for (IElement* element : slide->gifElements())
            if (auto* gif = dynamic_cast<DynamicImageElement*>(element))
                gif->stop();
}

void MainWindow::startGifAnimations()
{
    if (Slide* slide = m_pBoard->currentSlide())
        for (IElement* element : slide->gifElements())
            if (auto* gif = dynamic_cast<DynamicImageElement*>(element))
                gif->start();
}

// The font set here stays in force for the tooltips the program shows afterwards, not just for
// this one. An empty text hides a visible tip instead of showing one.
void MainWindow::showBoardTip(QString text)
{
    QToolTip::setFont(KtFont(QStringLiteral("Arial"), 12));
    QToolTip::showText(QPoint(m_pBoard->width() / 2, m_pBoard->height() / 2), text, nullptr);
}
