/*
 * Walks the widgets below a root and gives each push button one paint filter, kept in a single
 * list. Each call first drops filters whose button has gone, then notes the buttons already
 * served, so that only new ones get a filter.
 */
#include "hotkey/UIBase/MySubClassButtonsHelper.h"

#include "hotkey/UIBase/MyPushButtonFilter.h"

#include <QPushButton>
#include <QSet>
#include <QWidget>

MySubClassButtonsHelper* MySubClassButtonsHelper::instance()
{
    static MySubClassButtonsHelper s_helper;
    return &s_helper;
}

MySubClassButtonsHelper::~MySubClassButtonsHelper()
{
    // The filters are made without a Qt parent, so the list has to delete them.
    qDeleteAll(m_filters);
    m_filters.clear();
}

void MySubClassButtonsHelper::subclassButtons(QWidget* root)
{
    if (!root)
        return;
    dropOrphans();
    QSet<const QPushButton*> filtered;
    for (const MyPushButtonFilter* filter : qAsConst(m_filters))
        filtered.insert(filter->button());
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        button->setFont(button->font());
        if (filtered.contains(button))
            continue;
        m_filters.append(new MyPushButtonFilter(button));
        filtered.insert(button);
    }
}

void MySubClassButtonsHelper::dropOrphans()
{
    for (auto it = m_filters.begin(); it != m_filters.end();) {
        if ((*it)->button()) {
            ++it;
            continue;
        }
        delete *it;
        it = m_filters.erase(it);
    }
}
