/*
 * Reads a command line into a RestartRequest and carries the restart out. Parsing reports no
 * errors: what is absent or incomplete keeps the defaults of the struct. restartProgram then
 * refuses what it cannot start, waits, and hands the absolute path to the platform's program
 * starter, whose status it returns.
 */
#include "RestartRequest.h"

#include "platform/ProgramStarter.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {
const QString kRestartSwitch = QStringLiteral("-restart");
const QString kTimeSwitch = QStringLiteral("-time");

QString withoutQuotes(const QString& path)
{
    const QChar quote = QLatin1Char('"');
    // A lone quote both starts and ends with one, so the length is checked first; mid() drops one
    // character at each end.
    if (path.size() >= 2 && path.startsWith(quote) && path.endsWith(quote))
        return path.mid(1, path.size() - 2);
    return path;
}
} // namespace

RestartRequest RestartRequest::fromArguments(const QStringList& arguments)
{
    RestartRequest request;
    // The argument after a switch is looked at as a switch too.
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == kRestartSwitch)
            request.program = withoutQuotes(arguments[i + 1]);
        else if (arguments[i] == kTimeSwitch)
            request.delayMs = arguments[i + 1].toInt(nullptr, 10);   // 0 when it is not a number
    }
    return request;
}

Status restartProgram(const RestartRequest& request)
{
    if (request.program.isEmpty())
        return Status::fail(QStringLiteral("Nothing to restart: no \"-restart\" with a program was given."));
    const QFileInfo file(request.program);
    if (!file.exists())
        return Status::fail(QStringLiteral("Could not restart '%1': there is no such file. Nothing was started.")
                                .arg(request.program));
    // Zero and negative delays skip the wait; cast to unsigned, -1 would become an enormous one.
    if (request.delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(request.delayMs));
    return Platform::programStarter().start(file.absoluteFilePath(), {}, QDir::currentPath());
}
