/*
 * Holds a list of visited entries and a one-based position in it. Every change of either ends in
 * showButtons(), which derives both buttons from canGoBack() and canGoForward(), so a new
 * operation that moves the position must call it too.
 */
#include "ktpageresourcewidget/KtResourceHistory.h"

#include "ktpageresourcewidget/ResourceIcons.h"

#include <QAbstractButton>
#include <QIcon>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

void KtResourceHistory::setButtons(QAbstractButton* back, QAbstractButton* forward)
{
    m_back = back;
    m_forward = forward;
    showButtons();
}

void KtResourceHistory::reset(const Entry& first)
{
    m_entries = {first};
    m_position = 1;
    showButtons();
}

void KtResourceHistory::append(const Entry& entry)
{
    // With A, B, C at position 1, appending D gives A, B, C, D at position 4, and a step back then
    // shows C, not A.
    m_entries.append(entry);
    m_position = count();
    showButtons();
}

bool KtResourceHistory::appendUnlessLast(const Entry& entry)
{
    m_position = count();
    // Only the key is compared. With A, B, C at position 1, adding C again appends nothing, yet
    // the position still moves to 3.
    const bool added = m_entries.isEmpty() || m_entries.last().key != entry.key;
    if (added)
        m_entries.append(entry);
    m_position = count();
    showButtons();
    return added;
}

bool KtResourceHistory::back()
{
    if (!canGoBack())
        return false;
    --m_position;
    showButtons();
    return true;
}

bool KtResourceHistory::forward()
{
    if (!canGoForward())
        return false;
    ++m_position;
    showButtons();
    return true;
}

KtResourceHistory::Entry KtResourceHistory::at(int position) const
{
    // value() gives an empty entry for a position outside the list, such as position 1 before the
    // first reset.
    return m_entries.value(position - 1);
}

QTreeWidgetItem* KtResourceHistory::findItem(const QTreeWidget* tree, const QString& key, int column)
{
    if (!tree || key.isEmpty())
        return nullptr;
    // The iterator takes only a non-const tree, hence the cast; nothing is modified. The first
    // match in tree order wins.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if ((*it)->text(column) == key)
            return *it;
    return nullptr;
}

void KtResourceHistory::showButtons()
{
    // The guarded pointer turns null once the button is deleted, so the history may outlive its
    // buttons.
    if (m_back) {
        m_back->setEnabled(canGoBack());
        m_back->setIcon(QIcon(QLatin1String(canGoBack() ? ResourceIcons::kBack : ResourceIcons::kBackDisabled)));
    }
    if (m_forward) {
        m_forward->setEnabled(canGoForward());
        m_forward->setIcon(
            QIcon(QLatin1String(canGoForward() ? ResourceIcons::kForward : ResourceIcons::kForwardDisabled)));
    }
}
