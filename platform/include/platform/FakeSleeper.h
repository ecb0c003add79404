#pragma once
// Records the waits asked for instead of waiting; installs itself for its lifetime. Any thread. A
// test may give it something to do in place of each wait (a scripted peer answering meanwhile).

#include "platform/Sleeper.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <functional>

namespace Platform {

class FakeSleeper : public ISleeper
{
public:
    FakeSleeper() { setSleeper(this); }
    ~FakeSleeper() override { setSleeper(nullptr); }

    void sleep(int milliseconds) override
    {
        {
            QMutexLocker lock(&mutex);
            waits.append(milliseconds);
        }
        if (whileAsleep)
            whileAsleep(milliseconds);
    }
    QList<int> recorded()
    {
        QMutexLocker lock(&mutex);
        return waits;
    }

    QMutex mutex;
    QList<int> waits;
    // Set before the sleeper is used from another thread.
    std::function<void(int)> whileAsleep;
};

} // namespace Platform
