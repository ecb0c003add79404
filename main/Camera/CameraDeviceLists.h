#pragma once
// The cameras the teacher can choose, as the tool manager's last device listing found them: three
// index-aligned lists, written only by that listing (each one replaces all three whole) and read
// by the device dialog and the camera window, and the camera connected now. A position means the
// same camera in every list, so the dialog's index is the position in the names and the live view
// opens the device file at that position. GUI thread only.

#include <QString>
#include <QStringList>

// The names shown to the teacher.
extern QStringList cameraDeviceNames;
// Per camera, the text that carries its USB vendor and product ("vid_046d&pid_0825"), by which a
// camera is recognised when it comes back.
extern QStringList cameraDeviceIds;
// Per camera, its device file ("/dev/video0"), which the resolution query and the live view open.
extern QStringList cameraDeviceNodes;

// The name of the camera connected in the device dialog; empty while none is. The dialog sets it
// on Connect and clears it on Disconnect; the camera window clears it when it closes.
extern QString currentCameraName;
// "vid_046d&pid_0825" of that camera (the 17 characters from "vid_" of its id), written by the
// dialog on each Connect or Disconnect; empty when the dialog's index lay outside the ids.
extern QString currentCameraUsbId;

// The USB id of the camera that was unplugged while it was the current one; the camera window
// reconnects it when a device with that id comes back. Only the camera window uses it.
extern QString lostCameraUsbId;
