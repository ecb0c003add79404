/*
 * Stores two slide ids and hands one of them to a shared helper, which selects that page in the
 * navigator. Undo passes the old id and redo the new one; without a navigator neither does
 * anything.
 */
#include "ktpagenavigationwidget/undo/KtChangeActivePageAction.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/undo/PageReplay.h"

KtChangeActivePageAction::KtChangeActivePageAction(IApplication* app, const QString& newSlideId,
                                                   const QString& oldSlideId)
    : m_pApp(app)
    , m_strNewSlideId(newSlideId)
    , m_strOldSlideId(oldSlideId)
{
}

void KtChangeActivePageAction::select(const QString& slideId)
{
    PageReplay replay(m_pApp);
    if (replay.ready(false))
        replay.navigator()->selectPageById(slideId);
}

void KtChangeActivePageAction::redo()
{
    select(m_strNewSlideId);
}

void KtChangeActivePageAction::undo()
{
    select(m_strOldSlideId);
}
