// Page play, page turning and zoom: entering and leaving page play, the auto-advance tick, the
// page list at either edge, the reactions to a page change and to a zoom change, and the animated
// pictures of the current page.

#include "mainwindow/MainWindow.h"

#include "pen/DrawingStateMgr.h"
#include "mainwindow/MainWindowLog.h"

#include "inkcanvas/MultiInkCanvas.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "utils/KtFont.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"

#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/Slide.h"
#include "utils/ScreenFill.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

namespace {

// The window manager needs this long to settle full screen or maximized before the page is
// fitted to the new size.
constexpr int kWindowStateSettleMs = 500;

} // namespace

// Enters page play. The window fills the screen first, then the editing toolbars and popups give
// way, and the play list gets its pages while it is still hidden. The switch bars come last, so
// they are raised above the widgets handled before them.
void MainWindow::on_pageplay_slot(QList<QPixmap> lsPixmaps, QStringList lsSlideIDs)
{
    m_bPagePlayActive = true;
    ScreenFill::showMaximized(*this);
    ScreenFill::showFullScreen(*this);
    if (m_pToolWidgetLeft)
        m_pToolWidgetLeft->hide();
    if (m_pToolWidgetRight) {
        m_pToolWidgetRight->hide();
        m_pToolWidgetRight->setHighlightColor(Qt::transparent);
    }
    if (m_pToolWidgetCenter)
        m_pToolWidgetCenter->on_pageplay_slot();
    // PopupClearScreen hides the play list as well, so page play begins with the switch bars alone
    // and the list opens on demand through showPlayPageWidgetAt.
    showSecondWidget(PopupClearScreen, false);
    if (m_pPlayPageWidget)
        m_pPlayPageWidget->setPages(lsPixmaps, lsSlideIDs, 0);
    if (m_pPagePlayColorWidget)
        m_pPagePlayColorWidget->refreshColorButtons();
    showPageSwitchWidgets();
    // Read after the ScreenFill calls, so it holds the state the window reports once page play has
    // taken the screen. exitPagePlay uses it to decide whether a delayed refit is due.
    m_bFullScreenAtPlay = isFullScreen();
    QTimer::singleShot(kWindowStateSettleMs, this, &MainWindow::onMenuFullScreenDelay);
}

// Undoes on_pageplay_slot. The active flag falls first, because on_hidesecondwidget_slot brings
// the switch bars back for as long as it is set.
void MainWindow::exitPagePlay()
{
    m_bPagePlayActive = false;
    if (m_pPlayPageWidget)
        m_pPlayPageWidget->hide();
    ScreenFill::showMaximized(*this);
    showSecondWidget(PopupCloseAll, false);
    // Stops the tick in on_displayCurrentTime_slot. The page range and the interval stay stored
    // until setPagePlayState replaces them.
    m_bPagePlayAutoPlaying = false;
    // The play button would otherwise still show "Pause" at the next page play, with nothing
    // playing.
    if (m_pToolWidgetCenter)
        m_pToolWidgetCenter->setPlayState(false);
    for (QWidget* bar : {static_cast<QWidget*>(m_pPageSwitchLeft), static_cast<QWidget*>(m_pPageSwitchRight)})
        if (bar)
            bar->hide();
    if (m_pPensFormWidget)
        m_pPensFormWidget->applyPenState(0, 0);
    if (m_pToolWidgetLeft)
        m_pToolWidgetLeft->show();
    if (m_pToolWidgetRight)
        m_pToolWidgetRight->show();
    if (m_bFullScreenAtPlay)
        QTimer::singleShot(kWindowStateSettleMs, this, &MainWindow::onMenuMaximizedWindowDelay);
}

// Stores the settings for the auto-advance tick. Pages count from 1, and a 0 leaves that end open:
// the first turn replaces it by page 1 or by the page count. Clearing the tick count gives the
// page on screen a full interval before it turns.
void MainWindow::setPagePlayState(bool autoPlay, bool loop, int intervalSeconds, int firstPage, int lastPage)
{
    m_bPagePlayAutoPlaying = autoPlay;
    m_bPagePlayLoop = loop;
    m_nPagePlayInterval = intervalSeconds;
    m_nPagePlayFirst = firstPage;
    m_nPagePlayLast = lastPage;
    m_nPagePlayTicks = 0;
}

