#include "hotkey/KrivoSDK/PassGate.h"

#include <QMutexLocker>

bool PassGate::beginPass()
{
    QMutexLocker lock(&m_mutex);
    m_inPass = m_on;
    return m_inPass;
}

void PassGate::endPass()
{
    QMutexLocker lock(&m_mutex);
    m_inPass = false;
    ++m_passesEnded;
    m_passEnded.wakeAll();
}

bool PassGate::isOn()
{
    QMutexLocker lock(&m_mutex);
    return m_on;
}

void PassGate::setOn(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_on = on;
    if (!on)
        waitForRunningPassLocked();
}

void PassGate::waitForRunningPass()
{
    QMutexLocker lock(&m_mutex);
    waitForRunningPassLocked();
}

void PassGate::waitForRunningPassLocked()
{
    // Only the pass met here: one that starts after it (the switch still on) is not waited for.
    const quint64 met = m_passesEnded;
    while (m_inPass && m_passesEnded == met)
        m_passEnded.wait(&m_mutex);
}
