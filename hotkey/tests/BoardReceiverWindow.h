#pragma once
// The board program's receiver window "Ketlo_IWB_RECEIVER", opened by a test on the real window
// channel: it keeps the record of every message of one kind that it hears, in the order heard,
// and closes when it goes. Its owner decodes the records.

#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <memory>

class BoardReceiverWindow : public QObject
{
public:
    explicit BoardReceiverWindow(quint64 kind)
        : m_kind(kind)
    {
        Result<std::unique_ptr<Platform::ICopyDataReceiver>> receiver = Platform::copyDataChannel().createReceiver(
            QLatin1String(Platform::BoardLink::kIwbReceiverTitle), this);
        if (receiver)
            m_receiver = std::move(receiver).value();
    }
    // False when another program has the title already.
    bool isOpen() const { return bool(m_receiver); }
    QList<QByteArray> records;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != Platform::CopyDataEvent::eventType())
            return QObject::event(event);
        const Platform::CopyDataMessage& message = static_cast<Platform::CopyDataEvent*>(event)->message();
        if (message.wParam == m_kind)
            records << message.data;
        return true;
    }

private:
    const quint64 m_kind;
    std::unique_ptr<Platform::ICopyDataReceiver> m_receiver;
};
