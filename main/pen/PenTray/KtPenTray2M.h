#pragma once
// The pen tray with command buttons: Ctrl+Shift+Alt with a letter reports its eraser and pointer
// slots or a command (start, touch keyboard, save, lock, desktop mode, split board), and Ctrl+S
// saves. GUI thread only.

#include "pen/PenTray/KtIPenTray.h"

#include <QObject>

class QKeyEvent;

class KtPenTray2M : public QObject, public KtIPenTray
{
    Q_OBJECT

public:
    explicit KtPenTray2M(QObject* parent = nullptr);

    void init() override;
    STPENSTATUSC getPenStatus() override;
    bool isAvailable() override;

    // True when the key was one of the tray's (a slot or a command).
    virtual bool keyPressEvent(QKeyEvent* event);

signals:
    void penStatusChanged(bool, STPENSTATUSC);
    void startSignal();
    void toggleKeyboardSignal();
    void saveSignal();
    void lockSignal();
    void toggleDesktopModeSignal();
    void splitBoardSignal();

private:
    PenTraySlots m_slots;
};
