#pragma once
// The video capture devices that the document camera can open, as two index-aligned lists: the
// names shown to the teacher and an identification text per device that holds its USB vendor and
// product ("vid_046d&pid_0825"), by which a camera is recognised when it comes back. A device
// without a USB identification (a software or virtual camera) is left out. On Linux the devices
// are the Video4Linux capture nodes in sysfs. One process-wide listing, which tests replace with
// FakeCameraDevices.

#include <QString>
#include <QStringList>

namespace Platform {

struct CameraDeviceLists
{
    QStringList names;
    QStringList ids;
    // The device file of each ("/dev/video0"); empty texts for a listing read from a text.
    QStringList nodes;
};

class ICameraDevices
{
public:
    virtual ~ICameraDevices() = default;

    // The devices present now.
    virtual CameraDeviceLists list() = 0;
};

// The listing of this process: the sysfs one unless a test has set another.
ICameraDevices& cameraDevices();
// Replaces the listing (not owned); null restores the sysfs one.
void setCameraDevices(ICameraDevices* devices);

// The Video4Linux devices of the sysfs tree at `sysfsRoot` ("/sys"), by their number: each
// device's first node ("index" 0), its "name", and the "idVendor" and "idProduct" of the USB
// device above it.
CameraDeviceLists listVideo4LinuxDevices(const QString& sysfsRoot);

// The video devices of a DirectShow device listing (the error output of "ffmpeg -list_devices
// true -f dshow -i dummy"): each quoted name line of the video section, identified by the lines
// after it up to and including the next name line or the audio section's header.
CameraDeviceLists parseDirectShowListing(const QString& listing);

} // namespace Platform
