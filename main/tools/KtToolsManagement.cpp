#include "tools/KtToolsManagement.h"

#include "core/SprelProNotBuiltYet.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindow.h"
#include "tools/KtToolsLog.h"

#include "KtGuiWidget/KtScreenProbe.h"

namespace {

KtToolsManagement*& replacement()
{
    static KtToolsManagement* s_replacement = nullptr;
    return s_replacement;
}

// In board mode these four are the board's own items, not programs.
bool isBoardItem(Platform::ToolsType type)
{
    using Platform::ToolsType;
    return type == ToolsType::Ruler || type == ToolsType::Triangle || type == ToolsType::Protractor
        || type == ToolsType::Compass;
}

} // namespace

KtToolsManagement* KtToolsManagement::instance()
{
    if (replacement())
        return replacement();
    static KtToolsManagement* s_instance = new KtToolsManagement;
    return s_instance;
}

KtToolsManagement::KtToolsManagement() = default;

KtToolsManagement::~KtToolsManagement() = default;

void KtToolsManagement::setToolsVisible(bool show)
{
    const QByteArray command = show ? QByteArrayLiteral("1;") : QByteArrayLiteral("2;");
    const QMap<int, int>& clients = boardWindowMode == 1 ? m_boardClients : m_desktopClients;
    // Without the tool link no program has registered; the command has nobody to go to.
    qCDebug(lcTools).noquote() << "Tool programs of window mode" << boardWindowMode << "asked" << command
                               << "(" << clients.size() << "registered)";
}

void KtToolsManagement::setApplication(IApplication* app)
{
    m_pApp = app;
}

void KtToolsManagement::setInstanceForTests(KtToolsManagement* manager)
{
    replacement() = manager;
}

bool KtToolsManagement::selectTooltoShow(Platform::ToolsType type)
{
    if (type == Platform::ToolsType::ShortCut)
        return showApplicationLauncher();
    if (boardWindowMode == 1 && isBoardItem(type)) {
        const QRect screen = KtScreenProbe::screenUnderCursor();
        placeBoardItem(type, screen.width(), screen.height());
        return false;
    }
    logNotBuiltYet("KtToolsManagement::selectTooltoShow (the tool programs)");
    return false;
}

bool KtToolsManagement::showApplicationLauncher()
{
    if (!m_pLauncher) {
        auto* window = m_pApp ? qobject_cast<MainWindow*>(m_pApp->getMainWindow()) : nullptr;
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

void KtToolsManagement::broadcastPen(int, const QColor&)
{
    logNotBuiltYet("KtToolsManagement::broadcastPen");
}

