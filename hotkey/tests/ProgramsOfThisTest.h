#pragma once
// The processes of one program of this build that run with this test's runtime folder: those that
// another program started for the test, which the test must end itself.

#include "KtTestPaths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <signal.h>

namespace KtTests {

inline QList<qint64> programsOfThisTest(const QString& programName)
{
    const QString program = QFileInfo(KtTests::programDir() + QLatin1Char('/') + programName).canonicalFilePath();
    const QByteArray runtime = "XDG_RUNTIME_DIR=" + qgetenv("XDG_RUNTIME_DIR");
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() != program)
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(runtime))
            found.append(pid);
    }
    return found;
}

// Ends them all at once.
inline void killProgramsOfThisTest(const QString& programName)
{
    for (qint64 pid : programsOfThisTest(programName))
        ::kill(pid_t(pid), SIGKILL);
}

} // namespace KtTests
