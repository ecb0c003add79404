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

    // Waits for the program to end; true when it ended by itself with code 0.
    bool endsWell(int timeoutMs = 20000)
    {
        return m_process.waitForFinished(timeoutMs) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace Platform
