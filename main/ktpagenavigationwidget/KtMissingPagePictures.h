#pragma once
// The page list's pictures that a lesson came without (a package that holds none): each is drawn
// when its row comes into view, one each time the event loop is idle, and the page is put back as
// its records afterwards unless it is shown. Drawing them all at open would build every page of a
// long lesson, keep the board busy for many seconds and keep every page built. Lives with the page
// navigator; GUI thread.

#include <QObject>
#include <QStringList>

#include <functional>

class Board;
class KtThumnailTreeWidget;
class QTreeWidgetItem;

class KtMissingPagePictures : public QObject
{
public:
    // The page row of an id, null for none.
    using FindRow = std::function<QTreeWidgetItem*(const QString& id)>;
    // The rows are tree's, found by findRow, the pages board's (both must outlive this object).
    KtMissingPagePictures(KtThumnailTreeWidget* tree, Board* board, FindRow findRow, QObject* parent);

    // The pages of these ids lack their picture file: each gets one when its row is in view.
    void add(const QStringList& ids);
    // Pages still waiting for a picture.
    int pending() const { return int(m_ids.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws the first waiting page whose row is in view on the next idle turn of the loop.
    void schedule();
    void drawNext();
    bool rowInView(const QString& id) const;

    KtThumnailTreeWidget* m_tree;
    Board* m_board;
    FindRow m_findRow;
    QStringList m_ids;
    bool m_scheduled = false;
};
