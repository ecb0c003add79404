#pragma once
// The board program's tool manager: starts, shows, hides and quits the teaching-tool programs over
// the tool link. One object, made on first use and never destroyed. GUI thread only.
//
// Only showing and hiding is here yet. The tool link and the registration of tool programs come
// with the teaching tools; until then no tool program is registered, so the commands reach none.
//
// In board mode the ruler, set square, protractor and compasses are the board's own items on the
// current page, not programs. The manager keeps no pointer to them: it finds them anew on the page
// at every call (item type 65549 and their name under item data key 10), topmost first.

#include "toolbar/KtToolAddAplication.h"

#include "platform/messages/ToolsType.h"

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QObject>
#include <QPointer>

class IApplication;
class VrCompasses;
class VrProtractor;
class VrRuler;
class VrTriangle;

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
    // The item of that kind on the current page of the current window mode's board; null when
    // there is none or no current page.
    virtual VrRuler* findRuler() const;
    virtual VrTriangle* findTriangle() const;
    virtual VrCompasses* findCompasses() const;
    virtual VrProtractor* findProtractor() const;
    // Whether a ruler, set-square, protractor or compasses item is on that page.
    virtual bool hasRulerItems() const;
    // Deletes those items of that page (later, outside the event being delivered).
    virtual void deleteRulerItems();
    // Remember, change and give back the visibility of those items of that page (the page pictures
    // are rendered without them); a kind not on the page keeps what was remembered for it.
    virtual void saveRulerItemsVisibility();
    virtual void setRulerItemsVisible(bool visible);
    virtual void restoreRulerItemsVisibility();
    // Shows or starts the teaching tool of that type; true when it is shown or started. Callers
    // in the toolbars ignore the answer.
    virtual bool selectTooltoShow(Platform::ToolsType type);
    // The plain pen of the board, for the ruler, compasses and set-square programs.
    virtual void broadcastPen(int width, const QColor& colour);
    // Gives the items of the current page a new pen, within each item's own limits.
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
    // Board mode, types 1, 2, 4 and 5: a board item on the current page, placed for the screen
    // size given, unless one of that kind is there already (hidden or not).
    void placeBoardItem(Platform::ToolsType type, int screenWidth, int screenHeight);
    // Calls action with each kind's item found on the current page.
    template <typename Action>
    void forEachRulerItem(Action action) const;

    IApplication* m_pApp = nullptr;
    QPointer<KtToolAddAplication> m_pLauncher;
    // Tool type to client id of the tool programs registered in board mode and in desktop mode.
    QMap<int, int> m_boardClients;
    QMap<int, int> m_desktopClients;
    // The items' visibility remembered by saveRulerItemsVisibility.
    bool savedRulerVisible = true;
    bool savedTriangleVisible = true;
    bool savedProtractorVisible = true;
    bool savedCompassesVisible = true;
};
