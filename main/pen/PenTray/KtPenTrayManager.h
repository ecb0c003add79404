#pragma once
// The pen trays: makes the three variants (keyboard tray, tray with command buttons, key-code
// tray) and keeps one of each for the main window. One manager per process, created on first
// use; the trays live until the program ends. GUI thread only.

#include <QList>

class KtIPenTray;
class KtPenTray1M;
class KtPenTray2M;
class KtPenTrayThink;

enum STPenTrayType {
    PenTray_1M = 0,
    PenTray_2M = 1,
    PenTray_Think = 2,
};

class KtPenTrayManager
{
public:
    static KtPenTrayManager* instance();
    virtual ~KtPenTrayManager();

    // A new tray of that variant, kept in the manager's list; null (with a warning) for a value
    // that names no variant.
    KtIPenTray* getObject(STPenTrayType type);
    // The one tray of each variant, made on the first call.
    virtual KtPenTray1M* penTray1M() const;
    virtual KtPenTray2M* penTray2M() const;
    virtual KtPenTrayThink* penTrayThink() const;
    // Deletes every tray the manager made.
    void releaseAll();

    // For tests: another manager (not owned) answers instance() until this is called with null.
    static void setInstanceForTests(KtPenTrayManager* manager);

protected:
    KtPenTrayManager() = default;

private:
    KtIPenTray* make(STPenTrayType type) const;

    // The cache fills on first use, also from the const accessors.
    mutable QList<KtIPenTray*> m_trays;
    mutable KtPenTray1M* m_1M = nullptr;
    mutable KtPenTray2M* m_2M = nullptr;
    mutable KtPenTrayThink* m_think = nullptr;
};
