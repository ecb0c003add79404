#pragma once
// The keypad dialogs' worlds: the keypad ID page on a scripted host of model 5 or 6 that the
// facade has opened, on a primary screen of the test's choice, noting the receive thread's switch
// at each of the page's waits; and a key of the keypad test as the receive thread posts it.

#include "ResponseHosts.h"
#include "ResponseWorld.h"

#include "hotkey/KrivoSDK/CustomEvent.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/KrivoSDK/comthread.h"
#include "hotkey/KrivoSDK/krivosdk.h"

#include "ToolScreen.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>

// A keypad's key (keypad 0: the teacher's) as the receive thread posts it in test mode, delivered.
inline void postTestKey(QObject* dialog, int keypad, const QString& text)
{
    auto* event = new CustomEvent(Krivo::kEventTestKey);
    event->value = keypad;
    event->text = text;
    QCoreApplication::postEvent(dialog, event);
    QCoreApplication::sendPostedEvents(dialog);
}

// The keypad ID page on a host of model 5 or 6 that the facade has opened.
struct PageWorld
{
    explicit PageWorld(int model, const QRect& screenRect = QRect(0, 0, 1920, 1080))
        : screen(screenRect)
        , host(addScriptedHost(world, model, 0))
    {
        initialised = facade.sdk.InitHost();
        // What the receive thread's switch was at each of the page's commands' waits (the
        // receive thread's own pauses are not the page's).
        world.sleeper.whileAsleep = [this](int) {
            // The facade's thread pointer is the GUI thread's: the receive thread never reads it.
            if (QThread::currentThread() == qApp->thread()) {
                if (ComThread* thread = facade.sdk.receiveThread())
                    readingWhileWaiting << thread->readEnabled();
            }
            world.settle();
        };
    }
    // Model 5's and 6's keypad ID requests answered as the host accepts them; the counter byte
    // of model 6's requests kept.
    void acceptKeypadIds(int model)
    {
        host.respond([this, model](const QByteArray& pending, QByteArray& reply) {
            const QByteArray head = model == 5 ? hex("fe 01 00 07 00 f5") : hex("fe 01 00 0b f5 36");
            const int size = model == 5 ? 12 : 16;
            if (pending.size() < head.size())
                return head.startsWith(pending) ? 0 : -1;
            if (!pending.startsWith(head))
                return -1;
            if (pending.size() < size)
                return 0;
            if (model == 5) {
                reply = hex("fc") + pending.mid(6, 2) + hex("00 f5 00") + pending.mid(8, 2) + hex("00");
            } else {
                counters << quint8(pending.at(7));
                reply = hex("fc") + pending.mid(8, 2) + hex("00 f5 36") + pending.mid(12, 2) + hex("00");
            }
            return size;
        });
    }
    QByteArray sentAfterStart()
    {
        world.settle();
        return host.received().mid(startBytes);
    }
    void markStart()
    {
        world.settle();
        startBytes = host.received().size();
    }

    ToolScreen::Override screen;
    ResponseWorld world;
    PtyHost& host;
    Facade facade;
    bool initialised = false;
    QList<bool> readingWhileWaiting;
    QList<int> counters;
    int startBytes = 0;
};
