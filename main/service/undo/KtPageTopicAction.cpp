/*
 * Replays a page background change in either direction: redo hands the after state to the slide
 * service and undo the before state, both with the same kind and picture element. Without an
 * application or a slide service the call does nothing.
 */
#include "service/undo/KtPageTopicAction.h"

#include "core/IApplication.h"
#include "platform/KtCheck.h"
#include "service/BackgroundState.h"
#include "service/SlideService.h"

KtPageTopicAction::KtPageTopicAction(IApplication* app, BackgroundState* before, BackgroundState* after, int kind,
                                     IElement* element)
    : m_pApp(app)
    , m_before(before)
    , m_after(after)
    , m_nKind(kind)
    , m_pElement(element)
{
}

// Defined here because the header only forward-declares BackgroundState, and deleting the two
// owned states needs the full type.
KtPageTopicAction::~KtPageTopicAction() = default;

void KtPageTopicAction::redo()
{
    KT_CHECK(m_after, return);
    if (SlideService* slideService = m_pApp ? m_pApp->getSlideService() : nullptr)
        slideService->redoBackgroundChange(*m_after, m_nKind, m_pElement);
}

void KtPageTopicAction::undo()
{
    KT_CHECK(m_before, return);
    if (SlideService* slideService = m_pApp ? m_pApp->getSlideService() : nullptr)
        slideService->undoBackgroundChange(*m_before, m_nKind, m_pElement);
}
