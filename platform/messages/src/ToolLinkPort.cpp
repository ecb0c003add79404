/*
 * Settles the port of the tool link and passes it on through the process environment. A tool takes
 * the environment variable first, then the board's settings, then the default; both texts go
 * through the same strict parser, and a refused one is logged and passed over. publishPort sets
 * the variable that portForTool reads, so it must run before a tool is started if the tool is to
 * inherit it.
 */
#include "platform/messages/ToolLinkPort.h"

#include "ToolLinkLog.h"

#include <QSettings>

namespace Platform::ToolLink {

Result<quint16> parsePort(const QString& text)
{
    const auto none = [&] {
        return Result<quint16>::fail(QStringLiteral("'%1' is no port number from 1 to 65535").arg(text));
    };
    // 65535 has five digits; the cap also keeps toInt from overflowing. Leading zeros pass:
    // "00080" gives 80.
    if (text.isEmpty() || text.size() > 5)
        return none();
    for (const QChar c : text) {
        // toInt alone would also take a sign, as in "+80".
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return none();
    }
    const int port = text.toInt();
    if (port < 1 || port > 65535)
        return none();
    return Result<quint16>::ok(quint16(port));
}

quint16 configuredPort(const QSettings& boardAdvance)
{
    const QVariant value = boardAdvance.value(QLatin1String(kPortKey));
    if (!value.isValid())
        return kDefaultPort;
    const Result<quint16> port = parsePort(value.toString());
    if (!port) {
        qCWarning(lcToolLink).noquote() << QStringLiteral("%1 of '%2': %3. The tool link uses port %4.")
                                               .arg(QLatin1String(kPortKey), boardAdvance.fileName(), port.error())
                                               .arg(kDefaultPort);
        return kDefaultPort;
    }
    return port.value();
}

quint16 portForTool(const QSettings& boardAdvance)
{
    if (qEnvironmentVariableIsSet(kPortVariable)) {
        const Result<quint16> port = parsePort(qEnvironmentVariable(kPortVariable));
        if (port)
            return port.value();
        qCWarning(lcToolLink).noquote() << QStringLiteral("%1: %2. The port of the board's settings is used.")
                                               .arg(QLatin1String(kPortVariable), port.error());
    }
    return configuredPort(boardAdvance);
}

void publishPort(quint16 port)
{
    // Port 0 withdraws the variable, so portForTool goes back to the settings.
    if (port == 0)
        qunsetenv(kPortVariable);
    else
        qputenv(kPortVariable, QByteArray::number(port));
}

} // namespace Platform::ToolLink
