#pragma once
// The "Tools" side panel. Two views in one stack: the tools view, 19 teaching tools on two pages
// that start with a click or a drag onto the board, and the tool-set view, the "Standard" set,
// the custom toolbars of ToolConfig.ini and an add button, where a click makes the centre toolbar
// show that set. In the tool-set view an edit mode adds, changes and deletes custom toolbars
// through the custom toolbar editor. The main window creates one panel hidden (parent: its central
// widget), builds it with init() once the catalogue and the settings are there, and toggles it as
// popup 7. GUI thread only.
//
// The class lives in two files: this one's .cpp (the panel, its views and the tools) and
// KtToolsFormWidgetSets.cpp (the tool sets and their editing).

#include "core/ButtonInfo.h"
#include "core/QUIControls.h"
#include "toolbar/customtools/CustomToolType.h"
#include "toolbar/ToolbarSet.h"
#include "widget/KtListBaseWidget.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class IApplication;
class Kt4KWidget;
class KtSvgTextButtonWidget;
class KtToolButton;
class IToolbarHost;
class QGridLayout;
class QSettings;
class QStackedWidget;
class QVBoxLayout;

class KtToolsFormWidget : public KtListBaseWidget
{
    Q_OBJECT

public:
    // Pages of the view stack.
    enum View { SetView = 0, ToolView = 1 };

    // No child widget exists until init().
    KtToolsFormWidget(IApplication* app, QWidget* parent = nullptr);

    // Builds every child once: the catalogue copy, ToolConfig.ini and the button size are taken
    // now. The panel then shows the tools view.
    void init();
    void hidePanel();

    // The edge of a tool or set button's icon for a desktop of that height (all screens together).
    static int buttonSizeForDesktopHeight(int height);

    int currentView() const;
    // 0 or 1: the page of the tools view on show.
    int toolPage() const;
    QList<int> toolIds() const { return m_toolIds; }
    QList<KtSvgTextButtonWidget*> toolButtons() const { return m_toolButtons; }
    int buttonSize() const { return m_nButtonSize; }
    KtToolButton* pageButton(int page) const { return page == 0 ? m_pFirstPage : m_pSecondPage; }
    KtSvgTextButtonWidget* viewButton(QUIControls id) const;

    // The tool-set view.
    KtSvgTextButtonWidget* standardSetButton() const { return m_pStandardButton; }
    KtSvgTextButtonWidget* addSetButton() const { return m_pAddButton; }
    KtSvgTextButtonWidget* customSetButton(const QString& name) const { return m_customButtons.value(name).second; }
    QStringList customSetNames() const { return m_customNames; }
    QGridLayout* setGrid() const { return m_pSetGrid; }
    Kt4KWidget* setPage() const { return m_pSetPage; }
    QString currentSetName() const { return m_currentSet; }
    QString lastUsedSetName() const { return m_lastUsedSet; }
    bool isEditMode() const { return m_bEditMode; }

signals:
    // false: the centre toolbar is to show the set of that name; true: that custom set was deleted.
    void on_switchmode_signal(bool removeflag, QString name);
    // Asks for the split-screen chooser.
    void on_startMultiScreen_signal();

public slots:
    void on_toolbar_slot();
    void on_customtoolbar_slot();
    void on_tools_slot();
    void on_pagefirst_slot();
    void on_pagesecond_slot();
    void on_startMagniger_slot();  // "Magniger" kept: the slot is reached by this name
    // Turns the tools view's page back (true) or on (false) with a bouncing slide.
    void on_animationform_slot(bool previous);

    void on_standardtool_slot();
    // A custom set button: its set is shown, or in edit mode the editor opens for it.
    void on_switchmode_slot();
    void on_editmode_slot();
    // The add button: the editor opens for a new custom toolbar.
    void on_custom_slot();
    void on_delcustomtool_slot();
    // The editor saved a custom toolbar (name: its title).
    void on_addcustombtn_slot(CustomToolType mode, QString name, QStringList info, QList<QUIControls> tools);

protected:
    // The tool's action; nothing without a main window. Hides every popup, this panel too.
    void runTool(int id);

private:
    IToolbarHost* mainWindow() const;
    ButtonInfo catalogueEntry(int id) const { return m_catalogue.value(id); }
    void buildPanel();
    void buildToolPages();
    KtSvgTextButtonWidget* createViewButton(QUIControls id, void (KtToolsFormWidget::*slot)());
    void setIcon(KtSvgTextButtonWidget* button, const QString& path);

    // Tool sets (KtToolsFormWidgetSets.cpp).
    void buildToolSetPage();
    void loadToolSets();
    void createCustomSetButtons();
    KtSvgTextButtonWidget* createSetButton(const ToolbarSet& set);
    void layoutSetButtons();
    // Every custom set button in name order at k = 0, 1 ... with its delete badge.
    void layoutEditButtons();
    void emptySetGrid();
    void updateSetPageHeight();
    void updateSetGridSpacing();
    void removeToolSetFromConfig(const QString& name);
    // Runs the editor modally with the tool programs hidden; mode 0 for a new toolbar.
    void runEditor(int mode);

    IApplication* m_pApp;
    QStackedWidget* m_pViewStack = nullptr;
    QStackedWidget* m_pPageStack = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    KtToolButton* m_pFirstPage = nullptr;
    KtToolButton* m_pSecondPage = nullptr;
    KtSvgTextButtonWidget* m_pToolsViewButton = nullptr;
    KtSvgTextButtonWidget* m_pSetViewButton = nullptr;
    KtSvgTextButtonWidget* m_pEditButton = nullptr;
    QGridLayout* m_pSetGrid = nullptr;
    Kt4KWidget* m_pSetPage = nullptr;
    QStringList m_customNames;
    KtSvgTextButtonWidget* m_pAddButton = nullptr;
    KtSvgTextButtonWidget* m_pStandardButton = nullptr;
    int m_nCustomCount = 0;
    QMap<QString, ToolbarSet> m_sets;
    // Set name to the name the set's button stands for (they differ only while a rename is
    // handled) and the button, a child of the set page.
    QMap<QString, QPair<QString, KtSvgTextButtonWidget*>> m_customButtons;
    bool m_bEditMode = false;
    QSettings* m_pConfig = nullptr;
    QList<int> m_toolIds;
    QList<KtSvgTextButtonWidget*> m_toolButtons;
    QMap<int, ButtonInfo> m_catalogue;
    QString m_currentSet;
    QString m_lastUsedSet;
    int m_nButtonSize = 84;
};
