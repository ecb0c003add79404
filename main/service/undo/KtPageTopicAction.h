#pragma once
// Undo step of a page background change (kind 0 colour, 1 picture, 2 grid, 3 background cleared).
// It owns the background before and after the change, each carrying its page's id, and hands them
// to the slide service, which puts them back on that page. element: the picture element that was
// turned into the background, or null; its slide keeps it alive while it is off the page.

#include "canvas/IAction.h"

#include <memory>

class IApplication;
class IElement;
struct BackgroundState;

class KtPageTopicAction : public IAction
{
public:
    // Takes ownership of before and after.
    KtPageTopicAction(IApplication* app, BackgroundState* before, BackgroundState* after, int kind,
                      IElement* element);
    ~KtPageTopicAction() override;

    void redo() override;
    void undo() override;

private:
    IApplication* m_pApp;
    std::unique_ptr<BackgroundState> m_before;
    std::unique_ptr<BackgroundState> m_after;
    int m_nKind;
    IElement* m_pElement;
};
