/*
 * Starts the teaching-tool programs and talks to them over the tool link. Choosing a tool opens
 * something in this process, shows a program that is already connected, or starts its program. The
 * started program then registers over the link, and its client id is filed under the window mode
 * current at that moment. Show, hide, pen and quit commands find their receivers in those
 * registries, while drawing results go on to KtToolResults, which exists only after
 * setApplication. A dropped link removes the client id; the end of a process is followed
 * separately, by start number.
 */
#include "tools/KtToolsManagement.h"

#include "core/ProgramFlags.h"
#include "Camera/KtCameraWidget.h"
#include "Camera/KtDetectUSBCameraDevChangeWidget.h"
#include "core/IApplication.h"
#include "pen/DrawingStateMgr.h"
#include "tools/KtToolResults.h"
#include "tools/KtToolsLog.h"
#include "tools/ToolSocket/KtTcpServer.h"
#include "widget/KtTimeMsgBox.h"

#include "KtGuiWidget/KtGuiFunctions.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include "platform/ProgramStarter.h"
#include "platform/ProgramWindows.h"
#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkPayload.h"

#include <QTimer>

#include <algorithm>
#include <iterator>

namespace Link = Platform::ToolLink;
using Platform::ToolLinkCommand::ToBoard;
using Platform::ToolLinkCommand::ToTool;
using Platform::ToolsType;

namespace {

// Returns a reference to the static pointer, so that setInstanceForTests can assign through it;
// null means that no replacement is set.
KtToolsManagement*& toolsReplacement()
{
    static KtToolsManagement* s_replacement = nullptr;
    return s_replacement;
}

// The program's own manager, once made.
KtToolsManagement*& madeManager()
{
    static KtToolsManagement* s_made = nullptr;
    return s_made;
}

// The tools that take the board's pen: the ruler, the compasses and the set square (not the
// protractor), in the order the pen goes out.
constexpr int kPenTools[] = {int(ToolsType::Ruler), int(ToolsType::Compass), int(ToolsType::Triangle)};

bool takesPen(int type)
{
    return std::find(std::begin(kPenTools), std::end(kPenTools), type) != std::end(kPenTools);
}

// In board mode these four are the board's own items, not programs.
bool isBoardItem(ToolsType type)
{
    return type == ToolsType::Ruler || type == ToolsType::Triangle || type == ToolsType::Protractor
        || type == ToolsType::Compass;
}

// The pen of the current window mode: the board pen in board mode, the desktop pen otherwise.
const QPen& currentModePen()
{
    return DrawingStateMgr::instance()->windowMode() == 1 ? DrawingStateMgr::instance()->normal().pen : DrawingStateMgr::instance()->desktop().pen;
}

} // namespace

KtToolsManagement* KtToolsManagement::instance()
{
    if (toolsReplacement())
        return toolsReplacement();
    if (!madeManager()) {
        // The pointer is set only once the constructor has returned. Code run from the constructor
        // must not call instance(): it would still find null and construct a second manager.
        madeManager() = new KtToolsManagement;
        IToolManager::setInstance(madeManager());
    }
    return madeManager();
}

KtToolsManagement::KtToolsManagement()
    : m_pServer(std::make_unique<KtTcpServer>())
{
    connect(m_pServer.get(), &KtTcpServer::error, this, &KtToolsManagement::onError_Slot);
    connect(m_pServer.get(), &KtTcpServer::onDisconnected_Signal, this, &KtToolsManagement::onDisconnected_Slot);
    connect(m_pServer.get(), &KtTcpServer::onReceivePacket_Signal, this, &KtToolsManagement::onReceivePacket_Slot);
    m_pCameraWatcher = std::make_unique<KtDetectUSBCameraDevChangeWidget>();
    connect(m_pCameraWatcher.get(), &KtDetectUSBCameraDevChangeWidget::connectionChanged, this,
            &KtToolsManagement::on_connectionChanged_slot);
    // Called directly, so that the first listing does not wait for the watcher to report a change.
    on_connectionChanged_slot(false, QString());
}

