#pragma once
// A tool box with one page thumbnail list per group, the current page marked by its icon. Part of
// the page rows' family; no panel of the program shows one.

#include <QIcon>
#include <QMap>
#include <QToolBox>

class KtThumbnailList;

class KtGroupToolBox : public QToolBox
{
    Q_OBJECT

public:
    KtGroupToolBox(QIcon currentIcon, QIcon otherIcon, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // A new list titled name with the current-page icon; nothing when the name has one already.
    void addGroup(const QString& name);

public slots:
    // The page at nIndex gets the current-page icon and the one before it the other icon.
    void onCurrentChanged(int nIndex);

private:
    QIcon m_currentIcon;
    QIcon m_otherIcon;
    int m_nLastCurrent = -1;
    // Lists by group name; owned by the tool box as its pages.
    QMap<QString, KtThumbnailList*> m_lists;
};
