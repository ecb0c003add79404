/*
 * Shows the pages as list rows and turns every change of the current row into a page change.
 * setPages() builds the rows and stores each slide id in its item; taps and the step slots then
 * only move the current row. The list's currentItemChanged signal does the rest: the row being
 * left gets a fresh thumbnail and loses its highlight, the new row is highlighted, and the
 * navigator is told its index.
 */
#include "ktplaypagewidget/KtPlayPageWidget.h"

#include "core/IApplication.h"
#include "ktpagenavigationwidget/KtPageNavigationLog.h"
#include "core/IPages.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktplaypagewidget/KtSimpleThumbnailWidget.h"
#include "utils/ScreenScale.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPagePicture.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QScroller>
#include <QSignalBlocker>

namespace {

constexpr int kPlayPanelWidth = 340;      // by the height factor, not the width factor
constexpr int kTitleHeight = 50;
constexpr int kRowWidth = 230;
constexpr int kTitleTopMargin = 3;
// A title row without pin and close buttons.
constexpr int kNoButtons = 3;

const char kListStyle[] = "QListWidget{background:transparent;border: 0px;}QListWidget::item:hover "
                          "{background: transparent;}QListWidget::item:selected {background: transparent;border: none;}";

KtSimpleThumbnailWidget* rowOf(QListWidget* list, QListWidgetItem* item)
{
    return item ? qobject_cast<KtSimpleThumbnailWidget*>(list->itemWidget(item)) : nullptr;
}

} // namespace

KtPlayPageWidget::KtPlayPageWidget(IApplication* app, QWidget* parent)
    : KtListBaseWidget(parent)
    , m_pApp(app)
    , m_pList(new QListWidget)
{
    // The width follows the screen height: 340 at 1080 lines, and 340 * 1440 / 1080 = 453 at 1440.
    const int width = scaledHeight(kPlayPanelWidth);
    setFixedWidth(width);
    setWindowFlags(Qt::FramelessWindowHint);
    QBoxLayout* title = getTitleLayout(tr("Page"), scaledHeight(kTitleHeight), TitleCentre, kNoButtons);
    setTitle(tr("Page"), scaledHeight(kTitleHeight), QFont(QStringLiteral("Arial"), 18, 75), TitleCentre);

    m_pList->setFixedWidth(width);
    m_pList->setStyleSheet(QLatin1String(kListStyle));
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setAttribute(Qt::WA_AcceptTouchEvents);
    m_pList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScroller::grabGesture(m_pList->viewport(), QScroller::TouchGesture);

    auto* listRow = new QHBoxLayout;
    listRow->setContentsMargins(0, 2, 0, 0);
    listRow->addWidget(m_pList);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, scaledHeight(kTitleTopMargin), 0, 0);
    column->addLayout(title);
    column->addLayout(listRow);

    connect(m_pList, &QListWidget::currentItemChanged, this, &KtPlayPageWidget::oncurrentItemChanged);
}

// Callers that get a non-null result may use m_pApp without testing it again.
QWidget* KtPlayPageWidget::mainWindow() const
{
    return m_pApp && m_pApp->getBoardWindow() ? m_pApp->getMainWindow() : nullptr;
}

void KtPlayPageWidget::setPages(QList<QPixmap> thumbnails, QStringList slideIds, int current)
{
    {
        // The rows of the last page play are going: nothing of theirs is rendered or shown.
        const QSignalBlocker quiet(m_pList);
        m_pList->clear();
    }
    const QSize rowSize(scaledWidth(kRowWidth), scaledHeight(PageTree::kPageRowHeight));
    for (int i = 0; i < thumbnails.size(); ++i) {
        auto* item = new QListWidgetItem;
        m_pList->insertItem(i, item);
        auto* row = new KtSimpleThumbnailWidget(thumbnails.at(i), i + 1);
        row->setFixedHeight(rowSize.height());
        // setItemWidget() does not size the item, so the row height has to come from this hint.
        item->setSizeHint(rowSize);
        // The id finds the slide again when the row is rendered anew. value(i) gives an empty id
        // if the id list is shorter than the thumbnails.
        item->setData(Qt::WhatsThisRole, slideIds.value(i));
        m_pList->setItemWidget(item, row);
    }
    // The signals are no longer blocked here, so this call runs oncurrentItemChanged(), which
    // highlights the row and shows its page. After the clear there is no previous row to render.
    m_pList->setCurrentRow(current);
}

void KtPlayPageWidget::oncurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (!mainWindow())
        return;
    if (previous) {
        // The teacher may have written on the page being left.
        refreshItemThumbnail(previous);
        if (KtSimpleThumbnailWidget* row = rowOf(m_pList, previous))
            row->setSelected(false);
    }
    // Reached when a step leaves the list without a current row: the old row is already unmarked,
    // and the navigator stays on its page.
    if (!current)
        return;
    if (KtSimpleThumbnailWidget* row = rowOf(m_pList, current))
        row->setSelected(true);
    // Rows and navigator pages both count from 0 in the same order, so the row serves as the page
    // index.
    if (IPages* pages = m_pApp->getPages())
        pages->setCurrentPage(m_pList->currentRow());
}

void KtPlayPageWidget::refreshItemThumbnail(QListWidgetItem* item)
{
    Board* board = mainWindow() ? m_pApp->getBoard() : nullptr;
    // A null item gives a null row, so the check below also protects the use of item further down.
    KtSimpleThumbnailWidget* row = rowOf(m_pList, item);
    if (!board || !row)
        return;
    Slide* slide = board->getSlideById(item->data(Qt::WhatsThisRole).toString());
    // A null picture (no slide, no page area, no memory) leaves the old one; the renderer logs why.
    const QImage picture = KtPagePicture::render(slide);
    if (picture.isNull()) {
        qCDebug(lcPageNavigator) << "The page list keeps the old picture of row" << m_pList->row(item) + 1;
        return;
    }
    row->setThumbnail(QPixmap::fromImage(picture));
}

void KtPlayPageWidget::refreshCurrentThumbnail()
{
    refreshItemThumbnail(m_pList->currentItem());
}

void KtPlayPageWidget::onPreviousePage()
{
    m_pList->setCurrentRow(m_pList->currentRow() - 1);
}

void KtPlayPageWidget::onNextPage()
{
    // With no current row, currentRow() is -1 and this step selects row 0. From the last of 3 rows
    // it asks for row 3, which does not exist, and no row stays current.
    m_pList->setCurrentRow(m_pList->currentRow() + 1);
}
