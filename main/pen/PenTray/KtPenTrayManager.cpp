/*
 * Makes the pen trays on demand and owns them. Both getObject() and the three accessors go through
 * make(), which lists each new tray so that releaseAll() can delete it; the accessors also
 * remember theirs.
 */
#include "pen/PenTray/KtPenTrayManager.h"

#include "pen/InkLog.h"
#include "pen/PenTray/KtPenTray1M.h"
#include "pen/PenTray/KtPenTray2M.h"
#include "pen/PenTray/KtPenTrayThink.h"

#include <QDebug>

namespace {

// Returns a reference to the pointer, so that instance() can read it and setInstanceForTests() can
// assign through it.
KtPenTrayManager*& trayReplacement()
{
    static KtPenTrayManager* s_replacement = nullptr;
    return s_replacement;
}

} // namespace

KtPenTrayManager* KtPenTrayManager::instance()
{
    if (trayReplacement())
        return trayReplacement();
    // Never deleted: the trays are QObjects, which must not outlive the application object.
    static KtPenTrayManager* s_instance = new KtPenTrayManager;
    return s_instance;
}

KtPenTrayManager::~KtPenTrayManager() = default;

KtIPenTray* KtPenTrayManager::make(STPenTrayType type) const
{
    KtIPenTray* tray = nullptr;
    switch (type) {
    case PenTray_1M: tray = new KtPenTray1M; break;
    case PenTray_2M: tray = new KtPenTray2M; break;
    case PenTray_Think: tray = new KtPenTrayThink; break;
    default:
        qCWarning(lcInk) << "pen tray type not instantiate.";
        return nullptr;
    }
    m_trays.append(tray);
    return tray;
}

KtIPenTray* KtPenTrayManager::getObject(STPenTrayType type)
{
    // Makes a new tray on each call, separate from the one its accessor returns.
    return make(type);
}

KtPenTray1M* KtPenTrayManager::penTray1M() const
{
    if (!m_1M)
        m_1M = static_cast<KtPenTray1M*>(make(PenTray_1M));
    return m_1M;
}

KtPenTray2M* KtPenTrayManager::penTray2M() const
{
    if (!m_2M)
        m_2M = static_cast<KtPenTray2M*>(make(PenTray_2M));
    return m_2M;
}

KtPenTrayThink* KtPenTrayManager::penTrayThink() const
{
    if (!m_think)
        m_think = static_cast<KtPenTrayThink*>(make(PenTray_Think));
    return m_think;
}

// Pointers handed out earlier are invalid after this.
void KtPenTrayManager::releaseAll()
{
    // Every variant is a QObject first: that is what is deleted.
    for (KtIPenTray* tray : qAsConst(m_trays))
        delete dynamic_cast<QObject*>(tray);
    m_trays.clear();
    // Without these resets the accessors would return deleted trays; with them, the next call
    // makes a new one.
    m_1M = nullptr;
    m_2M = nullptr;
    m_think = nullptr;
}

void KtPenTrayManager::setInstanceForTests(KtPenTrayManager* manager)
{
    trayReplacement() = manager;
}
