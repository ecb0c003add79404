#pragma once
// The "Play Setting" popup of page play: loop, interval and page range of the automatic page
// advance. The main window creates one (parent: its central widget) and places it. GUI thread only.
//
// Only the popup and its interface are here yet; its controls come with the slide show.

#include "widget/KtFadesWidget.h"

class IApplication;

class KtPagePlaySettingsFormsWidget : public KtFadesWidget
{
    Q_OBJECT

public:
    KtPagePlaySettingsFormsWidget(IApplication* app, QWidget* parent);

    // Fills the page range from the page count.
    void refreshPageRange();

signals:
    // Loop, interval, from page and to page.
    void on_changeparams_signal(bool loop, int interval, int from, int to);

private:
    IApplication* m_pApp;
};
