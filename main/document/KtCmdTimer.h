#pragma once
// The PDF import's progress ticker: while the converter works it reports the steps 2 to 29, one
// every 100 ms, and then stops by itself; quit() ends it earlier. It measures nothing, it only
// keeps the busy display moving. Made, started and deleted (after it has finished) on the GUI
// thread; its timer and its ticks live on its own thread.

#include <QThread>

class QTimer;

class KtCmdTimer : public QThread
{
    Q_OBJECT

public:
    explicit KtCmdTimer(QObject* parent = nullptr);
    // Ends the thread before the object goes.
    ~KtCmdTimer() override;

    static constexpr int kFirstStep = 2;
    static constexpr int kLastStep = 29;
    static constexpr int kTickMs = 100;

signals:
    // On the ticker's thread: the steps 2 to 29 in order.
    void changeStep(int step);

protected:
    void run() override;

private slots:
    void update();

private:
    // Only the ticker's thread uses these once it runs.
    QTimer* m_pTimer = nullptr;
    int m_nStep = kFirstStep;
};