// Counts its own calls rather than clock time, so the interval is in seconds only if the slot is
// called once a second.
void MainWindow::on_displayCurrentTime_slot()
{
    if (!m_bPagePlayAutoPlaying)
        return;
    // With an interval of 3, the first two calls return here and the third turns the page. An
    // interval of 1 or less turns it on every call.
    if (++m_nPagePlayTicks < m_nPagePlayInterval)
        return;
    m_nPagePlayTicks = 0;
    KtPageNavigationWidget* navigator = getPageNavigationWidget();
    if (!navigator || navigator->pageCount() <= 0)
        return;
    if (m_nPagePlayFirst == 0)
        m_nPagePlayFirst = 1;
    // The resolved number is kept, so the end of the play stays at the page count found now until
    // setPagePlayState stores a new range.
    if (m_nPagePlayLast == 0)
        m_nPagePlayLast = navigator->pageCount();
    // A range reaching past the document's pages ends at its last page: the navigator ignores a
    // page it does not have, so play would otherwise stand still for ever.
    const int lastIndex = navigator->pageCount() - 1;
    // From here on pages are indexes from 0. With 10 pages and a range of 8 to 20, first becomes 7
    // and last becomes 9. The page count check above keeps lastIndex at 0 or more, as qBound needs
    // its limits in order.
    const int last = qBound(0, m_nPagePlayLast - 1, lastIndex);
    const int first = qBound(0, m_nPagePlayFirst - 1, lastIndex);
    const int current = navigator->currentPageIndex();
    int target = first;
    // A loop over indexes 2 to 4 runs 2, 3, 4, 2. A current page outside the range also goes to
    // the first one.
    if (m_bPagePlayLoop) {
        if (current >= first && current < last)
            target = current + 1;
    } else if (current < first) {
        target = first;
    } else if (current < last) {
        target = current + 1;
    } else {
        // The last page has had its full interval, so play ends here. The target still holds
        // first, so the closing call below goes back to the start of the range.
        m_bPagePlayAutoPlaying = false;
        if (m_pToolWidgetCenter)
            m_pToolWidgetCenter->setPlayState(false);
    }
    navigator->setCurrentPage(target);
}

void MainWindow::showPageSwitchWidgets()
{
    for (QWidget* bar : {static_cast<QWidget*>(m_pPageSwitchLeft), static_cast<QWidget*>(m_pPageSwitchRight)})
        if (bar) {
            bar->show();
            bar->raise();
        }
}

// During page play the turning goes through the play list and not straight to the navigator,
// unlike on_ChangePage_slot.
void MainWindow::onPreviousPage()
{
    if (m_pPlayPageWidget)
        m_pPlayPageWidget->onPreviousePage();
}

void MainWindow::onNextPage()
{
    if (m_pPlayPageWidget)
        m_pPlayPageWidget->onNextPage();
}

void MainWindow::onShowPlayPageWidgetLeft()
{
    showPlayPageWidgetAt(true);
}

void MainWindow::onShowPlayPageWidgetRight()
{
    showPlayPageWidgetAt(false);
}

// Opens the play list at one edge over the full height of the central widget, keeping its width.
// For the right edge, a central widget 1920 wide and a list 300 wide give x = 1620.
void MainWindow::showPlayPageWidgetAt(bool left)
{
    if (!m_pPlayPageWidget)
        return;
    m_pPlayPageWidget->setFixedSize(m_pPlayPageWidget->width(), centralWidget()->height());
    m_pPlayPageWidget->move(left ? 0 : centralWidget()->width() - m_pPlayPageWidget->width(), 0);
    m_pPlayPageWidget->show();
    m_pPlayPageWidget->raise();
    m_pPlayPageWidget->refreshCurrentThumbnail();
    // The switch bar under the list gives way; the one at the other edge stays reachable.
    if (m_pPageSwitchLeft)
        m_pPageSwitchLeft->setVisible(!left);
    if (m_pPageSwitchRight)
        m_pPageSwitchRight->setVisible(left);
}

// The number counts from 1 and the navigator from 0, so page 1 is index 0. The animations are
// stopped after the switch, because stopGifAnimations works on whichever slide is current when it
// runs.
void MainWindow::onGotoPage(int number)
{
    qCDebug(lcMainWindow) << "change to page number:" << number;
    if (KtPageNavigationWidget* navigator = getPageNavigationWidget())
        navigator->setCurrentPage(number - 1);
    if (m_pBoard->getModeType() == Q_CANVAS_ENUM::Mode_Pencil)
        stopGifAnimations();
}

