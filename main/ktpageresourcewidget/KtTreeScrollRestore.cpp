/*
 * Undoes a single sideways scroll: remember() stores the position and arms the flag, a repeated
 * call replaces the position, and scrolled() does nothing while unarmed.
 */
#include "ktpageresourcewidget/KtTreeScrollRestore.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

void KtTreeScrollRestore::remember(const QAbstractScrollArea* view)
{
    m_pending = true;
    m_savedPosition = view->horizontalScrollBar()->sliderPosition();
}

void KtTreeScrollRestore::scrolled(QAbstractScrollArea* view)
{
    if (!m_pending)
        return;
    // Cleared first: setting the value reports a change again.
    m_pending = false;
    view->horizontalScrollBar()->setValue(m_savedPosition);
}