// Leaves the server null, which is why send() and tellWhenToolsCannotReport() test for it.
KtToolsManagement::KtToolsManagement(WithoutServices) {}

KtToolsManagement::~KtToolsManagement()
{
    // The programs first: their end reports come back to this object.
    m_programs.clear();
}

void KtToolsManagement::setInstanceForTests(KtToolsManagement* manager)
{
    toolsReplacement() = manager;
    // Null puts the program's own manager back, which is itself null as long as instance() has
    // never made it.
    IToolManager::setInstance(manager ? manager : madeManager());
}

void KtToolsManagement::setApplication(IApplication* app)
{
    m_pApp = app;
    if (!app) {
        m_pResults.reset();
        return;
    }
    // The empty BoardOf makes KtToolResults look up the current mode's board at each shape. Both
    // callbacks capture this object, which owns the results.
    m_pResults = std::make_unique<KtToolResults>(
        app, [this](int clientId, const QByteArray& payload) { send(clientId, payload); }, KtToolResults::BoardOf(),
        [this](int clientId) { return toolWindowGeometry(clientId); });
}

// Works backwards from the client id to its tool type, from the type to the program name, and from
// that to a window title. Since the title decides, two tables programs with the same title both
// yield the uppermost window, whichever client asked.
QRect KtToolsManagement::toolWindowGeometry(int clientId) const
{
    int type = -1;
    for (const QMap<int, int>* clients : {&m_boardClients, &m_desktopClients}) {
        for (auto it = clients->cbegin(); it != clients->cend() && type < 0; ++it) {
            if (it.value() == clientId)
                type = it.key();
        }
    }
    if (type < 0 && (m_boardTableClients.contains(clientId) || m_desktopTableClients.contains(clientId)))
        type = int(Platform::ToolsType::Table);
    const QString title = type < 0 ? QString() : toolProgramName(type);
    if (title.isEmpty())
        return QRect();
    // The uppermost shown window that bears the program's name: the one the teacher works in. A
    // program's full-screen window (a capture over the screen) is no place to put anything beside.
    for (const Platform::WindowEntry& entry : Platform::programWindows().topLevelWindows()) {
        if (entry.shown && !entry.fullScreen && entry.title == title)
            return entry.geometry;
    }
    return QRect();
}

QString KtToolsManagement::toolProgramName(int type)
{
    return Platform::toolProgramName(type);
}

bool KtToolsManagement::selectTooltoShow(ToolsType tool)
{
    switch (tool) {
    case ToolsType::Keyboard:
        showTabTip();
        return true;
    case ToolsType::ShortCut:
        return showApplicationLauncher();
    case ToolsType::Camera:
        runCameraDeviceDialog();
        return true;
    default:
        break;
    }
    const int type = int(tool);
    // Desktop mode has no launch guard, so several programs may be starting at once. Tables
    // programs are registered in lists, not in these maps, so the look-up never finds them and
    // each choice of that tool starts another program, in board mode too.
    if (DrawingStateMgr::instance()->windowMode() == 0) {
        if (m_desktopClients.contains(type))
            return send(m_desktopClients.value(type), Link::commandPayload(ToTool::Show));
        return startToolProgram(type, false);
    }
    if (DrawingStateMgr::instance()->windowMode() != 1)
        return false;
    if (isBoardItem(tool)) {
        const QRect screen = KtScreenProbe::screenUnderCursor();
        placeBoardItem(tool, screen.width(), screen.height());
        return false;
    }
    if (m_boardClients.contains(type))
        return send(m_boardClients.value(type), Link::commandPayload(ToTool::Show));
    // Tested after the look-up above, so a tool that is already registered can still be shown
    // while another one is starting.
    if (m_toolStarting) {
        qCDebug(lcTools) << "A tool program is still starting; tool type" << type << "was not started.";
        return false;
    }
    return startToolProgram(type, true);
}

