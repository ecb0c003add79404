#pragma once
// The page property side panel: the background of the current page (colour, grid or picture)
// and the templates with their role pictures. The main window creates one (parent: its central
// widget) and opens it with the right toolbar's Theme button. GUI thread only.
//
// Only the panel and the refresh slot are here yet; its pages come with the page property panel.

#include "widget/KtListBaseWidget.h"

#include <QString>

class IApplication;

class KtPagePropertyWidget : public KtListBaseWidget
{
    Q_OBJECT

public:
    KtPagePropertyWidget(IApplication* app, QWidget* parent = nullptr);

    // The current background picture; the main window sets it before it changes the background.
    QString m_strBackgroundImagePath;

public slots:
    // Re-reads the current page's background into the controls.
    void onRefreshInfo();

private:
    IApplication* m_pApp;
};
