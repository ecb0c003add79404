#pragma once
// Messages between top-level windows of the suite's programs, found by title: the programs' stand-in
// for FindWindow and SendMessage with WM_COPYDATA. A send blocks until the receiver has copied the
// record and answered, or until its time-out, so a hung receiver cannot hang the sender. Receivers
// answer on a thread of their own, also while their program is blocked in a send: two programs that
// send to each other at the same moment never wait for each other. Every program uses the
// process-wide channel, which tests replace with FakeCopyDataChannel.

#include "platform/Result.h"
#include "platform/messages/CopyDataMessage.h"
#include "platform/messages/ICopyDataReceiver.h"
#include "platform/messages/WindowHandle.h"

#include <memory>

class QObject;

namespace Platform {

inline constexpr int kSendTimeoutMs = 2000;

class ICopyDataChannel
{
public:
    virtual ~ICopyDataChannel() = default;

    // Opens a receiver window titled `title` whose messages reach `owner` (not owned) as posted
    // CopyDataEvent. Fails when a program already has an open window of that title, or when the
    // user has no private runtime folder to open it in.
    virtual Result<std::unique_ptr<ICopyDataReceiver>> createReceiver(const QString& title, QObject* owner) = 0;

    // The handle of the open window titled `title`, or why there is none.
    virtual Result<WindowHandle> findWindow(const QString& title) = 0;

    // Sends `message` and waits for the answer; the value is the receiver's result (LRESULT), which
    // carries nothing. Fails when no such window is open (nothing was sent) or when it did not answer
    // within `timeoutMs` (the message may still arrive later).
    virtual Result<qint64> sendMessage(const QString& title, const CopyDataMessage& message,
                                       int timeoutMs = kSendTimeoutMs) = 0;
    virtual Result<qint64> sendMessageToHandle(WindowHandle window, const CopyDataMessage& message,
                                               int timeoutMs = kSendTimeoutMs) = 0;
};

// The channel of this process: the Linux one unless a test has set another.
ICopyDataChannel& copyDataChannel();
// Replaces the channel (not owned); null restores the Linux one.
void setCopyDataChannel(ICopyDataChannel* channel);

} // namespace Platform
