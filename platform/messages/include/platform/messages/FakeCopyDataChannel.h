#pragma once
// Records every send instead of reaching another program, lets a test deliver a message to a
// receiver as another program would, and installs itself for its lifetime. Receivers made by the
// fake must be destroyed before it.

#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QStringList>

namespace Platform {

class FakeCopyDataChannel : public ICopyDataChannel
{
public:
    struct Sent
    {
        QString title;            // empty for a send to a handle
        WindowHandle window = 0;  // the handle the message went to (also for a send by title)
        CopyDataMessage message;
        int timeoutMs = 0;
    };

    FakeCopyDataChannel() { setCopyDataChannel(this); }
    ~FakeCopyDataChannel() override { setCopyDataChannel(nullptr); }
    FakeCopyDataChannel(const FakeCopyDataChannel&) = delete;
    FakeCopyDataChannel& operator=(const FakeCopyDataChannel&) = delete;

    Result<std::unique_ptr<ICopyDataReceiver>> createReceiver(const QString& title, QObject* owner) override
    {
        if (isOpen(title))
            return Result<std::unique_ptr<ICopyDataReceiver>>::fail(
                QStringLiteral("A window titled '%1' is already open.").arg(title));
        auto receiver = std::make_unique<Receiver>(*this, title, owner);
        m_receivers.insert(title, receiver.get());
        return Result<std::unique_ptr<ICopyDataReceiver>>::ok(std::move(receiver));
    }

    Result<WindowHandle> findWindow(const QString& title) override
    {
        ++lookUps;
        if (!isOpen(title))
            return Result<WindowHandle>::fail(QStringLiteral("No window titled '%1' is open.").arg(title));
        return Result<WindowHandle>::ok(windowHandleForTitle(title));
    }

    Result<qint64> sendMessage(const QString& title, const CopyDataMessage& message, int timeoutMs) override
    {
        sent.append({title, windowHandleForTitle(title), message, timeoutMs});
        return answer(title, message);
    }

    Result<qint64> sendMessageToHandle(WindowHandle window, const CopyDataMessage& message, int timeoutMs) override
    {
        sent.append({QString(), window, message, timeoutMs});
        for (const QString& title : openTitles())
            if (windowHandleForTitle(title) == window)
                return answer(title, message);
        return Result<qint64>::fail(QStringLiteral("No window with handle %1 is open.").arg(window));
    }

    // Posts `message` to the owner of this fake's receiver titled `title`, as another program's
    // send would; false when the fake has no such receiver.
    bool deliver(const QString& title, const CopyDataMessage& message)
    {
        Receiver* receiver = m_receivers.value(title);
        if (!receiver)
            return false;
        QCoreApplication::postEvent(receiver->owner(), new CopyDataEvent(message));
        return true;
    }

    QList<Sent> sent;
    // How many times findWindow was called.
    int lookUps = 0;
    // Windows of other programs that the test pretends are open: sends to them succeed.
    QStringList windows;
    // The result every successful send returns.
    qint64 result = 0;
    // When set, every send fails with this message (after being recorded).
    QString failWith;

private:
    class Receiver : public ICopyDataReceiver
    {
    public:
        Receiver(FakeCopyDataChannel& fake, QString title, QObject* owner)
            : m_fake(fake), m_title(std::move(title)), m_owner(owner) {}
        ~Receiver() override { m_fake.m_receivers.remove(m_title); }
        QString title() const override { return m_title; }
        WindowHandle handle() const override { return windowHandleForTitle(m_title); }
        QObject* owner() const { return m_owner; }

    private:
        FakeCopyDataChannel& m_fake;
        QString m_title;
        QObject* m_owner;
    };

    bool isOpen(const QString& title) const { return m_receivers.contains(title) || windows.contains(title); }
    QStringList openTitles() const { return windows + m_receivers.keys(); }

    // Sends to one of the fake's own receivers are delivered, so that two parts of one process can
    // be tested talking to each other.
    Result<qint64> answer(const QString& title, const CopyDataMessage& message)
    {
        if (!failWith.isEmpty())
            return Result<qint64>::fail(failWith);
        if (!isOpen(title))
            return Result<qint64>::fail(QStringLiteral("No window titled '%1' is open.").arg(title));
        deliver(title, message);
        return Result<qint64>::ok(result);
    }

    QHash<QString, Receiver*> m_receivers;
};

} // namespace Platform
