/*
 * Builds a shown page tree with real slides behind its rows, and turns what the tree emits into
 * lines of text that a test can compare. A test fills the tree with addFlatPages or addGroups,
 * acts on it through the tree, select or sendMouse, and then reads shape, current and takeLog.
 * Rows are found by the id stored in the item, the same way for groups and pages. Filling the tree
 * can itself add lines to the log, so a test starts from select or takeLog to see just its own.
 * Positions from spot need a finished layout, which settle brings about.
 */
#include "PageTreeWorld.h"

#include "KtTestWaits.h"

#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"

#include "core/CoreConstants.h"
#include "utils/ScreenScale.h"

#include "canvas/Slide.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFrame>
#include <QGraphicsView>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {

QString id(const QTreeWidgetItem* item)
{
    return item->data(0, Qt::WhatsThisRole).toString();
}

} // namespace

// Returns IgnoreAction whatever duringDrag did, so the caller cannot learn of a move from the
// result. deleteLater keeps the drag alive for a caller that still uses the pointer after this
// returns.
Qt::DropAction DragTree::execDrag(QDrag* drag)
{
    ++drags;
    if (duringDrag)
        duringDrag(drag);
    drag->deleteLater();
    return Qt::IgnoreAction;
}

void writeAdvanceIni(const QByteArray& text)
{
    QFile file(Platform::configLocation() + QLatin1String(Core::kAdvanceFile));
    // QVERIFY leaves only this function: a failed open marks the test as failed, but the caller
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

PageTreeWorld::PageTreeWorld(const QRect& screen)
    : design(screen)
{
    slidesFolder = Platform::dataLocation() + QStringLiteral("/Slides");
    QDir().mkpath(slidesFolder);
    tree.m_strThumbnailDir = slidesFolder;
    board.m_backgroundRect = QRectF(0, 0, 1600, 900);
    // The page panel's tree: 340 design pixels wide, tall enough for a few pages.
    tree.resize(scaledWidth(340), 700);

    // Every connection below keeps its own copy of this lambda, and all copies append to the one
    // log, so the lines of different signals stay in the order of emission.
    const auto add = [this](const QString& line) { log.append(line); };
    QObject::connect(&tree, &KtThumnailTreeWidget::currentItemDeleted, [add] { add("currentItemDeleted"); });
    QObject::connect(&tree, &KtThumnailTreeWidget::deleteChangePage, [add] { add("deleteChangePage"); });
    // A bool is written as 1 or 0, and the page type in addPage below as its number.
    QObject::connect(&tree, &KtThumnailTreeWidget::moveChangePage,
                     [add](bool omit) { add(QStringLiteral("moveChangePage %1").arg(omit)); });
    QObject::connect(&tree, &KtThumnailTreeWidget::changeCheckedState,
                     [add](bool checked) { add(QStringLiteral("changeCheckedState %1").arg(checked)); });
    QObject::connect(&tree, &KtThumnailTreeWidget::addPage, [add](QTreeWidgetItem*, int index, TYPE_PAGE::ENUM type) {
        add(QStringLiteral("addPage %1 %2").arg(index).arg(type));
    });
    QObject::connect(&tree, &KtThumnailTreeWidget::pastePage, [add](QTreeWidgetItem*, int index, QString slideId) {
        add(QStringLiteral("pastePage %1 %2").arg(index).arg(slideId));
    });
    QObject::connect(&tree, &KtThumnailTreeWidget::duplicatePage,
                     [add](QTreeWidgetItem*, int index, QString group, QString source, QString note, QPixmap) {
                         // The three texts are filled in by one arg call, so a percent sign in a
                         // note is not taken for a placeholder. Copying p1 at row 0 of g1 gives
                         // "duplicatePage 1 g1 p1 note of p1".
                         add(QStringLiteral("duplicatePage %1 %2 %3 %4").arg(index).arg(group, source, note));
                     });
    QObject::connect(&tree, &KtThumnailTreeWidget::changePage, [add](QGraphicsView*, QString slideId, QString) {
        add(QStringLiteral("changePage %1").arg(slideId));
    });
    QObject::connect(&tree, &KtThumnailTreeWidget::changePageCount, [add](int current, int count) {
        add(QStringLiteral("changePageCount %1 %2").arg(current).arg(count));
    });
    QObject::connect(&tree, &KtThumnailTreeWidget::deletePage, [add](QString group, QString slideId, QString, int index) {
        add(QStringLiteral("deletePage %1 %2 %3").arg(group, slideId).arg(index));
    });
    QObject::connect(&tree, &KtThumnailTreeWidget::movePage,
                     [add](QString sourceGroup, int sourceIndex, QString slideId, QString, QString group) {
                         add(QStringLiteral("movePage %1 %2 %3 %4").arg(sourceGroup).arg(sourceIndex).arg(slideId, group));
                     });
    QObject::connect(&tree, &KtThumnailTreeWidget::moveGroup, [add](QString group, int index) {
        add(QStringLiteral("moveGroup %1 %2").arg(group).arg(index));
    });
    QObject::connect(&tree, &KtThumnailTreeWidget::changeGroupName, [add](QString group, QString groupName) {
        add(QStringLiteral("changeGroupName %1 %2").arg(group, groupName));
    });
    // The id is left out of the line, because onAddGroup makes up a new one when none is passed
    // and no expected text could contain it.
    QObject::connect(&tree, &KtThumnailTreeWidget::addGroup, [add](QString, QString groupName, int index) {
        add(QStringLiteral("addGroup %1 %2").arg(groupName).arg(index));
    });
    QObject::connect(&tree, &KtThumnailTreeWidget::firstAddGroup, [add](QString, QString first, QString, QString second) {
        add(QStringLiteral("firstAddGroup %1 %2").arg(first, second));
    });
    QObject::connect(&tree, &KtThumnailTreeWidget::deleteGroup,
                     [add](QString group, QString, int index, QStringList ids, QStringList, QList<QPixmap>) {
                         add(QStringLiteral("deleteGroup %1 %2 %3").arg(group).arg(index).arg(ids.join(',')));
                     });
    // Shown last, so that signals emitted while showing are logged too.
    tree.show();
}

PageTreeWorld::~PageTreeWorld() = default;

// Goes straight to addPageItem, so the tree's addPage signal is not emitted by this function. The
// row widget must be a KtThumbnailWidget, since the cast is used unchecked. The layout is not
// awaited: a test that adds a single page calls settle itself before using positions.
QTreeWidgetItem* PageTreeWorld::addPage(QTreeWidgetItem* group, const QString& slideId)
{
    QPixmap picture(200, 150);
    picture.fill(Qt::white);
    const int index = group ? group->childCount() : tree.topLevelItemCount();
    QTreeWidgetItem* item = tree.addPageItem(group, index, picture, true);
    item->setData(0, Qt::WhatsThisRole, slideId);
    item->setData(0, Qt::StatusTipRole, QStringLiteral("note of ") + slideId);
    auto* page = new Slide;
    page->setID(slideId);
    board.insert(page, false);
    qobject_cast<KtThumbnailWidget*>(tree.itemWidget(item, 0))->getGraphicsView()->setScene(page);
    return item;
}

void PageTreeWorld::addFlatPages(int count, int first)
{
    for (int i = first; i < first + count; ++i)
        addPage(nullptr, QStringLiteral("p%1").arg(i));
    settle();
}

// Sizes {2, 0, 1} give "g1[p1 p2] g2[] g3[p3]". The loop index is also the top-level index, so the
// tree is expected to be empty.
void PageTreeWorld::addGroups(const QList<int>& sizes)
{
    tree.m_bGrouped = true;
    int page = 0;
    for (int g = 0; g < sizes.size(); ++g) {
        QTreeWidgetItem* group = tree.addGroupItem(QStringLiteral("g%1").arg(g + 1), QStringLiteral("Group %1").arg(g + 1), g);
        for (int i = 0; i < sizes.at(g); ++i)
            addPage(group, QStringLiteral("p%1").arg(++page));
        tree.expandItem(group);
    }
    settle();
}

// Visits groups and pages alike and returns the first match, or null. The cast is there because
// the iterator takes only a non-const tree.
QTreeWidgetItem* PageTreeWorld::item(const QString& slideId) const
{
    for (QTreeWidgetItemIterator it(const_cast<DragTree*>(&tree)); *it; ++it) {
        if (id(*it) == slideId)
            return *it;
    }
    return nullptr;
}

// Null for an unknown id and also for a group's id, whose widget fails the cast; groupRow is the
// reverse.
KtThumbnailWidget* PageTreeWorld::pageRow(const QString& slideId) const
{
    QTreeWidgetItem* row = item(slideId);
    return row ? qobject_cast<KtThumbnailWidget*>(tree.itemWidget(row, 0)) : nullptr;
}

KtGroupEditWidget* PageTreeWorld::groupRow(const QString& groupId) const
{
    QTreeWidgetItem* row = item(groupId);
    return row ? qobject_cast<KtGroupEditWidget*>(tree.itemWidget(row, 0)) : nullptr;
}

Slide* PageTreeWorld::slide(const QString& slideId) const
{
    return board.getSlideById(slideId);
}

QString PageTreeWorld::shape() const
{
    QStringList rows;
    for (int top = 0; top < tree.topLevelItemCount(); ++top) {
        QTreeWidgetItem* row = tree.topLevelItem(top);
        if (!tree.m_bGrouped) {
            rows.append(id(row));
            continue;
        }
        QStringList pages;
        for (int child = 0; child < row->childCount(); ++child)
            pages.append(id(row->child(child)));
        // A collapsed group g2 with page p3 reads "g2-[p3]".
        rows.append(QStringLiteral("%1%2[%3]").arg(id(row), row->isExpanded() ? "" : "-", pages.join(' ')));
    }
    return rows.join(' ');
}

QString PageTreeWorld::current() const
{
    return tree.currentItem() ? id(tree.currentItem()) : QString();
}

// The log is cleared after the change, so the signals of selecting are dropped. An unknown id
// leaves no current row.
void PageTreeWorld::select(const QString& slideId)
{
    tree.setCurrentItem(item(slideId));
    log.clear();
}

QStringList PageTreeWorld::takeLog()
{
    QStringList taken = log;
    log.clear();
    return taken;
}

void PageTreeWorld::settle()
{
    QApplication::processEvents();
    // The tree's delayed layout and what else runs on a zero timer.
    QVERIFY(KtTests::timersDueWithinFired(0));
}

// Five pixels inside the row's upper or lower edge. BelowTheList is three pixels above the
// viewport's bottom, which lies below the last row only while the rows do not fill the viewport.
QPoint PageTreeWorld::spot(const QString& id, Spot where) const
{
    if (where == Spot::BelowTheList)
        return QPoint(tree.viewport()->width() / 2, tree.viewport()->height() - 3);
    const QRect rect = tree.visualItemRect(item(id));
    return QPoint(rect.center().x(), where == Spot::UpperHalf ? rect.top() + 5 : rect.bottom() - 5);
}

// Delivered directly, so the tree's handlers have finished on return. A move has no causing button
// in Qt; the buttons still down are passed in held: LeftButton during a drag, NoButton on release.
void PageTreeWorld::sendMouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QWidget* viewport = tree.viewport();
    QMouseEvent event(type, at, viewport->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

QFrame* PageTreeWorld::dropLine() const
{
    return tree.findChild<QFrame*>(QLatin1String(PageTree::kDropIndicatorName), Qt::FindDirectChildrenOnly);
}
