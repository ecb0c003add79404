/*
 * Draws page pictures lazily, one per event-loop turn. Scrolling, opening a group, showing or
 * resizing the viewport and new ids all lead to schedule(), which queues at most one drawNext().
 * That pass walks the waiting ids in order, drops those that need nothing, draws the first whose
 * row is in view and schedules the next pass, so the chain ends by itself once no waiting row is
 * visible.
 */
#include "ktpagenavigationwidget/KtMissingPagePictures.h"

#include "ktpagenavigationwidget/KtPageNavigationLog.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPagePicture.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QEvent>
#include <QFileInfo>
#include <QScrollBar>
#include <QTimer>

#include <utility>

KtMissingPagePictures::KtMissingPagePictures(KtThumnailTreeWidget* tree, Board* board, FindRow findRow,
                                             QObject* parent)
    : QObject(parent)
    , m_tree(tree)
    , m_board(board)
    , m_findRow(std::move(findRow))
{
    // A row comes into view by a scroll, an opened group, or the panel shown or made larger.
    connect(tree->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { schedule(); });
    connect(tree, &QTreeWidget::itemExpanded, this, [this] { schedule(); });
    tree->viewport()->installEventFilter(this);
}

void KtMissingPagePictures::add(const QStringList& ids)
{
    for (const QString& id : ids)
        if (!m_ids.contains(id))
            m_ids.append(id);
    qCDebug(lcPageNavigator) << m_ids.size() << "pages wait for their picture until their rows come into view";
    schedule();
}

bool KtMissingPagePictures::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
        schedule();
    // False lets the viewport handle the event as usual; this object only watches.
    return false;
}

void KtMissingPagePictures::schedule()
{
    // One queued pass is enough for a burst of scroll events, and an empty list costs no timer.
    if (m_scheduled || m_ids.isEmpty())
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before drawNext(), whose own schedule() call would otherwise be refused and end
        // the chain after one picture.
        m_scheduled = false;
        drawNext();
    });
}

bool KtMissingPagePictures::rowInView(const QString& id) const
{
    if (!m_tree->viewport()->isVisible())
        return false;
    QTreeWidgetItem* row = m_findRow(id);
    // A row in a closed group, or scrolled away, has no rectangle in the viewport.
    return row && m_tree->visualItemRect(row).intersects(m_tree->viewport()->rect());
}

void KtMissingPagePictures::drawNext()
{
    for (int i = 0; i < m_ids.size(); ++i) {
        const QString id = m_ids[i];
        Slide* slide = m_board->getSlideById(id);
        const Result<QString> file = KtPagePicture::filePath(m_tree->m_strThumbnailDir, id);
        if (!slide || !file || QFileInfo::exists(file.value())) {
            // The page went, or got its picture on its own meanwhile.
            m_ids.removeAt(i--);
            continue;
        }
        if (!rowInView(id))
            continue;
        // Taken off the list before drawing, so a page whose save fails is logged once and not
        // tried again on the next pass.
        m_ids.removeAt(i);
        const Result<QString> saved = KtPagePicture::save(KtPagePicture::render(slide), m_tree->m_strThumbnailDir, id);
        if (!saved)
            qCWarning(lcPageNavigator).noquote() << saved.error();
        if (QTreeWidgetItem* row = m_findRow(id))
            m_tree->refreshItemThumbnail(row);
        schedule();
        return;
    }
}
