#pragma once
// The four-point touch frame, one object for the process. Least form: the mouse-function commands
// and the pen-tray query of the board link are taken and logged as not built yet; the query never
// succeeds, so it brings no answer.
// TODO(#63): the HID device, its command set, reports and touch data.

#include "platform/messages/STPENSTATUSC.h"

#include <QObject>

class VrIWBCoordReceiver4Points : public QObject
{
    Q_OBJECT

public:
    // Built on first use, never deleted: it lives as long as the program.
    static VrIWBCoordReceiver4Points* instance();

    // True when the command was written; the least form writes nothing.
    bool enableMouseFunc();
    bool disableMouseFunc();
    // Reads the six slot states of the frame's pen tray into `status`: 0 on success, 1 when the
    // frame is not connected or did not answer.
    int getPenStatus(STPENSTATUSC& status);

private:
    VrIWBCoordReceiver4Points();
};
