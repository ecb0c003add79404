#pragma once
// Clicking an item of a narrow tree makes the tree scroll sideways to it; the resource tabs put
// the view back where it was, once. remember() takes the tree's horizontal position at the click;
// the tab hands every change of the horizontal scroll bar to scrolled(), and the first one after
// remember() is undone.

class QAbstractScrollArea;

class KtTreeScrollRestore
{
public:
    void remember(const QAbstractScrollArea* view);
    void scrolled(QAbstractScrollArea* view);
    bool isPending() const { return m_pending; }

private:
    bool m_pending = false;
    int m_savedPosition = 0;
};
