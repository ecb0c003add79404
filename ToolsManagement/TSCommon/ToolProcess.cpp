/*
 * Keeps the settings shared across one tool process in a single object, read and written through
 * free functions. The board's config and cache folders are worked out from the stored board name
 * at each call, so a newly accepted name changes them from then on. Nothing here locks, so reads
 * and writes belong on one thread.
 */
#include "ToolProcess.h"

#include "TSCommonLog.h"
#include "ToolStartup.h"

#include "platform/Folders.h"
#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkPort.h"

#include <QCoreApplication>

namespace ToolProcess {
namespace {

struct Values
{
    QString programName;
    QString boardName = QLatin1String(Platform::ToolLink::kBoardApplicationName);
    QString language = QLatin1String(ToolStartup::kDefaultLanguage);
    bool rightToLeft = false;
    quint16 port = Platform::ToolLink::kDefaultPort;
    void (*quitHandler)() = nullptr;
};

Values& values()
{
    // Built at the first call, so code that runs during static initialisation can use it whatever
    // the order of the source files.
    static Values s_values;
    return s_values;
}

} // namespace

QString programName()
{
    return values().programName;
}

void setProgramName(const QString& name)
{
    values().programName = name;
}

QString boardApplicationName()
{
    return values().boardName;
}

bool isPlainName(const QString& name)
{
    // Keeps a name from stepping out of its folder: "Board 2" passes, "a/b" does not. Two dots are
    // refused anywhere, so "a..b" fails too.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String(".."));
}

bool setBoardApplicationName(const QString& name)
{
    // Checked before storing, because the name becomes part of the folder paths below.
    if (!isPlainName(name)) {
        qCWarning(lcTSCommon).noquote()
            << QStringLiteral("The board program's name '%1' is no plain folder name; '%2' is kept.")
                   .arg(name, values().boardName);
        return false;
    }
    values().boardName = name;
    return true;
}

QString boardDataFolder(const QString& ownFolder, const QString& boardName)
{
    return Platform::siblingDataLocation(ownFolder, boardName);
}

QString boardConfigFolder()
{
    return boardDataFolder(Platform::configLocation(), values().boardName);
}

QString boardCacheFolder()
{
    return boardDataFolder(Platform::cacheLocation(), values().boardName);
}

QString language()
{
    return values().language;
}

void setLanguage(const QString& id)
{
    values().language = id;
}

bool rightToLeft()
{
    return values().rightToLeft;
}

void setRightToLeft(bool on)
{
    values().rightToLeft = on;
}

quint16 linkPort()
{
    return values().port;
}

void setLinkPort(quint16 port)
{
    values().port = port;
}

void quit()
{
    // The handler runs in place of QCoreApplication::quit, not before it, so ending the event loop
    // is then up to the handler.
    if (values().quitHandler)
        values().quitHandler();
    else
        QCoreApplication::quit();
}

// Null brings back the plain quit. Being a bare function pointer, the handler cannot carry
// captured state.
void setQuitHandler(void (*handler)())
{
    values().quitHandler = handler;
}

} // namespace ToolProcess
