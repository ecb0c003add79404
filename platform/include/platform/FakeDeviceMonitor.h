#pragma once
// Hands out watches that hear only what a test announces, each the events of its own
// subsystems; installs itself for its lifetime.

#include "platform/DeviceMonitor.h"

#include <QList>
#include <QPointer>

namespace Platform {

class FakeDeviceMonitor : public IDeviceMonitor
{
public:
    FakeDeviceMonitor() { setDeviceMonitor(this); }
    ~FakeDeviceMonitor() override { setDeviceMonitor(nullptr); }

    std::unique_ptr<DeviceWatch> watch(const QStringList& subsystems, QString* error) override
    {
        if (!failWith.isEmpty()) {
            if (error)
                *error = failWith;
            return nullptr;
        }
        auto made = std::make_unique<DeviceWatch>();
        m_watches.append({made.get(), subsystems});
        return made;
    }

    void announce(const DeviceEvent& event)
    {
        for (const Watch& watch : qAsConst(m_watches)) {
            if (watch.watch && watch.subsystems.contains(event.subsystem))
                emit watch.watch->changed(event);
        }
    }

    // When set, every watch fails with this reason.
    QString failWith;

private:
    struct Watch
    {
        QPointer<DeviceWatch> watch;
        QStringList subsystems;
    };
    QList<Watch> m_watches;
};

} // namespace Platform
