#pragma once
// The pen tray with command buttons: besides its pen slots it starts the board, toggles the touch
// keyboard, saves, locks the session, toggles desktop mode and splits the board. GUI thread only.
//
// Only the signals are here yet; the device comes with the pen trays.

#include "platform/messages/STPENSTATUSC.h"

#include <QObject>

class KtPenTray2M : public QObject
{
    Q_OBJECT

public:
    explicit KtPenTray2M(QObject* parent = nullptr);

signals:
    void penStatusChanged(bool, STPENSTATUSC);
    void startSignal();
    void toggleKeyboardSignal();
    void saveSignal();
    void lockSignal();
    void toggleDesktopModeSignal();
    void splitBoardSignal();
};
