#pragma once
// The resource library side panel: local, personal and online resources to drag onto the page.
// The main window creates one (parent: its central widget) and opens it with the left toolbar's
// Resource button; a pinned panel stays open. GUI thread only.
//
// Only the panel and its interface are here yet; its tabs come with the resource library.

#include "widget/KtListBaseWidget.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class IApplication;

class KtPageResourceWidget : public KtListBaseWidget
{
    Q_OBJECT

public:
    KtPageResourceWidget(IApplication* app, QWidget* parent = nullptr);

    // Hides the panel unless it is pinned.
    void hidePanel();
    // Reloads the personal tab.
    void refreshMySources();
    // Appends a path to the personal tab's list.
    void addMySourcesPath(const QString& path);
    // The Subject tab's current online item starts its download; the file is put on the page at
    // pos (scene coordinates of the main board) once it has arrived.
    void downloadSubjectResourceAt(QPoint pos);
    QStringList mySourcesPaths() const { return m_mySources; }

private:
    IApplication* m_pApp;
    QStringList m_mySources;
};
