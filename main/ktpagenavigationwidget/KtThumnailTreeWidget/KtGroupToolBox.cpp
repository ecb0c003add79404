/*
 * Keeps one thumbnail list per group name and moves the current-page icon along as the tool box
 * changes page.
 */
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupToolBox.h"

#include "KtGuiWidget/KtThumbnailList.h"

KtGroupToolBox::KtGroupToolBox(QIcon currentIcon, QIcon otherIcon, QWidget* parent, Qt::WindowFlags flags)
    : QToolBox(parent, flags)
    , m_currentIcon(std::move(currentIcon))
    , m_otherIcon(std::move(otherIcon))
{
    connect(this, &QToolBox::currentChanged, this, &KtGroupToolBox::onCurrentChanged);
}

void KtGroupToolBox::addGroup(const QString& name)
{
    if (m_lists.contains(name))
        return;
    auto* list = new KtThumbnailList(this);
    m_lists.insert(name, list);
    addItem(list, m_currentIcon, name);
}

void KtGroupToolBox::onCurrentChanged(int nIndex)
{
    // The last index is -1 before the first change and may exceed a shrunken box, hence both
    // tests. Going from page 0 to 2 gives page 0 the other icon.
    if (m_nLastCurrent >= 0 && m_nLastCurrent < count())
        setItemIcon(m_nLastCurrent, m_otherIcon);
    if (nIndex >= 0)
        setItemIcon(nIndex, m_currentIcon);
    m_nLastCurrent = nIndex;
}
