#include "platform/hid/IHidBackend.h"

#include "LinuxHidBackend.h"
#include "platform/hid/HidLog.h"

#include <QCoreApplication>
// The backend's destructor is made here, with its watcher's.
#include <QFileSystemWatcher>
#include <QTimer>

#include <atomic>

Q_LOGGING_CATEGORY(lcHid, "kt.hid", QtInfoMsg)

namespace Platform {

namespace {

std::atomic<IHidBackend*> s_backend{nullptr};

} // namespace

IHidBackend& hidBackend()
{
    static LinuxHidBackend system;
    IHidBackend* backend = s_backend.load();
    return backend ? *backend : system;
}

void setHidBackend(IHidBackend* backend)
{
    s_backend.store(backend);
}

HidNotifier& hidNotifier()
{
    // Made on first use, on the GUI thread, and kept to the end: notifications arrive there.
    static HidNotifier* notifier = [] {
        qRegisterMetaType<Platform::HidNotification>();
        return new HidNotifier;
    }();
    return *notifier;
}

} // namespace Platform
