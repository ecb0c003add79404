#pragma once
// The board program's tool manager: it owns the tool link server, starts the teaching-tool
// programs, keeps per window mode which connected program serves which tool type, shows, hides,
// re-pens and quits them, and hands their results to the board. It also runs the camera device
// listing, the camera device dialog and the camera window. One object, made on first use (the
// main window's construction) and never destroyed; the subsystems below the tools reach it as
// IToolManager. GUI thread only.
//
// A tool program is known from its registration over the link on, in the registry of the window
// mode current then (boardWindowMode: 1 board, 0 desktop), until its connection drops.
//
// In board mode the ruler, set square, protractor and compasses are the board's own items on the
// current page, not programs. The manager keeps no pointer to them: it finds them anew on the page
// at every call (item type 65549 and their name under item data key 10), topmost first.

#include "core/IToolManager.h"
#include "tools/KtToolAddAplication.h"

#include "MenuClickedType.h"

#include "platform/ChildProgram.h"
#include "platform/messages/ToolsType.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class IApplication;
class KtCameraWidget;
class KtDetectUSBCameraDevChangeWidget;
class KtTcpServer;
class KtToolResults;
class VrCompasses;
class VrProtractor;
class VrRuler;
class VrTriangle;

class KtToolsManagement : public QObject, public IToolManager
{
    Q_OBJECT

public:
    static KtToolsManagement* instance();
    ~KtToolsManagement() override;

    // The application object, through which the manager reaches the boards, the services and the
    // panels. Set before any other use.
    virtual void setApplication(IApplication* app);
    IApplication* application() const { return m_pApp; }

    // The program name of a tool type ("ToolRuler" for 1); empty for a type without a program.
    static QString toolProgramName(int type);
    // Where the window of the tool on that link lies on the screen, found by its program's name;
    // an empty rectangle when there is none.
    QRect toolWindowGeometry(int clientId) const;

    // The teacher chose a tool: the touch keyboard (10), the application launcher (25) and the
    // camera dialog (19) open here and answer true; in board mode the ruler, compasses, set square
    // and protractor become board items (false); any other tool is shown when its program is
    // registered in the current mode (true when the show command was queued), else its program
    // is started (true when it started). In board mode only one program starts at a time: until
    // it registers, ends or fails to start, further starts are refused (false).
    bool selectTooltoShow(Platform::ToolsType type) override;
    // Sends show "1;" (true) or hide "2;" (false) to every tool program registered in the current
    // window mode; those of the other mode are left alone.
    void setToolsVisible(bool show) override;
    // The pen for the ruler, compasses and set-square programs of both modes.
    void broadcastPen(int width, const QColor& colour) override;
    // Queues "3;<width>" and "4;<red>;<green>;<blue>" for one tool program.
    void sendPenToClient(int clientId, int width, const QColor& colour);
    // Tells every tool program registered in desktop mode to quit ("6;").
    void closeAllTools();
    // Enters a tool program's registration in the current mode's registry and, for the ruler,
    // compasses and set square, sends it the current mode's pen.
    void registerClient(int clientId, int type);

    // The item of that kind on the current page of the current window mode's board; null when
    // there is none or no current page.
    virtual VrRuler* findRuler() const;
    virtual VrTriangle* findTriangle() const;
    virtual VrCompasses* findCompasses() const;
    virtual VrProtractor* findProtractor() const;
    // Whether a ruler, set-square, protractor or compasses item is on that page.
    bool hasRulerItems() const override;
    // Deletes those items of that page (later, outside the event being delivered).
    void deleteRulerItems() override;
    // Remember, change and give back the visibility of those items of that page (the page pictures
    // are rendered without them); a kind not on the page keeps what was remembered for it.
    void saveRulerItemsVisibility() override;
    void setRulerItemsVisible(bool visible) override;
    void restoreRulerItemsVisibility() override;
    // Gives the items of that page a new pen, within each item's own limits.
    void setRulerItemsPen(int width, const QColor& colour) override;

