#pragma once
// A receiver window as a user-only local server. Its socket is served by a thread of its own, which
// copies each record, posts it to the owner and answers the sender at once, whatever the owner's
// thread is doing (blocked in a send of its own, or busy). Its connections are read under frame
// limits (platform/FrameConnection.h): a sender that stalls or hoards is closed.

#include "platform/FrameConnection.h"
#include "platform/Result.h"
#include "platform/messages/ICopyDataReceiver.h"

#include <memory>

class QObject;

namespace Platform {

class CopyDataServerThread;

class LinuxCopyDataReceiver : public ICopyDataReceiver
{
public:
    // Fails when a program already has an open window titled `title`. A socket left behind by a
    // program that ended without closing its window is replaced.
    static Result<std::unique_ptr<ICopyDataReceiver>> open(const QString& title, QObject* owner,
                                                           const FrameLimits& limits = defaultLimits());
    // Two of the largest frames held at once; the time-outs of FrameLimits.
    static FrameLimits defaultLimits();
    ~LinuxCopyDataReceiver() override;

    QString title() const override { return m_title; }
    WindowHandle handle() const override { return m_handle; }

private:
    LinuxCopyDataReceiver(QString title, WindowHandle handle);

    QString m_title;
    WindowHandle m_handle;
    std::unique_ptr<CopyDataServerThread> m_thread;
};

} // namespace Platform
