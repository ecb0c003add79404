#pragma once
// The Subject tab of the resource panel: the online subject library. Only its interface is here
// yet; the tab itself comes with the online resource client. The panel builds it whether or not
// its button shows.

#include <QPoint>
#include <QWidget>

class IApplication;

class KtSubjectResources : public QWidget
{
    Q_OBJECT

public:
    explicit KtSubjectResources(IApplication* app, QWidget* parent = nullptr);

    // Downloads the tab's current online item and puts it on the board at boardPosition (scene
    // coordinates of the main board) once it has arrived; nothing without a current item.
    void downloadCurrentAt(const QPoint& boardPosition);

private:
    IApplication* m_pApp;
};