    // The application launcher, once tool type 25 was asked for; null before.
    KtToolAddAplication* applicationLauncher() const { return m_pLauncher; }
    // The camera window while it is open; null otherwise.
    KtCameraWidget* cameraWindow() const;
    // The tool link server; null only in a test double made without services.
    KtTcpServer* server() const { return m_pServer.get(); }
    // Tool type to client id of the programs registered in board mode and in desktop mode, and
    // the tables tools of each mode in registration order.
    const QMap<int, int>& boardClients() const { return m_boardClients; }
    const QMap<int, int>& desktopClients() const { return m_desktopClients; }
    const QList<int>& boardTableClients() const { return m_boardTableClients; }
    const QList<int>& desktopTableClients() const { return m_desktopTableClients; }
    // True from a board-mode program start until a tool program registers or that program ends or
    // failed to start.
    bool isToolStarting() const { return m_toolStarting; }

    // For tests: another manager (not owned) answers instance() until this is called with null.
    static void setInstanceForTests(KtToolsManagement* manager);

signals:
    // The end of every camera device listing: the ids of the program-wide lists and the two values
    // the listing was run with.
    void on_changeCamerDeviceList_signal(QStringList ids, bool connected, QString name);
    // A recording of the camera window was saved: the main window puts it among the personal
    // resources as one the camera program recorded.
    void cameraVideoRecorded(const QString& videoPath);
    // The camera window closed: the personal resources are read again.
    void cameraWindowClosed();

private slots:
    void onError_Slot(QString text);
    void onDisconnected_Slot(int clientId);
    void onReceivePacket_Slot(int clientId, QByteArray payload);
    void on_captureFinishPixmap_slot(QPixmap picture, MenuClickedType choice);
    void on_setCamera_slot(int deviceIndex, QString resolution);
    void on_closeCameraWidget_slot();
    void on_connectionChanged_slot(bool connected, QString name);
    // A recording of the camera window, saved: a video element on the current page (once its
    // duration is known) and an entry of the personal resources.
    void insertCameraVideo(const QString& videoPath, const QString& picturePath);

protected:
    // Starts the tool link server, makes the camera watcher and runs the first camera listing.
    KtToolsManagement();
    // For test doubles that replace the public operations: no server, no watcher, no listing.
    struct WithoutServices
    {
    };
    explicit KtToolsManagement(WithoutServices);

private:
    // Tool type 25: the launcher is made once, with the main window as parent, and shown.
    bool showApplicationLauncher();
    // Tool type 19: the modal camera device dialog.
    void runCameraDeviceDialog();
    // Board mode, types 1, 2, 4 and 5: a board item on the current page, placed for the screen
    // size given, unless one of that kind is there already (hidden or not).
    void placeBoardItem(Platform::ToolsType type, int screenWidth, int screenHeight);
    // Calls action with each kind's item found on the current page.
    template <typename Action>
    void forEachRulerItem(Action action) const;
    // Starts the tool program of `type` from the program folder; false when it did not start.
    // guarded: a board-mode start, whose end or failure clears the launch guard.
    bool startToolProgram(int type, bool guarded);
    void forgetProgram(quint64 startNumber);
    // The rest of a registration: the window raised, "2;" and "1;", the launch guard cleared.
    void completeRegistration(int clientId, int type);
    // Once, when the teacher first chooses a tool while the link has no port at all.
    void tellWhenToolsCannotReport();
    bool send(int clientId, const QByteArray& payload);
    void sendToEach(const QMap<int, int>& clients, const QList<int>& tables, const QByteArray& payload);

    IApplication* m_pApp = nullptr;
    std::unique_ptr<KtTcpServer> m_pServer;
    std::unique_ptr<KtToolResults> m_pResults;
    QPointer<KtToolAddAplication> m_pLauncher;
    QMap<int, int> m_boardClients;
    QList<int> m_boardTableClients;
    QMap<int, int> m_desktopClients;
    QList<int> m_desktopTableClients;
    bool m_toolStarting = false;
    // The start that set the launch guard, so that only its own end clears it.
    quint64 m_guardingStart = 0;
    quint64 m_lastStart = 0;
    // The tool programs started and still running, by start number; they run on after the board
    // program ends (this object is never destroyed), and quit when their link drops.
    std::map<quint64, std::unique_ptr<Platform::IChildProgram>> m_programs;
    bool m_toldNoLink = false;
    QPointer<KtCameraWidget> m_pCameraWindow;
    std::unique_ptr<KtDetectUSBCameraDevChangeWidget> m_pCameraWatcher;
    // The items' visibility remembered by saveRulerItemsVisibility.
    bool savedRulerVisible = true;
    bool savedTriangleVisible = true;
    bool savedProtractorVisible = true;
    bool savedCompassesVisible = true;
};