bool KtToolsManagement::startToolProgram(int type, bool guarded)
{
    const QString name = toolProgramName(type);
    if (name.isEmpty()) {
        qCInfo(lcTools) << "Tool type" << type << "has no program; nothing was started.";
        return false;
    }
    tellWhenToolsCannotReport();
    const QStringList arguments{QLatin1String(Link::kToolArgument), QLatin1String(Link::kBoardApplicationName)};
    Result<std::unique_ptr<Platform::IChildProgram>> started = Platform::programStarter().startChild(name, arguments);
    if (!started) {
        qCWarning(lcTools).noquote() << started.error();
        return false;
    }
    // Numbers begin at 1, so the initial 0 of m_guardingStart matches no start.
    const quint64 start = ++m_lastStart;
    std::unique_ptr<Platform::IChildProgram> program = std::move(started).value();
    // Called from inside the process's own report: the handle goes later.
    program->setFinishedHandler([this, start] { QTimer::singleShot(0, this, [this, start] { forgetProgram(start); }); });
    // The entry is in place before forgetProgram can look for it, even if the program ends at
    // once: the finished handler only queues the call, and the event loop runs it later.
    m_programs.emplace(start, std::move(program));
    // Reached only after a successful start, so a program that could not be started leaves the
    // guard as it was.
    if (guarded) {
        m_toolStarting = true;
        m_guardingStart = start;
        qCDebug(lcTools).noquote() << "name------>" << name;
    }
    return true;
}

void KtToolsManagement::forgetProgram(quint64 start)
{
    m_programs.erase(start);
    // Only the guarding start may clear the guard. If start 3 has registered and start 4 is now
    // pending, the end of 3 removes its handle but leaves the guard to 4.
    if (m_toolStarting && m_guardingStart == start) {
        m_toolStarting = false;
        qCInfo(lcTools) << "A tool program ended before it registered; other tools can be started again.";
    }
}

void KtToolsManagement::tellWhenToolsCannotReport()
{
    // Only informs the teacher: the caller starts the program all the same.
    if (m_toldNoLink || !m_pServer || m_pServer->isListening())
        return;
    m_toldNoLink = true;
    KtTimeMsgBox::instance()->showMessage(
        tr("The tools cannot send their results to the board: the board could not open its tool link."), -1000,
        -1000);
}

// Tables programs are collected in a list, so several can be served at once. For the other types
// insert() replaces an earlier id, so commands go to the program that registered last.
void KtToolsManagement::registerClient(int clientId, int type)
{
    const bool boardMode = DrawingStateMgr::instance()->windowMode() == 1;
    if (type == int(ToolsType::Table)) {
        (boardMode ? m_boardTableClients : m_desktopTableClients).append(clientId);
        return;
    }
    (boardMode ? m_boardClients : m_desktopClients).insert(type, clientId);
    if (takesPen(type)) {
        const QPen& pen = currentModePen();
        sendPenToClient(clientId, pen.width(), pen.color());
    }
}

void KtToolsManagement::completeRegistration(int clientId, int type)
{
    // A type without a program has no window of its own to look for.
    if (const QString title = toolProgramName(type); !title.isEmpty()) {
        Platform::IProgramWindows& windows = Platform::programWindows();
        const Platform::ProgramWindow window = windows.findWindow(title);
        windows.hideWindow(window);
        windows.showWindow(window);
        windows.setTopmost(window);
    }
    send(clientId, Link::commandPayload(ToTool::Hide));
    send(clientId, Link::commandPayload(ToTool::Show));
    // Any registration clears the guard; it is not compared with the start number.
    m_toolStarting = false;
    qCDebug(lcTools).noquote() << "客户端app name" << type;
}

