#pragma once
// The pen trays attached to the board: a keyboard-emulating tray, a tray with command buttons and
// a tray that reports through key codes. Each is present only when its device is configured. One
// manager per process, created on first use and never deleted. GUI thread only.
//
// Only the access to the trays is here yet: no tray is present until the pen trays are built.

#include <QObject>

class KtPenTray1M;
class KtPenTray2M;
class KtPenTrayThink;

class KtPenTrayManager : public QObject
{
    Q_OBJECT

public:
    static KtPenTrayManager* instance();

    // Null when that tray is not present.
    virtual KtPenTray1M* penTray1M() const;
    virtual KtPenTray2M* penTray2M() const;
    virtual KtPenTrayThink* penTrayThink() const;

    // For tests: another manager (not owned) answers instance() until this is called with null.
    static void setInstanceForTests(KtPenTrayManager* manager);

protected:
    KtPenTrayManager() = default;
};
