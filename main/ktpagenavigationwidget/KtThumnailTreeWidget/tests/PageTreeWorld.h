#pragma once
// The world the page tree's tests run in: a design screen, the data folder in a temporary folder
// (Advance.ini and the "Slides" folder of the page pictures), the tool manager recorded, the touch
// keyboard faked, a board whose 1600 x 900 pages the rows show, and the tree shown at the page
// panel's size with every signal it emits written to one log.

#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"

#include "testsupport/MainWindowFixtures.h"
#include "utils/tests/DesignScreen.h"

#include "canvas/Board.h"

#include "platform/FakeTouchKeyboard.h"
#include "platform/Folders.h"

#include <QEvent>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class KtGroupEditWidget;
class KtThumbnailWidget;
class QDrag;
class QFrame;
class Slide;

// The tree with the platform's modal drag loop replaced: duringDrag runs while the drag "is held"
// (it sends the drag events a user's pointer would make), then the drag ends.
class DragTree : public KtThumnailTreeWidget
{
public:
    using KtThumnailTreeWidget::KtThumnailTreeWidget;
    std::function<void(QDrag*)> duringDrag;
    int drags = 0;

protected:
    Qt::DropAction execDrag(QDrag* drag) override;
};

// Where on a row (or below the last one) a pointer is.
enum class Spot { UpperHalf, LowerHalf, BelowTheList };

struct PageTreeWorld
{
    explicit PageTreeWorld(const QRect& screen = QRect(0, 0, 1920, 1080));
    ~PageTreeWorld();

    // Flat pages p<first> ... p<first + count - 1>, appended; each row shows its own slide.
    void addFlatPages(int count, int first = 1);
    // Groups g1, g2 ... holding the given numbers of pages, numbered p1, p2 ... over all groups;
    // every group expanded.
    void addGroups(const QList<int>& sizes);
    // A page row at the end of group (null: flat) with its slide on the board.
    QTreeWidgetItem* addPage(QTreeWidgetItem* group, const QString& id);

    QTreeWidgetItem* item(const QString& id) const;
    KtThumbnailWidget* pageRow(const QString& id) const;
    KtGroupEditWidget* groupRow(const QString& id) const;
    Slide* slide(const QString& id) const;
    // The rows in tree order: "p1 p2" flat, "g1[p1 p2] g2[]" grouped, a collapsed group marked "-".
    QString shape() const;
    // The id of the current row, "" for none.
    QString current() const;
    // Makes the page current, and the log starts afresh.
    void select(const QString& id);
    QStringList takeLog();
    // Lets the tree lay out its rows (widgets placed, scroll range known).
    void settle();
    // A point of the tree's viewport on the row (id unused below the list).
    QPoint spot(const QString& id, Spot where) const;
    // A left-button mouse event sent to the tree's viewport.
    void sendMouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons held);
    // The tree's drop line.
    QFrame* dropLine() const;

    DesignScreen design;
    QTemporaryDir dir;
    Platform::FoldersOverride folders{dir.path()};
    QString slidesFolder;
    RecordingTools tools;
    Platform::FakeTouchKeyboard keyboard;
    Board board{Q_CANVAS_ENUM::SceneDisplay_Main};
    DragTree tree;
    // Every signal of the tree, in order: "changePage p2", "changePageCount 2 5", "moveChangePage 1" ...
    QStringList log;
};

// Writes Advance.ini of the world's data location.
void writeAdvanceIni(const QByteArray& text);