void KtToolsManagement::onReceivePacket_Slot(int clientId, QByteArray payload)
{
    const Link::ToolLinkPayload packet(payload);
    const int command = packet.command();
    if (command == int(ToBoard::Register)) {
        if (packet.fieldCount() < 2) {
            qCDebug(lcTools) << "tool link" << clientId << "sent a registration without a tool type:" << payload;
            return;
        }
        const int type = packet.integer(1);
        registerClient(clientId, type);
        completeRegistration(clientId, type);
        return;
    }
    // Results that arrive before setApplication are dropped. The field list keeps the command at
    // index 0: "3;10;20;110;20" goes on as five fields and asks for a line from (10, 20) to (110,
    // 20) on the screen.
    if (command >= int(ToBoard::InsertPicture) && command <= int(ToBoard::Arc) && m_pResults)
        m_pResults->handle(clientId, packet.fields());
}

void KtToolsManagement::onDisconnected_Slot(int clientId)
{
    for (QMap<int, int>* clients : {&m_boardClients, &m_desktopClients}) {
        for (auto it = clients->begin(); it != clients->end(); ++it) {
            // Matched by id, not by type: when a newer program has taken over a type, the late
            // disconnection of the older one leaves the newer entry alone.
            if (it.value() == clientId) {
                clients->erase(it);
                // The erased iterator must not be advanced, so the loop ends here.
                break;
            }
        }
    }
    m_boardTableClients.removeOne(clientId);
    m_desktopTableClients.removeOne(clientId);
}

void KtToolsManagement::onError_Slot(QString text)
{
    qCDebug(lcTools) << text;
}

bool KtToolsManagement::send(int clientId, const QByteArray& payload)
{
    return m_pServer && m_pServer->sendToClient(clientId, payload);
}

void KtToolsManagement::sendToEach(const QMap<int, int>& clients, const QList<int>& tables, const QByteArray& payload)
{
    // Iterating a QMap this way yields its values, here the client ids, not the tool types.
    for (const int clientId : clients)
        send(clientId, payload);
    for (const int clientId : tables)
        send(clientId, payload);
}

void KtToolsManagement::setToolsVisible(bool show)
{
    const QByteArray payload = Link::commandPayload(show ? ToTool::Show : ToTool::Hide);
    if (DrawingStateMgr::instance()->windowMode() == 1)
        sendToEach(m_boardClients, m_boardTableClients, payload);
    else if (DrawingStateMgr::instance()->windowMode() == 0)
        sendToEach(m_desktopClients, m_desktopTableClients, payload);
}

void KtToolsManagement::sendPenToClient(int clientId, int width, const QColor& colour)
{
    send(clientId, Link::penWidthPayload(width));
    send(clientId, Link::penColourPayload(colour));
}

void KtToolsManagement::broadcastPen(int width, const QColor& colour)
{
    // Goes to both modes' registries, whereas a registering program gets the pen of the current
    // mode only.
    for (const QMap<int, int>* clients : {&m_boardClients, &m_desktopClients}) {
        for (const int type : kPenTools) {
            if (clients->contains(type))
                sendPenToClient(clients->value(type), width, colour);
        }
    }
}

void KtToolsManagement::closeAllTools()
{
    // Programs registered in board mode are not told to quit. The entries stay in the registries
    // until each link drops.
    sendToEach(m_desktopClients, m_desktopTableClients, Link::commandPayload(ToTool::Quit));
}

bool KtToolsManagement::showApplicationLauncher()
{
    // The QPointer turns null if the main window takes the launcher down with it. The launcher is
    // positioned only when it is made, so a later call shows it where it was left.
    if (!m_pLauncher) {
        QWidget* window = m_pApp && m_pApp->getBoardWindow() ? m_pApp->getMainWindow() : nullptr;
        if (!window) {
            qCWarning(lcTools) << "The application launcher needs the main window; it was not opened.";
            return false;
        }
        // The main window owns it; it lives, with its pages and edit mode, until the program ends.
        m_pLauncher = new KtToolAddAplication(window);
        m_pLauncher->moveToScreenUnderCursor();
    }
    m_pLauncher->show();
    m_pLauncher->raise();
    return true;
}
