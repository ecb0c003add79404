#pragma once
// For tests: a helper program started as a second process from the test's own folder, whose
// output lines the test reads. Killed when still running at the end of its scope. Header-only, so
// that only the tests that use it need QtTest.

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

namespace Platform {

class PeerProgram
{
public:
    PeerProgram(const QString& program, const QStringList& arguments)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, arguments);
    }
    ~PeerProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    PeerProgram(const PeerProgram&) = delete;
    PeerProgram& operator=(const PeerProgram&) = delete;

    // The next line the program prints, without its line end; empty after `timeoutMs`. The test's
    // event loop keeps running meanwhile, since the program may be waiting for the test.
    QByteArray readLine(int timeoutMs = 20000)
    {
        (void)QTest::qWaitFor([this] { return m_process.canReadLine(); }, timeoutMs);
        return m_process.readLine().trimmed();
    }

    // Waits for the program to end; true when it ended by itself with code 0. The program may have
    // ended already while the test's event loop ran (in readLine), and waiting for a process that
    // is no longer running answers false at once, so its end is only waited for while it runs.
    bool endsWell(int timeoutMs = 20000)
    {
        const bool finished = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
        const bool well = finished && m_process.error() != QProcess::FailedToStart
            && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
        if (!well)
            qWarning().noquote() << m_process.program() << (finished ? "ended with status" : "still runs, status")
                                 << m_process.exitStatus() << "code" << m_process.exitCode() << m_process.errorString();
        return well;
    }

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace Platform
