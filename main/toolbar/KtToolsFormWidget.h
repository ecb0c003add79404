#pragma once
// The "Tools" side panel: the standard and custom tool sets and the teaching tools. The main
// window creates one (parent: its central widget) and opens it with the left toolbar's Tools
// button. GUI thread only.
//
// Only the panel and its interface to the main window are here yet; its tool lists and custom
// set editing come with the tool panel.

#include "core/QUIControls.h"
#include "ktcustomtoolssetting/CustomToolType.h"
#include "widget/KtListBaseWidget.h"

#include <QList>
#include <QString>
#include <QStringList>

class IApplication;

class KtToolsFormWidget : public KtListBaseWidget
{
    Q_OBJECT

public:
    KtToolsFormWidget(IApplication* app, QWidget* parent = nullptr);

    // Builds the tool lists (once the command catalogue and ToolConfig.ini are there).
    void init();
    void hidePanel();

signals:
    void on_switchmode_signal(bool removeflag, QString name);
    // Asks for the split-screen dialog.
    void on_startMultiScreen_signal();

public slots:
    void on_addcustombtn_slot(CustomToolType mode, QString name, QStringList info, QList<QUIControls> tools);

private:
    IApplication* m_pApp;
};
