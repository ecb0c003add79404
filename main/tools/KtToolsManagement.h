#pragma once
// The board program's tool manager: starts, shows, hides and quits the teaching-tool programs over
// the tool link. One object, made on first use and never destroyed. GUI thread only.
//
// Only showing and hiding is here yet. The tool link and the registration of tool programs come
// with the teaching tools; until then no tool program is registered, so the commands reach none.

#include "toolbar/KtToolAddAplication.h"

#include "platform/messages/ToolsType.h"

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QObject>
#include <QPointer>

class IApplication;

class KtToolsManagement : public QObject
{
    Q_OBJECT

public:
    static KtToolsManagement* instance();
    ~KtToolsManagement() override;

    // The application object, through which the manager reaches the main window's board.
    virtual void setApplication(IApplication* app);
    IApplication* application() const { return m_pApp; }

    // Sends the show command "1;" (true) or the hide command "2;" (false) to every tool program
    // registered for the current window mode (boardWindowMode: 1 board, 0 desktop).
    virtual void setToolsVisible(bool show);
    // Removes the ruler, set-square, protractor and compasses items of the current page; there
    // are none until the board rulers exist.
    virtual void deleteRulerItems();
    // Whether a ruler, set-square, protractor or compasses item is on the current page: false
    // until the board rulers exist.
    virtual bool hasRulerItems() const;
    // Remember, change and give back the visibility of those items on the current page (the page
    // pictures are rendered without them); nothing to do until the board rulers exist.
    virtual void saveRulerItemsVisibility();
    virtual void setRulerItemsVisible(bool visible);
    virtual void restoreRulerItemsVisibility();
    // Shows or starts the teaching tool of that type; true when it is shown or started. Callers
    // in the toolbars ignore the answer.
    virtual bool selectTooltoShow(Platform::ToolsType type);
    // The plain pen of the board, for the ruler, compasses and set-square programs and for the
    // ruler items on the page to draw with.
    virtual void broadcastPen(int width, const QColor& colour);
    virtual void setRulerItemsPen(int width, const QColor& colour);

    // The application launcher, once tool type 25 was asked for; null before.
    KtToolAddAplication* applicationLauncher() const { return m_pLauncher; }

    // For tests: another manager (not owned) answers instance() until this is called with null.
    static void setInstanceForTests(KtToolsManagement* manager);

protected:
    KtToolsManagement();

private:
    // Tool type 25: the launcher is made once, with the main window as parent, and shown.
    bool showApplicationLauncher();

    IApplication* m_pApp = nullptr;
    QPointer<KtToolAddAplication> m_pLauncher;
    // Tool type to client id of the tool programs registered in board mode and in desktop mode.
    QMap<int, int> m_boardClients;
    QMap<int, int> m_desktopClients;
};