// Steps one page and stops at either end without wrapping: with 5 pages, next at index 4 does
// nothing.
void MainWindow::on_ChangePage_slot(bool next)
{
    KtPageNavigationWidget* navigator = getPageNavigationWidget();
    if (!navigator)
        return;
    const int current = navigator->currentPageIndex();
    if (next && current < navigator->pageCount() - 1)
        navigator->setCurrentPage(current + 1);
    else if (!next && current > 0)
        navigator->setCurrentPage(current - 1);
}

void MainWindow::onPageNaviChangePage()
{
    const bool pencil = m_pBoard->getModeType() == Q_CANVAS_ENUM::Mode_Pencil;
    if (pencil)
        stopGifAnimations();
    // The ink canvas takes the size of the primary screen, not of this window. Without a primary
    // screen it keeps its size and is only moved to the origin.
    if (m_pInkCanvas) {
        if (QScreen* primary = QGuiApplication::primaryScreen())
            m_pInkCanvas->resize(primary->size());
        m_pInkCanvas->move(0, 0);
    }
    // A new document's first page is fitted by the document's own start.
    if (m_bAddingDefaultPage)
        return;
    refitPageBackground();
    // Has to follow the refit, because the stroke width is worked out from the board's transform
    // as it stands at this moment.
    if (pencil)
        scaleMultiInkCanvasStrokeWidth();
}

void MainWindow::refitPageBackground()
{
    refitPage();
}

// Hands over the unscaled pen width together with the zoom, where onZoomValueChanged passes on the
// zoom alone. Modes other than these two keep their stroke settings.
void MainWindow::scaleMultiInkCanvasStrokeWidth()
{
    const qreal scale = m_pBoard->transform().m11();
    switch (m_pBoard->getModeType()) {
    case Q_CANVAS_ENUM::Mode_Pencil:
        qCDebug(lcMainWindow) << "scaleMultiInkCanvasStrokeWidth 11111111";
        DrawingStateMgr::instance()->setPenWidthNormal(normalState.pen.width(), scale);
        break;
    case Q_CANVAS_ENUM::Mode_WritingBrush:
        qCDebug(lcMainWindow) << "scaleMultiInkCanvasStrokeWidth 222222";
        DrawingStateMgr::instance()->setWritingBrushWidthNormal(normalState.writingBrushPen.width(), scale);
        break;
    default:
        break;
    }
}

void MainWindow::onZoomValueChanged(double)
{
    // The overview renders the whole page: only for an open roaming popup, which renders it anew
    // when it opens.
    if (m_pRoamingFormWidget && m_pRoamingFormWidget->isVisible())
        m_pRoamingFormWidget->updateOverview();
    // The signal's own value is ignored. The scale is read from the board's transform, the same
    // source scaleMultiInkCanvasStrokeWidth uses, so both work with the same factor.
    const qreal scale = m_pBoard->transform().m11();
    switch (m_pBoard->getModeType()) {
    case Q_CANVAS_ENUM::Mode_Pencil:
        qCDebug(lcMainWindow) << "onZoomValueChanged m11:" << scale;
        DrawingStateMgr::instance()->setPenScaleFactor(scale);
        break;
    case Q_CANVAS_ENUM::Mode_WritingBrush:
        qCDebug(lcMainWindow) << "onZoomValueChanged m11:" << scale;
        DrawingStateMgr::instance()->setWritingBrushScaleFactor(scale);
        break;
    default:
        break;
    }
}

// Only writes to the log. Without a current slide an empty rectangle stands in for the scene.
void MainWindow::onChangeViewRect(QRectF rect)
{
    Slide* slide = m_pBoard->currentSlide();
    qCDebug(lcMainWindow) << "onChangeView Rect:" << rect << (slide ? slide->sceneRect() : QRectF());
}

// Touches the current slide only. The cast passes over elements in the list that are not a
// DynamicImageElement, and without a slide nothing happens.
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

void MainWindow::showBoardTip(QString text)
{
    // QToolTip::setFont is static and changes the font of all the application's tool tips, not
    // just this one.
    QToolTip::setFont(KtFont(QStringLiteral("Arial"), 12));
    QToolTip::showText(QPoint(m_pBoard->width() / 2, m_pBoard->height() / 2), text, nullptr);
}
