#pragma once
// The back and forward history of the resource tabs that browse a tree (Local's categories, the
// Computer's and the Personal tab's folders). Positions run 1 .. n without gaps; a new entry goes
// after the last one, never cutting the entries a step back has left behind it; a reset leaves
// one entry. Each entry holds keys, never tree items: the tab looks its tree item up by the key
// when a step needs it, so an item deleted meanwhile simply is not found. The history keeps its
// two buttons in step: back enabled above position 1, forward below the last, each with the
// picture of its state. GUI thread only.

#include <QList>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QTreeWidget;
class QTreeWidgetItem;

class KtResourceHistory
{
public:
    struct Entry
    {
        QString key;      // what to show: a category id, a folder path
        QString itemKey;  // the tree item to make current; "" for none
    };

    // The buttons it enables and pictures; either may be null.
    void setButtons(QAbstractButton* back, QAbstractButton* forward);

    // One entry, position 1.
    void reset(const Entry& first);
    // Appends after the last entry and goes there.
    void append(const Entry& entry);
    // Goes to the last entry, then appends unless the last entry has the same key; true when it
    // appended.
    bool appendUnlessLast(const Entry& entry);
    // One step; false (and nothing changes) at the first or the last position.
    bool back();
    bool forward();

    int position() const { return m_position; }
    int count() const { return int(m_entries.size()); }
    bool canGoBack() const { return m_position > 1; }
    bool canGoForward() const { return m_position < count(); }
    // The entry at the position; an empty entry before the first reset.
    Entry current() const { return at(m_position); }
    Entry at(int position) const;

    // The item of the tree whose text in `column` is the key, searched in the whole tree; null for
    // an empty key or when there is none.
    static QTreeWidgetItem* findItem(const QTreeWidget* tree, const QString& key, int column);

private:
    void showButtons();

    QList<Entry> m_entries;
    int m_position = 1;
    QPointer<QAbstractButton> m_back;
    QPointer<QAbstractButton> m_forward;
};
