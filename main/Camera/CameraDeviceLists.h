#pragma once
// The cameras the teacher can choose, as the tool manager's last device listing found them: two
// index-aligned lists, written only by that listing (each one replaces both whole) and read by the
// device dialog and the camera window. GUI thread only.

#include <QStringList>

// The names shown to the teacher.
extern QStringList cameraDeviceNames;
// Per camera, the text that carries its USB vendor and product ("vid_046d&pid_0825"), by which a
// camera is recognised when it comes back.
extern QStringList cameraDeviceIds;
