/*
 * Builds the addresses that the browser loads, from a constant table with one row per service. The
 * list of bases takes each entry from the settings or from the row's default, and address() then
 * appends either the start path or the search prefix with the encoded text. Table order is engine
 * order, so the lists made here are indexed by engine number. Nothing is kept between calls.
 */
#include "BrowserEngines.h"

#include "BrowserLog.h"

#include <QSettings>

namespace BrowserEngines {
namespace {

// The paths and query keys are the services' own; the hosts are settings.
constexpr EngineInfo kEngines[kCount] = {
    {"Browser/Engine0", "http://baike.baidu.com", "/search?word=", ""},
    {"Browser/Engine1", "https://en.wikipedia.org", "/wiki/", "/wiki/Main_Page"},
    {"Browser/Engine2", "http://www.bing.com", "/images/search?q=", "/images"},
    {"Browser/Engine3", "https://www.google.com", "/#q=", ""},
};

// The address as a base (scheme and host, a port allowed), or empty when it is none.
QString plainBase(const QString& value)
{
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()
        || !url.userInfo().isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/")) || url.hasQuery()
        || url.hasFragment())
        return QString();
    return url.adjusted(QUrl::RemovePath).toString(QUrl::FullyEncoded);
}

} // namespace

const EngineInfo& info(int engine)
{
    // A number outside the table is clamped, -1 to row 0 and 4 to row 3.
    return kEngines[qBound(0, engine, kCount - 1)];
}

QStringList defaultBaseAddresses()
{
    QStringList bases;
    for (const EngineInfo& engine : kEngines)
        bases << QLatin1String(engine.defaultBase);
    return bases;
}

QStringList baseAddresses(const QSettings& settings)
{
    QStringList bases;
    for (const EngineInfo& engine : kEngines) {
        const QString key = QLatin1String(engine.settingKey);
        const QString value = settings.value(key).toString();
        const QString base = value.isEmpty() ? QString() : plainBase(value);
        // An absent or empty setting takes the default silently; only a refused value is logged.
        if (!value.isEmpty() && base.isEmpty())
            qCWarning(lcBrowser).noquote()
                << QStringLiteral("The setting %1 '%2' is no http or https address of a host; '%3' is used instead.")
                       .arg(key, value, QLatin1String(engine.defaultBase));
        bases << (base.isEmpty() ? QLatin1String(engine.defaultBase) : base);
    }
    return bases;
}

QString encodedText(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QUrl address(int engine, const QString& base, const QString& text)
{
    const EngineInfo& row = info(engine);
    const QString address = text.isEmpty() ? base + QLatin1String(row.startPath)
                                           : base + QLatin1String(row.searchPrefix) + encodedText(text);
    // The text is encoded by now: "a b&c" for engine 0 ends in "word=a%20b%26c", and parsing keeps
    // "%26" as it is.
    return QUrl(address, QUrl::TolerantMode);
}

} // namespace BrowserEngines
