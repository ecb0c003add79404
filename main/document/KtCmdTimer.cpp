#include "document/KtCmdTimer.h"

#include "document/KtDocumentLog.h"

#include <QTimer>

#include <memory>

KtCmdTimer::KtCmdTimer(QObject* parent)
    : QThread(parent)
{
}

KtCmdTimer::~KtCmdTimer()
{
    quit();
    wait();
}

void KtCmdTimer::run()
{
    // Made here without a parent, so that it belongs to this thread; it goes when the ticking
    // ends, after the last step or at quit().
    std::unique_ptr<QTimer> timer = std::make_unique<QTimer>();
    m_pTimer = timer.get();
    connect(m_pTimer, &QTimer::timeout, this, &KtCmdTimer::update, Qt::DirectConnection);
    m_pTimer->start(kTickMs);
    exec();
    m_pTimer = nullptr;
}

void KtCmdTimer::update()
{
    if (m_nStep > kLastStep) {
        m_pTimer->stop();
        exit(0);
        return;
    }
    qCDebug(lcDocument) << "PDF import step" << m_nStep;
    emit changeStep(m_nStep);
    ++m_nStep;
}
