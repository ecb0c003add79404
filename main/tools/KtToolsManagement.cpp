#include "tools/KtToolsManagement.h"

#include "core/NotBuiltYet.h"
#include "mainwindow/MainWindow.h"
#include "tools/KtToolsLog.h"

namespace {

KtToolsManagement*& replacement()
{
    static KtToolsManagement* s_replacement = nullptr;
    return s_replacement;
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

void KtToolsManagement::deleteRulerItems()
{
    qCDebug(lcTools) << "No board rulers exist yet; nothing to remove from the page.";
}

bool KtToolsManagement::hasRulerItems() const
{
    return false;
}

void KtToolsManagement::saveRulerItemsVisibility()
{
    logNotBuiltYet("KtToolsManagement::saveRulerItemsVisibility");
}

void KtToolsManagement::setRulerItemsVisible(bool)
{
    logNotBuiltYet("KtToolsManagement::setRulerItemsVisible");
}

void KtToolsManagement::restoreRulerItemsVisibility()
{
    logNotBuiltYet("KtToolsManagement::restoreRulerItemsVisibility");
}

void KtToolsManagement::setInstanceForTests(KtToolsManagement* manager)
{
    replacement() = manager;
}

bool KtToolsManagement::selectTooltoShow(Platform::ToolsType type)
{
    Q_UNUSED(type)
    logNotBuiltYet("KtToolsManagement::selectTooltoShow");
    return false;
}

void KtToolsManagement::broadcastPen(int, const QColor&)
{
    logNotBuiltYet("KtToolsManagement::broadcastPen");
}

void KtToolsManagement::setRulerItemsPen(int, const QColor&)
{
    logNotBuiltYet("KtToolsManagement::setRulerItemsPen");
}
