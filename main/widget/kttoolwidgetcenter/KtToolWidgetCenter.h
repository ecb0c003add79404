#pragma once
// The centre toolbar: the tool buttons of the board (select, pens, eraser, shapes, roaming, text
// ...). The main window creates one and reaches it through MainWindow::getToolWidgetCenter. GUI
// thread only.
//
// Only what the board program core uses is here yet: marking a mode tool, and switching the board
// to the select tool. The buttons, the dispatch of every tool and the docking come with the
// toolbars.

#include <QWidget>

class IApplication;

class KtToolWidgetCenter : public QWidget
{
    Q_OBJECT

public:
    KtToolWidgetCenter(IApplication* app, QWidget* parent = nullptr);

    // Marks the mode button toolId (6 is the select tool); with apply true the main board is
    // switched to that tool as by a click.
    virtual void selectModeTool(int toolId, bool apply);

private:
    IApplication* m_pApp;
    int m_nModeToolId = -1;
};
